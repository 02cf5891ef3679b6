/*
 * Translates between KeyCode values and their text names. One constant table, indexed by the enum
 * value, holds two spellings per key; the two name functions index it directly, while KeyFromName
 * scans it and returns the position of the match as the key. The input script parser uses that
 * last path for its key lines.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace engine {

namespace {

struct KeyNames {
    std::string_view code;
    std::string_view input;
};

// Row order must follow the KeyCode enum exactly, because the position of a row is the key's
// value. A key added in the middle of the enum needs its row at the same place; a forgotten row
// still compiles and shifts the names after it.
constexpr std::array<KeyNames, static_cast<size_t>(KeyCode::Count)> kNames{{
    {"None", "none"},
    {"A", "a"},
    {"B", "b"},
    {"C", "c"},
    {"D", "d"},
    {"E", "e"},
    {"F", "f"},
    {"G", "g"},
    {"H", "h"},
    {"I", "i"},
    {"J", "j"},
    {"K", "k"},
    {"L", "l"},
    {"M", "m"},
    {"N", "n"},
    {"O", "o"},
    {"P", "p"},
    {"Q", "q"},
    {"R", "r"},
    {"S", "s"},
    {"T", "t"},
    {"U", "u"},
    {"V", "v"},
    {"W", "w"},
    {"X", "x"},
    {"Y", "y"},
    {"Z", "z"},
    {"Alpha0", "0"},
    {"Alpha1", "1"},
    {"Alpha2", "2"},
    {"Alpha3", "3"},
    {"Alpha4", "4"},
    {"Alpha5", "5"},
    {"Alpha6", "6"},
    {"Alpha7", "7"},
    {"Alpha8", "8"},
    {"Alpha9", "9"},
    {"Space", "space"},
    {"Return", "return"},
    {"Escape", "escape"},
    {"Tab", "tab"},
    {"Backspace", "backspace"},
    {"Delete", "delete"},
    {"BackQuote", "`"},
    {"Minus", "-"},
    {"Equals", "="},
    {"Comma", ","},
    {"Period", "."},
    {"Slash", "/"},
    {"LeftShift", "left shift"},
    {"RightShift", "right shift"},
    {"LeftControl", "left ctrl"},
    {"RightControl", "right ctrl"},
    {"LeftAlt", "left alt"},
    {"RightAlt", "right alt"},
    {"UpArrow", "up"},
    {"DownArrow", "down"},
    {"LeftArrow", "left"},
    {"RightArrow", "right"},
    {"Home", "home"},
    {"End", "end"},
    {"PageUp", "page up"},
    {"PageDown", "page down"},
    {"F1", "f1"},
    {"F2", "f2"},
    {"F3", "f3"},
    {"F4", "f4"},
    {"F5", "f5"},
    {"F6", "f6"},
    {"F7", "f7"},
    {"F8", "f8"},
    {"F9", "f9"},
    {"F10", "f10"},
    {"F11", "f11"},
    {"F12", "f12"},
}};

// Folds only the ASCII letters A to Z, so the result does not depend on the locale; other bytes
// must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // KeyCode::Count and values beyond it give an empty view. The names are string literals, so a
    // returned view stays valid for the whole run.
    return i < kNames.size() ? kNames[i].code : std::string_view{};
}

std::string_view KeyInputName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i].input : std::string_view{};
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // "enter" is an extra spelling that the table does not hold.
    if (EqualNoCase(name, "enter")) return KeyCode::Return;
    // Starts at 1 so that "none" is reported as unknown rather than as a key. For example "7"
    // matches the second spelling in row 34 and returns Alpha7.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (EqualNoCase(name, kNames[i].code) || EqualNoCase(name, kNames[i].input))
            return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
