#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries and settings of the current world's physics (World::Current()). Directions need not be unit length;
// a zero or non-finite direction finds nothing. Triggers are skipped unless asked for.
class Physics {
  public:
    static constexpr float kInfinity = 1e30f;
    static constexpr QueryTriggerInteraction kDefault = QueryTriggerInteraction::UseGlobal;

    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::Everything, QueryTriggerInteraction q = kDefault);
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = LayerMask::Everything,
                        QueryTriggerInteraction q = kDefault);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerMask::Everything,
                                              QueryTriggerInteraction q = kDefault);
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                         uint32_t layerMask = LayerMask::Everything, QueryTriggerInteraction q = kDefault);
    // The first collider a sphere meets moving along the direction; colliders it starts inside are skipped.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = LayerMask::Everything,
                           QueryTriggerInteraction q = kDefault);
    static std::vector<Collider*> OverlapSphere(const Vec3& position, float radius,
                                                uint32_t layerMask = LayerMask::Everything,
                                                QueryTriggerInteraction q = kDefault);
    static bool CheckSphere(const Vec3& position, float radius, uint32_t layerMask = LayerMask::Everything,
                            QueryTriggerInteraction q = kDefault);

    // Queries see colliders where they were at the last physics step; this brings them up to date now.
    static void SyncTransforms();

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
};

}  // namespace engine
