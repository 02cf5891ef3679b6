#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/GUIText.h"
#include "game/cutscenes/AnimatedCreditsText.h"

namespace game {

// The end credits: one page after another, each fading in, held, fading out; after the ending page it waits
// endDelay and loads sceneToLoad (with none, the ending page stays).
class AnimatedCredits : public engine::Component {
  public:
    engine::Ref<engine::GUIText> creditsText;
    engine::Ref<engine::GUITexture> creditsPicture;
    float fadeSpeed = 1.f;
    std::string sceneToLoad;
    float endDelay = 15.f;
    float displayTimer = 0.f;
    bool useSystemLanguage = false;  // pick texts by the device language and do not wait for the data manager
    std::vector<AnimatedCreditsText> texts;

    bool ready() const { return ready_; }
    int currentIndex() const { return currentIndex_; }
    float alpha() const { return alpha_; }
    bool endingReached() const { return endingReached_; }

    // Word-wraps the element's text in place so that each line fits the width; a last word that does not fit
    // stays on its line. Returns the last measured screen rectangle.
    static engine::Rect FormatGuiTextArea(engine::GUIText& element, float maximumWidth);

    void Start() override;
    void Update() override;

  private:
    void OnDataReady();
    void ShowPage(bool withFontSize);
    int FontSize(const AnimatedCreditsText& page) const;
    engine::Routine NextTextRoutine();
    engine::Routine EndRoutine();

    float textAreaWidth_ = 0.f;
    float textY_ = 0.f;
    float alpha_ = 0.f;
    int currentIndex_ = 0;
    bool canAdvance_ = true;
    bool fadingIn_ = true;
    bool endingReached_ = false;
    bool ending_ = false;  // the end routine has started
    bool ready_ = false;
};

}  // namespace game
