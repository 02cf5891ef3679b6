#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GUIText;
}

namespace game {

// Sizes a screen text by the screen's height, optionally in the middle of the screen.
class GUITextAutoSet : public engine::Component {
  public:
    bool centerOnScreen = false;
    int screenHeightDivisor = 30;  // font size = screen height / this

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::GUIText> text_;
};

}  // namespace game
