/*
 * Registers the joint with PhysicsWorld while enabled; removal clears physics_, so disabling,
 * destroying and destructing in turn removes it just once.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    if (physics_) physics_->Remove(*this);
}

void Joint::OnEnable() {
    world().GetSystem<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Joint::OnDestroy() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
