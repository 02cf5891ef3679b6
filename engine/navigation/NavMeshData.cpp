/*
 * Answers nearest-point, edge, ray and path queries on a built mesh through Detour. Query points
 * are first projected onto a polygon, since Detour works from polygon references, and the results
 * are translated into NavMeshHit or NavMeshPath. The queries share one filter, so switching a
 * link's polygon flag changes what later ones can cross. Link state is kept by input index, with a
 * map leading back from polygon to index.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace engine {

// The header spells the type out to avoid including Detour; this stops the build if Detour is
// configured with 64-bit references.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>);

namespace {
constexpr int kMaxRayPolys = 256;
const Vec3 kNearExtents{1.f, 2.f, 1.f};
const Vec3 kWideExtents{10.f, 10.f, 10.f};

float Length2D(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
}  // namespace

// Sums the straight segments between corners, so fewer than two corners give 0.
float NavMeshPath::Length() const {
    float total = 0.f;
    for (size_t i = 1; i < corners.size(); ++i)
        total += Distance(corners[i - 1], corners[i]);
    return total;
}

// The query refers to the mesh and goes first. Both calls accept null, so an object abandoned
// halfway through a build can be destroyed.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// Detour reports success even when the box holds no polygon, so the reference is checked as well.
// On failure nearest is left untouched.
NavPolyRef NavMeshData::FindNearest(const Vec3& p, const Vec3& halfExtents, Vec3& nearest) const {
    dtPolyRef ref = 0;
    float pt[3] = {p.x, p.y, p.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    if (dtStatusFailed(query_->findNearestPoly(&p.x, ext, filter_.get(), &ref, pt)) || !ref) return 0;
    nearest = Vec3(pt[0], pt[1], pt[2]);
    return ref;
}

NavPolyRef NavMeshData::Project(const Vec3& p, Vec3& nearest) const {
    if (NavPolyRef ref = FindNearest(p, kNearExtents, nearest)) return ref;
    return FindNearest(p, kWideExtents, nearest);
}

bool NavMeshData::SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance) const {
    hit = {};
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(maxDistance > 0.f)) return false;
    Vec3 nearest;
    if (!FindNearest(p, Vec3(maxDistance), nearest)) return false;
    const float d = Distance(p, nearest);
    // The search covers a box, whose corners lie beyond maxDistance. With a limit of 2, a point
    // offset by 1.5 on two axes is inside the box but 2.12 away, and is rejected.
    if (d > maxDistance) return false;
    hit.position = nearest;
    hit.normal = vec3::up;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMeshData::FindClosestEdge(const Vec3& p, NavMeshHit& hit) const {
    hit = {};
    Vec3 start;
    const NavPolyRef ref = Project(p, start);
    if (!ref) return false;
    // Longer than the diagonal of the mesh, so the search can reach any edge; a distance of radius
    // or more means no edge was met.
    const float radius = Distance(boundsMin_, boundsMax_) + 1.f;
    float dist = 0.f, pos[3] = {start.x, start.y, start.z}, normal[3] = {0, 0, 0};
    if (dtStatusFailed(
            query_->findDistanceToWall(ref, &start.x, radius, filter_.get(), &dist, pos, normal)) ||
        dist >= radius)
        return false;
    hit.position = Vec3(pos[0], pos[1], pos[2]);
    hit.normal = Vec3(normal[0], normal[1], normal[2]);
    hit.distance = dist;
    hit.hit = true;
    return true;
}

bool NavMeshData::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const {
    Vec3 start;
    const NavPolyRef ref = Project(from, start);
    // With no mesh near the start, the ray counts as stopped at once where it began.
    if (!ref) {
        hit = {};
        hit.position = from;
        hit.hit = true;
        return true;
    }
    return RaycastFrom(ref, start, to, hit);
}

bool NavMeshData::RaycastFrom(NavPolyRef start, const Vec3& from, const Vec3& to, NavMeshHit& hit) const {
    hit = {};
    // Detour sets t to FLT_MAX when the ray reaches its target, otherwise to the fraction
    // travelled.
    float t = FLT_MAX, normal[3] = {0, 0, 0};
    dtPolyRef path[kMaxRayPolys];
    int count = 0;
    const dtStatus status =
        query_->raycast(start, &from.x, &to.x, filter_.get(), &t, normal, path, &count, kMaxRayPolys);
    // A failed query is treated as a ray that never left its start.
    if (dtStatusFailed(status)) t = 0.f;
    const float length = Length2D(to - from);
    // The ray is cast in the horizontal plane, so the shortfall is measured there too. On a ray 5
    // long, t = 0.999 ends 0.005 short and counts as arrived, while t = 0.9 ends 0.5 short and is
    // a stop. A ray of zero length is never stopped.
    const bool stopped = t <= 1.f && t * length < length - kRayEndTolerance;
    if (!stopped) {
        hit.position = to;
        hit.distance = Distance(from, to);
        return false;
    }
    Vec3 p = from + (to - from) * t;
    // The interpolated height follows the straight line, not the ground, so it is replaced by the
    // surface height of the last polygon crossed. If the ray crossed more than kMaxRayPolys, the
    // last one stored is not where it stopped, and the start's height is used.
    if (count > 0 && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        float h = p.y;
        if (dtStatusSucceed(query_->getPolyHeight(path[count - 1], &p.x, &h))) p.y = h;
    } else {
        p.y = from.y;
    }
    hit.position = p;
    hit.normal = Vec3(normal[0], normal[1], normal[2]);
    hit.distance = Distance(from, p);
    hit.hit = true;
    return true;
}

bool NavMeshData::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const {
    path.Clear();
    Vec3 start, end;
    const NavPolyRef startRef = Project(from, start);
    const NavPolyRef endRef = Project(to, end);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys.data(),
                                             &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // The corridor stops short when the target is cut off or the search or buffer ran out. The end
    // then moves to the closest point on the last polygon reached, so the corners stay inside the
    // corridor.
    const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) {
        Vec3 closest = end;
        query_->closestPointOnPoly(polys[count - 1], &end.x, &closest.x, nullptr);
        end = closest;
    }
    std::vector<float> corners(kMaxPathPolys * 3);
    int cornerCount = 0;
    query_->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                             &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshData::LinkConnected(int index) const {
    return index >= 0 && index < linkCount() && links_[index].connected;
}

bool NavMeshData::LinkActivated(int index) const {
    return index >= 0 && index < linkCount() && links_[index].activated;
}

void NavMeshData::SetLinkActivated(int index, bool on) {
    // An index out of range or an unchanged state is ignored.
    if (index < 0 || index >= linkCount() || links_[index].activated == on) return;
    links_[index].activated = on;
    // A link without a polygon only records its state, since there is no flag to change.
    if (links_[index].poly) mesh_->setPolyFlags(links_[index].poly, on ? kWalkFlag : 0);
}

int NavMeshData::LinkOfPoly(NavPolyRef poly) const {
    auto it = linkOfPoly_.find(poly);
    return it == linkOfPoly_.end() ? -1 : it->second;
}

}  // namespace engine
