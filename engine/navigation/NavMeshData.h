#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using NavPolyRef = unsigned int;           // the mesh library's polygon reference
inline constexpr int kMaxPathPolys = 512;  // the longest corridor a path query returns

// A built navigation mesh and its queries. Every query covers the whole mesh (there is one walkable area).
class NavMeshData {
  public:
    // A ray counts as stopped only when it ends at least this far short of its target, so a ray aimed at a
    // point on a boundary edge reaches it.
    static constexpr float kRayEndTolerance = 0.01f;

    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The nearest point of the mesh within maxDistance of p.
    bool SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance) const;
    // The nearest point on a boundary edge, walking the mesh from the point of the mesh nearest to p.
    bool FindClosestEdge(const Vec3& p, NavMeshHit& hit) const;
    // Walks the surface from (the mesh point nearest to) from toward to. True when stopped by a boundary:
    // hit.position is the stop point on it; otherwise hit.position is to.
    bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const;
    // A path between the mesh points nearest to from and to; false when there is none at all.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

    // Links in the order of the geometry's links. One whose start missed the mesh has no polygon.
    int linkCount() const { return static_cast<int>(links_.size()); }
    bool LinkConnected(int index) const;
    bool LinkActivated(int index) const;
    void SetLinkActivated(int index, bool on);
    int LinkOfPoly(NavPolyRef poly) const;  // -1 for ground polygons

    // For agents: the polygon nearest to p within halfExtents (0 when none) and the point on it.
    NavPolyRef FindNearest(const Vec3& p, const Vec3& halfExtents, Vec3& nearest) const;
    // FindNearest close to p first, then further out: how destinations and query points reach the mesh.
    NavPolyRef Project(const Vec3& p, Vec3& nearest) const;
    bool RaycastFrom(NavPolyRef start, const Vec3& from, const Vec3& to, NavMeshHit& hit) const;
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter* filter() const { return filter_.get(); }

  private:
    friend class NavMeshBuilder;
    struct Link {
        NavPolyRef poly = 0;
        bool connected = false;
        bool activated = true;
    };
    static constexpr unsigned short kWalkFlag = 1;  // polygon flag the query filter includes
    NavMeshData() = default;

    NavMeshBuildSettings settings_;
    Vec3 boundsMin_{0, 0, 0};
    Vec3 boundsMax_{0, 0, 0};
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<Link> links_;
    std::unordered_map<NavPolyRef, int> linkOfPoly_;
};

}  // namespace engine
