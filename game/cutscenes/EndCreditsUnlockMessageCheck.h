#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnimatedCredits;

// Drops the last credits page (the unlock message) once the game has been finished before.
class EndCreditsUnlockMessageCheck : public engine::Component {
  public:
    engine::Ref<AnimatedCredits> credits;

    void Awake() override;
};

}  // namespace game
