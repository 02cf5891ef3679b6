#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// An upright capsule moved only by Move: collide and slide in an up pass (with the step offset), a horizontal
// pass and a down pass, keeping skinWidth away from other colliders and passing through triggers. Every hit
// is reported to OnControllerColliderHit on the controller's object after the move.
class CharacterController : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.f;       // including both caps
    float slopeLimit = 45.f;  // degrees; steeper surfaces block like walls
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.f;

    // Moves by the delta and returns what was touched (CollisionFlags bits).
    int Move(const Vec3& delta);
    // Moves at the horizontal speed for this frame with gravity; returns isGrounded.
    bool SimpleMove(const Vec3& speed);

    bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
    int collisionFlags() const { return flags_; }
    Vec3 velocity() const { return velocity_; }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    ShapeKey Key() const override { return {radius, height}; }
    bool CanJoinBody() const override { return false; }
    void WorldPose(Vec3& position, Quat& rotation) const override;

  private:
    struct Sweep;
    Vec3 Pass(Vec3 pos, const Vec3& motion, int pass, int& flags, std::vector<ControllerColliderHit>& hits);
    Vec3 Depenetrate(Vec3 pos);
    Vec3 SurfaceNormal(const ControllerColliderHit& hit, const Vec3& centre);
    float ScaledRadius() const;
    float ScaledHeight() const;

    int flags_ = CollidedNone;
    Vec3 velocity_{0, 0, 0};
    float fallSpeed_ = 0.f;  // SimpleMove's gravity
};

}  // namespace engine
