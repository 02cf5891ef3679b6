/*
 * Connects a body component to the Bullet body that simulates it. Enabling registers it with the
 * world's PhysicsWorld; disabling or destruction removes it again. The accessors and force methods
 * go through Ready, which flushes pending changes and yields the Bullet state, or null while there
 * is no body to act on. Without one, reads fall back to the transform or zero and writes do
 * nothing. Writes to velocity, force and sleep are also ignored while isKinematic is set.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // PhysicsWorld keeps raw pointers to its bodies, so a dying component must leave the list. A
    // body that was never enabled has a null physics_ and skips this.
    if (physics_) physics_->Remove(*this);
}

void Rigidbody::OnEnable() {
    world().GetSystem<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody::OnDestroy() {
    if (physics_) physics_->Remove(*this);
}

// Prepare comes first because it may create or change the Bullet body that is read next. A
// kinematic flag changed since the body was built needs a rebuild. The const_cast lets const
// getters apply such pending changes too.
BodyState* Rigidbody::Ready() const {
    if (!physics_) return nullptr;
    physics_->Prepare();
    BodyState* b = state_.get();
    if (!b || !b->inWorld) return nullptr;
    if (isKinematic != (b->kinematic == 1)) physics_->RebuildBody(const_cast<Rigidbody&>(*this));
    return b;
}

Vec3 Rigidbody::velocity() const {
    BodyState* b = Ready();
    return b ? ToVec3(b->body->getLinearVelocity()) : vec3::zero;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (BodyState* b = Ready(); b && !isKinematic) {
        b->body->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so a new velocity has to wake it. Setting zero
        // leaves a sleeper asleep.
        if (v != vec3::zero) b->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    BodyState* b = Ready();
    return b ? ToVec3(b->body->getAngularVelocity()) : vec3::zero;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (BodyState* b = Ready(); b && !isKinematic) {
        b->body->setAngularVelocity(ToBt(w));
        if (w != vec3::zero) b->body->activate(true);
    }
}

Vec3 Rigidbody::position() const {
    BodyState* b = Ready();
    if (!b) return transform().position();
    const btTransform& t = b->body->getWorldTransform();
    // Bullet's origin is the centre of mass, and com is its offset in the body's own frame. With
    // com (0, 1, 0), a quarter turn about z and the centre at (5, 2, 0), the rotated offset is
    // (-1, 0, 0) and the position (6, 2, 0).
    return ToVec3(t.getOrigin()) - ToQuat(t.getRotation()) * b->com;
}

Quat Rigidbody::rotation() const {
    BodyState* b = Ready();
    return b ? Normalize(ToQuat(b->body->getWorldTransform().getRotation())) : transform().rotation();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    BodyState* b = Ready();
    return b ? ToVec3(b->body->getWorldTransform().getOrigin()) : transform().position();
}

namespace {

// Turns a force of the given mode into what Bullet takes: a force, or an impulse when instant.
btVector3 Amount(const Vec3& force, ForceMode mode, float mass, bool& instant) {
    instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Bullet divides by mass, so mass-independent modes multiply by it first: a VelocityChange of
    // 2 on mass 3 becomes an impulse of 6 and ends as 2 again.
    bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return ToBt(perMass ? force * mass : force);
}

// Bullet stores the inverse mass, which is zero for an immovable body; that case yields 0 rather
// than a division by zero.
float BodyMass(const BodyState& b) {
    float inv = b.body->getInvMass();
    return inv > 0.f ? 1.f / inv : 0.f;
}

// A single NaN or infinity would spread from the accumulated force into the body's velocity and
// pose.
bool Usable(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    BodyState* b = Ready();
    if (!b || isKinematic || !Usable(force)) return;
    bool instant;
    btVector3 f = Amount(force, mode, BodyMass(*b), instant);
    if (instant)
        b->body->applyCentralImpulse(f);
    else
        b->body->applyCentralForce(f);
    if (force != vec3::zero) b->body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    // Uses the simulated rotation, which can differ from that of an interpolated transform.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    BodyState* b = Ready();
    if (!b || isKinematic || !Usable(torque)) return;
    btVector3 t = ToBt(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // per unit of inertia: scale by the inverse of the inverse inertia
        btMatrix3x3 inv = b->body->getInvInertiaTensorWorld();
        // With an inertia of 2 about the axis, an acceleration of 3 becomes a torque of 6.
        t = inv.inverse() * t;
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        b->body->applyTorqueImpulse(t);
    else
        b->body->applyTorque(t);
    if (torque != vec3::zero) b->body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    BodyState* b = Ready();
    if (!b || isKinematic || !Usable(force) || !Usable(position)) return;
    bool instant;
    btVector3 f = Amount(force, mode, BodyMass(*b), instant);
    // Bullet takes the lever arm from the centre of mass; a force through that point causes no
    // turning.
    btVector3 rel = ToBt(position) - b->body->getWorldTransform().getOrigin();
    if (instant)
        b->body->applyImpulse(f, rel);
    else
        b->body->applyForce(f, rel);
    if (force != vec3::zero) b->body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    BodyState* b = Ready();
    if (!b || isKinematic || !Usable(explosionPosition) || !std::isfinite(force)) return;
    Vec3 com = ToVec3(b->body->getWorldTransform().getOrigin());
    float distance = Distance(com, explosionPosition);
    if (explosionRadius > 0.f && distance > explosionRadius) return;
    // At distance 4 with radius 10 the factor is 0.6; at the radius itself it reaches 0.
    float falloff = explosionRadius > 0.f ? 1.f - distance / explosionRadius : 1.f;
    // Only the direction uses the lowered point, not the distance above. A body 3 to the side with
    // modifier 4 is pushed along (0.6, 0.8, 0).
    Vec3 from = explosionPosition - vec3::up * upwardsModifier;
    Vec3 dir = Normalized(com - from);
    // A body exactly at the point has no direction away from it, so it goes up.
    if (dir == vec3::zero) dir = vec3::up;
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::WakeUp() {
    if (BodyState* b = Ready()) b->body->activate(true);
}

void Rigidbody::Sleep() {
    BodyState* b = Ready();
    if (!b || isKinematic) return;
    // Velocities are cleared first, or the body would resume its old motion on waking.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::IsSleeping() const {
    BodyState* b = Ready();
    return b && !isKinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}

REGISTER_COMPONENT(Rigidbody, .Field("mass", &Rigidbody::mass)
                                  .Field("drag", &Rigidbody::drag)
                                  .Field("angularDrag", &Rigidbody::angularDrag)
                                  .Field("useGravity", &Rigidbody::useGravity)
                                  .Field("isKinematic", &Rigidbody::isKinematic)
                                  .Field("freezeRotation", &Rigidbody::freezeRotation)
                                  .Field("constraints", &Rigidbody::constraints)
                                  .Field("interpolation", &Rigidbody::interpolation));

}  // namespace engine
