#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class PlayerSounds;

// A trigger volume of a level (metal, water, gravel) that gives the character its own foot-step clip while
// the character is inside; it can also set the level's default foot-step clip.
class PlayerFootStepZone : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> defaultFootStepClip;
    std::shared_ptr<engine::AudioClip> zoneFootStepClip;
    bool isPlayerInside = false;

    bool isReady() const { return isReady_; }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnSoundsReady();
    void Begin();
    engine::Routine EnterRoutine(bool isPlayer);

    std::vector<engine::Ref<PlayerFootStepZone>> zones_;
    engine::Ref<PlayerSounds> sounds_;
    bool isReady_ = false;
    bool waiting_ = false;
};

}  // namespace game
