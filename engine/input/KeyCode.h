#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys. Mouse buttons are read with Input::GetMouseButton(i), gamepad buttons through named buttons.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    BackQuote,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// The enum's own name ("E", "LeftShift", "Alpha1").
std::string_view KeyCodeName(KeyCode key);
// The short input name of a key ("e", "left shift", "1", "`", "up").
std::string_view KeyInputName(KeyCode key);
// Either form, case-insensitive ("E", "e", "LeftShift", "left shift", "Return", "enter").
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
