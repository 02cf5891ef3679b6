#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GUIStyle.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// The loading text held by the data manager: once enabled it draws its text at the lower left, in front of
// the other GUI, until the next scene has loaded, then takes the text scale of that scene and disables
// itself.
class LoadingTextBehavior : public engine::Component {
  public:
    std::string font;  // empty: the skin's font
    LocalizedTextObject loadingText;
    int fontSize = 40;
    float textScale = 1.f;

    // What the label shows this frame: its text and its font size.
    const std::string& currentText() const { return currentText_; }
    int labelFontSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

  private:
    void OnSceneLoaded(const engine::Scene& scene);

    std::string currentText_;
    engine::GUIStyle style_;
};

}  // namespace game
