#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// One change of input state, from a device backend or a script; applied when the next frame samples input.
struct InputEvent {
    enum class Type {
        Key,            // key, down
        MouseButton,    // index, down
        MouseMove,      // position
        GamepadButton,  // index, down
        GamepadAxis,    // index, value
        Button,         // name, down: a named button set directly
        Axis,           // name, value: a named axis set directly (until set again)
        Touch,          // index = finger, phase, position
        Text,           // text typed
    };
    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    int index = 0;
    bool down = false;
    float value = 0.f;
    Vec2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
    std::string name;  // button or axis name, or the text typed
};

// A source of device input. Poll is called once per frame, before the queued events are applied.
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
