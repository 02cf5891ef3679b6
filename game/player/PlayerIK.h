#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/AngleLimit.h"
#include "engine/ik/Grounder.h"
#include "engine/ik/LimbSolver.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

// Points the character's body and head at the aim target after the look rotations: blends the two aim
// solvers' weights, softens the head's limits, turns the body toward the side the target faces, and lets a
// look target (an enemy before a trigger's object) take the head.
class PlayerIK : public engine::Component {
  public:
    engine::Ref<engine::Transform> aimTarget;  // its local position is set by the look rotations
    engine::Ref<engine::AimSolver> bodyAim;
    engine::Ref<engine::AimSolver> headAim;
    engine::Ref<engine::AngleLimit> primaryLimit;
    engine::Ref<engine::AngleLimit> secondaryLimit;
    engine::Ref<engine::Grounder> grounder;
    engine::Ref<engine::LimbSolver> firstLimbIK;
    engine::Ref<engine::LimbSolver> secondLimbIK;

    float idleLimitAngle = 30.f;
    float lookLimitAngle = 60.f;
    bool followTarget = true;  // false: straight ahead of the character at the target's distance and height
    bool bodyAimOn = true;
    bool headAimOn = true;
    bool turnBody = true;
    float minTurnAngle = -75.f;
    float maxTurnAngle = 75.f;
    float turnAcceleration = 0.5f;
    float behindTolerance = 10.f;
    float bodyAimSpeed = 10.f;
    float headAimSpeed = 6.f;

    engine::Ref<engine::Transform> lookTarget;       // set by look-at triggers
    engine::Ref<engine::Transform> enemyLookTarget;  // set by enemies; wins over lookTarget

    // A pre-pass of the body solver toward the side the aim target faces.
    void TurnBody();

    float turnAngle() const { return turnAngle_; }
    float turnSpeed() const { return turnSpeed_; }
    float turnTarget() const { return turnTarget_; }
    float bodyAimWeight() const { return bodyAimWeight_; }
    float headAimWeight() const { return headAimWeight_; }
    const engine::Vec3& headAimPoint() const { return headAimPoint_; }
    const engine::Vec3& bodyAimPoint() const { return bodyAimPoint_; }

    void Start() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::IK; }

  private:
    engine::Vec3 bodyAimPoint_{0, 0, 0};
    engine::Vec3 headAimPoint_{0, 0, 0};
    engine::Vec3 bodyAimDirection_{0, 0, 0};
    engine::Vec3 headAimDirection_{0, 0, 0};
    float turnAngle_ = 1.f;
    float turnSpeed_ = 10.f;
    float turnTarget_ = 1.f;
    float bodyAimWeight_ = 1.f;
    float headAimWeight_ = 1.f;
};

}  // namespace game
