/*
 * Assembles objects from components, keeps the active state of a hierarchy in step and delivers
 * messages by name. Both ways of adding a component end in Attach, which wires it up before the
 * world hears of it. An activity change runs in two passes: the flags of the whole subtree are
 * settled first, then the world is told about the objects that flipped. Message handlers are found
 * in the Registry by the component's dynamic type.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::unique_ptr<Component> c, std::type_index type, uint32_t hooks) {
    // Stays valid after the move below, because the unique_ptr changes hands while the component
    // stays where it is.
    Component& ref = *c;
    ref.object_ = this;
    ref.typeName_ = &Registry::NameOf(type);
    ref.hooks_ = hooks;
    // The first Transform attached becomes the object's transform; for other components the cast
    // gives null and the search stays open.
    if (!transform_) transform_ = dynamic_cast<Transform*>(&ref);
    components_.push_back(std::move(c));
    world_->OnComponentAdded(ref);
}

Component* SceneObject::AddComponent(const std::string& typeName) {
    const ComponentType* t = Registry::Find(typeName);
    if (!t || !t->factory) {
        Log::Error("Unknown component type '" + typeName + "' on object '" + name + "'");
        return nullptr;
    }
    auto c = t->factory();
    // Taken before the move, which leaves c empty.
    Component* ptr = c.get();
    Attach(std::move(c), t->type, t->hooks);
    return ptr;
}

void SceneObject::SetLayer(int l, bool recursive) {
    // Layers run from 0 to 31, so 32 and -1 both end up as 0. Children receive the raw l and apply
    // the same check.
    layer_ = (l >= 0 && l < 32) ? l : 0;
    if (recursive)
        for (Transform* c : transform_->children())
            c->gameObject().SetLayer(l, true);
}

bool SceneObject::isPersistent() const {
    // Read from the root, so a whole hierarchy persists or goes together, whatever flag a child
    // carries.
    return const_cast<SceneObject*>(this)->transform_->root().gameObject().persistent_;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value || !IsAlive()) return;
    activeSelf_ = value;
    RefreshActive();
}

void SceneObject::CollectChanges(bool parentActive, std::vector<SceneObject*>& on,
                                 std::vector<SceneObject*>& off) {
    // A child whose own flag is set still gets false under an inactive parent. Its activeSelf_ is
    // kept, so it comes back when the parent does.
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (auto& c : components_) c->RefreshRunnable();
        (now ? on : off).push_back(this);
    }
    for (Transform* c : transform_->children())
        c->gameObject().CollectChanges(now, on, off);
}

void SceneObject::RefreshActive() {
    Transform* p = transform_->parent();
    std::vector<SceneObject*> on, off;
    CollectChanges(p ? p->gameObject().activeInHierarchy() : true, on, off);
    // Runs once the subtree's flags are final, so code called from here sees the new state of its
    // relatives too.
    for (SceneObject* o : off)
        world_->OnDeactivated(*o);
    for (SceneObject* o : on)
        world_->OnActivated(*o);
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) {
    // A dead object, or an inactive one when those are not wanted, cuts off its whole branch.
    // Parents come before their children in out.
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
    out.push_back(this);
    for (Transform* c : transform_->children())
        c->gameObject().CollectSubtree(out, includeInactive);
}

static bool Deliver(SceneObject& obj, const std::string& message, const std::any& arg) {
    bool delivered = false;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < obj.components().size(); ++i) {
        Component* c = obj.components()[i].get();
        if (!c->IsAlive()) continue;
        const ComponentType* t = Registry::Find(std::type_index(typeid(*c)));
        if (!t) continue;
        auto it = t->messages.find(message);
        if (it == t->messages.end()) continue;
        delivered = true;
        World::SafeCall(*c, message.c_str(), [&] { it->second(*c, arg); });
        // A handler may have destroyed the object, in which case its remaining components are
        // skipped.
        if (!obj.IsAlive()) break;
    }
    return delivered;
}

bool SceneObject::SendMessage(const std::string& message, std::any arg, SendMessageOptions options) {
    bool delivered = IsAlive() && activeInHierarchy_ && Deliver(*this, message, arg);
    if (!delivered && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + message + " has no receiver on '" + name + "'");
    return delivered;
}

bool SceneObject::BroadcastMessage(const std::string& message, std::any arg, SendMessageOptions options) {
    std::vector<SceneObject*> all;
    CollectSubtree(all, false);
    // A handler may destroy or deactivate objects later in the list, so handles are kept and both
    // conditions are tested again before each delivery.
    std::vector<Ref<SceneObject>> refs(all.begin(), all.end());
    bool delivered = false;
    for (auto& r : refs)
        if (r && r->activeInHierarchy()) delivered |= Deliver(*r, message, arg);
    if (!delivered && options == SendMessageOptions::RequireReceiver)
        Log::Error("BroadcastMessage " + message + " has no receiver on '" + name + "'");
    return delivered;
}

}  // namespace engine
