/*
 * Start finds the main camera once and either parents the object to it or remembers it for Update,
 * which then places the object each frame.
 */
#include "game/cutscenes/AttachMeToCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(AttachMeToCamera,
                   .Field("positionOffset", &AttachMeToCamera::positionOffset)
                       .Field("rotationOffset", &AttachMeToCamera::rotationOffset)
                       .Field("distanceAhead", &AttachMeToCamera::distanceAhead)
                       .Field("followWithoutParenting", &AttachMeToCamera::followWithoutParenting));

void AttachMeToCamera::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("AttachMeToCamera on '" + gameObject().name + "' found no main camera");
        return;
    }
    camera_ = &camera->gameObject();
    engine::Transform& self = transform();
    if (!followWithoutParenting) {
        // Parenting comes first, since the offset is meant in the camera's space.
        self.SetParent(&camera->transform(), false);
        self.SetLocalPosition(positionOffset);
    }
    self.SetLocalRotation(engine::Euler(rotationOffset));
}

void AttachMeToCamera::Update() {
    if (!followWithoutParenting || !camera_) return;
    const engine::Transform& camera = camera_->transform();
    const engine::Vec3 ahead = camera.position() + camera.forward() * distanceAhead;
    // With the camera at (1, 2, 3) looking along +z, distance 2 and offset (0, 0.5, 0), the object
    // lands at (1, 0.5, 5). A tilted camera brings it nearer, as only the horizontal part of
    // forward counts.
    transform().SetPosition(engine::Vec3(ahead.x, 0.f, ahead.z) + positionOffset);
}

}  // namespace game
