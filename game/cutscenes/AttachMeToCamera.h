#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

// Places its object with the main camera: as the camera's child at an offset, or, following without a parent,
// on the ground a distance ahead of the camera (the height comes only from the offset).
class AttachMeToCamera : public engine::Component {
  public:
    engine::Vec3 positionOffset{0.f};
    engine::Vec3 rotationOffset{0.f};  // Euler angles
    float distanceAhead = 2.f;
    bool followWithoutParenting = false;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::SceneObject> camera_;
};

}  // namespace game
