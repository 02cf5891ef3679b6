#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

class NavMeshData;

// Moves its object along the navigation mesh. Paths are computed at once when the destination is set; the
// agent steps once per frame after the routines.
//
// Position rule: the agent keeps a simulated position on the mesh. With updatePosition on it writes that
// position (plus baseOffset) to the transform whenever it moves itself. When game code moves the transform,
// the simulated position follows, clamped to the mesh, and the transform is left where the game put it. With
// updatePosition off the agent still advances but leaves the transform alone; switching it back on re-seats
// the agent at the transform. On an off-mesh link the transform is the game's until the link is completed.
class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;          // metres per second
    float acceleration = 8.f;    // metres per second squared
    float angularSpeed = 120.f;  // degrees per second
    float stoppingDistance = 0.f;
    float baseOffset = 0.f;  // height of the transform above the mesh
    bool updatePosition = true;
    bool updateRotation = true;           // turn the transform toward the velocity at angularSpeed
    bool autoTraverseOffMeshLink = true;  // cross links in a straight line at speed; else wait on them
    bool isStopped = false;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Placed on the mesh: enabled and within 1 m across and 2 m up or down of it when enabled or warped.
    bool isOnNavMesh() const;

    // Projects target onto the mesh and computes the path at once (a partial one when it is unreachable).
    // False when the agent is not on the mesh or no mesh is near the target. Asking again for the point of
    // the current full path (within a millimetre) keeps that path without a query; a point moved less than a
    // metre adjusts the path's end.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const;  // the projected destination; the agent's position before any
    bool hasPath() const;
    bool pathPending() const { return false; }
    // Path length still to go (to the end of a partial path), current even while stopped; 0 without a path.
    float remainingDistance() const;
    Vec3 steeringTarget() const;  // the next corner; the agent's position without a path
    Vec3 velocity() const;
    Vec3 nextPosition() const;  // the simulated position on the mesh
    void ResetPath();

    // Moves agent and transform to the mesh point nearest to position and clears the path; false when no mesh
    // is near it.
    bool Warp(const Vec3& position);
    // Surface walk toward target; true when a boundary stops it, with hit.position the stop point, else
    // target.
    bool Raycast(const Vec3& target, NavMeshHit& hit) const;

    bool isOnOffMeshLink() const;
    OffMeshLinkData currentOffMeshLinkData() const;
    // Places the agent at the link's end and resumes the path.
    void CompleteOffMeshLink();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the navigation system.
    void Step(NavMeshData& mesh, float dt);
    void Seat(NavMeshData* mesh);  // the mesh was built or cleared

  private:
    struct State;
    NavMeshData* Mesh() const;
    bool SeatAt(NavMeshData& mesh, const Vec3& point, bool warn);
    bool Plan(NavMeshData& mesh, unsigned int endRef, const Vec3& end);
    void Replan();  // a fresh path to the current destination
    void MoveOnSurface(NavMeshData& mesh, const Vec3& target);
    void FollowTransform(NavMeshData& mesh);
    void Advance(NavMeshData& mesh, float dt);
    void EnterLink(NavMeshData& mesh, unsigned int linkPoly);
    void LeaveLink();
    float FullRemaining(NavMeshData& mesh) const;
    void WriteTransform();
    Vec3 BodyPoint() const;

    std::unique_ptr<State> s_;
};

}  // namespace engine
