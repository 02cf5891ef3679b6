#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

// Plays one clip on its object's animation after a delay, with time running at normal speed, then switches
// itself off.
class PlayAnimation : public engine::Component {
  public:
    static constexpr const char* kClipName = "animToPlay";

    std::shared_ptr<engine::AnimationClip> clip;
    float startDelay = 0.f;  // seconds

    void Awake() override;
    void Start() override;

  private:
    engine::Routine Play();
    engine::Ref<engine::Animation> animation_;
};

}  // namespace game
