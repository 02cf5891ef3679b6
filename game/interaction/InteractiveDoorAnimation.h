#pragma once
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace game {

// The opening clip of a door that opens in place. The door asks for it with the message
// "PlayDoorOpenAnimation" and a speed: 1 when the player opens it, 100 to show a door solved earlier open at
// once.
class InteractiveDoorAnimation : public engine::Component {
  public:
    static constexpr const char* kClipName = "openDoorAnimation";

    engine::Ref<engine::Animation> doorAnimation;
    std::shared_ptr<engine::AnimationClip> openClip;
    float defaultSpeed = 1.f;

    bool played = false;

    // A speed below 2 plays at defaultSpeed.
    void PlayDoorOpenAnimation(float speed);

    void Awake() override;
    void Update() override;  // after the first play, the door's sound follows the time scale
};

}  // namespace game
