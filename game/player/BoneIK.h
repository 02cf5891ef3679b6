#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/AfterFrameOrder.h"

namespace game {

// Two-bone inverse kinematics of a three-bone chain (a leg): its end stays pinned to ikTarget while the
// end bone is low and moving up or down (a planted foot), and the target follows the animation otherwise.
class BoneIK : public engine::Component {
  public:
    bool isActive = true;
    float plantHeight = 0.109f;  // world heights, metres
    float liftHeight = 0.109f;
    float followSpeed = 12.f;
    float solveThreshold = 0.005f;
    engine::Ref<engine::Transform> rootBone;
    engine::Ref<engine::Transform> middleBone;
    engine::Ref<engine::Transform> endBone;
    engine::Ref<engine::Transform> ikTarget;  // detached from its parent at the first frame
    engine::Ref<engine::Transform> hint;      // drawn in the editor only

    bool isPlanted() const { return isPlanted_; }

    // Turns the root and middle bones so the end reaches ikTarget; a pose with no answer is left as animated.
    void Solve();
    static engine::Vec3 SolveJoint(const engine::Vec3& root, const engine::Vec3& target, float rootLength,
                                   float childLength, const engine::Vec3& bend);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::BoneControllers; }

  private:
    bool isPlanted_ = false;
    float previousEndHeight_ = 0.f;
    double lastDiagnostic_ = -1e9;  // real time of the last printed diagnostic
};

}  // namespace game
