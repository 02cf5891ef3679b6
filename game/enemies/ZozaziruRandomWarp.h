#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routine/Routine.h"

namespace game {

class ZozaziruBehavior;

// Makes the chasing stalker jump along the navigation mesh: once in front of the player after a delay of
// chase, at once whenever she stands stuck, and every few seconds while her path to the player is long, to a
// point near the player that the player has no clear line to. Every jump plays one of her warp sounds.
class ZozaziruRandomWarp : public engine::Component {
  public:
    float frontWarpDelay = 0.f;  // seconds of chase before the jump in front of the player; 0 = none
    float minWarpTime = 2.5f;    // between jumps, drawn anew after each attempt
    float maxWarpTime = 4.5f;
    float minWarpRemainingDistance = 2.5f;  // a due jump needs a longer path left
    float minWarpDistance = 3.f;            // from the player, for a jump along her facing
    float maxWarpDistance = 8.f;
    float damageWarpDelay = 1.f;
    int damageWarpChance = 50;  // percent
    std::shared_ptr<engine::AudioClip> warpSound1, warpSound2, warpSound3;
    engine::Ref<engine::AudioSource> warpSource;

    engine::Vec3 lastPosition{0.f, 0.f, 0.f};
    float timer = 2.f;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<ZozaziruBehavior> zozaziru;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> trans;
    engine::Vec3 warpDestination{0.f, 0.f, 0.f};
    bool isReady = false;
    bool isDamageWarpPending = false;
    bool isFrontWarpPending = false;

    void WarpInFrontOfPlayer();
    void RandomWarp();
    // One of the three sounds: the first or the second on a roll of 1 or 2 when set, else the third.
    void PlayWarpSounds();
    // After damageWarpDelay, a chance of a random jump unless she is inactive; nothing starts it by itself.
    engine::Routine WarpDamage();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Arrived(const engine::Vec3& facing);
    int chaseFrames_ = 0;  // a chase that starts from standing is not a stuck one
};

}  // namespace game
