#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class CharacterController;
struct Collision;

// The physics of one world, on Bullet; created by the first collider or body
// (world.GetSystem<PhysicsWorld>()). Each fixed step: colliders and kinematic bodies follow their transforms,
// the simulation advances, dynamic bodies write back their pose, then trigger enter/stay/exit and collision
// enter reach the enabled components of the active objects on both sides. Removing a collider (disabled,
// deactivated, destroyed) ends its trigger contacts at once with exit callbacks.
class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(World& world, float dt) override;
    void AfterFixedSteps(World& world) override;

    // Settings
    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g);
    bool queriesHitTriggers = false;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Queries (see Physics for the meaning)
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                 uint32_t layerMask, QueryTriggerInteraction q);
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       uint32_t layerMask, QueryTriggerInteraction q);
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit,
                    float maxDistance, uint32_t layerMask, QueryTriggerInteraction q);
    std::vector<Collider*> OverlapSphere(const Vec3& position, float radius, uint32_t layerMask,
                                         QueryTriggerInteraction q);

    // Colliders and kinematic bodies take their transforms' poses now instead of at the next step.
    void SyncTransforms();

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class CharacterController;
    struct Impl;
    struct Pair {
        Ref<Collider> a, b;
        Collider* rawA = nullptr;
        Collider* rawB = nullptr;
    };
    using PairKey = std::pair<int64_t, int64_t>;
    struct SweepHit {
        Collider* collider = nullptr;
        float fraction = 1.f;
        Vec3 point{0, 0, 0};
        Vec3 normal{0, 1, 0};  // against the sweep
    };
    struct Penetration {
        Collider* collider = nullptr;
        Vec3 normal{0, 1, 0};  // out of the collider
        float depth = 0.f;
        bool dynamic = false;
    };
    struct RayQuery;
    // Runs a ray into the world; false (nothing cast) for a zero, non-finite or empty ray.
    bool CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 QueryTriggerInteraction q, bool all, RayQuery& cb, Vec3& dir, float& len);
    struct SweepQuery;
    struct OverlapQuery;

    // Registration by the components
    void Add(Collider& c);
    void Remove(Collider& c, bool callbacks);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void Add(Joint& j);
    void Remove(Joint& j);

    void Prepare();  // brings Bullet up to date with the registered components
    void AssignParts();
    void RebuildBody(Rigidbody& rb);
    void PlaceLone(Collider& c);
    void SyncColliders();
    void MoveLone(Collider& c, const Vec3& position, const Quat& rotation);
    void SyncBodies(float dt);
    void BuildJoints();
    void DropJoints(const Rigidbody& rb);
    void WriteBodies();
    void ReportContacts();
    void EndPairs(Collider& c, bool ownSide);
    bool Sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
               const std::function<bool(const Collider&)>& accept,
               const std::vector<const btCollisionObject*>& skip, SweepHit& out);
    std::vector<Penetration> Overlaps(btCollisionShape& shape, const Vec3& position,
                                      const std::function<bool(const Collider&)>& accept,
                                      const btCollisionObject* skip);
    bool Hits(const Collider& c, uint32_t layerMask, QueryTriggerInteraction q) const;
    bool Accepts(int layer1, int layer2) const;

    std::unique_ptr<Impl> impl_;
    std::vector<Collider*> colliders_;  // registration order
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::map<PairKey, Pair> triggers_;
    std::map<PairKey, Pair> contacts_;
    std::array<uint32_t, 32> collides_{};  // collision matrix: bit j of row i
    Vec3 gravity_{0.f, -9.81f, 0.f};
    bool dirty_ = false;
};

}  // namespace engine
