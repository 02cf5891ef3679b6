#pragma once
#include "engine/core/Component.h"

namespace game {

// The loading label of the main menu: it outlives the menu so it can show while the next scene loads. Coming
// back to the menu keeps the one already kept.
class GUITextSceneLoading : public engine::Component {
  public:
    int screenHeightDivisor = 30;  // font size = screen height / this

    void ActivateTheLoadingText();
    // The screen's height over the divisor (30 for a divisor below 1).
    static int ScreenFontSize(int divisor);

    void Start() override;
};

}  // namespace game
