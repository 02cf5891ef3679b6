/*
 * Holds the identity, flags and components of one scene object and the templates that search them.
 * Components are owned here, while the hierarchy itself lives in the Transform, so searches up or
 * down go through its parent and children. Lookups match by dynamic_cast and skip components that
 * are no longer alive. The templates that need Transform or a complete SceneObject are defined at
 * the end, after Transform.h is included.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class World;

// Bitmask of the per-frame hooks a component type overrides, so the world only calls what does something.
enum HookBits : uint32_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
    kHookOnGUI = 8,
};
// Detects overrides at compile time: &T::Update has the type void (Component::*)() only while T
// inherits it from Component, and a class in between that declares its own counts as well. A type
// with its own Update and OnGUI gives 1 | 8 = 9. Overloading one of the four names in T makes the
// expression ambiguous, and it won't compile.
template <class T>
constexpr uint32_t HooksOf() {
    uint32_t h = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) h |= kHookOnGUI;
    return h;
}

// An object of the scene: name, tag, layer, active flag, a transform and components.
class SceneObject : public Object {
  public:
    std::string name;
    std::string tag = "Untagged";
    HideFlags hideFlags = HideFlags::None;

    ~SceneObject() override;

    World& world() const { return *world_; }
    Transform& transform() const { return *transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer, bool recursive = false);
    bool CompareTag(const std::string& t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isPersistent() const;  // survives scene loads

    // The hook mask is computed from T during compilation, whereas the overload by name takes it
    // from the registered type. T needs a default constructor.
    template <class T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        T& ref = *c;
        Attach(std::move(c), std::type_index(typeid(T)), HooksOf<T>());
        return ref;
    }
    // By registered type name; null (with a logged error) when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    // T may be a base class or an interface, since the match is a dynamic_cast. The first live
    // match in components_ wins, and null means there is none.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    // Keeps the order of components_ and returns an empty vector when nothing matches.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    bool Has() const {
        return GetComponent<T>() != nullptr;
    }
    // Searches this object first, then its descendants depth first. With includeInactive false, an
    // inactive object hides everything below it, and an inactive starting object gives null at
    // once.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Starts with this object and climbs to the root without looking at active flags.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the registered message handler on every component of this object (not its children).
    bool SendMessage(const std::string& message, std::any arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // The same on this object and all its descendants.
    bool BroadcastMessage(const std::string& message, std::any arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

  private:
    friend class World;
    friend class Transform;
    // Private, so that objects come from World, which is a friend.
    SceneObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> c, std::type_index type, uint32_t hooks);
    // Recomputes activeInHierarchy below this object and runs the enable or disable hooks of what changed.
    void RefreshActive();
    // Updates the flags and sorts the objects that flipped into on and off, leaving the calls to
    // the world to RefreshActive. parentActive is the parent's effective state, or true for a
    // root.
    void CollectChanges(bool parentActive, std::vector<SceneObject*>& on, std::vector<SceneObject*>& off);
    void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive);

    World* world_;
    // Points into components_ and is set by Attach. transform() dereferences it unchecked, so the
    // Transform has to be attached before anything uses the hierarchy.
    Transform* transform_ = nullptr;
    // Each component has its own allocation, so pointers to components survive growth of this
    // vector.
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ combined with that of every ancestor. It has to be refreshed
    // after a change of flag or parent, which SetActive and SetParent do.
    bool activeInHierarchy_ = true;
    // isPersistent reads this on the root, so the value on a child plays no part there.
    bool persistent_ = false;
    bool destroying_ = false;
    long sceneGeneration_ = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<SceneObject*> all;
    // The cast is needed because CollectSubtree hands out mutable pointers; it changes no object
    // on the way.
    const_cast<SceneObject*>(this)->CollectSubtree(all, includeInactive);
    for (auto* o : all)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<SceneObject*> all;
    const_cast<SceneObject*>(this)->CollectSubtree(all, includeInactive);
    std::vector<T*> out;
    for (auto* o : all)
        for (auto* t : o->GetComponents<T>())
            out.push_back(t);
    return out;
}
template <class T>
T* SceneObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// These forwarders to the owning object need the complete SceneObject, which is why they are not
// defined with Component. They rely on object_, which Attach sets, so they can't be used in a
// component's constructor.
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace engine
