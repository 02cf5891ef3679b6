/*
 * Keeps a Bullet dynamics world in step with the engine's colliders, rigid bodies and joints, and
 * answers ray, sweep and overlap queries against it. Components register through Add and Remove;
 * dirty_ then makes Prepare sort colliders into parts of a body's compound shape and lone objects.
 * FixedStep pushes transforms and properties into Bullet, steps it, writes poses back and then
 * calls the trigger and collision hooks. Bullet objects lead back to their colliders through a
 * PhysicsObject in the user pointer. Queries run Prepare, which takes in new colliders but does
 * not look for moved ones; FixedStep and SyncTransforms do that.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kContactSlop = 0.01f;  // contact points this close count as touching
// Cap on the length of a query. The default maximum of 1e30 would overflow a float once squared,
// so it must not reach Bullet as an end point.
constexpr float kMaxRayLength = 1e5f;

// Broadphase pairs: the collision matrix, triggers against anything that moves, solid contacts only where a
// dynamic body takes part.
struct PairFilter : btOverlapFilterCallback {
    const std::array<uint32_t, 32>* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = PhysicsObject::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b = PhysicsObject::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        // The matrix is kept symmetric, so a's row alone decides: with a on layer 8 and b on layer
        // 9, bit 9 of row 8 must be set. Layers have to be 0 to 31 here, as they index the array.
        if (!(((*matrix)[a->layer] >> b->layer) & 1u)) return false;
        // A trigger laid over static ground makes no pair, and so no callbacks, until one of the
        // two is marked as moving.
        if (a->trigger || b->trigger) return a->moving || b->moving;
        return a->dynamic || b->dynamic;
    }
};

// Run over the pair cache after the matrix changes. Returning true makes Bullet drop the pair, so
// those the filter would now refuse go and the rest stay.
struct PairRemover : btOverlapCallback {
    const PairFilter* filter = nullptr;
    bool processOverlap(btBroadphasePair& pair) override {
        return !filter->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
    }
};

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Unit direction and usable length of a query, or false when there is nothing to cast.
bool QueryRay(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& dir, float& length) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance <= 0.f) return false;
    float len = Magnitude(direction);
    // The negated comparison also rejects NaN. A direction of (0, 0, 3) passes and becomes (0, 0,
    // 1); its length does not scale maxDistance.
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    dir = direction / len;
    length = std::min(maxDistance, kMaxRayLength);
    return true;
}

enum class TriggerHook { Enter, Stay, Exit };

// Components that take a callback: the enabled ones on the collider's object and, when the collider belongs
// to a body on another object, on that object too.
std::vector<Ref<Component>> Receivers(Collider& self) {
    std::vector<Ref<Component>> out;
    auto add = [&](SceneObject& o) {
        if (!o.IsAlive() || !o.activeInHierarchy()) return;
        // Takes handles to all components, enabled or not. The enabled test waits until just
        // before each call, because an earlier callback may switch a component off or destroy it.
        for (auto& c : o.components())
            out.emplace_back(c.get());
    };
    add(self.gameObject());
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        add(rb->gameObject());
    return out;
}

// Calls one hook on each receiver of self. The handle, the enabled state and the other collider
// are checked again for every receiver, since the callback before it may have changed them.
void DeliverTrigger(Collider& self, Collider& other, TriggerHook hook) {
    for (auto& r : Receivers(self)) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || !other.IsAlive()) continue;
        switch (hook) {
            case TriggerHook::Enter:
                World::SafeCall(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                break;
            case TriggerHook::Stay:
                World::SafeCall(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                break;
            case TriggerHook::Exit:
                World::SafeCall(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
                break;
        }
    }
}

void DeliverCollision(Collider& self, Collision& collision) {
    for (auto& r : Receivers(self)) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || !collision.collider->IsAlive()) continue;
        World::SafeCall(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
    }
}

// Orders the two instance IDs so that a pair has one key whichever collider comes first: IDs 12
// and 7 give (7, 12) both ways.
std::pair<int64_t, int64_t> KeyOf(const Collider& a, const Collider& b) {
    int64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

float Damping(float drag, float dt) {
    if (!(drag > 0.f) || !(dt > 0.f)) return 0.f;
    // Bullet scales velocity by (1 - d)^dt; the engine's drag scales it by 1 / (1 + drag dt) each step.
    return Clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}

}  // namespace

// The world points at the configuration, dispatcher, broadphase and solver, so it is declared
// after them: it is built last of these and destroyed first.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    collides_.fill(0xFFFFFFFFu);
    // The filter reads collides_ through this pointer, so changes to the matrix need no copying,
    // but pairs already in the cache are not tested again by themselves.
    impl_->filter.matrix = &collides_;
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    impl_->world.setGravity(ToBt(gravity_));
    // Bullet then refreshes the bounds of active objects only. Code that moves an object outside
    // the step has to call updateSingleAabb, or the broadphase keeps its old place.
    impl_->world.setForceUpdateAllAabbs(false);
}

// Goes from user to used: constraints refer to bodies, and compound shapes refer to the shapes the
// colliders own. Clearing physics_ keeps components that outlive this world from calling back into
// it when they are destroyed.
PhysicsWorld::~PhysicsWorld() {
    auto& w = impl_->world;
    for (Joint* j : joints_) {
        if (j->constraint_) w.removeConstraint(j->constraint_.get());
        j->constraint_.reset();
        j->physics_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->state_->inWorld) w.removeRigidBody(rb->state_->body.get());
        rb->state_.reset();
        rb->physics_ = nullptr;
    }
    for (Collider* c : colliders_) {
        if (c->state_->inWorld) w.removeCollisionObject(c->state_->object.get());
        c->state_.reset();
        c->physics_ = nullptr;
    }
}

// ---- settings

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    impl_->world.setGravity(ToBt(g));
    // Bodies carry their own gravity rather than the world's, so the new value reaches them only
    // when SyncBodies sees this mark and sends it again.
    for (Rigidbody* rb : bodies_)
        rb->state_->gravity = -1;
}

bool PhysicsWorld::Accepts(int a, int b) const {
    // Tested first because shifting by a number outside 0 to 31 is undefined. Layers out of range
    // count as colliding.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (collides_[a] >> b) & 1u;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !Accepts(a, b);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    // Stops when the pair is already in the wanted state, which spares the costly re-adding below.
    if (Accepts(a, b) == !ignore) return;
    if (ignore) {
        // Both rows change to keep the matrix symmetric: ignoring 8 and 9 clears bit 9 of row 8
        // and bit 8 of row 9.
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
        PairRemover remover;
        remover.filter = &impl_->filter;
        // Pairs that overlap already were accepted under the old matrix and would go on colliding
        // until they parted, so they are dropped now.
        impl_->world.getPairCache()->processAllOverlappingPairs(&remover, &impl_->dispatcher);
        return;
    }
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
    // Pairs the matrix rejected come back only through fresh broadphase entries.
    auto& w = impl_->world;
    for (Collider* c : colliders_)
        if (c->state_->inWorld) {
            w.removeCollisionObject(c->state_->object.get());
            w.addCollisionObject(c->state_->object.get(), btBroadphaseProxy::AllFilter,
                                 btBroadphaseProxy::AllFilter);
        }
    for (Rigidbody* rb : bodies_)
        if (rb->state_->inWorld) {
            w.removeRigidBody(rb->state_->body.get());
            w.addRigidBody(rb->state_->body.get(), btBroadphaseProxy::AllFilter,
                           btBroadphaseProxy::AllFilter);
            // Adding a body to the world may overwrite its gravity with the world's, so SyncBodies
            // has to send the body's own again.
            rb->state_->gravity = -1;
        }
}

// ---- registration

void PhysicsWorld::Add(Collider& c) {
    // A second Add does nothing. Only bookkeeping happens here; the shape and the Bullet object
    // are made by the next Prepare, so until then the collider has state but no shape.
    if (c.physics_) return;
    c.physics_ = this;
    c.state_ = std::make_unique<ColliderState>();
    c.state_->info.collider = &c;
    colliders_.push_back(&c);
    dirty_ = true;
}

// Unregisters the collider before calling any hook, so a callback that comes back here for the
// same collider returns at the first line.
void PhysicsWorld::Remove(Collider& c, bool callbacks) {
    if (c.physics_ != this) return;
    ColliderState& s = *c.state_;
    if (s.inWorld) impl_->world.removeCollisionObject(s.object.get());
    s.inWorld = false;
    if (Rigidbody* rb = s.body) {
        std::erase(rb->state_->info.parts, &c);
        // Must run while the collider's state is still alive: the old compound shape points at its
        // shape, and the rebuild replaces that compound before the shape is freed.
        RebuildBody(*rb);
    }
    std::erase(colliders_, &c);
    c.state_.reset();
    c.physics_ = nullptr;
    // Forgetting the contact makes a collider that is enabled again while touching report
    // OnCollisionEnter anew. The raw pointers are only compared, not followed.
    for (auto it = contacts_.begin(); it != contacts_.end();)
        it = (it->second.rawA == &c || it->second.rawB == &c) ? contacts_.erase(it) : std::next(it);
    // The collider's own side hears of it only when the collider alone was switched off.
    EndPairs(c, callbacks && c.enabled() == false && c.gameObject().activeInHierarchy());
    if (!callbacks)
        std::erase_if(triggers_, [&](auto& kv) { return kv.second.rawA == &c || kv.second.rawB == &c; });
}

void PhysicsWorld::EndPairs(Collider& c, bool ownSide) {
    // The ended pairs are copied out before any hook runs, because a callback can remove further
    // colliders and so change triggers_ during the loop.
    std::vector<Pair> ended;
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        if (it->second.rawA == &c || it->second.rawB == &c) {
            ended.push_back(it->second);
            it = triggers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ended) {
        Collider* other = p.rawA == &c ? p.b.get() : p.a.get();
        if (!other) continue;
        DeliverTrigger(*other, c, TriggerHook::Exit);
        if (ownSide && other->IsAlive()) DeliverTrigger(c, *other, TriggerHook::Exit);
    }
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.physics_) return;
    rb.physics_ = this;
    rb.state_ = std::make_unique<BodyState>();
    rb.state_->info.rigidbody = &rb;
    bodies_.push_back(&rb);
    dirty_ = true;
}

// The body's former parts are not placed here. Setting dirty_ lets the next Prepare hand them to
// another body up the hierarchy or place them as lone colliders.
void PhysicsWorld::Remove(Rigidbody& rb) {
    if (rb.physics_ != this) return;
    BodyState& b = *rb.state_;
    // Constraints hold references to the Bullet body, so they go before it does. The joints stay
    // registered and can be built again later.
    DropJoints(rb);
    if (b.inWorld) impl_->world.removeRigidBody(b.body.get());
    for (Collider* c : b.info.parts)
        c->state_->body = nullptr;
    std::erase(bodies_, &rb);
    rb.state_.reset();
    rb.physics_ = nullptr;
    dirty_ = true;
}

void PhysicsWorld::Add(Joint& j) {
    if (j.physics_) return;
    j.physics_ = this;
    joints_.push_back(&j);
}

// Takes the constraint out of the world before freeing it, since the world holds a plain pointer
// to it.
void PhysicsWorld::Remove(Joint& j) {
    if (j.physics_ != this) return;
    if (j.constraint_) impl_->world.removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    j.builtA_ = j.builtB_ = nullptr;
    std::erase(joints_, &j);
    j.physics_ = nullptr;
}

// ---- bringing Bullet up to date

void PhysicsWorld::Prepare() {
    while (dirty_) {
        // Cleared before the work, so a change flagged during AssignParts brings another pass
        // instead of being lost.
        dirty_ = false;
        AssignParts();
    }
}

// Sorts the registered colliders afresh from the hierarchy. Solid colliders that may join go to
// their nearest enabled body; triggers, triangle meshes, controllers and colliders without a body
// stand alone. Bodies are dealt with before the lone colliders are placed.
void PhysicsWorld::AssignParts() {
    std::unordered_map<const Rigidbody*, std::vector<Collider*>> want;
    std::vector<Collider*> lone;
    for (Collider* c : colliders_) {
        Rigidbody* rb = nullptr;
        if (c->CanJoinBody() && !c->isTrigger) {
            rb = c->attachedRigidbody();
            // An enabled body that has not been added yet cannot take parts. The collider stands
            // alone until the body's Add sets dirty_ again.
            if (rb && rb->physics_ != this) rb = nullptr;
        }
        if (rb) {
            want[rb].push_back(c);
            ColliderState& s = *c->state_;
            // A part is present in the world through its body's compound shape; its own object
            // left beside it would collide at the same spot.
            if (s.inWorld) impl_->world.removeCollisionObject(s.object.get());
            s.inWorld = false;
        } else {
            lone.push_back(c);
        }
    }
    for (Rigidbody* rb : bodies_) {
        BodyState& b = *rb->state_;
        auto& parts = want[rb];
        // Rebuilding drops joints and re-adds the body, so a body whose list of parts is unchanged
        // is left alone.
        if (parts == b.info.parts && b.inWorld) continue;
        for (Collider* c : b.info.parts)
            c->state_->body = nullptr;
        for (Collider* c : parts)
            c->state_->body = rb;
        b.info.parts = parts;
        RebuildBody(*rb);
    }
    for (Collider* c : lone) {
        c->state_->body = nullptr;
        if (!c->state_->inWorld) PlaceLone(*c);
    }
}

// Creates or refreshes the Bullet object of a collider that stands alone. It takes the object out
// of the world first and puts it back at the end, so that the broadphase files it under its new
// layer, flags and shape.
void PhysicsWorld::PlaceLone(Collider& c) {
    ColliderState& s = *c.state_;
    auto& w = impl_->world;
    if (s.inWorld) w.removeCollisionObject(s.object.get());
    s.inWorld = false;
    Vec3 pos;
    Quat rot;
    c.WorldPose(pos, rot);
    Vec3 scale = c.transform().lossyScale();
    ShapeKey key = c.Key();
    // The shape is reused unless scale or parameters changed. The signed scale is what is
    // compared, while the shape is built from its absolute value.
    if (!s.shape || scale != s.scale || key != s.key) {
        s.shape = c.CreateShape(glm::abs(scale));
        s.scale = scale;
        s.key = key;
    }
    s.pose = ToBt(pos, rot);
    // With no shape the collider stays registered but out of the world. Scale, key and pose are
    // already stored, so SyncColliders does not try again until one of the inputs changes.
    if (!s.shape) return;
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    o.setUserPointer(&s.info);
    o.setWorldTransform(s.pose);
    o.setInterpolationWorldTransform(s.pose);
    s.info.object = &o;
    s.info.collider = &c;
    s.info.trigger = c.isTrigger;
    s.info.layer = c.gameObject().layer();
    s.info.dynamic = false;
    // Controllers and colliders under a body are expected to move, so they are kinematic from the
    // start. The mark is not taken back here, so a collider that has moved once stays kinematic.
    if (dynamic_cast<CharacterController*>(&c) || c.attachedRigidbody()) s.info.moving = true;
    int flags = s.info.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Objects that move by their transform, and triggers, must not fall asleep, or Bullet would
    // stop updating their pairs. Other lone colliders may rest.
    o.forceActivationState(s.info.moving || c.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    w.addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
}

// Rebuilds the compound shape, centre of mass, mass and flags of a body from its current parts.
// The body leaves the world for the duration. Its joints are dropped because their frames are
// relative to a centre of mass that may shift; BuildJoints makes them again.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    auto& w = impl_->world;
    DropJoints(rb);
    if (b.inWorld) w.removeRigidBody(b.body.get());
    b.inWorld = false;

    Transform& t = rb.transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    Quat inv = Inverse(rot);
    std::vector<Collider*> parts;
    std::vector<btTransform> locals;
    Vec3 com{0, 0, 0};
    for (Collider* c : b.info.parts) {
        ColliderState& s = *c->state_;
        Vec3 scale = c->transform().lossyScale();
        ShapeKey key = c->Key();
        if (!s.shape || scale != s.scale || key != s.key) {
            s.shape = c->CreateShape(glm::abs(scale));
            s.scale = scale;
            s.key = key;
        }
        // Parts without a shape are left out of the list as well, so an index in info.parts equals
        // the child index in the compound, which ColliderAt relies on.
        if (!s.shape) continue;
        Vec3 cp;
        Quat cr;
        c->WorldPose(cp, cr);
        parts.push_back(c);
        locals.push_back(ToBt(inv * (cp - pos), inv * cr));
        com += inv * (cp - pos);
    }
    // The centre of mass is the plain average of the part centres, not weighted by size: parts at
    // (0, 0, 0) and (0, 2, 0) give (0, 1, 0).
    if (!parts.empty()) com /= static_cast<float>(parts.size());
    b.info.parts = parts;
    b.compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < parts.size(); ++i) {
        btTransform local = locals[i];
        // Bullet takes a body's origin as its centre of mass, so the children shift the other way.
        // In the same example they end up at -1 and +1 on Y.
        local.setOrigin(local.getOrigin() - ToBt(com));
        b.compound->addChildShape(local, parts[i]->state_->shape.get());
    }
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    btCollisionShape* shape =
        parts.empty() ? static_cast<btCollisionShape*>(b.empty.get()) : b.compound.get();

    bool kinematic = rb.isKinematic;
    // Bullet reads mass 0 as immovable. That suits a kinematic body, while a dynamic one is kept
    // at 0.0001 or more.
    float mass = kinematic ? 0.f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // A body with no parts has no shape to take inertia from, so it gets a small even value
        // that still lets it turn.
        if (parts.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        else
            b.compound->calculateLocalInertia(mass, inertia);
    }
    btTransform pose = ToBt(pos + rot * com, rot);
    // The btRigidBody is made once and kept through later rebuilds, so its velocity carries over
    // and pointers to it stay valid.
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
        b.body = std::make_unique<btRigidBody>(ci);
        b.body->setUserPointer(&b.info);
        b.body->setSleepingThresholds(0.1f, 0.1f);
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
    }
    // When neither the transform nor the centre of mass changed, the simulated pose is kept. The
    // transform may be showing an interpolated pose, and copying that in would set the body back a
    // little.
    if (!b.written || pos != b.writtenPos || rot != b.writtenRot || com != b.com) {
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        // Equal previous and current poses keep interpolation from sliding the object across a
        // jump.
        b.prevPos = b.curPos = pos;
        b.prevRot = b.curRot = rot;
    }
    b.com = com;
    b.body->updateInertiaTensor();
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags | btRigidBody::CF_NO_CONTACT_RESPONSE * parts.empty());
    b.body->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!kinematic && !parts.empty()) {
        // Fast bodies are swept so that they do not pass through thin walls.
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = (hi - lo) * 0.5f;
        // Half the smallest extent sets the scale. For a box of about 1 by 1 by 0.2 it is 0.1, so
        // sweeping starts when a step moves the body more than 0.05, using a sphere of radius
        // 0.04.
        float r = std::min({ext.x(), ext.y(), ext.z()});
        b.body->setCcdMotionThreshold(r * 0.5f);
        b.body->setCcdSweptSphereRadius(r * 0.4f);
    }
    b.info.object = b.body.get();
    b.info.layer = rb.gameObject().layer();
    b.info.moving = true;
    b.info.dynamic = !kinematic;
    b.info.trigger = false;
    w.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    b.kinematic = kinematic;
    b.mass = mass;
    // None of the real values is -1, so the next SyncBodies sends gravity, constraints and damping
    // again to the re-added body.
    b.gravity = b.constraints = -1;
    b.drag = b.angularDrag = -1;
}

// Compares each lone collider with what Bullet last got. A change of scale, shape, trigger flag or
// layer places it anew, while a plain move takes the cheaper MoveLone. Parts of a body are left to
// SyncBodies.
void PhysicsWorld::SyncColliders() {
    for (Collider* c : colliders_) {
        ColliderState& s = *c->state_;
        // Triggers stand alone and solid parts belong to a body, so a changed flag may move the
        // collider from one group to the other; the Prepare at the end acts on it.
        if (c->isTrigger != s.info.trigger && (s.body || c->CanJoinBody())) dirty_ = true;
        if (s.body) continue;
        Vec3 pos;
        Quat rot;
        c->WorldPose(pos, rot);
        btTransform t = ToBt(pos, rot);
        bool moved = !(t == s.pose);
        if (c->transform().lossyScale() != s.scale || c->Key() != s.key || c->isTrigger != s.info.trigger ||
            c->gameObject().layer() != s.info.layer) {
            // Recorded before PlaceLone, which overwrites the stored pose and with it the evidence
            // of the move.
            s.info.moving = s.info.moving || moved;
            PlaceLone(*c);
            continue;
        }
        if (moved) MoveLone(*c, pos, rot);
    }
    Prepare();
}

void PhysicsWorld::MoveLone(Collider& c, const Vec3& position, const Quat& rotation) {
    ColliderState& s = *c.state_;
    s.pose = ToBt(position, rotation);
    if (!s.inWorld) return;
    s.object->setWorldTransform(s.pose);
    // The first move turns a static object into a kinematic one. From then on triggers can pair
    // with it even if they stand still themselves.
    if (!s.info.moving) {
        s.info.moving = true;
        int flags = s.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
        s.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        s.object->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Needed at once, since queries may run before the next step and bounds are not refreshed for
    // every object.
    impl_->world.updateSingleAabb(s.object.get());
}

// Brings each body in line with its component and transform before a step. Values last sent are
// cached in BodyState, so only changes reach Bullet. A full rebuild ends the work on that body
// early; its mass is set by the rebuild and the other properties follow at the next sync.
void PhysicsWorld::SyncBodies(float dt) {
    auto& w = impl_->world;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& rb = *bodies_[i];
        BodyState& b = *rb.state_;
        // A switch between kinematic and dynamic changes mass, flags and pair filtering together,
        // so the body is rebuilt.
        if (rb.isKinematic != (b.kinematic == 1)) RebuildBody(rb);
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        Transform& t = rb.transform();
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        Quat inv = Inverse(rot);

        // Parts whose scale or shape changed rebuild the body; parts that moved on it are re-seated.
        bool rebuild = rb.gameObject().layer() != b.info.layer;
        bool reseated = false;
        for (size_t k = 0; k < b.info.parts.size() && !rebuild; ++k) {
            Collider* c = b.info.parts[k];
            if (c->transform().lossyScale() != c->state_->scale || c->Key() != c->state_->key) {
                rebuild = true;
                break;
            }
            Vec3 cp;
            Quat cr;
            c->WorldPose(cp, cr);
            btTransform local = ToBt(inv * (cp - pos) - b.com, inv * cr);
            const btTransform& old = b.compound->getChildTransform(static_cast<int>(k));
            // Small differences are rounding noise, as local poses are worked out from world poses
            // each time. The limits are 0.0001 units of distance and about 0.16 degrees. The
            // absolute value is there because a quaternion and its negative are the same rotation.
            if ((local.getOrigin() - old.getOrigin()).length2() > 1e-8f ||
                std::abs(local.getRotation().dot(old.getRotation())) < 1.f - 1e-6f) {
                b.compound->updateChildTransform(static_cast<int>(k), local, false);
                reseated = true;
            }
        }
        if (rebuild) {
            RebuildBody(rb);
            continue;
        }
        if (reseated) {
            // The child updates above skip the compound's bounds, so they are recomputed once for
            // all of them.
            b.compound->recalculateLocalAabb();
            w.updateSingleAabb(&body);
        }

        if (rb.isKinematic) {
            // Only the world transform is set. Bullet works out a kinematic body's velocity from
            // the difference to its interpolation transform, and that lets it push dynamic bodies.
            body.setWorldTransform(ToBt(pos + rot * b.com, rot));
        } else if (!b.written || pos != b.writtenPos || rot != b.writtenRot) {
            btTransform pose = ToBt(pos + rot * b.com, rot);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            // A sleeping body moved by code would otherwise hang where it was put.
            body.activate(true);
            b.prevPos = b.curPos = pos;
            b.prevRot = b.curRot = rot;
        }

        float mass = std::max(rb.mass, 1e-4f);
        // Inertia depends on mass, so both are set together; the shape itself need not be rebuilt.
        if (!rb.isKinematic && mass != b.mass) {
            btVector3 inertia = btVector3(1, 1, 1) * (0.1f * mass);
            if (!b.info.parts.empty()) b.compound->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.updateInertiaTensor();
            b.mass = mass;
        }
        if (static_cast<int>(rb.useGravity) != b.gravity) {
            // The flag stops Bullet from replacing the body's gravity with the world's, which
            // would undo useGravity being off.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(rb.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
            b.gravity = rb.useGravity;
        }
        // The damping value depends on the step length as well as the drag, so a changed dt also
        // forces it to be computed again.
        if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != b.dampingDt) {
            body.setDamping(Damping(rb.drag, dt), Damping(rb.angularDrag, dt));
            b.drag = rb.drag;
            b.angularDrag = rb.angularDrag;
            b.dampingDt = dt;
        }
        int cons = rb.constraints | (rb.freezeRotation ? FreezeRotation : 0);
        if (cons != b.constraints) {
            // A factor of 0 removes all motion on a frozen axis and 1 leaves it alone.
            auto axis = [&](int bit) { return (cons & bit) ? 0.f : 1.f; };
            body.setLinearFactor(
                btVector3(axis(FreezePositionX), axis(FreezePositionY), axis(FreezePositionZ)));
            body.setAngularFactor(
                btVector3(axis(FreezeRotationX), axis(FreezeRotationY), axis(FreezeRotationZ)));
            b.constraints = cons;
        }
        if (cons != RigidbodyConstraintsNone) {
            // Frozen axes keep no speed from before, nor from velocities set by code.
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        }
        // Kept from before the step because the solver changes velocities on contact.
        // ReportContacts uses it, so relativeVelocity tells the speed of approach and not of the
        // rebound.
        b.preVelocity = ToVec3(body.getLinearVelocity());
    }
}

// Builds the joints whose bodies are ready and leaves existing ones alone while both bodies stay
// the same. It follows SyncBodies in FixedStep because the frames are taken from the bodies'
// current poses.
void PhysicsWorld::BuildJoints() {
    for (Joint* j : joints_) {
        Rigidbody* a = j->GetComponent<Rigidbody>();
        Rigidbody* bRb = j->connectedBody.get();
        btRigidBody* ba = a && a->physics_ == this && a->state_->inWorld ? a->state_->body.get() : nullptr;
        btRigidBody* bb =
            bRb && bRb->physics_ == this && bRb->state_->inWorld ? bRb->state_->body.get() : nullptr;
        if (j->constraint_ && j->builtA_ == ba && j->builtB_ == bb) continue;
        if (j->constraint_) impl_->world.removeConstraint(j->constraint_.get());
        j->constraint_.reset();
        j->builtA_ = j->builtB_ = nullptr;
        // Waits while its own body, or a connected body that was named, is not in the world; later
        // steps try again. A body cannot be joined to itself.
        if (!ba || (bRb && !bb) || bRb == a) continue;

        Transform& t = j->transform();
        Vec3 x = Normalized(t.TransformDirection(j->axis));
        // A zero axis gives no direction to normalise, so X stands in for it.
        if (Magnitude(x) < 0.5f) x = vec3::right;
        Vec3 y = t.TransformDirection(j->SecondaryAxis());
        // Removes the part of y that lies along x, to make them perpendicular. With x = (1, 0, 0)
        // and y = (1, 1, 0), what is left is (0, 1, 0).
        y = Normalized(y - x * Dot(x, y));
        // When the secondary axis is parallel to x nothing is left, so another perpendicular is
        // made. Up serves unless x is itself nearly vertical, where right avoids a second zero
        // result.
        if (Magnitude(y) < 0.5f) y = Normalized(Cross(x, std::abs(x.y) < 0.9f ? vec3::up : vec3::right));
        Vec3 z = Cross(x, y);
        // Bullet takes the elements row by row, so the axes x, y and z end up as the columns.
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        btTransform world(basis, ToBt(t.TransformPoint(j->anchor)));
        btTransform frameA = ba->getWorldTransform().inverse() * world;
        // Without a second body the frame stays in world space.
        btTransform frameB = bb ? bb->getWorldTransform().inverse() * world : world;
        j->constraint_ = j->Create(*ba, bb, frameA, frameB);
        if (!j->constraint_) continue;
        // Bullet's argument asks whether to disable collisions between the linked bodies, hence
        // the negation.
        impl_->world.addConstraint(j->constraint_.get(), !j->enableCollision);
        j->builtA_ = ba;
        j->builtB_ = bb;
    }
}

// Removes the constraints built on this body, on either end. Clearing builtA_ and builtB_ marks
// the joints as unbuilt for the next BuildJoints.
void PhysicsWorld::DropJoints(const Rigidbody& rb) {
    if (!rb.state_ || !rb.state_->body) return;
    const btRigidBody* body = rb.state_->body.get();
    for (Joint* j : joints_)
        if (j->constraint_ && (j->builtA_ == body || j->builtB_ == body)) {
            impl_->world.removeConstraint(j->constraint_.get());
            j->constraint_.reset();
            j->builtA_ = j->builtB_ = nullptr;
        }
}

// Copies simulated poses back to the transforms. Kinematic bodies are skipped because their
// transform is the source and not the result.
void PhysicsWorld::WriteBodies() {
    for (Rigidbody* rb : bodies_) {
        BodyState& b = *rb->state_;
        if (!b.inWorld || rb->isKinematic) continue;
        const btTransform& tr = b.body->getWorldTransform();
        Quat rot = Normalize(ToQuat(tr.getRotation()));
        // Undoes the centre of mass offset. With com (0, 1, 0), no rotation and a Bullet origin at
        // (0, 3, 0), the object goes to (0, 2, 0).
        Vec3 pos = ToVec3(tr.getOrigin()) - rot * b.com;
        b.prevPos = b.curPos;
        b.prevRot = b.curRot;
        b.curPos = pos;
        b.curRot = rot;
        Transform& t = rb->transform();
        t.SetPositionAndRotation(pos, rot);
        // Read back instead of storing pos, as going through the parent's space can round the
        // value. SyncBodies compares exactly, and a rounding difference would look like a move by
        // code.
        b.writtenPos = t.position();
        b.writtenRot = t.rotation();
        b.written = true;
    }
}

void PhysicsWorld::AfterFixedSteps(World&) {
    float dt = Time::fixedDeltaTime;
    // The share of a step that has passed since the last one: time 1.03, fixedTime 1.02 and dt
    // 0.02 give 0.5, halfway between the last two poses. A zero dt shows the newest pose.
    float alpha = dt > 0.f ? Clamp01(static_cast<float>((Time::time - Time::fixedTime) / dt)) : 1.f;
    for (Rigidbody* rb : bodies_) {
        BodyState& b = *rb->state_;
        if (!b.inWorld || !b.written || rb->isKinematic ||
            rb->interpolation != RigidbodyInterpolation::Interpolate)
            continue;
        Transform& t = rb->transform();
        if (t.position() != b.writtenPos || t.rotation() != b.writtenRot) continue;  // moved by code
        t.SetPositionAndRotation(Lerp(b.prevPos, b.curPos, alpha), Slerp(b.prevRot, b.curRot, alpha));
        // Recording the interpolated pose as written keeps the next SyncBodies from taking it for
        // a teleport and pulling the simulated body back to it.
        b.writtenPos = t.position();
        b.writtenRot = t.rotation();
    }
}

// ---- the step

void PhysicsWorld::FixedStep(World&, float dt) {
    // The order matters. Parts are assigned before bodies are synced, joints need the synced body
    // poses, and contacts come last because their callbacks may add, move or remove anything.
    Prepare();
    SyncColliders();
    SyncBodies(dt);
    BuildJoints();
    if (dt > 0.f) impl_->world.stepSimulation(dt, 0);
    WriteBodies();
    ReportContacts();
}

void PhysicsWorld::SyncTransforms() {
    Prepare();
    SyncColliders();
    // Passing the fixed step length keeps the cached damping valid. No time passes here, so no
    // poses are written back and no hooks run.
    SyncBodies(Time::fixedDeltaTime);
}

// Reads the contacts Bullet found in this step, compares them with the stored pairs and delivers
// the difference. Trigger pairs get Enter, Stay and Exit; solid pairs are reported only when new.
// The stored sets are replaced before the first callback.
void PhysicsWorld::ReportContacts() {
    std::map<PairKey, Pair> nowTriggers;
    struct Touch {
        Pair pair;
        std::vector<ContactPoint> points;  // as seen from pair.a
    };
    std::map<PairKey, Touch> nowContacts;
    auto& d = impl_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        auto* oa = PhysicsObject::Of(m->getBody0());
        auto* ob = PhysicsObject::Of(m->getBody1());
        if (!oa || !ob) continue;
        bool trigger = oa->trigger || ob->trigger;
        if (!trigger && !oa->dynamic && !ob->dynamic) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet also keeps points that are close but apart. A gap of 0.005 counts as touching
            // between solid colliders but not for a trigger, which needs real overlap.
            if (p.getDistance() > (trigger ? 0.f : kContactSlop)) continue;
            Collider* ca = oa->ColliderAt(p.m_index0);
            Collider* cb = ob->ColliderAt(p.m_index1);
            if (!ca || !cb || ca == cb) continue;
            PairKey key = KeyOf(*ca, *cb);
            // Matches the order in KeyOf, so pair.a is the collider with the lower ID whatever
            // order Bullet used.
            if (ca->GetInstanceID() > cb->GetInstanceID()) std::swap(ca, cb);
            if (trigger) {
                nowTriggers.try_emplace(key, Pair{ca, cb, ca, cb});
                break;
            }
            auto [it, fresh] = nowContacts.try_emplace(key, Touch{Pair{ca, cb, ca, cb}, {}});
            // After the swap, pair.a may belong to either body, which decides the sign that makes
            // the normal point towards pair.a.
            bool aFirst = ca == oa->ColliderAt(p.m_index0);
            Vec3 n = ToVec3(p.m_normalWorldOnB);  // from body 1 towards body 0
            ContactPoint cp;
            cp.point = ToVec3((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
            cp.normal = aFirst ? n : -n;
            cp.thisCollider = ca;
            cp.otherCollider = cb;
            cp.separation = p.getDistance();
            it->second.points.push_back(cp);
        }
    }

    struct Event {
        TriggerHook hook;
        PairKey key;
        Pair pair;
    };
    std::vector<Event> events;
    // A pair known before and missing now has ended. Of the current ones, those known before stay
    // and the others have just entered.
    for (auto& [k, p] : triggers_)
        if (!nowTriggers.count(k)) events.push_back({TriggerHook::Exit, k, p});
    for (auto& [k, p] : nowTriggers)
        events.push_back({triggers_.count(k) ? TriggerHook::Stay : TriggerHook::Enter, k, p});
    std::vector<Touch> entered;
    for (auto& [k, t] : nowContacts)
        if (!contacts_.count(k)) entered.push_back(t);
    // Stored before any callback, so a collider removed by one has its pairs erased from the
    // current sets, and the loop below can tell which events still hold.
    triggers_ = std::move(nowTriggers);
    contacts_.clear();
    for (auto& [k, t] : nowContacts)
        contacts_.emplace(k, t.pair);

    for (auto& e : events) {
        Collider* a = e.pair.a.get();
        Collider* b = e.pair.b.get();
        if (!a || !b) continue;
        if (e.hook != TriggerHook::Exit && !triggers_.count(e.key)) continue;  // ended by an earlier callback
        DeliverTrigger(*a, *b, e.hook);
        // The first side's callback may have removed either collider. The pair has then been
        // dropped and its Exit dealt with, so a late Enter or Stay must not reach the other side.
        if (e.hook != TriggerHook::Exit && !triggers_.count(e.key)) continue;
        if (a->IsAlive() && b->IsAlive()) DeliverTrigger(*b, *a, e.hook);
    }
    for (auto& t : entered) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? t.pair.a.get() : t.pair.b.get();
            Collider* other = side == 0 ? t.pair.b.get() : t.pair.a.get();
            // The first side's callback may have destroyed a collider; with one gone the second
            // side has nothing to report.
            if (!self || !other) break;
            Collision c;
            c.collider = other;
            c.rigidbody = other->attachedRigidbody();
            c.gameObject = &other->gameObject();
            c.transform = &other->transform();
            Rigidbody* mine = self->attachedRigidbody();
            auto vel = [](Rigidbody* rb) {
                // A collider without a registered body counts as standing still.
                return rb && rb->state_ ? rb->state_->preVelocity : Vec3(0, 0, 0);
            };
            c.relativeVelocity = vel(c.rigidbody.get()) - vel(mine);
            // Each point is copied, so turning it round for the second side leaves the stored one,
            // seen from pair.a, unchanged.
            for (auto p : t.points) {
                if (side == 1) {
                    std::swap(p.thisCollider, p.otherCollider);
                    p.normal = -p.normal;
                }
                c.contacts.push_back(p);
            }
            DeliverCollision(*self, c);
        }
    }
}

// ---- queries

bool PhysicsWorld::Hits(const Collider& c, uint32_t layerMask, QueryTriggerInteraction q) const {
    // The layer mask applies to solid colliders and triggers alike; the query's trigger setting
    // matters only for triggers.
    if (!LayerMask(layerMask).Contains(c.gameObject().layer())) return false;
    if (!c.isTrigger) return true;
    if (q == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

namespace {

RaycastHit MakeHit(Collider* c, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = Normalized(normal);
    h.distance = distance;
    h.collider = c;
    h.transform = &c->transform();
    h.rigidbody = c->attachedRigidbody();
    return h;
}

// Bullet puts the child index of a compound in the triangle index field. A lone mesh may put a
// triangle number there, which does no harm because ColliderAt ignores the index for lone
// colliders.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

}  // namespace

struct PhysicsWorld::RayQuery : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world;
    uint32_t mask;
    QueryTriggerInteraction q;
    bool all;
    std::vector<std::pair<Collider*, btCollisionWorld::LocalRayResult>> found;
    Collider* best = nullptr;
    btVector3 bestNormal;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = PhysicsObject::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!o) return false;
        // A body is let through as a whole, because its parts can sit on different layers;
        // addSingleResult tests the part that was hit.
        return o->collider ? world->Hits(*o->collider, mask, q) : !o->parts.empty();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* o = PhysicsObject::Of(r.m_collisionObject);
        Collider* c = o ? o->ColliderAt(ChildIndex(r.m_localShapeInfo)) : nullptr;
        // Bullet cuts the ray at the returned fraction. Returning it unchanged lets colliders
        // behind a refused one still be found.
        if (!c || !world->Hits(*c, mask, q)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // When collecting everything the ray must not get shorter, so the fraction stays as it
        // was. The shape info is cleared in the copy because it points to data that lives only
        // during this call.
        if (all) {
            btCollisionWorld::LocalRayResult copy = r;
            copy.m_hitNormalLocal = n;
            copy.m_localShapeInfo = nullptr;
            found.emplace_back(c, copy);
            return m_closestHitFraction;
        }
        // Testing best as well accepts a first hit at the very end of the ray, where the fraction
        // is 1 and not below the starting value.
        if (r.m_hitFraction < m_closestHitFraction || !best) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = c;
            bestNormal = n;
        }
        return m_closestHitFraction;
    }
};

bool PhysicsWorld::CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction q, bool all, RayQuery& cb, Vec3& dir, float& len) {
    if (!QueryRay(origin, direction, maxDistance, dir, len)) return false;
    // Takes in colliders enabled since the last step, which would otherwise be missed.
    Prepare();
    cb.world = this;
    cb.mask = layerMask;
    cb.q = q;
    cb.all = all;
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * len), cb);
    return true;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction q) {
    Vec3 dir;
    float len;
    RayQuery cb;
    if (!CastRay(origin, direction, maxDistance, layerMask, q, false, cb, dir, len) || !cb.best) return false;
    // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a ray of 100 is 25 units.
    float distance = cb.m_closestHitFraction * len;
    if (hit) *hit = MakeHit(cb.best, origin + dir * distance, ToVec3(cb.bestNormal), distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    Vec3 dir;
    float len;
    RayQuery cb;
    if (!CastRay(origin, direction, maxDistance, layerMask, q, true, cb, dir, len)) return out;
    for (auto& entry : cb.found) {
        auto& [c0, r] = entry;
        auto c = c0;  // a lambda may not capture a structured binding
        float distance = r.m_hitFraction * len;
        // A mesh can report several triangles on one ray. Each collider appears once in the
        // result, with its nearest hit.
        auto same = std::find_if(out.begin(), out.end(), [&](auto& h) { return h.collider == c; });
        if (same != out.end()) {
            if (same->distance <= distance) continue;
            out.erase(same);
        }
        out.push_back(MakeHit(c, origin + dir * distance, ToVec3(r.m_hitNormalLocal), distance));
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return out;
}

struct PhysicsWorld::SweepQuery : btCollisionWorld::ConvexResultCallback {
    std::function<bool(const Collider&)> accept;
    std::vector<const btCollisionObject*> skip;
    btVector3 dir;
    SweepHit best;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* o = PhysicsObject::Of(obj);
        if (!o || std::find(skip.begin(), skip.end(), obj) != skip.end()) return false;
        return o->collider ? accept(*o->collider) : !o->parts.empty();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        auto* o = PhysicsObject::Of(r.m_hitCollisionObject);
        Collider* c = o ? o->ColliderAt(ChildIndex(r.m_localShapeInfo)) : nullptr;
        if (!c || !accept(*c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Turns the normal against the motion, so a surface met from its back still faces the
        // moving shape.
        if (n.dot(dir) > 0) n = -n;
        if (r.m_hitFraction < m_closestHitFraction || !best.collider) {
            m_closestHitFraction = r.m_hitFraction;
            best.collider = c;
            best.fraction = r.m_hitFraction;
            best.point = ToVec3(r.m_hitPointLocal);
            best.normal = Normalized(ToVec3(n));
        }
        return m_closestHitFraction;
    }
};

struct PhysicsWorld::OverlapQuery : btCollisionWorld::ContactResultCallback {
    std::function<bool(const Collider&)> accept;
    const btCollisionObject* probe = nullptr;
    const btCollisionObject* skip = nullptr;
    std::vector<Penetration> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* o = PhysicsObject::Of(obj);
        if (!o || obj == skip) return false;
        return o->collider ? accept(*o->collider) : !o->parts.empty();
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may report points that are near but not touching; only real overlap or exact
        // contact counts.
        if (cp.getDistance() > 0.f) return 0;
        // Bullet may hand over the two objects in either order, and both the child index and the
        // sign of the normal depend on which one is the probe.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        auto* o = PhysicsObject::Of(other);
        Collider* c = o ? o->ColliderAt(probeFirst ? index1 : index0) : nullptr;
        if (!c || !accept(*c)) return 0;
        // Pushes the probe out of the other collider.
        Vec3 n = ToVec3(cp.m_normalWorldOnB);
        // Bullet's distance is negative inside, so -0.02 becomes a depth of 0.02.
        found.push_back({c, probeFirst ? n : -n, -cp.getDistance(), o->dynamic});
        return 0;
    }
};

// Moves the shape in a straight line without rotation and keeps the first accepted hit. The out
// value is left untouched when nothing is hit.
bool PhysicsWorld::Sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                         const std::function<bool(const Collider&)>& accept,
                         const std::vector<const btCollisionObject*>& skip, SweepHit& out) {
    SweepQuery cb;
    cb.accept = accept;
    cb.skip = skip;
    cb.dir = ToBt(to - from);
    btTransform a = ToBt(from, Identity()), b = ToBt(to, Identity());
    impl_->world.convexSweepTest(&shape, a, b, cb, 0.f);
    if (!cb.best.collider) return false;
    out = cb.best;
    return true;
}

std::vector<PhysicsWorld::Penetration> PhysicsWorld::Overlaps(
    btCollisionShape& shape, const Vec3& position, const std::function<bool(const Collider&)>& accept,
    const btCollisionObject* skip) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(position, Identity()));
    OverlapQuery cb;
    cb.accept = accept;
    cb.probe = &probe;
    cb.skip = skip;
    impl_->world.contactTest(&probe, cb);
    // A member of a local object is not moved by a plain return, so the move is spelled out to
    // avoid copying the list.
    return std::move(cb.found);
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    Vec3 dir;
    float len;
    if (!QueryRay(origin, direction, maxDistance, dir, len) || !(radius > 0.f) || !std::isfinite(radius))
        return false;
    Prepare();
    auto accept = [&](const Collider& c) { return Hits(c, layerMask, q); };
    btSphereShape sphere(radius);
    std::vector<const btCollisionObject*> inside;
    // Skipping goes by Bullet object, so a body is left out as a whole when the sphere starts
    // inside one of its parts.
    for (auto& p : Overlaps(sphere, origin, accept, nullptr))
        if (p.collider->state_) {
            ColliderState& s = *p.collider->state_;
            inside.push_back(s.body ? s.body->state_->body.get() : s.object.get());
        }
    SweepHit h;
    if (!Sweep(sphere, origin, origin + dir * len, accept, inside, h)) return false;
    // This is how far the centre of the sphere travels, not the distance from the origin to the
    // hit point.
    float distance = h.fraction * len;
    if (hit) *hit = MakeHit(h.collider, h.point, h.normal, distance);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& position, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    if (!Finite(position) || !(radius >= 0.f) || !std::isfinite(radius)) return out;
    Prepare();
    // A radius of 0 is allowed and tests a point, using a tiny sphere since Bullet needs some
    // size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // A collider can yield several contact points, so each is added only once.
    for (auto& p : Overlaps(
             sphere, position, [&](const Collider& c) { return Hits(c, layerMask, q); }, nullptr))
        if (std::find(out.begin(), out.end(), p.collider) == out.end()) out.push_back(p.collider);
    // Sorting by instance ID gives the same order for the same set, whatever order Bullet reported
    // it in.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

}  // namespace engine
