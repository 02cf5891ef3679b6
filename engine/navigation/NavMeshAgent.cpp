/*
 * Walks an agent over a Detour navigation mesh and keeps its transform in step. SeatAt puts the
 * agent on the mesh, which has to happen before SetDestination or Step can do anything.
 * SetDestination projects the target and Plan stores the found polygons in a path corridor. Each
 * Step first takes in outside changes to the transform, then crosses a link or lets Advance walk
 * from corner to corner, and finally writes position and rotation back. All of this shares one
 * State, whose flags for mesh, path and link decide which branch runs.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

namespace {
// Steering looks at just the next few corners; Advance falls back on FullRemaining when the path's
// end is not among them.
constexpr int kMaxCorners = 4;
constexpr float kChunk = 1.f;             // longest single move along the surface
constexpr float kRetargetDistance = 1.f;  // a destination moved less than this adjusts the path end
constexpr float kSameTarget = 1e-3f;      // a destination moved less than this keeps the path
// Search extents for placing an agent on the mesh, with more reach in height than sideways.
const Vec3 kSnapExtents{1.f, 2.f, 1.f};

Vec3 ToVec3(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}
// Ignores height, because the surface may lie above or below the point aimed at.
float Distance2D(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

// The corridor and pos describe the same place while walking, so code that moves one has to update
// the other. remaining is a cache that must be invalidated whenever the position or the path
// changes.
struct NavMeshAgent::State {
    dtPathCorridor corridor;
    bool onMesh = false;
    Vec3 pos{0, 0, 0};  // simulated position; equals the corridor's except on a link
    Vec3 velocity{0, 0, 0};
    float currentSpeed = 0.f;
    bool hasPath = false;
    bool partial = false;
    bool hasDestination = false;
    // The requested point after projection onto the mesh. It outlives DropPath and ClearPath,
    // which is what makes Replan possible.
    Vec3 destination{0, 0, 0};
    Vec3 requested{0, 0, 0};      // the point last asked for, before projection
    Vec3 plannedTarget{0, 0, 0};  // destination of the last full path search
    bool onLink = false;
    int linkIndex = -1;
    Vec3 linkStart{0, 0, 0};
    Vec3 linkEnd{0, 0, 0};
    Vec3 lastSeen{0, 0, 0};  // transform position after the agent's last look at it
    bool updatePositionWas = true;
    // Mutable because the const remainingDistance() fills the cache.
    mutable bool remainingValid = false;
    mutable float remaining = 0.f;
    // Limits the SetDestination warning to one until the agent is seated again.
    bool warnedOffMesh = false;

    // Allocates the corridor's polygon buffer, which must exist before any reset or setCorridor.
    State() { corridor.init(kMaxPathPolys); }
    // Forgets the path; an agent on a link stays on it.
    void DropPath() {
        hasPath = false;
        partial = false;
        currentSpeed = 0.f;
        velocity = Vec3(0);
        remainingValid = false;
    }
    void ClearPath() {
        DropPath();
        onLink = false;
        linkIndex = -1;
    }
};

NavMeshAgent::NavMeshAgent() : s_(std::make_unique<State>()) {}
NavMeshAgent::~NavMeshAgent() = default;

NavMeshData* NavMeshAgent::Mesh() const {
    auto* system = world().FindSystem<NavigationSystem>();
    return system ? system->mesh() : nullptr;
}

// The point on the ground beneath the transform; WriteTransform adds the same baseOffset back.
Vec3 NavMeshAgent::BodyPoint() const {
    return transform().position() - vec3::up * baseOffset;
}

// ---- lifecycle and seating

void NavMeshAgent::OnEnable() {
    auto& system = world().GetSystem<NavigationSystem>();
    system.Register(*this);
    s_->ClearPath();
    s_->onMesh = false;
    // Without a mesh the agent stays registered but unseated until Seat is called with one.
    if (NavMeshData* mesh = system.mesh()) SeatAt(*mesh, BodyPoint(), true);
}

void NavMeshAgent::OnDisable() {
    if (auto* system = world().FindSystem<NavigationSystem>()) system->Unregister(*this);
    s_->ClearPath();
    s_->onMesh = false;
}

void NavMeshAgent::OnDestroy() {
    if (auto* system = world().FindSystem<NavigationSystem>()) system->Unregister(*this);
}

// Places the agent anew on the given mesh, or takes it off when mesh is null. hasPath is read
// first because ClearPath resets it; the path is then searched again, as old polygon references do
// not carry over.
void NavMeshAgent::Seat(NavMeshData* mesh) {
    const bool replan = s_->hasPath;
    s_->ClearPath();
    s_->onMesh = false;
    if (!mesh || !isActiveAndEnabled() || !SeatAt(*mesh, BodyPoint(), true)) return;
    if (replan) Replan();
}

void NavMeshAgent::Replan() {
    if (!s_->hasDestination) return;
    // With hasPath cleared, SetDestination cannot take its shortcuts and has to run a full search.
    s_->hasPath = false;
    SetDestination(s_->destination);
}

// Snaps the agent to the mesh near point and shrinks the corridor to that one polygon. hasPath is
// left alone, so a caller that had a path must clear it or replan.
bool NavMeshAgent::SeatAt(NavMeshData& mesh, const Vec3& point, bool warn) {
    Vec3 nearest;
    const NavPolyRef ref = mesh.FindNearest(point, kSnapExtents, nearest);
    if (!ref) {
        if (warn) Log::Warning("NavMeshAgent on '" + name() + "' is not close enough to the navigation mesh");
        s_->onMesh = false;
        return false;
    }
    s_->corridor.reset(ref, &nearest.x);
    s_->pos = nearest;
    s_->onMesh = true;
    s_->warnedOffMesh = false;
    s_->velocity = Vec3(0);
    s_->currentSpeed = 0.f;
    // Recording the transform here keeps FollowTransform from treating the present position as a
    // move.
    s_->lastSeen = transform().position();
    s_->updatePositionWas = updatePosition;
    s_->remainingValid = false;
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    return s_->onMesh && isActiveAndEnabled();
}

// ---- paths

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavMeshData* mesh = Mesh();
    if (!mesh || !isOnNavMesh()) {
        if (!s_->warnedOffMesh)
            Log::Warning("SetDestination on '" + name() + "': the agent is not on a navigation mesh");
        s_->warnedOffMesh = true;
        return false;
    }
    State& s = *s_;
    // The same point again (a chaser re-aiming at a player standing still) keeps the path as it is.
    if (s.hasPath && !s.partial && s.hasDestination &&
        SqrMagnitude(target - s.requested) <= kSameTarget * kSameTarget)
        return true;
    Vec3 end;
    const NavPolyRef endRef = mesh->Project(target, end);
    // A target that cannot be projected leaves the previous destination and path in force.
    if (!endRef) return false;
    s.destination = end;
    s.requested = target;
    s.hasDestination = true;
    s.remainingValid = false;
    // A small change drags the corridor's end along instead of searching again, and is accepted
    // only if the end really arrives. plannedTarget stays put, so small moves add up: a target
    // moving 0.4 m per call triggers a search on the third, at 1.2 m.
    if (s.hasPath && !s.partial && Distance(end, s.plannedTarget) <= kRetargetDistance) {
        s.corridor.moveTargetPosition(&end.x, mesh->query(), mesh->filter());
        if (s.corridor.getLastPoly() == endRef && Distance2D(ToVec3(s.corridor.getTarget()), end) < 0.01f)
            return true;
    }
    return Plan(*mesh, endRef, end);
}

// Searches from the corridor's first polygon, which on a link is already the one at the far side.
// A failed search drops the path but leaves the agent seated.
bool NavMeshAgent::Plan(NavMeshData& mesh, unsigned int endRef, const Vec3& end) {
    State& s = *s_;
    const dtPolyRef startRef = s.corridor.getFirstPoly();
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status = mesh.query()->findPath(startRef, endRef, s.corridor.getPos(), &end.x,
                                                   mesh.filter(), polys.data(), &count, kMaxPathPolys);
    if (!startRef || dtStatusFailed(status) || count == 0) {
        s.DropPath();
        return false;
    }
    // Partial when the search stopped short of the end polygon; the path then leads to the point
    // of its last polygon closest to the destination.
    s.partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    Vec3 target = end;
    if (s.partial) mesh.query()->closestPointOnPoly(polys[count - 1], &end.x, &target.x, nullptr);
    s.corridor.setCorridor(&target.x, polys.data(), count);
    s.hasPath = true;
    s.plannedTarget = end;
    s.remainingValid = false;
    return true;
}

Vec3 NavMeshAgent::destination() const {
    return s_->hasDestination ? s_->destination : s_->pos;
}
// Arrival does not clear this: Advance just stops the agent and keeps the path.
bool NavMeshAgent::hasPath() const {
    return s_->hasPath;
}
Vec3 NavMeshAgent::velocity() const {
    return s_->velocity;
}
Vec3 NavMeshAgent::nextPosition() const {
    return s_->pos;
}

// Zero also when there is no path, so test hasPath() before reading it as arrival. The sum is
// computed on demand and cached until something moves.
float NavMeshAgent::remainingDistance() const {
    if (!s_->hasPath) return 0.f;
    if (!s_->remainingValid) {
        NavMeshData* mesh = Mesh();
        s_->remaining = mesh ? FullRemaining(*mesh) : 0.f;
        s_->remainingValid = true;
    }
    return s_->remaining;
}

float NavMeshAgent::FullRemaining(NavMeshData& mesh) const {
    const State& s = *s_;
    if (!s.hasPath) return 0.f;
    // On a link the corridor already stands at the far end, so the rest of the crossing is added
    // separately.
    float total = s.onLink ? Distance(s.pos, s.linkEnd) : 0.f;
    const int npath = s.corridor.getPathCount();
    // Scaled to the corridor so that the whole path fits: 3 polygons give room for 8 corners.
    const int maxCorners = npath * 2 + 2;
    std::vector<float> corners(maxCorners * 3);
    int count = 0;
    mesh.query()->findStraightPath(s.corridor.getPos(), s.corridor.getTarget(), s.corridor.getPath(), npath,
                                   corners.data(), nullptr, nullptr, &count, maxCorners);
    for (int i = 1; i < count; ++i)
        total += Distance(ToVec3(&corners[(i - 1) * 3]), ToVec3(&corners[i * 3]));
    return total;
}

Vec3 NavMeshAgent::steeringTarget() const {
    const State& s = *s_;
    if (!s.hasPath) return s.pos;
    if (s.onLink) return s.linkEnd;
    NavMeshData* mesh = Mesh();
    if (!mesh) return s.pos;
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int n = s_->corridor.findCorners(verts, flags, polys, kMaxCorners, mesh->query(), mesh->filter());
    // No corners are returned when the agent is almost at the end, so the path's target stands in.
    return n > 0 ? ToVec3(verts) : ToVec3(s.corridor.getTarget());
}

void NavMeshAgent::ResetPath() {
    // An agent on a link stays on it; completing it then leaves the agent at the link's end.
    s_->DropPath();
    // Leaves a corridor of one polygon whose target is its own position. The destination is
    // remembered.
    s_->corridor.reset(s_->corridor.getFirstPoly(), s_->corridor.getPos());
}

// ---- queries

bool NavMeshAgent::Warp(const Vec3& position) {
    NavMeshData* mesh = Mesh();
    if (!mesh || !isActiveAndEnabled()) return false;
    Vec3 nearest;
    // Checked before anything changes, so a failed warp leaves the agent and its path untouched.
    if (!mesh->FindNearest(position, kSnapExtents, nearest)) return false;
    s_->ClearPath();
    SeatAt(*mesh, nearest, false);
    transform().SetPosition(nearest + vec3::up * baseOffset);
    // Without this the next Step would take the warp for a move made from outside.
    s_->lastSeen = transform().position();
    return true;
}

bool NavMeshAgent::Raycast(const Vec3& target, NavMeshHit& hit) const {
    NavMeshData* mesh = Mesh();
    // Off the mesh the ray counts as blocked right where the agent is.
    if (!mesh || !isOnNavMesh()) {
        hit = {};
        hit.position = s_->pos;
        hit.hit = true;
        return true;
    }
    // On a link the corridor's first polygon is at the far end and does not contain pos, so the
    // ray finds its own start.
    if (s_->onLink) return mesh->Raycast(s_->pos, target, hit);
    return mesh->RaycastFrom(s_->corridor.getFirstPoly(), s_->pos, target, hit);
}

// ---- links

bool NavMeshAgent::isOnOffMeshLink() const {
    return s_->onLink;
}

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const {
    OffMeshLinkData data;
    if (!s_->onLink) return data;
    NavMeshData* mesh = Mesh();
    data.startPos = s_->linkStart;
    data.endPos = s_->linkEnd;
    data.activated = mesh && mesh->LinkActivated(s_->linkIndex);
    data.valid = true;
    return data;
}

// Jumps to the link's end from wherever the agent is on it. With autoTraverseOffMeshLink off, this
// call is what ends the crossing.
void NavMeshAgent::CompleteOffMeshLink() {
    if (!s_->onLink) return;
    LeaveLink();
    if (updatePosition) WriteTransform();
}

void NavMeshAgent::EnterLink(NavMeshData& mesh, unsigned int linkPoly) {
    State& s = *s_;
    dtPolyRef refs[2];
    float start[3], end[3];
    // Cuts the corridor up to and including the link and moves its position to the far end; pos
    // stays behind until LeaveLink. On failure nothing here changes.
    if (!s.corridor.moveOverOffmeshConnection(linkPoly, refs, start, end, mesh.query())) return;
    s.onLink = true;
    s.linkIndex = mesh.LinkOfPoly(refs[1]);
    s.linkStart = ToVec3(start);
    s.linkEnd = ToVec3(end);
    s.pos = s.linkStart;
}

void NavMeshAgent::LeaveLink() {
    // The corridor is already at this point, so the two agree again.
    s_->pos = s_->linkEnd;
    s_->onLink = false;
    s_->linkIndex = -1;
    s_->remainingValid = false;
}

// ---- the step

void NavMeshAgent::WriteTransform() {
    transform().SetPosition(s_->pos + vec3::up * baseOffset);
    // Read back after writing, so FollowTransform does not mistake the agent's own move for an
    // outside one.
    s_->lastSeen = transform().position();
}

// Walks towards target in pieces of at most kChunk, measured horizontally: 2.5 m takes steps of 1,
// 1 and 0.5. Each piece starts from where the corridor really ended up, and 64 pieces bound the
// loop.
void NavMeshAgent::MoveOnSurface(NavMeshData& mesh, const Vec3& target) {
    State& s = *s_;
    for (int i = 0; i < 64; ++i) {
        const Vec3 from = ToVec3(s.corridor.getPos());
        const float d = Distance2D(from, target);
        if (d <= 1e-5f) break;
        const Vec3 step = d > kChunk ? from + (target - from) * (kChunk / d) : target;
        if (!s.corridor.movePosition(&step.x, mesh.query(), mesh.filter())) break;
        if (Distance2D(ToVec3(s.corridor.getPos()), step) > 1e-3f) break;  // blocked by a boundary
    }
    s.pos = ToVec3(s.corridor.getPos());
}

void NavMeshAgent::FollowTransform(NavMeshData& mesh) {
    State& s = *s_;
    const Vec3 body = transform().position();
    // Squared distance, so changes up to 0.01 mm are ignored.
    if (SqrMagnitude(body - s.lastSeen) <= 1e-10f) return;
    s.lastSeen = body;  // the body stays where the game put it
    if (s.onLink) return;
    const Vec3 target = BodyPoint();
    MoveOnSurface(mesh, target);
    if (Distance2D(s.pos, target) > 1.f) {
        // Blocked on the way (moved through a wall): take the nearest mesh point if it is closer.
        Vec3 nearest;
        const NavPolyRef ref = mesh.FindNearest(target, kSnapExtents, nearest);
        if (ref && Distance(nearest, target) < Distance(s.pos, target)) {
            // The reset discards the corridor's polygons, so an existing path has to be searched
            // again from here.
            s.corridor.reset(ref, &nearest.x);
            s.pos = nearest;
            if (s.hasPath) Replan();
        }
    }
    s.remainingValid = false;
}

// Spends this step's travel distance corner by corner, so one long step can round several corners.
// It ends when the budget is used up, at the stopping distance, on entering a link or at the
// path's end.
void NavMeshAgent::Advance(NavMeshData& mesh, float dt) {
    State& s = *s_;
    s.currentSpeed = MoveTowards(s.currentSpeed, std::max(speed, 0.f), std::max(acceleration, 0.f) * dt);
    float budget = s.currentSpeed * dt;
    bool halted = false;
    for (int iter = 0; iter < 16 && budget > 1e-6f; ++iter) {
        float verts[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef polys[kMaxCorners];
        const int n = s.corridor.findCorners(verts, flags, polys, kMaxCorners, mesh.query(), mesh.filter());
        if (n == 0) {
            // Corners closer than a centimetre are dropped: cover the last bit to the path's end directly.
            const Vec3 end = ToVec3(s.corridor.getTarget());
            const float d = Distance(s.pos, end);
            // With stoppingDistance at zero or more, this is positive only if d is too, so the
            // division below cannot hit zero.
            const float allowed = std::min(budget, d - stoppingDistance);
            if (allowed > 0.f) MoveOnSurface(mesh, s.pos + (end - s.pos) * (allowed / d));
            halted = true;
            break;
        }
        float visible = 0.f;
        Vec3 prev = s.pos;
        for (int i = 0; i < n; ++i) {
            visible += Distance(prev, ToVec3(&verts[i * 3]));
            prev = ToVec3(&verts[i * 3]);
        }
        // The corner list ends early at an off-mesh link or after kMaxCorners. The full path is
        // measured only if the visible part cannot rule out stopping in this step: with 12 m
        // visible, stoppingDistance 2 and budget 0.1, it is skipped.
        float toEnd = visible;
        if (!(flags[n - 1] & DT_STRAIGHTPATH_END))
            toEnd = visible >= stoppingDistance + budget ? FLT_MAX : FullRemaining(mesh);
        const float allowed = std::min(budget, toEnd - stoppingDistance);
        if (allowed <= 1e-5f) {
            halted = true;
            break;
        }
        const Vec3 corner = ToVec3(verts);
        const float d = Distance(s.pos, corner);
        // The budget runs out before the corner, so the agent stops part of the way along this
        // leg.
        if (allowed < d) {
            MoveOnSurface(mesh, s.pos + (corner - s.pos) * (allowed / d));
            break;
        }
        MoveOnSurface(mesh, corner);
        budget -= d;
        // Any budget left over is dropped; the crossing itself starts with the next Step.
        if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            EnterLink(mesh, polys[0]);
            break;
        }
        if (flags[0] & DT_STRAIGHTPATH_END) break;
    }
    // Stops at once without braking, so the next departure accelerates from zero.
    if (halted) s.currentSpeed = 0.f;
}

void NavMeshAgent::Step(NavMeshData& mesh, float dt) {
    State& s = *s_;
    if (!s.onMesh) return;
    if (updatePosition && !s.updatePositionWas) {
        // Position updates switched back on: take up the body's place.
        if (!s.onLink) {
            const bool replan = s.hasPath;
            if (!SeatAt(mesh, BodyPoint(), true)) return s.ClearPath();
            if (replan) Replan();
        }
    }
    // Updated after the check above, so switching position updates on is noticed once.
    s.updatePositionWas = updatePosition;
    if (updatePosition) FollowTransform(mesh);

    // Taken after FollowTransform, so moves made from outside do not show up in velocity.
    const Vec3 before = s.pos;
    if (dt > 0.f) {
        if (s.onLink) {
            // Otherwise the agent waits on the link until CompleteOffMeshLink is called or this
            // condition holds.
            if (autoTraverseOffMeshLink && !isStopped) {
                s.pos = MoveTowards(s.pos, s.linkEnd, std::max(speed, 0.f) * dt);
                if (SqrMagnitude(s.pos - s.linkEnd) <= 1e-10f) LeaveLink();
            }
        } else if (s.hasPath && !isStopped) {
            Advance(mesh, dt);
        } else {
            s.currentSpeed = 0.f;
        }
        // Derived from the distance really covered, so an agent blocked by a boundary reports a
        // lower speed than currentSpeed.
        s.velocity = (s.pos - before) / dt;
    }
    const bool moved = SqrMagnitude(s.pos - before) > 0.f;
    if (moved) s.remainingValid = false;
    if (moved && updatePosition) WriteTransform();
    if (updateRotation && dt > 0.f) {
        // Dropping the vertical part keeps the agent upright on slopes. Below 0.0001 m/s it keeps
        // its facing, as the direction would be meaningless.
        const Vec3 flat(s.velocity.x, 0.f, s.velocity.z);
        if (SqrMagnitude(flat) > 1e-8f)
            transform().SetRotation(
                RotateTowards(transform().rotation(), LookRotation(flat), std::max(angularSpeed, 0.f) * dt));
    }
}

// Exposes the tuning fields by name; the running values in State are not among them.
REGISTER_COMPONENT(NavMeshAgent, .Field("speed", &NavMeshAgent::speed)
                                     .Field("acceleration", &NavMeshAgent::acceleration)
                                     .Field("angularSpeed", &NavMeshAgent::angularSpeed)
                                     .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
                                     .Field("baseOffset", &NavMeshAgent::baseOffset)
                                     .Field("updatePosition", &NavMeshAgent::updatePosition)
                                     .Field("updateRotation", &NavMeshAgent::updateRotation)
                                     .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
                                     .Field("isStopped", &NavMeshAgent::isStopped));

}  // namespace engine
