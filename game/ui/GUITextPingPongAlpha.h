#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GUIText;
}

namespace game {

// Pulses a screen text's alpha: |sin(game time x pingPongSpeed)|, transparent every pi / pingPongSpeed
// seconds.
class GUITextPingPongAlpha : public engine::Component {
  public:
    float pingPongSpeed = 1.f;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::GUIText> text_;
};

}  // namespace game
