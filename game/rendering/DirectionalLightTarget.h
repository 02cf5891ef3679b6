#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

namespace game {

// The face light: aims at the heroine's face (or a set target) and dims linearly with distance, down to a
// glimmer at `range`.
class DirectionalLightTarget : public engine::Component {
  public:
    static constexpr float kMinIntensity = 0.025f;

    bool findFaceTarget = true;  // the target is the object named "ZavuFaceLightTarget"
    engine::Ref<engine::Transform> target;
    bool lookAtTarget = true;
    float range = 4.f;

    void Start() override;
    void Update() override;

    float currentIntensity() const { return currentIntensity_; }

  private:
    engine::Ref<engine::Light> light_;
    float maxIntensity_ = 0.f;
    float currentIntensity_ = 0.f;
};

}  // namespace game
