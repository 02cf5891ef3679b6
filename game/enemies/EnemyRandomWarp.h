#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/routine/Routine.h"

namespace game {

class EnemyBehavior;

// Teleports a chasing enemy along the navigation mesh: once in front of the player when the chase starts,
// then at random intervals to a point near the player that the player has no clear line to along the mesh,
// and with a chance shortly after it is shot.
class EnemyRandomWarp : public engine::Component {
  public:
    float frontWarpDelay = 0.f;  // seconds of chase before the warp in front of the player; 0 = none
    float minWarpTime = 2.5f;    // interval between random warps
    float maxWarpTime = 4.5f;
    float minWarpRemainingDistance = 2.5f;  // a random warp needs a longer remaining path
    float minWarpDistance = 3.f;
    float maxWarpDistance = 8.f;
    float damageWarpDelay = 1.f;
    int damageWarpChance = 50;  // percent
    std::shared_ptr<engine::AudioClip> effectSound;

    float timer = 2.f;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::NavMeshHit navHit;
    engine::Ref<EnemyBehavior> enemy;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> trans;
    engine::Vec3 warpDestination{0.f, 0.f, 0.f};
    bool isReady = false;
    bool isDamageWarpPending = false;
    bool isFrontWarpPending = false;

    void WarpInFrontOfPlayer();
    void RandomWarp();
    // Started by a gun hit on the enemy: a chance of a random warp after damageWarpDelay.
    engine::Routine WarpDamage();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Arrived(const engine::Vec3& facing);  // the sound and the chase after a warp
};

}  // namespace game
