#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Owns the objects of the loaded scene and the persistent ones, and runs the frame.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that runs now: the last one stepped or created that is not yet destroyed.
    static World* Current();

    // Objects
    SceneObject& Create(const std::string& name = "GameObject");
    SceneObject* Find(const std::string& nameOrPath) const;  // active objects only
    SceneObject* FindWithTag(const std::string& tag) const;  // active objects only
    std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<SceneObject*> RootObjects() const;
    const std::vector<SceneObject*>& objects() const { return objectList_; }
    Object* FindByInstanceID(int64_t id) const;

    void Destroy(SceneObject& obj, float delay = 0.f);
    void Destroy(Component& c, float delay = 0.f);
    void DestroyImmediate(SceneObject& obj);
    void DestroyImmediate(Component& c);
    void DontDestroyOnLoad(SceneObject& obj);

    // Copies an object tree through the registry; references inside the tree point into the copy.
    SceneObject& Instantiate(const SceneObject& original);
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation);
    SceneObject& Instantiate(const SceneObject& original, Transform* parent);

    // While building a scene or a copy the creation hooks wait until the whole tree exists.
    void SuspendAwake();
    void ResumeAwake();

    // Frame
    // One frame; the delta is capped at Time::maximumDeltaTime. Order: input, fixed steps, Update, routines,
    // navigation, animation (the pose is written), LateUpdate by LateUpdateOrder then creation, render,
    // OnGUI, end-of-frame routines, deferred destroys, scene load.
    void Step(float unscaledDeltaTime);
    void Quit();  // OnApplicationQuit everywhere, then quitRequested()
    bool quitRequested() const { return quit_; }

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    template <class S>
    S& GetSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        if (it != systemIndex_.end()) return static_cast<S&>(*it->second);
        auto s = std::make_unique<S>();
        S& ref = *s;
        AddSystem(std::type_index(typeid(S)), std::move(s));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Calls a hook of a component; an exception is logged with the hook's name and the frame goes on.
    template <class F>
    static void SafeCall(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogHookException(c, hook, e.what());
        } catch (...) {
            LogHookException(c, hook, "unknown exception");
        }
    }

    // Called by SceneObject/Component; not for game code.
    void OnComponentAdded(Component& c);
    void OnActivated(SceneObject& obj);    // creation or enable hooks of a newly active subtree
    void OnDeactivated(SceneObject& obj);  // disable hooks and routines of a deactivated subtree
    void OnComponentEnabled(Component& c, bool enabled);
    void UnloadSceneObjects();
    void AfterSceneLoad();
    long sceneGeneration() const { return sceneGeneration_; }

  private:
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> s);
    void SortSystems();
    void RunStarts();
    void Dispatch(uint32_t hook);
    void RunDeferredDestroys();
    void DestroyNow(SceneObject& obj);
    void DestroyComponentNow(Component& c);
    void AwakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Compact();
    static void LogHookException(Component& c, const char* hook, const char* what);

    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> objectList_;
    std::vector<Component*> components_;  // creation order
    std::vector<Component*> updates_[4];  // per hook bit, creation order (LateUpdate: by LateUpdateOrder)
    bool lateOrderDirty_ = false;         // a LateUpdate component joined since the list was last sorted
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::unordered_map<int64_t, Object*> byId_;
    struct Timed {
        Ref<Object> target;
        double at;
    };
    std::vector<Timed> timedDestroys_;
    // Handles: a target freed meanwhile (an unload destroys and frees it first) reads as null.
    std::vector<Ref<SceneObject>> deferredDestroys_;
    std::vector<Ref<Component>> deferredComponentDestroys_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    bool inStep_ = false;
    bool systemsUnsorted_ = false;
    std::unordered_map<std::type_index, WorldSystem*> systemIndex_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    int awakeSuspended_ = 0;
    long sceneGeneration_ = 0;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool dirty_ = false;
};

// Shortcuts on the current world.
void Destroy(SceneObject* obj, float delay = 0.f);
void Destroy(Component* c, float delay = 0.f);
void DestroyImmediate(SceneObject* obj);
void DontDestroyOnLoad(SceneObject* obj);

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto* o : objectList_) {
        if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}
template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto* o : objectList_) {
        if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto* t : o->GetComponents<T>())
            out.push_back(t);
    }
    return out;
}

}  // namespace engine
