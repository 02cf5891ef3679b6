#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class PlayerHealth;
class PlayerStates;

// An area with something frightening in it. The first time the player inside faces the zone's position the
// player gets a fear shock; while the player stays, the zone hands its shock amount and rate to the player's
// health and marks the player as in a fear zone while facing it.
class FearSystemFearZone : public engine::Component {
  public:
    bool canShockThePlayer = true;
    int firstShockAmount = 15;
    int shockAmount = 5;
    float fearShockRate = 1.f;
    bool checkPlayerFacing = true;
    float facingAngle = 80.f;  // degrees; facing means below it

    bool isReady() const { return isReady_; }
    bool isFirstShock() const { return isFirstShock_; }
    // The facing test against the player's forward direction; always true without the check.
    bool IsPlayerFacing();

    void OnEnable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Routine SetUp();
    void HandOver();

    engine::Ref<PlayerStates> playerStates;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::Transform> playerTrans;
    engine::Vec3 playerToZone{0.f};
    float playerAngle = 0.f;
    bool isFirstShock_ = true;
    bool isReady_ = false;
    bool setUpStarted_ = false;
};

}  // namespace game
