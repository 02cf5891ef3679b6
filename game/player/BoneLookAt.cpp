/*
 * Each frame derives a direction from the bone and target positions, turns it into a rotation and
 * eases the bone toward it. The easing state lives in currentRotation_, so it carries over between
 * frames.
 */
#include "game/player/BoneLookAt.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(BoneLookAt, .Field("isActive", &BoneLookAt::isActive)
                                   .Field("maxAngle", &BoneLookAt::maxAngle)
                                   .Field("speed", &BoneLookAt::speed)
                                   .Field("target", &BoneLookAt::target));

void BoneLookAt::Awake() {
    bone_ = &transform();
    // World rotation at Awake, later applied on top of the look rotation so the bone keeps its own
    // axis offset.
    initialRotation_ = transform().rotation();
    if (!reference_) reference_ = &transform().root();
}

void BoneLookAt::UpdateLookAt(float angle, float /*number*/, Transform* newTarget) {
    maxAngle = angle;
    target = newTarget;
}

void BoneLookAt::LateUpdate() {
    if (!bone_) bone_ = &transform();
    if (!target || !isActive || !reference_) return;
    const Vec3 dir = bone_->position() - target->position();  // from the target toward the bone
    direction_ = Angle(reference_->forward(), dir) > maxAngle ? dir : Vec3(dir.x, dir.y, -dir.z);
    targetRotation_ = LookRotation(direction_) * initialRotation_;
    // Blends from the stored rotation, not the bone's present one, so a pose written by animation
    // in between does not disturb the easing.
    currentRotation_ = currentRotation_ ? Lerp(*currentRotation_, targetRotation_, speed * Time::deltaTime)
                                        : targetRotation_;
    bone_->SetRotation(*currentRotation_);
}

}  // namespace game
