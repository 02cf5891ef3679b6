/*
 * Copies the target's world position onto its own object late in the frame, leaving rotation
 * alone; without a target the object stays put.
 */
#include "game/player/BoneOffsetFollow.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(BoneOffsetFollow, .Field("target", &BoneOffsetFollow::target)
                                         .Field("isFollowing", &BoneOffsetFollow::isFollowing));

void BoneOffsetFollow::Awake() {
    ownTransform_ = &transform();
}

void BoneOffsetFollow::LateUpdate() {
    if (isFollowing && target && ownTransform_) ownTransform_->SetPosition(target->position());
}

}  // namespace game
