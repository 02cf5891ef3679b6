/*
 * Forwards the static physics calls to the PhysicsWorld of the current World. Each call looks that
 * world up afresh, so nothing is cached across a change of world. With no current world, queries
 * find nothing, setters do nothing and gravity() returns a default.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld* Current() {
    World* w = World::Current();
    return w ? &w->GetSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* p = Current();
    return p && p->Raycast(origin, direction, nullptr, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* p = Current();
    return p && p->Raycast(origin, direction, &hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* p = Current();
    return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, q) : std::vector<RaycastHit>{};
}

// The unnormalised difference can serve as the direction because the ray query normalises it; its
// length becomes the maximum distance. From (0, 0, 0) to (0, 0, 4) casts 4 units along Z. Equal
// end points return false without a cast.
bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask,
                       QueryTriggerInteraction q) {
    Vec3 d = end - start;
    float len = Magnitude(d);
    return len > 0.f && Raycast(start, d, hit, len, layerMask, q);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* p = Current();
    return p && p->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapSphere(position, radius, layerMask, q) : std::vector<Collider*>{};
}

// Gathers the whole overlap list and tests whether it is empty, so it costs as much as
// OverlapSphere and follows its rules for bad input.
bool Physics::CheckSphere(const Vec3& position, float radius, uint32_t layerMask, QueryTriggerInteraction q) {
    return !OverlapSphere(position, radius, layerMask, q).empty();
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* p = Current()) p->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}

// Without a world no pair counts as ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* p = Current();
    return p && p->GetIgnoreLayerCollision(layer1, layer2);
}

Vec3 Physics::gravity() {
    PhysicsWorld* p = Current();
    // Callers thus get a usable downward value before a world exists.
    return p ? p->gravity() : Vec3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(const Vec3& g) {
    if (PhysicsWorld* p = Current()) p->SetGravity(g);
}

}  // namespace engine
