/*
 * Creates, runs and destroys the objects, components and systems of a world, with Step driving one
 * frame through its phases. A new component is filed by OnComponentAdded, gets Awake and OnEnable
 * at once or when ResumeAwake releases it, and later gets Start from RunStarts. Destruction has
 * two stages: hooks run and the target is marked dead, then Compact frees the memory at the end of
 * the frame, so raw pointers in the lists stay readable until then. Destroys that are not
 * immediate wait in queues, which Step works off after the last hooks of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Worlds in creation order; the last one alive runs now.
std::vector<World*>& Worlds() {
    // A function-local static is built on first use, so a World constructed during static
    // initialisation finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World* World::Current() {
    return Worlds().empty() ? nullptr : Worlds().back();
}

World::World() : scenes_(*this) {
    Worlds().push_back(this);
}

World::~World() {
    // Objects go first (their hooks may still talk to systems), then routines, then systems.
    for (SceneObject* o : RootObjects())
        DestroyNow(*o);
    routines_.Clear();
    // DestroyNow above only marked the objects dead; their memory goes here.
    owned_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    systems_.clear();
    // Done last, so hooks run by the teardown can still find this world through Current() if it
    // was at the back.
    std::erase(Worlds(), this);
}

void World::LogHookException(Component& c, const char* hook, const char* what) {
    // The hook that threw may have destroyed its own component, so the object's name is read only
    // while the component is alive.
    std::string where = c.IsAlive() && c.object_ ? c.object_->name : std::string("?");
    Log::Exception(std::string(what), c.TypeName() + "." + hook + " on '" + where + "'");
}

// ---- objects

SceneObject& World::Create(const std::string& name) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, name));
    SceneObject& ref = *obj;
    ref.sceneGeneration_ = sceneGeneration_;
    owned_.push_back(std::move(obj));
    objectList_.push_back(&ref);
    byId_[ref.GetInstanceID()] = &ref;
    // Attached after the object is in the lists. Other methods call transform() without a check,
    // so an object must not exist without one.
    ref.Attach(std::make_unique<Transform>(), std::type_index(typeid(Transform)), 0);
    return ref;
}

void World::OnComponentAdded(Component& c) {
    byId_[c.GetInstanceID()] = &c;
    components_.push_back(&c);
    // Bit n selects updates_[n], the index Dispatch uses: hooks_ of 5 files the component in lists
    // 0 and 2, Update and FixedUpdate.
    for (int bit = 0; bit < 4; ++bit)
        if (c.hooks_ & (1u << bit)) updates_[bit].push_back(&c);
    if (c.hooks_ & kHookLateUpdate) lateOrderDirty_ = true;
    // A transform has no creation hooks to run; the flags mark them as done, and the early return
    // keeps it out of the waiting lists.
    if (dynamic_cast<Transform*>(&c)) {
        c.awoken_ = c.started_ = c.enabledCalled_ = true;
        return;
    }
    // Queued even when inactive or disabled; RunStarts carries it over from frame to frame until
    // it can start.
    pendingStart_.push_back(&c);
    if (!c.object_->activeInHierarchy()) return;
    if (awakeSuspended_ > 0) {
        pendingAwake_.push_back(&c);
        return;
    }
    AwakeComponent(c);
    // Checked again because Awake may have destroyed or disabled the component, or deactivated its
    // object.
    if (c.IsAlive() && c.enabled_ && c.object_->activeInHierarchy()) EnableComponent(c);
}

void World::AwakeComponent(Component& c) {
    if (c.awoken_ || !c.IsAlive()) return;
    // Set before the call, so a hook that toggles the component or its object cannot run Awake
    // twice. It stays set if Awake throws.
    c.awoken_ = true;
    SafeCall(c, "Awake", [&] { c.Awake(); });
}

void World::EnableComponent(Component& c) {
    // OnEnable never runs before Awake, and enabledCalled_ makes it alternate with OnDisable:
    // neither runs twice in a row.
    if (c.enabledCalled_ || !c.IsAlive() || !c.awoken_) return;
    c.enabledCalled_ = true;
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_ || dynamic_cast<Transform*>(&c)) return;
    c.enabledCalled_ = false;
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::OnComponentEnabled(Component& c, bool enabled) {
    // On an inactive object no hook runs now; OnActivated reads enabled_ when the object becomes
    // active.
    if (!c.object_->activeInHierarchy()) return;
    if (enabled) {
        if (!c.awoken_) {
            if (awakeSuspended_ > 0) return;  // handled when creation hooks resume
            AwakeComponent(c);
        }
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void World::OnActivated(SceneObject& obj) {
    // Index loop: hooks may add components.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (!c->IsAlive() || !obj.activeInHierarchy()) continue;
        if (awakeSuspended_ > 0) {
            // A component may be queued more than once; the awoken_ and enabledCalled_ checks turn
            // the repeats into no-ops.
            pendingAwake_.push_back(c);
            continue;
        }
        AwakeComponent(*c);
        if (c->IsAlive() && c->enabled_ && obj.activeInHierarchy()) EnableComponent(*c);
    }
}

void World::OnDeactivated(SceneObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (c->IsAlive()) DisableComponent(*c);
    }
    routines_.StopInactive();
}

void World::SuspendAwake() {
    ++awakeSuspended_;
}

void World::ResumeAwake() {
    // Calls nest, and only the outermost resume releases the queue. A resume without a matching
    // suspend is ignored.
    if (awakeSuspended_ == 0 || --awakeSuspended_ > 0) return;
    // Taken out of the member first, because an Awake that instantiates something suspends again
    // and fills pendingAwake_ during this loop.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : pending) {
        if (!c->IsAlive() || !c->object_->IsAlive() || !c->object_->activeInHierarchy()) continue;
        AwakeComponent(*c);
        if (c->IsAlive() && c->enabled_ && c->object_->activeInHierarchy()) EnableComponent(*c);
    }
}

SceneObject* World::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    // For "Ship/Deck/Gun" this is "Ship", and "Deck/Gun" is looked up below it. Without a slash,
    // substr takes the whole name.
    std::string first = nameOrPath.substr(0, slash);
    for (SceneObject* o : objectList_) {
        if (!o->IsAlive() || !o->activeInHierarchy() || o->name != first) continue;
        if (slash == std::string::npos) return o;
        // A path starts at a root, while a plain name matches at any depth. If this root lacks the
        // path, the search goes on to later roots of the same name.
        if (o->transform().parent()) continue;
        if (Transform* t = o->transform().Find(nameOrPath.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    for (SceneObject* o : objectList_)
        if (o->IsAlive() && o->activeInHierarchy() && o->tag == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : objectList_)
        if (o->IsAlive() && o->activeInHierarchy() && o->tag == tag) out.push_back(o);
    return out;
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : objectList_)
        if (o->IsAlive() && !o->transform().parent()) out.push_back(o);
    return out;
}

Object* World::FindByInstanceID(int64_t id) const {
    auto it = byId_.find(id);
    // Dead objects stay in byId_ until Compact, so a hit must still be alive to count.
    return (it != byId_.end() && it->second->IsAlive()) ? it->second : nullptr;
}

// ---- destruction

void World::Destroy(SceneObject& obj, float delay) {
    if (!obj.IsAlive()) return;
    // The delay runs on scaled time, so it stretches when the time scale is lowered. Zero or less
    // means the end of the current or next Step.
    if (delay > 0.f)
        timedDestroys_.push_back({Ref<Object>(&obj), Time::time + delay});
    else
        deferredDestroys_.emplace_back(&obj);
}

void World::Destroy(Component& c, float delay) {
    if (!c.IsAlive()) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    if (delay > 0.f)
        timedDestroys_.push_back({Ref<Object>(&c), Time::time + delay});
    else
        deferredComponentDestroys_.emplace_back(&c);
}

void World::DestroyImmediate(SceneObject& obj) {
    DestroyNow(obj);
}

void World::DestroyImmediate(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    DestroyComponentNow(c);
}

void World::DestroyNow(SceneObject& obj) {
    // The destroying_ flag stops recursion when an OnDisable or OnDestroy hook destroys its own
    // object or another one in the same tree.
    if (!obj.IsAlive() || obj.destroying_) return;
    std::vector<SceneObject*> tree;
    obj.CollectSubtree(tree, true);
    for (SceneObject* o : tree)
        o->destroying_ = true;
    // Disable hooks, then destroy hooks, children after their parents.
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->IsAlive()) DisableComponent(*o->components_[i]);
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // A component that never had Awake gets no OnDestroy either.
            if (c->IsAlive() && c->awoken_ && !dynamic_cast<Transform*>(c))
                SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    // The parent survives, so its child list must drop this transform before the memory is freed.
    if (Transform* p = obj.transform().parent()) std::erase(p->children_, &obj.transform());
    obj.transform().parent_ = nullptr;
    for (SceneObject* o : tree) {
        for (auto& c : o->components_)
            c->MarkDestroyed();
        o->MarkDestroyed();
    }
    // Comes after the marking, so that the scheduler sees these objects as dead.
    routines_.StopInactive();
    dirty_ = true;
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    DisableComponent(c);
    if (c.awoken_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    // DispatchList tests runnable() before each call, so a pass already under way skips this
    // component.
    c.runnable_ = false;
    routines_.StopInactive();
    dirty_ = true;
}

void World::DontDestroyOnLoad(SceneObject& obj) {
    // The flag goes on the root, since UnloadSceneObjects looks at roots alone; the whole tree
    // around obj therefore survives.
    SceneObject& root = obj.transform().root().gameObject();
    root.persistent_ = true;
}

void World::AfterSceneLoad() {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterSceneLoad(*this);
}

void World::UnloadSceneObjects() {
    // Systems are told while the old objects still exist.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeforeSceneUnload(*this);
    for (SceneObject* o : RootObjects())
        if (!o->persistent_) DestroyNow(*o);
    // Objects created from now on carry the new number; persistent ones keep the number they were
    // created with.
    ++sceneGeneration_;
}

void World::RunDeferredDestroys() {
    if (!timedDestroys_.empty()) {
        std::vector<Timed> later;
        for (auto& t : timedDestroys_) {
            Object* target = t.target.get();
            if (!target) continue;
            // The tolerance absorbs rounding: a target due at 1.5 is taken at 1.4999999995 and
            // does not wait another frame.
            if (Time::time + 1e-9 < t.at) {
                later.push_back(t);
                continue;
            }
            if (auto* o = dynamic_cast<SceneObject*>(target))
                deferredDestroys_.push_back(o);
            else if (auto* c = dynamic_cast<Component*>(target))
                deferredComponentDestroys_.push_back(c);
        }
        timedDestroys_ = std::move(later);
    }
    // Hooks may queue further destroys. They land in the emptied members and are handled by the
    // next round of this loop, still in the same frame.
    while (!deferredDestroys_.empty() || !deferredComponentDestroys_.empty()) {
        auto objs = std::move(deferredDestroys_);
        auto comps = std::move(deferredComponentDestroys_);
        deferredDestroys_.clear();
        deferredComponentDestroys_.clear();
        for (const Ref<Component>& c : comps)
            if (c) DestroyComponentNow(*c);
        for (const Ref<SceneObject>& o : objs)
            if (o) DestroyNow(*o);
    }
}

void World::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    // The predicate reads the object itself, so the lists of raw pointers and byId_ must be purged
    // before any memory is freed.
    auto dead = [](const Object* o) { return !o->IsAlive(); };
    std::erase_if(objectList_, dead);
    std::erase_if(components_, dead);
    for (auto& l : updates_)
        std::erase_if(l, dead);
    std::erase_if(pendingStart_, dead);
    std::erase_if(pendingAwake_, dead);
    for (auto it = byId_.begin(); it != byId_.end();)
        it = it->second->IsAlive() ? std::next(it) : byId_.erase(it);
    for (auto& o : owned_) {
        if (!o->IsAlive()) continue;
        auto& cs = o->components_;
        // Moving the pointer out leaves a null that the erase below removes. Destructors then run
        // after the containers are consistent again.
        for (auto& c : cs)
            if (!c->IsAlive()) componentGraveyard_.push_back(std::move(c));
        std::erase_if(cs, [](const std::unique_ptr<Component>& c) { return !c; });
    }
    for (auto& o : owned_)
        if (!o->IsAlive()) graveyard_.push_back(std::move(o));
    std::erase_if(owned_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
    componentGraveyard_.clear();
    graveyard_.clear();
}

// ---- copies

SceneObject& World::Instantiate(const SceneObject& original) {
    std::vector<SceneObject*> tree;
    const_cast<SceneObject&>(original).CollectSubtree(tree, true);
    std::unordered_map<const Object*, Object*> map;
    // Keeps Awake back until the tree is complete and its fields are copied.
    SuspendAwake();
    std::vector<SceneObject*> copies;
    for (SceneObject* o : tree) {
        SceneObject& c = Create(o->name);
        c.tag = o->tag;
        c.hideFlags = o->hideFlags;
        c.layer_ = o->layer_;
        // Relies on parents coming before their children in tree; otherwise map.at would throw.
        Transform* parent =
            o == &original ? nullptr : static_cast<Transform*>(map.at(o->transform().parent()));
        if (parent) c.transform().SetParent(parent, false);
        c.transform().localPosition_ = o->transform().localPosition_;
        c.transform().localRotation_ = o->transform().localRotation_;
        c.transform().localScale_ = o->transform().localScale_;
        // Switched off before its components are attached, so that ResumeAwake skips them.
        if (!o->activeSelf()) c.SetActive(false);
        map[o] = &c;
        map[&o->transform()] = &c.transform();
        copies.push_back(&c);
    }
    std::vector<std::pair<const Component*, Component*>> pairs;
    for (size_t i = 0; i < tree.size(); ++i) {
        for (auto& comp : tree[i]->components_) {
            if (!comp->IsAlive() || dynamic_cast<Transform*>(comp.get())) continue;
            const Component& dynamicComp = *comp;
            const ComponentType* t = Registry::Find(std::type_index(typeid(dynamicComp)));
            if (!t || !t->factory) {
                Log::Error("Component " + comp->TypeName() + " of '" + tree[i]->name +
                           "' is not registered and was not copied");
                continue;
            }
            auto made = t->factory();
            Component* ptr = made.get();
            // Set before Attach, which may already look at it. The copy of a disabled component
            // gets Awake but no OnEnable.
            ptr->enabled_ = comp->enabled_;
            copies[i]->Attach(std::move(made), t->type, t->hooks);
            map[comp.get()] = ptr;
            pairs.emplace_back(comp.get(), ptr);
        }
    }
    // Fields are copied directly: assets are shared, handles into the tree point into the copy.
    CopyContext cc;
    // A handle to an object inside the tree is swapped for its copy; one to an outside object,
    // such as a shared target, is returned unchanged.
    cc.remap = [&](Object* o) {
        auto it = map.find(o);
        return it != map.end() ? it->second : o;
    };
    // A second pass, because a field may refer to a component that is attached later in the tree.
    for (auto& [src, dst] : pairs) {
        const ComponentType* t = Registry::Find(std::type_index(typeid(*src)));
        for (auto& f : t->fields.fields())
            CopyField(f, dst, src, cc);
    }
    ResumeAwake();
    return *copies.front();
}

SceneObject& World::Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation) {
    // The outer suspend takes the count from 0 to 1 and the inner call to 2 and back, so Awake
    // runs at the last resume, with the final position already set.
    SuspendAwake();
    SceneObject& c = Instantiate(original);
    c.transform().SetPositionAndRotation(position, rotation);
    ResumeAwake();
    return c;
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    SuspendAwake();
    SceneObject& c = Instantiate(original);
    if (parent) c.transform().SetParent(parent, false);
    ResumeAwake();
    return c;
}

// ---- frame

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> s) {
    systemIndex_[type] = s.get();
    // A system made during a frame takes part in the rest of it; the order is restored when the frame ends,
    // so the phase loops never shift under their index.
    systems_.push_back(std::move(s));
    if (inStep_)
        systemsUnsorted_ = true;
    else
        SortSystems();
}

void World::SortSystems() {
    systemsUnsorted_ = false;
    // Stable, so systems with equal order() keep the order in which they were created.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void World::RunStarts() {
    std::vector<Component*> later;
    // The size is read again each turn: components created by a Start are appended and can start
    // in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c->IsAlive() || c->started_) continue;
        if (!c->awoken_ || !c->enabled_ || !c->object_->activeInHierarchy()) {
            later.push_back(c);
            continue;
        }
        c->started_ = true;
        // Must follow started_, since the refreshed state decides whether the update hooks reach
        // the component.
        c->RefreshRunnable();
        SafeCall(*c, "Start", [&] { c->Start(); });
    }
    pendingStart_ = std::move(later);
}

template <uint32_t Bit>
static void CallHook(Component& c) {
    if constexpr (Bit == kHookUpdate)
        World::SafeCall(c, "Update", [&] { c.Update(); });
    else if constexpr (Bit == kHookLateUpdate)
        World::SafeCall(c, "LateUpdate", [&] { c.LateUpdate(); });
    else if constexpr (Bit == kHookFixedUpdate)
        World::SafeCall(c, "FixedUpdate", [&] { c.FixedUpdate(); });
    else
        World::SafeCall(c, "OnGUI", [&] { c.OnGUI(); });
}

template <uint32_t Bit, int Index>
static void DispatchList(std::vector<Component*>& list) {
    // The length is fixed up front, so components added during the pass wait for the next one.
    // Indexing stays valid when the list reallocates.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->runnable()) CallHook<Bit>(*c);
    }
}

void World::Dispatch(uint32_t hook) {
    switch (hook) {
        case kHookUpdate:
            DispatchList<kHookUpdate, 0>(updates_[0]);
            break;
        case kHookLateUpdate:
            // Sorted before the pass, never during it: components added by a LateUpdate wait for the next
            // frame.
            if (lateOrderDirty_) {
                // Orders 10, 0, 10 for A, B, C give B, A, C. A changed LateUpdateOrder takes
                // effect only when another component joins and causes a new sort.
                std::stable_sort(updates_[1].begin(), updates_[1].end(), [](Component* a, Component* b) {
                    return a->LateUpdateOrder() < b->LateUpdateOrder();
                });
                lateOrderDirty_ = false;
            }
            DispatchList<kHookLateUpdate, 1>(updates_[1]);
            break;
        case kHookFixedUpdate:
            DispatchList<kHookFixedUpdate, 2>(updates_[2]);
            break;
        case kHookOnGUI:
            DispatchList<kHookOnGUI, 3>(updates_[3]);
            break;
    }
}

void World::Step(float dt) {
    if (auto& worlds = Worlds(); worlds.back() != this) {  // the stepping world runs now
        std::erase(worlds, this);
        worlds.push_back(this);
    }
    // Written as a negation so that NaN, for which every comparison is false, also becomes 0.
    if (!(dt >= 0.f)) dt = 0.f;
    if (dt > Time::maximumDeltaTime) dt = Time::maximumDeltaTime;
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale();
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;

    inStep_ = true;
    // The phase loops use an index because a hook may create a system, and that push_back would
    // invalidate iterators.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeginFrame(*this);
    RunStarts();

    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    // With a maximum delta of 0.25 and a fixed step of 0.0625 this gives 5. The floor of 1e-4
    // prevents division by zero.
    const int maxSteps = static_cast<int>(Time::maximumDeltaTime / std::max(Time::fixedDeltaTime, 1e-4f)) + 1;
    // The remainder carries over: 0.05 gathered at a step of 0.02 runs two steps and leaves 0.01
    // for the next frame.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < maxSteps) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::fixedTime += Time::fixedDeltaTime;
        Dispatch(kHookFixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(*this, Time::fixedDeltaTime);
        Time::inFixedTimeStep = false;
    }
    // At the cap the backlog is dropped, so a slow frame does not burden the next ones. At time
    // scale 2, a capped delta of 0.25 asks for 8 steps of 0.0625; 5 run and the rest is lost.
    if (steps == maxSteps) fixedAccumulator_ = 0;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterFixedSteps(*this);

    Dispatch(kHookUpdate);
    // Routines resume after Update and before LateUpdate, so they see what this frame's Update
    // did.
    routines_.ResumeFrame(Time::frameCount);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterRoutines(*this);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Animate(*this);
    Dispatch(kHookLateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Render(*this);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeginGUI(*this);
    Dispatch(kHookOnGUI);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->EndGUI(*this);
    routines_.ResumeEndOfFrame(Time::frameCount);
    // Runs after the last hooks, so an object passed to Destroy during the frame is still drawn in
    // it. A pending scene load follows.
    RunDeferredDestroys();
    scenes_.ApplyPendingLoad();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->EndFrame(*this);
    inStep_ = false;
    if (systemsUnsorted_) SortSystems();
    // Comes last, when no loop of this frame still holds a pointer to a dead object.
    Compact();
}

void World::Quit() {
    // Handles instead of raw pointers: a quit hook may destroy components further down the list.
    // Disabled components on active objects are called too.
    std::vector<Ref<Component>> all(components_.begin(), components_.end());
    for (auto& r : all)
        if (r && r->object_->activeInHierarchy() && !dynamic_cast<Transform*>(r.get()))
            SafeCall(*r, "OnApplicationQuit", [&] { r->OnApplicationQuit(); });
    quit_ = true;
}

// ---- shortcuts

void Destroy(SceneObject* obj, float delay) {
    // Null is ignored. The call goes to the object's own world, which need not be Current().
    if (obj) obj->world().Destroy(*obj, delay);
}
void Destroy(Component* c, float delay) {
    if (c) c->world().Destroy(*c, delay);
}
void DestroyImmediate(SceneObject* obj) {
    if (obj) obj->world().DestroyImmediate(*obj);
}
void DontDestroyOnLoad(SceneObject* obj) {
    if (obj) obj->world().DontDestroyOnLoad(*obj);
}

}  // namespace engine
