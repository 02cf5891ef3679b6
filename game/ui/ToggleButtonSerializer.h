#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIToggle;
}

namespace game {

// Remembers its toggle's state in the saved game, under the toggle object's name.
class ToggleButtonSerializer : public engine::Component {
  public:
    bool isReady() const { return isReady_; }

    // Stores the toggle's value (bound to its change).
    void Serialize();

    void Start() override;

  private:
    engine::Ref<engine::UIToggle> toggle_;
    bool isReady_ = false;
};

}  // namespace game
