#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/interaction/InteractiveMessageHelperSound.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioClip;
}  // namespace engine

namespace game {

// The prop of a free scare: its idle and fright clips and its fright sounds, played when its scare fires.
class InteractiveFreeScareObject : public engine::Component {
  public:
    static constexpr const char* kIdleAnim = "idleAnim";
    static constexpr const char* kFreeScareAnim = "freeScareAnim";

    engine::Ref<engine::Animation> animationComponent;  // the prop's own when unset
    std::shared_ptr<engine::AnimationClip> idleClip;
    std::shared_ptr<engine::AnimationClip> freeScareClip;
    std::shared_ptr<engine::AudioClip> freeScareSound;  // played by the scare's own source
    // Played one after another, each after its delay, where its position is (the prop's when unset).
    std::vector<InteractiveMessageHelperSound> frightSounds;

    void PlayIdleAnimation(float speed);
    // Plays the fright clip, then switches the animation off on its last pose.
    void PlayFreeScareAnimation(float speed);
    void PlayFreeScareSounds();

    void Awake() override;

  private:
    engine::Routine StopAfter(float seconds);
    engine::Routine FrightSounds();
};

}  // namespace game
