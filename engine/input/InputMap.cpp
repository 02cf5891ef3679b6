/*
 * Looks up button and axis bindings by name and builds the default set. Both lookups scan in list
 * order, so of two bindings with the same name the first one wins.
 */
#include "engine/input/InputMap.h"

namespace engine {

// The pointer refers into the buttons vector, so it is valid only until that list is changed in a
// way that moves or removes its elements. Null means no such name.
const ButtonBinding* InputMap::FindButton(const std::string& name) const {
    for (auto& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}

const AxisBinding* InputMap::FindAxis(const std::string& name) const {
    for (auto& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

// Returns a fresh map by value, so changing it leaves later defaults as they are. Several names
// may share one control: gamepad A drives "Interact Android", "Jump" and "Submit" together.
InputMap InputMap::Default() {
    using K = KeyCode;
    InputMap m;
    // Gamepad-only buttons: the game reads the matching keys itself.
    m.buttons = {
        {"Interact Android", {}, {gamepad::A}},
        {"Inventory Android", {}, {gamepad::B}},
        {"Reload Android", {}, {gamepad::X}},
        {"Flashlight Android", {}, {gamepad::Y}},
        {"Aim Android Mobile", {}, {gamepad::LeftBumper}},
        {"Attack Android Mobile", {}, {gamepad::RightBumper}},
        {"Options Android", {}, {gamepad::Back}},
        {"Pause Android", {}, {gamepad::Start}},
        {"Run Android", {}, {gamepad::LeftStick}},
        {"Replace Camera Android", {}, {gamepad::RightStick}},
        {"Reload", {K::R}, {gamepad::X}},
        {"Reload MFI", {}, {gamepad::X}},
        {"Jump", {K::Space}, {gamepad::A}},
        {"Submit", {K::Return}, {gamepad::A}},
        {"Cancel", {K::Escape}, {gamepad::B}},
    };
    // Negative keys come before positive ones: "Horizontal" lists A and the left arrow first, then
    // D and the right arrow. The source keeps its default.
    auto keys = [](std::string name, std::vector<K> neg, std::vector<K> pos, int axis) {
        AxisBinding a;
        a.name = std::move(name);
        a.negative = std::move(neg);
        a.positive = std::move(pos);
        a.gamepadAxis = axis;
        return a;
    };
    // An axis with empty key lists, read from the gamepad alone; the triggers are made this way
    // too.
    auto stick = [&](std::string name, int axis) { return keys(std::move(name), {}, {}, axis); };
    // Sets the source and leaves the key lists and gamepad axis at their defaults.
    auto mouse = [](std::string name, AxisSource s) {
        AxisBinding a;
        a.name = std::move(name);
        a.source = s;
        return a;
    };
    m.axes = {
        keys("Horizontal", {K::A, K::LeftArrow}, {K::D, K::RightArrow}, gamepad::LeftX),
        keys("Vertical", {K::S, K::DownArrow}, {K::W, K::UpArrow}, gamepad::LeftY),
        mouse("Mouse X", AxisSource::MouseX),
        mouse("Mouse Y", AxisSource::MouseY),
        stick("Right Stick X", gamepad::RightX),
        stick("Right Stick Y", gamepad::RightY),
        stick("Right Stick X Mobile", gamepad::RightX),
        stick("Right Stick Y Mobile", gamepad::RightY),
        stick("Aim Android Nvidia", gamepad::LeftTrigger),
        stick("Attack Android Nvidia", gamepad::RightTrigger),
    };
    return m;
}

}  // namespace engine
