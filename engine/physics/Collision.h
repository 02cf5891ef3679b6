#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;
class CharacterController;

// One point of a contact between two colliders. The normal points from the other collider towards this one.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    float separation = 0.f;
};

// Handed to OnCollisionEnter: everything describes the other side. It may be kept: its handles read null
// once what they name is destroyed.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the other collider's attached body, or null
    Ref<SceneObject> gameObject;
    Ref<Transform> transform;
    Vec3 relativeVelocity{0, 0, 0};  // other's velocity minus this one's at first contact
    std::vector<ContactPoint> contacts;
};

// Handed to OnControllerColliderHit after a CharacterController::Move touched a collider.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the hit collider's attached body, or null
    Ref<SceneObject> gameObject;
    Ref<Transform> transform;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec3 moveDirection{0, 0, 0};  // direction of the pass that hit: up, down or horizontal
    float moveLength = 0.f;       // how far that pass moved before the hit
};

}  // namespace engine
