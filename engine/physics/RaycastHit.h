#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers (off by
// default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// A query's hit. It may be kept: its handles read null once what they name is destroyed.
struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.f;
    Ref<Collider> collider;
    Ref<Transform> transform;
    Ref<Rigidbody> rigidbody;  // the collider's attached body, or null
};

}  // namespace engine
