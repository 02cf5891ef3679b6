#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate };

// Freezes motion along world axes; FreezeRotation* keep the body from turning about them.
enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// A body moved by the physics step. Its shape is made of the non-trigger colliders on its object and on the
// children that have no body of their own. The fields take effect at the next physics call or step. A
// kinematic body follows its transform; a dynamic one writes its pose to the transform (each step, or each
// frame when interpolated). A transform moved by code teleports the body.
class Rigidbody : public Component {
  public:
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;  // the same as FreezeRotation in constraints
    int constraints = RigidbodyConstraintsNone;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    Rigidbody();
    ~Rigidbody() override;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vec3& w);
    Vec3 position() const;  // of the body in the physics world
    Quat rotation() const;
    Vec3 worldCenterOfMass() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from the point, weaker towards the radius (radius 0: the same at any distance). The upwards
    // modifier lowers the point for the direction only, which lifts the body.
    void AddExplosionForce(float force, const Vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    BodyState* Ready() const;  // applies pending fields; null while not in the physics world
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<BodyState> state_;
};

}  // namespace engine
