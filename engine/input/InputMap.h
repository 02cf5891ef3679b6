#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// Gamepad button and axis ids used by the default map (a backend reports these ids).
namespace gamepad {
enum Button {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LeftBumper = 4,
    RightBumper = 5,
    Back = 6,
    Start = 7,
    LeftStick = 8,
    RightStick = 9
};
enum Axis { LeftX = 0, LeftY = 1, RightX = 3, RightY = 4, LeftTrigger = 8, RightTrigger = 9 };
}  // namespace gamepad

// A named button: down while any of its keys or gamepad buttons is down.
struct ButtonBinding {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<int> gamepadButtons;
};

enum class AxisSource { KeysOrGamepad, MouseX, MouseY };

// A named axis in [-1, 1]: a pair of key sets, a gamepad axis, or the mouse movement of the frame.
// GetAxis moves the key part toward its target at `sensitivity` per second (snapping through zero);
// GetAxisRaw gives -1, 0 or 1 for keys.
struct AxisBinding {
    std::string name;
    AxisSource source = AxisSource::KeysOrGamepad;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    int gamepadAxis = -1;
    float sensitivity = 3.f;
    float mouseScale = 0.1f;  // axis units per pixel of mouse movement
};

struct InputMap {
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;

    const ButtonBinding* FindButton(const std::string& name) const;
    const AxisBinding* FindAxis(const std::string& name) const;

    // The names the game reads, bound to keyboard and gamepad.
    static InputMap Default();
};

}  // namespace engine
