/*
 * Forwards static input queries to the InputSystem of the current world, with a neutral result
 * when no world is running. Most queries go through Read, which looks the world up again on each
 * call, so no state is kept here. Key names are first turned into key codes by Named.
 */
#include "engine/input/Input.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// R is deduced from the fallback, which therefore sets the return type as well: false gives bool,
// 0.f gives float. The callback runs before Read returns, so callers can capture their arguments
// by reference.
template <class R, class F>
R Read(R fallback, F&& read) {
    World* w = World::Current();
    return w ? static_cast<R>(read(w->GetSystem<InputSystem>())) : fallback;
}

// The error is logged on each call, so polling an unknown name every frame repeats it.
std::optional<KeyCode> Named(const std::string& name) {
    auto k = KeyFromName(name);
    if (!k) Log::Error("Input key \"" + name + "\" is unknown");
    return k;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Read(false, [&](InputSystem& s) { return s.GetKey(key); });
}
bool Input::GetKeyDown(KeyCode key) {
    return Read(false, [&](InputSystem& s) { return s.GetKeyDown(key); });
}
bool Input::GetKeyUp(KeyCode key) {
    return Read(false, [&](InputSystem& s) { return s.GetKeyUp(key); });
}
bool Input::GetKey(const std::string& name) {
    auto k = Named(name);
    // An unknown name reads as not pressed; a known one goes on to the KeyCode overload.
    return k && GetKey(*k);
}
bool Input::GetKeyDown(const std::string& name) {
    auto k = Named(name);
    return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(const std::string& name) {
    auto k = Named(name);
    return k && GetKeyUp(*k);
}

// Button and axis names are passed on as they are, without the lookup and error that key names get
// here.
bool Input::GetButton(const std::string& name) {
    return Read(false, [&](InputSystem& s) { return s.GetButton(name); });
}
bool Input::GetButtonDown(const std::string& name) {
    return Read(false, [&](InputSystem& s) { return s.GetButtonDown(name); });
}
bool Input::GetButtonUp(const std::string& name) {
    return Read(false, [&](InputSystem& s) { return s.GetButtonUp(name); });
}
float Input::GetAxis(const std::string& name) {
    return Read(0.f, [&](InputSystem& s) { return s.GetAxis(name); });
}
float Input::GetAxisRaw(const std::string& name) {
    return Read(0.f, [&](InputSystem& s) { return s.GetAxisRaw(name); });
}

bool Input::anyKey() {
    return Read(false, [&](InputSystem& s) { return s.anyKey(); });
}
bool Input::anyKeyDown() {
    return Read(false, [&](InputSystem& s) { return s.anyKeyDown(); });
}

int Input::touchCount() {
    // The cast gives a signed count, matching the int index of GetTouch.
    return Read(0, [&](InputSystem& s) { return static_cast<int>(s.touches().size()); });
}
engine::Touch Input::GetTouch(int index) {
    // Read is not used because a bad index must be logged and refused too. With two touches, 0 and
    // 1 are valid; without a world every index ends in the error.
    World* w = World::Current();
    auto* s = w ? &w->GetSystem<InputSystem>() : nullptr;
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return s->touches()[index];
}

Vec3 Input::mousePosition() {
    return Read(Vec3{0, 0, 0}, [&](InputSystem& s) { return s.mousePosition(); });
}
bool Input::GetMouseButton(int button) {
    return Read(false, [&](InputSystem& s) { return s.GetMouseButton(button); });
}
bool Input::GetMouseButtonDown(int button) {
    return Read(false, [&](InputSystem& s) { return s.GetMouseButtonDown(button); });
}
bool Input::GetMouseButtonUp(int button) {
    return Read(false, [&](InputSystem& s) { return s.GetMouseButtonUp(button); });
}

std::string Input::inputString() {
    return Read(std::string{}, [&](InputSystem& s) { return s.inputString(); });
}

}  // namespace engine
