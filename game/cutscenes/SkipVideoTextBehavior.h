#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/GUIStyle.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// The skip hint over a playing video, on the "CameraGUI" object: a cut enables it on the first counted skip
// press and disables it when its video ends. Each key press shows it at full opacity; it fades out over 5 s
// of real time after the last one. Drawn at the lower right, in front of the other GUI.
class SkipVideoTextBehavior : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 5.f;

    std::string font;  // empty: the skin's font
    LocalizedTextObject skipHintText;

    const std::string& currentText() const { return currentText_; }
    const engine::Color& textColor() const { return textColor_; }
    float textScale() const { return textScale_; }
    int labelFontSize() const;

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

  private:
    int fontSize_ = 30;
    float textScale_ = 1.f;
    engine::Color textColor_{1.f, 1.f, 1.f, 1.f};
    std::string currentText_;
    engine::GUIStyle style_;
};

}  // namespace game
