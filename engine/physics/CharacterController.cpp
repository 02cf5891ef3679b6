/*
 * Moves an upright capsule by sweeping it through the physics world. Move pushes it out of
 * overlaps, runs Pass up, sideways and down, and undoes a side move that ends too high or too
 * steep. These steps work on a local position; the transform, flags and velocity are written
 * afterwards, and the collected hits are reported last, when the new state is in place. SimpleMove
 * keeps a fall speed of its own and feeds it to Move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

enum Pass { kUp, kSide, kDown };
constexpr int kSideIterations = 4;
constexpr int kDepenetrateIterations = 4;

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

float CharacterController::ScaledRadius() const {
    Vec3 s = glm::abs(transform().lossyScale());
    return std::max(std::abs(radius) * std::max(s.x, s.z), 1e-3f);
}

float CharacterController::ScaledHeight() const {
    // At least the diameter, so the cylinder length in CreateShape can't go negative.
    return std::max(std::abs(height) * std::abs(transform().lossyScale().y), 2.f * ScaledRadius());
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vec3&) const {
    float r = ScaledRadius();
    return std::make_unique<btCapsuleShape>(r, ScaledHeight() - 2.f * r);
}

void CharacterController::WorldPose(Vec3& position, Quat& rotation) const {
    // The centre is scaled but not rotated, and the rotation is identity, so the capsule stays
    // upright however the object is turned.
    position = transform().position() + center * transform().lossyScale();
    rotation = Identity();
}

Vec3 CharacterController::Depenetrate(Vec3 pos) {
    auto* shape = state_->shape.get();
    int layer = gameObject().layer();
    auto accept = [&](const Collider& c) {
        return &c != this && !c.isTrigger && physics_->Accepts(layer, c.gameObject().layer());
    };
    // One round resolves the deepest overlap and then queries again, since a push can end or
    // create others. Dynamic bodies don't push the capsule, and an overlap left after four rounds
    // stays.
    for (int i = 0; i < kDepenetrateIterations; ++i) {
        auto found = physics_->Overlaps(*shape, pos, accept, state_->object.get());
        const PhysicsWorld::Penetration* deepest = nullptr;
        for (auto& p : found)
            if (!p.dynamic && p.depth > 1e-4f && (!deepest || p.depth > deepest->depth)) deepest = &p;
        if (!deepest) break;
        pos += deepest->normal * (deepest->depth + 1e-4f);
    }
    return pos;
}

// Returns the position reached and adds to flags and hits without clearing them. Up and down
// passes make one sweep; a side pass may slide and sweep again, four times at most.
Vec3 CharacterController::Pass(Vec3 pos, const Vec3& motion, int pass, int& flags,
                               std::vector<ControllerColliderHit>& hits) {
    auto* shape = static_cast<btConvexShape*>(state_->shape.get());
    int layer = gameObject().layer();
    auto accept = [&](const Collider& c) {
        return &c != this && !c.isTrigger && physics_->Accepts(layer, c.gameObject().layer());
    };
    std::vector<const btCollisionObject*> skip{state_->object.get()};
    float cosLimit = std::cos(Clamp(slopeLimit, 0.f, 90.f) * kDeg2Rad);
    float skin = std::max(skinWidth, 1e-4f);
    Vec3 remaining = motion;
    Vec3 firstWall{0, 0, 0};
    for (int i = 0; i < (pass == kSide ? kSideIterations : 1); ++i) {
        float len = Magnitude(remaining);
        if (len < 1e-6f) break;
        Vec3 dir = remaining / len;
        // Look a skin further than the move: a surface within the skin is touched.
        PhysicsWorld::SweepHit h;
        if (!physics_->Sweep(*shape, pos, pos + dir * (len + skin), accept, skip, h)) {
            pos += remaining;
            break;
        }
        float hitDistance = h.fraction * (len + skin);
        float facing = -Dot(dir, h.normal);
        // Backs off along the move until the gap measured along the normal is one skin: skin 0.08
        // with facing 0.5 backs off 0.16. At a grazing hit the quotient would explode, so the
        // travel becomes 0 instead.
        float back = facing > 1e-3f ? skin / facing : hitDistance;
        float travel = Clamp(hitDistance - back, 0.f, len);
        pos += dir * travel;

        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = h.collider;
        hit.rigidbody = h.collider->attachedRigidbody();
        hit.gameObject = &h.collider->gameObject();
        hit.transform = &h.collider->transform();
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = dir;
        hit.moveLength = travel;
        hits.push_back(hit);

        bool walkable = h.normal.y >= cosLimit - 1e-4f;
        if (pass == kUp) flags |= CollidedAbove;
        if (pass == kDown) flags |= CollidedBelow;
        if (pass == kSide && !walkable) flags |= CollidedSides;
        if (pass != kSide) break;

        // Slide along the surface, staying horizontal.
        Vec3 wall = Normalized(Vec3(h.normal.x, 0.f, h.normal.z));
        // A surface facing straight up or down has no horizontal direction to slide along.
        if (wall == vec3::zero) break;
        remaining = dir * (len - travel);
        // Removes the part that runs into the wall: 1 metre left at 45 degrees keeps about 0.71
        // along it.
        remaining -= wall * Dot(remaining, wall);
        if (i == 0) {
            firstWall = wall;
        } else if (Dot(remaining, firstWall) < 0.f) {
            // In a corner: follow the crease of the two walls.
            Vec3 crease = Normalized(Cross(firstWall, wall));
            // Both walls were flattened, so their crease is vertical and a horizontal rest
            // projects to zero; the check below then ends the slide.
            remaining = crease * Dot(remaining, crease);
        }
        if (Dot(remaining, motion) <= 0.f) break;
    }
    return pos;
}

Vec3 CharacterController::SurfaceNormal(const ControllerColliderHit& hit, const Vec3& centre) {
    // The normal of a sweep is the contact's, which on an edge points at the capsule; a short ray just inside
    // the contact finds the face the capsule stands on.
    Vec3 inward = Vec3(centre.x - hit.point.x, 0.f, centre.z - hit.point.z);
    Vec3 from = hit.point + Normalized(inward) * 0.02f + vec3::up * 0.05f;
    RaycastHit ray;
    // A miss, or a hit on this controller itself, falls back to the sweep's normal.
    if (physics_->Raycast(from, vec3::down, &ray, 0.1f + std::max(stepOffset, 0.f) + skinWidth,
                          LayerMask::Everything, QueryTriggerInteraction::Ignore) &&
        ray.collider != this)
        return ray.normal;
    return hit.normal;
}

int CharacterController::Move(const Vec3& delta) {
    if (!physics_ || !state_) {
        Log::Warning("CharacterController.Move on '" + gameObject().name +
                     "' while it is not active and enabled");
        return flags_;
    }
    // A NaN or infinite delta would spread into the transform, so the call changes nothing and
    // returns the last flags.
    if (!Finite(delta)) return flags_;
    physics_->Prepare();
    if (!state_->inWorld || !state_->shape) return flags_;
    // A move this short also leaves the flags and velocity of the previous one in place.
    if (Magnitude(delta) < minMoveDistance) return flags_;

    Vec3 start;
    Quat rot;
    WorldPose(start, rot);
    Vec3 pos = Depenetrate(start);
    std::vector<ControllerColliderHit> hits;
    int flags = CollidedNone;

    Vec3 side(delta.x, 0.f, delta.z);
    bool sideMove = Magnitude(side) > 1e-6f;
    float rise = std::max(delta.y, 0.f);
    // Without ground contact there is no lift, so a move in the air gets no help over steps.
    float lift = sideMove && isGrounded() ? std::max(stepOffset, 0.f) : 0.f;

    // Up: the rise of the move plus the step offset; only the rise reports a ceiling.
    if (rise + lift > 0.f) {
        float y0 = pos.y;
        int upFlags = 0;
        std::vector<ControllerColliderHit> upHits;
        pos = Pass(pos, vec3::up * (rise + lift), kUp, upFlags, upHits);
        float climbed = pos.y - y0;
        if (rise > 0.f && climbed < rise - 1e-5f) {
            flags |= upFlags;
            hits.insert(hits.end(), upHits.begin(), upHits.end());
        }
        // Keeps just the lift really gained: rise 0.5 and lift 0.3 stopped at 0.6 leave 0.1, and
        // the ceiling goes unreported as the rise itself was completed.
        lift = std::max(climbed - rise, 0.f);
    }
    // The state to return to if the side move is undone.
    Vec3 beforeSide = pos;
    int beforeFlags = flags;
    size_t beforeHits = hits.size();
    if (sideMove) pos = Pass(pos, side, kSide, flags, hits);
    // Takes the lift back together with the fall: a delta.y of -0.1 after a lift of 0.3 drops 0.4.
    float drop = std::max(-delta.y, 0.f) + lift;
    if (drop > 0.f) pos = Pass(pos, vec3::down * drop, kDown, flags, hits);

    // A side move may not land on ground higher than the step offset, nor climb ground that is too steep
    // (the rounded bottom would otherwise creep up edges and steep slopes): it is undone.
    if (sideMove && (flags & CollidedBelow) && !hits.empty() && hits.back().moveDirection == vec3::down) {
        // The down pass ran last, so its hit is at the back. The reference points into hits and
        // must not be used after the resize below.
        const ControllerColliderHit& ground = hits.back();
        float halfHeight = ScaledHeight() * 0.5f;
        float startFeet = start.y - halfHeight;
        float cosLimit = std::cos(Clamp(slopeLimit, 0.f, 90.f) * kDeg2Rad);
        // The capsule's bottom rests a skin above the ground, so the skin comes off: feet at 0,
        // skin 0.08 and step offset 0.3 without a rise allow ground up to 0.221.
        bool tooHigh = ground.point.y > startFeet - skinWidth + rise + std::max(stepOffset, 0.f) + 1e-3f;
        // Steep ground counts only if the capsule ended higher than the rise explains, so moving
        // down or along a steep slope is kept.
        bool steep = SurfaceNormal(ground, pos).y < cosLimit - 1e-4f && pos.y > start.y + rise + 1e-3f;
        if (tooHigh || steep) {
            pos = beforeSide;
            flags = beforeFlags | CollidedSides;
            hits.resize(beforeHits);
            // The undo also discarded the fall, so the drop is repeated from the position before
            // the side move.
            if (drop > 0.f) pos = Pass(pos, vec3::down * drop, kDown, flags, hits);
        }
    }

    Vec3 moved = pos - start;
    // pos is the capsule's centre, not the object's origin, so the difference is applied; it
    // includes the push out of overlaps.
    transform().SetPosition(transform().position() + moved);
    WorldPose(pos, rot);
    physics_->MoveLone(*this, pos, rot);

    flags_ = flags;
    velocity_ = Time::deltaTime > 0.f ? moved / Time::deltaTime : vec3::zero;

    for (auto& hit : hits) {
        if (!hit.collider->IsAlive() || !IsAlive()) continue;
        // A callback may destroy components or objects, so the receivers are held as Refs and
        // checked again before each call.
        std::vector<Ref<Component>> receivers;
        if (!gameObject().activeInHierarchy()) break;
        for (auto& c : gameObject().components())
            receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled() || !hit.collider->IsAlive()) continue;
            World::SafeCall(*c, "OnControllerColliderHit", [&] { c->OnControllerColliderHit(hit); });
        }
    }
    return flags;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    float dt = Time::deltaTime;
    float g = physics_ ? physics_->gravity().y : -9.81f;
    // On the ground the speed restarts at one frame of gravity, which still presses down enough
    // for a down pass: -9.81 at 0.02 s gives about -0.196. In the air it accumulates.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    // Asked again after Move, so a landing in this frame clears the fall speed at once.
    if (isGrounded()) fallSpeed_ = 0.f;
    return isGrounded();
}

REGISTER_COMPONENT(CharacterController, .Field("center", As<CharacterController>(&Collider::center))
                                            .Field("radius", &CharacterController::radius)
                                            .Field("height", &CharacterController::height)
                                            .Field("slopeLimit", &CharacterController::slopeLimit)
                                            .Field("stepOffset", &CharacterController::stepOffset)
                                            .Field("skinWidth", &CharacterController::skinWidth)
                                            .Field("minMoveDistance", &CharacterController::minMoveDistance));

}  // namespace engine
