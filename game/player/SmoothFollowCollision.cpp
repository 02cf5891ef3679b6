/*
 * Places a camera behind its target each frame in LateUpdate, after easing both its distance and
 * its rotation. SetAimMode and LateUpdate share distanceDelta_ and the two side offsets: the first
 * sets the limit and eases the offsets, the second casts a ray as far as that limit and blends the
 * offsets by how much of it is in use. Awake takes the starting limit from the registered
 * distance.
 */
#include "game/player/SmoothFollowCollision.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace game {

REGISTER_COMPONENT(SmoothFollowCollision,
                   .Field("target", &SmoothFollowCollision::target)
                       .Field("collisionLayers", &SmoothFollowCollision::collisionLayers)
                       .Field("followEnabled", &SmoothFollowCollision::followEnabled)
                       .Field("distance", &SmoothFollowCollision::distance)
                       .Field("rotationDamping", &SmoothFollowCollision::rotationDamping)
                       .Field("distanceDamping", &SmoothFollowCollision::distanceDamping)
                       .Field("distanceFactor", &SmoothFollowCollision::distanceFactor)
                       .Field("farOffset", &SmoothFollowCollision::farOffset)
                       .Field("nearOffset", &SmoothFollowCollision::nearOffset));

namespace {
constexpr float kAimDistance = 1.f;
constexpr float kNormalDistance = 1.5f;
constexpr float kAimOffsetRate = 20.f;
constexpr float kNormalOffsetRate = 6.f;
}  // namespace

void SmoothFollowCollision::Awake() {
    distanceDelta_ = distance;
    // Detached so that a moving parent can't carry the camera along between the positions set in
    // LateUpdate.
    transform().SetParent(nullptr);
}

engine::Quat SmoothFollowCollision::GetRotation() const {
    return transform().rotation();
}
engine::Vec3 SmoothFollowCollision::GetPosition() const {
    return transform().position();
}

void SmoothFollowCollision::SetAimMode(bool aim) {
    const float dt = engine::Time::deltaTime;
    distanceDelta_ = aim ? kAimDistance : kNormalDistance;
    // With a frame of 0.02 s the rate is 0.4 when aiming and 0.12 otherwise, so the view tightens
    // faster than it relaxes.
    const float rate = (aim ? kAimOffsetRate : kNormalOffsetRate) * dt;
    farOffset = engine::Lerp(farOffset, aim ? aimFarOffset_ : normalFarOffset_, rate);
    nearOffset = engine::Lerp(nearOffset, aim ? aimNearOffset_ : normalNearOffset_, rate);
}

void SmoothFollowCollision::LateUpdate() {
    if (!followEnabled || !target) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& self = transform();
    const engine::Transform& goal = target->transform();
    const engine::Vec3 targetPosition = goal.position();

    const engine::Vec3 direction = self.position() - targetPosition;
    float wanted = distanceDelta_;
    engine::RaycastHit hit;
    // A camera sitting exactly on the target gives no direction to cast along, so the full
    // distance is wanted then.
    if (engine::Magnitude(direction) > engine::kEpsilon &&
        engine::Physics::Raycast(targetPosition, engine::Normalized(direction), hit, distanceDelta_,
                                 collisionLayers))
        wanted = hit.distance;
    distance = engine::Lerp(distance, wanted, distanceDamping * dt);

    currentRotation_ = engine::Slerp(currentRotation_, goal.rotation(), rotationDamping * dt);
    self.SetPosition(targetPosition - (currentRotation_ * engine::vec3::forward) * distance * distanceFactor);

    // The look direction is fixed before the side shift; turning afterwards would bring the target
    // back to the centre of the view.
    self.LookAt(targetPosition);
    // At distance 0.75 of a limit of 1.5 the reach is 0.5, halfway between the near and far
    // offsets.
    const float reach = distanceDelta_ > engine::kEpsilon ? distance / distanceDelta_ : 0.f;
    const engine::Vec3 offset = engine::Lerp(nearOffset, farOffset, reach);
    const engine::Transform* space = goal.parent();
    self.SetPosition(self.position() + (space ? space->TransformDirection(offset) : offset));
}

}  // namespace game
