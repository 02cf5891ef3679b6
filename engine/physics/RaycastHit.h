#pragma once
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers (off by
// default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// A query's hit. The pointers are valid until the hit collider is destroyed; keep a Ref to hold on to them.
struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, or null
};

}  // namespace engine
