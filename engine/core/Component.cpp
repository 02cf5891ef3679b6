/*
 * Forwards a component's lookups, messages and routines to its scene object and world, and tracks
 * whether it may run. The forwarding methods use object_ untested, so the component must be
 * attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name;
}
const std::string& Component::tag() const {
    return object_->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return object_->tag == t;
}

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return typeName_ ? *typeName_ : unknown;
}

// A cached answer: it has to be refreshed after any of these inputs changes, or the flag goes
// stale.
void Component::RefreshRunnable() {
    runnable_ = started_ && enabled_ && IsAlive() && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Refreshed before the world is told, so that code called from there sees the new flag.
    RefreshRunnable();
    if (IsAlive() && object_) world().OnComponentEnabled(*this, value);
}

// Unlike runnable_, this can hold before the component has started, and it is worked out on each
// call.
bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the object but not enabled_, so a disabled component on an active object can still
    // start routines.
    if (!IsAlive() || !object_->activeInHierarchy()) {
        Log::Warning("Routine not started: '" + object_->name + "' is inactive");
        return {};
    }
    return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    world().routines().StopAll(*this);
}

bool Component::SendMessage(const std::string& message, std::any arg, SendMessageOptions options) const {
    return object_->SendMessage(message, std::move(arg), options);
}

}  // namespace engine
