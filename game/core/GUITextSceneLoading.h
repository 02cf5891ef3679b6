#pragma once
#include "engine/core/Component.h"

namespace game {

// The loading label of the main menu: it outlives the menu so it can show while the next scene loads. Coming
// back to the menu keeps the one already kept.
class GUITextSceneLoading : public engine::Component {
  public:
    int screenHeightDivisor = 30;  // font size = screen height / this

    void ActivateTheLoadingText();

    void Start() override;

  private:
    int FontSize() const;
};

}  // namespace game
