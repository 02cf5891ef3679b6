/*
 * Keeps the per-frame input state that game code queries. Scripted calls and the backend both feed
 * one event queue; BeginFrame clears last frame's edges, polls the backend, applies the queue
 * through Apply and ApplyTouch, and finally moves the smoothed axes. The getters only read that
 * result, combining keys, gamepad and scripted values by name through the InputMap. Between two
 * BeginFrame calls the state therefore stays constant, whatever is queued meanwhile.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::string_view ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "?";
}

// Edges are raised only on a real change, so a repeated press of a held key gives no second
// `down`. They add up until BeginFrame clears them: a press and a release in one frame leave down
// and up both true and held false.
void InputSystem::Switch::Set(bool on) {
    if (on && !held) down = true;
    if (!on && held) up = true;
    held = on;
}

InputSystem::InputSystem() : map_(InputMap::Default()) {}

// Keeps array access in bounds: a value outside the enum, including a negative one that turns huge
// in the cast, maps to slot 0, the slot of KeyCode::None.
size_t InputSystem::Index(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < static_cast<size_t>(KeyCode::Count) ? i : 0;
}

namespace {
InputEvent MakeEvent(InputEvent::Type type, int index = 0, bool down = false) {
    InputEvent e;
    e.type = type;
    e.index = index;
    e.down = down;
    return e;
}
}  // namespace

void InputSystem::Press(KeyCode key) {
    auto e = MakeEvent(InputEvent::Type::Key, 0, true);
    e.key = key;
    Queue(std::move(e));
}
void InputSystem::Release(KeyCode key) {
    auto e = MakeEvent(InputEvent::Type::Key, 0, false);
    e.key = key;
    Queue(std::move(e));
}
// Both events are applied by the same BeginFrame. For a key that was not held, GetKeyDown and
// GetKeyUp are then both true for that frame while GetKey is false.
void InputSystem::Tap(KeyCode key) {
    Press(key);
    Release(key);
}
void InputSystem::Touch(int finger, TouchPhase phase, Vec2 position) {
    auto e = MakeEvent(InputEvent::Type::Touch, finger);
    e.phase = phase;
    e.position = position;
    Queue(std::move(e));
}
void InputSystem::SetAxis(const std::string& name, float value) {
    auto e = MakeEvent(InputEvent::Type::Axis);
    e.name = name;
    e.value = value;
    Queue(std::move(e));
}
void InputSystem::SetButton(const std::string& name, bool down) {
    auto e = MakeEvent(InputEvent::Type::Button, 0, down);
    e.name = name;
    Queue(std::move(e));
}
void InputSystem::TypeText(const std::string& text) {
    auto e = MakeEvent(InputEvent::Type::Text);
    e.name = text;
    Queue(std::move(e));
}
void InputSystem::MouseButton(int index, bool down) {
    Queue(MakeEvent(InputEvent::Type::MouseButton, index, down));
}
void InputSystem::MouseMove(Vec2 position) {
    auto e = MakeEvent(InputEvent::Type::MouseMove);
    e.position = position;
    Queue(std::move(e));
}
void InputSystem::GamepadButton(int index, bool down) {
    Queue(MakeEvent(InputEvent::Type::GamepadButton, index, down));
}
void InputSystem::GamepadAxis(int index, float value) {
    auto e = MakeEvent(InputEvent::Type::GamepadAxis, index);
    e.value = value;
    Queue(std::move(e));
}

void InputSystem::BeginFrame(World&) {
    // Only the edges are reset; `held` stays until a release event arrives.
    auto clear = [](Switch& s) { s.down = s.up = false; };
    for (auto& k : keys_)
        clear(k);
    for (auto& m : mouseButtons_)
        clear(m);
    for (auto& [id, s] : gamepadButtons_)
        clear(s);
    for (auto& [name, s] : scriptedButtons_)
        clear(s);
    // A finger that ended stays listed for the frame of its end, so readers can see that phase,
    // and is removed here at the start of the next.
    std::erase_if(touches_, [](const engine::Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Rebuilt from the fingers still down, so each delta counts from where the finger stood when
    // this frame began. A finger without an event this frame reads as Stationary with a zero
    // delta.
    touchStart_.clear();
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        touchStart_[t.fingerId] = t.position;
    }
    mouseDelta_ = {0, 0};
    text_.clear();
    touchBegan_ = false;

    // Without a backend, queued scripted events are the only input. Polling comes before the loop
    // so that events the backend adds now are applied in this same frame.
    if (backend_) backend_->Poll(queue_);

    // A finger begins or ends at most once per frame; later events of that finger wait for the next frame,
    // so a tap scripted into one frame still shows its Began frame and its Ended frame.
    std::vector<InputEvent> later;
    // `changed` holds fingers that began or ended in this frame, `deferred` those with an event
    // already held back. For Began then Ended of finger 0 in one queue, Began is applied and Ended
    // waits; the next frame turns the touch Stationary first and then applies Ended.
    std::set<int> changed, deferred;
    for (auto& e : queue_) {
        if (e.type == InputEvent::Type::Touch) {
            int f = e.index;
            bool edge = e.phase == TouchPhase::Began || e.phase == TouchPhase::Ended ||
                        e.phase == TouchPhase::Canceled;
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [f](const engine::Touch& t) { return t.fingerId == f; });
            bool ended =
                it != touches_.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
            // Once one event of a finger waits, all its later ones must wait too, or they would
            // overtake it. The `ended` test holds back a move that follows an end, which would
            // otherwise overwrite the Ended phase before anyone saw it.
            if (deferred.count(f) || (changed.count(f) && (edge || ended))) {
                deferred.insert(f);
                later.push_back(std::move(e));
                continue;
            }
            if (edge) changed.insert(f);
            ApplyTouch(e);
            continue;
        }
        Apply(e);
    }
    // The postponed events become the front of the queue, so they run ahead of whatever is queued
    // before the next frame. Events other than touches are not postponed.
    queue_ = std::move(later);
    // Runs after the queue is applied, so a key pressed in this frame already moves its axis in
    // this frame.
    UpdateSmoothedAxes(Time::unscaledDeltaTime);
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::Key:
            if (e.key != KeyCode::None) keys_[Index(e.key)].Set(e.down);
            break;
        case InputEvent::Type::MouseButton:
            if (e.index >= 0 && e.index < 3) mouseButtons_[e.index].Set(e.down);
            break;
        case InputEvent::Type::MouseMove:
            // Moves within one frame add up, so the delta is the last position minus the one at
            // the start of the frame.
            mouseDelta_ += e.position - mouse_;
            mouse_ = e.position;
            break;
        case InputEvent::Type::GamepadButton:
            gamepadButtons_[e.index].Set(e.down);
            break;
        case InputEvent::Type::GamepadAxis:
            gamepadAxes_[e.index] = e.value;
            break;
        case InputEvent::Type::Button:
            // The entry made here stays after release, and from then on AnyBound knows the name
            // even if the map has no such button. Scripted axis values likewise persist until
            // another event sets them.
            scriptedButtons_[e.name].Set(e.down);
            break;
        case InputEvent::Type::Axis:
            scriptedAxes_[e.name] = e.value;
            break;
        case InputEvent::Type::Text:
            text_ += e.name;
            break;
        case InputEvent::Type::Touch:
            ApplyTouch(e);
            break;
    }
}

void InputSystem::ApplyTouch(const InputEvent& e) {
    int f = e.index;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [f](const engine::Touch& t) { return t.fingerId == f; });
    if (e.phase == TouchPhase::Began) {
        // A Began for a finger already listed reuses its entry, so touches_ holds at most one
        // entry per finger.
        if (it == touches_.end()) it = touches_.insert(touches_.end(), engine::Touch{.fingerId = f});
        *it = engine::Touch{.fingerId = f, .position = e.position, .phase = TouchPhase::Began};
        touchStart_[f] = e.position;
        touchBegan_ = true;
        return;
    }
    if (it == touches_.end()) {
        Log::Warning("Input: touch " + std::to_string(f) + " " + std::string(ToString(e.phase)) +
                     " without a touch that began; ignored");
        return;
    }
    it->position = e.position;
    it->deltaPosition = e.position - touchStart_[f];
    // A move in the frame a finger began updates position and delta but leaves the phase at Began,
    // so the start of the touch is not lost to readers.
    if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
        it->phase = e.phase;
}

// Keys on both sides cancel out to 0; several keys on one side still count as 1.
float InputSystem::KeyTarget(const AxisBinding& a) const {
    auto any = [this](const std::vector<KeyCode>& ks) {
        return std::any_of(ks.begin(), ks.end(), [this](KeyCode k) { return GetKey(k); });
    };
    return (any(a.positive) ? 1.f : 0.f) - (any(a.negative) ? 1.f : 0.f);
}

void InputSystem::UpdateSmoothedAxes(float dt) {
    for (auto& a : map_.axes) {
        if (a.source != AxisSource::KeysOrGamepad || (a.positive.empty() && a.negative.empty())) continue;
        float target = KeyTarget(a);
        float& cur = smoothed_[a.name];
        if (target * cur < 0.f) cur = 0.f;  // reversing snaps through zero
        float step = a.sensitivity * dt;
        // min and max stop at the target, so the value cannot overshoot. With sensitivity 3 and dt
        // 0.1 a step is 0.3, and a held positive key gives 0.3, 0.6, 0.9, then 1. Reversing at 0.6
        // first sets 0 and then gives -0.3.
        cur = cur < target ? std::min(cur + step, target) : std::max(cur - step, target);
    }
}

float InputSystem::DeviceValue(const AxisBinding& a) const {
    switch (a.source) {
        case AxisSource::MouseX:
            return mouseDelta_.x * a.mouseScale;
        case AxisSource::MouseY:
            return mouseDelta_.y * a.mouseScale;
        case AxisSource::KeysOrGamepad:
            break;
    }
    // Gamepad values are kept from the last event, and an axis that has reported nothing reads as
    // 0.
    auto it = gamepadAxes_.find(a.gamepadAxis);
    return it == gamepadAxes_.end() ? 0.f : it->second;
}

float InputSystem::GetAxisRaw(const std::string& name) const {
    auto* a = map_.FindAxis(name);
    auto s = scriptedAxes_.find(name);
    float scripted = s == scriptedAxes_.end() ? 0.f : s->second;
    // A name missing from the map still works if a script has set it; the error is logged only
    // when neither side knows it.
    if (!a) {
        if (s == scriptedAxes_.end()) WarnUnknown("axis", name);
        return scripted;
    }
    // Mouse axes skip the clamp: 20 pixels at a scale of 0.1 give 2.
    if (a->source != AxisSource::KeysOrGamepad) return DeviceValue(*a) + scripted;
    return std::clamp(KeyTarget(*a) + DeviceValue(*a) + scripted, -1.f, 1.f);
}

float InputSystem::GetAxis(const std::string& name) const {
    auto* a = map_.FindAxis(name);
    if (!a || a->source != AxisSource::KeysOrGamepad) return GetAxisRaw(name);
    auto s = scriptedAxes_.find(name);
    auto k = smoothed_.find(name);
    float keys = k == smoothed_.end() ? 0.f : k->second;
    // Only the key part is smoothed; gamepad and scripted values act at once. The sum is clamped
    // because sources can add up, as 0.3 from keys and 0.9 from a stick make 1.2, returned as 1.
    return std::clamp(keys + DeviceValue(*a) + (s == scriptedAxes_.end() ? 0.f : s->second), -1.f, 1.f);
}

// Shared search behind the three button getters: `test` picks the flag, and one matching source is
// enough. Sources are tested separately, so GetButtonUp can be true while another key of the same
// button is still held.
template <class F>
bool InputSystem::AnyBound(const std::string& name, F&& test) const {
    auto* b = map_.FindButton(name);
    auto s = scriptedButtons_.find(name);
    if (!b && s == scriptedButtons_.end()) {
        WarnUnknown("button", name);
        return false;
    }
    if (s != scriptedButtons_.end() && test(s->second)) return true;
    if (!b) return false;
    for (KeyCode k : b->keys)
        if (test(keys_[Index(k)])) return true;
    for (int id : b->gamepadButtons) {
        auto g = gamepadButtons_.find(id);
        if (g != gamepadButtons_.end() && test(g->second)) return true;
    }
    return false;
}

bool InputSystem::GetButton(const std::string& name) const {
    return AnyBound(name, [](const Switch& s) { return s.held; });
}
bool InputSystem::GetButtonDown(const std::string& name) const {
    return AnyBound(name, [](const Switch& s) { return s.down; });
}
bool InputSystem::GetButtonUp(const std::string& name) const {
    return AnyBound(name, [](const Switch& s) { return s.up; });
}

bool InputSystem::anyKey() const {
    auto held = [](const Switch& s) { return s.held; };
    return std::any_of(keys_.begin(), keys_.end(), held) ||
           std::any_of(mouseButtons_.begin(), mouseButtons_.end(), held) ||
           std::any_of(gamepadButtons_.begin(), gamepadButtons_.end(),
                       [](auto& p) { return p.second.held; }) ||
           std::any_of(scriptedButtons_.begin(), scriptedButtons_.end(),
                       [](auto& p) { return p.second.held; }) ||
           !touches_.empty();
}

bool InputSystem::anyKeyDown() const {
    auto down = [](const Switch& s) { return s.down; };
    return std::any_of(keys_.begin(), keys_.end(), down) ||
           std::any_of(mouseButtons_.begin(), mouseButtons_.end(), down) ||
           std::any_of(gamepadButtons_.begin(), gamepadButtons_.end(),
                       [](auto& p) { return p.second.down; }) ||
           std::any_of(scriptedButtons_.begin(), scriptedButtons_.end(),
                       [](auto& p) { return p.second.down; }) ||
           touchBegan_;
}

// Getters may be called every frame, so each kind and name is logged once; insert reports whether
// the pair is new. An axis and a button of the same name are reported separately.
void InputSystem::WarnUnknown(const std::string& what, const std::string& name) const {
    if (warned_.insert(what + ":" + name).second)
        Log::Error("Input " + what + " \"" + name + "\" is not set up");
}

}  // namespace engine
