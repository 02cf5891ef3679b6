#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;
struct ControllerColliderHit;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

// Base of every game part attached to a scene object. Hooks are empty by default; the world calls them in the
// documented frame order.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    const std::string& TypeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool runnable() const { return runnable_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines owned by this component: they end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool SendMessage(const std::string& message, std::any arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(ControllerColliderHit& /*hit*/) {}

    // Place of this component's LateUpdate in the frame: lower runs first, equal ones in creation order.
    // Read when the component is added; the game names its values (the character's after-frame chain).
    virtual int LateUpdateOrder() const { return 0; }

  private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    const std::string* typeName_ = nullptr;
    uint32_t hooks_ = 0;  // which per-frame hooks the type overrides
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool runnable_ = false;       // alive, started, enabled and active: gets per-frame hooks
    void RefreshRunnable();
};

}  // namespace engine
