#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

// A follow camera behind a target that keeps its distance, pulled in by walls on the line to the target and
// eased back out, with a side offset that grows with the distance (closer and tighter while aiming).
class SmoothFollowCollision : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> target;
    uint32_t collisionLayers = engine::LayerMask::Everything;
    bool followEnabled = true;
    float distance = 1.5f;  // current collision-smoothed distance from the target
    float rotationDamping = 3.f;
    float distanceDamping = 20.f;
    float distanceFactor = 0.9f;
    engine::Vec3 farOffset{0.f};
    engine::Vec3 nearOffset{0.f};

    // Called every frame: eases the offsets towards the aim or the normal ones and sets the longest distance.
    void SetAimMode(bool aim);
    engine::Quat GetRotation() const;
    engine::Vec3 GetPosition() const;
    float GetDistanceDelta() const { return distanceDelta_; }
    void SetDistanceDelta(float d) { distanceDelta_ = d; }
    engine::Quat GetCurrentRotation() const { return currentRotation_; }
    void SetCurrentRotation(const engine::Quat& q) { currentRotation_ = q; }

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Quat currentRotation_{1.f, 0.f, 0.f, 0.f};
    float distanceDelta_ = 10.f;  // the longest follow distance
    engine::Vec3 aimFarOffset_{0.38f, -0.03f, 0.f};
    engine::Vec3 aimNearOffset_{0.08f, 0.03f, 0.f};
    engine::Vec3 normalFarOffset_{0.5f, 0.12f, 0.f};
    engine::Vec3 normalNearOffset_{0.08f, 0.f, 0.f};
};

}  // namespace game
