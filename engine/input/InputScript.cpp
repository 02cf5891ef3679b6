/*
 * Turns a text script of timed lines into input events and plays them back against a clock. Parse
 * cuts the text into lines, ParseScriptLine turns each into a ScriptEvent or a reason for
 * rejecting it, and the accepted events are sorted by time. Advance then walks that sorted list
 * with a cursor that only moves forward, passing input events to the InputSystem and returning
 * console and screenshot events to its caller. Queued input shows up in the getters after the next
 * InputSystem::BeginFrame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Splits a line into words; "quoted words" keep their spaces.
bool Tokenize(std::string_view s, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
            continue;
        }
        // A quote opens a quoted word only where a word starts; inside a bare word it is an
        // ordinary character, so ab"c d" gives the two words ab"c and d". A pair of quotes with
        // nothing between them gives an empty word, which is why some commands test for empty
        // arguments.
        if (s[i] == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "missing closing quote";
                return false;
            }
            out.emplace_back(s.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < s.size() && s[end] != ' ' && s[end] != '\t' && s[end] != '\r')
            ++end;
        out.emplace_back(s.substr(i, end - i));
        i = end;
    }
    return true;
}

// The whole word has to be consumed, so "1.5s" fails, and so does "1.5" when T is an integer. For
// floating types from_chars also accepts "inf" and "nan", so callers check isfinite themselves.
template <class T>
bool Number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A screen position: two finite numbers.
template <class V>
bool Position(const std::string& x, const std::string& y, V& out) {
    return Number(x, out.x) && Number(y, out.y) && std::isfinite(out.x) && std::isfinite(out.y);
}

// A word of the line as error messages echo it: a long one is cut.
std::string Shown(const std::string& word) {
    return Log::Excerpt(word, 40);
}

// Returns whether the word was recognised, not the state: the assignments sit inside the return
// expressions, and "up" negates its false to report success. Any other word leaves `down`
// untouched.
bool UpDown(const std::string& s, bool& down) {
    if (s == "down") return down = true;
    if (s == "up") return !(down = false);
    return false;
}

// Compares with the text ToString gives, so scripts and log messages share one spelling. The match
// is case-sensitive.
std::optional<TouchPhase> PhaseFromName(const std::string& s) {
    for (auto p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                   TouchPhase::Canceled})
        if (s == ToString(p)) return p;
    return std::nullopt;
}

// Lets a branch set the reason and return the empty result in one statement. The reason must not
// be empty, since Parse takes an empty error for a blank or comment line.
std::optional<ScriptEvent> Fail(std::string& error, std::string why) {
    error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<ScriptEvent> ParseScriptLine(std::string_view text, std::string& error) {
    error.clear();
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || text[first] == '#') return std::nullopt;

    std::vector<std::string> w;
    // The check above found a character that is not whitespace, so a successful split yields at
    // least one word and w[0] exists.
    if (!Tokenize(text, w, error)) return std::nullopt;
    ScriptEvent ev;
    if (!Number(w[0], ev.time) || !std::isfinite(ev.time) || ev.time < 0)
        return Fail(error, "bad time \"" + Shown(w[0]) + "\" (seconds, a number >= 0)");
    if (w.size() < 2) return Fail(error, "missing command after the time");
    const std::string& cmd = w[1];
    // Cannot wrap below zero, because fewer than two words was rejected above.
    size_t n = w.size() - 2;  // arguments
    InputEvent& in = ev.input;
    using T = InputEvent::Type;

    if (cmd == "console") {
        // The rest of the line after the bare word: a quoted "console" would leave its quote in the line.
        size_t word = text.find_first_not_of(" \t\r", text.find_first_of(" \t\r", first));
        // 7 is the length of "console". In "4.0 console gamesave" word is 4, at is 11, start is 12
        // and end is 19, so the command is the 8 characters "gamesave", with any quotes or inner
        // spacing kept as written.
        size_t at = word + 7;
        if (word == std::string_view::npos || text.substr(word, 7) != "console" ||
            (at < text.size() && text.find_first_of(" \t\r", at) != at))
            return Fail(error, "console: the command word is written bare: console LINE");
        size_t start = text.find_first_not_of(" \t", at);
        size_t end = text.find_last_not_of(" \t\r");
        // With nothing after the command word, start is npos, or it lands on a trailing carriage
        // return while end still points at the last letter of "console"; start > end catches the
        // second case.
        if (start == std::string_view::npos || start > end)
            return Fail(error, "console: missing command line");
        ev.console = true;
        ev.command = std::string(text.substr(start, end - start + 1));
        return ev;
    }
    if (cmd == "screenshot") {
        if (n != 1 || w[2].empty()) return Fail(error, "screenshot: expected \"screenshot FILE\"");
        ev.screenshot = w[2];
        return ev;
    }
    if (cmd == "key") {
        if (n != 2) return Fail(error, "key: expected \"key NAME down|up|tap\"");
        auto k = KeyFromName(w[2]);
        if (!k) return Fail(error, "key: unknown key \"" + Shown(w[2]) + "\"");
        in.type = T::Key;
        in.key = *k;
        // A tap is marked on the event because it needs two queued events, a press and a release;
        // Advance hands it to InputSystem::Tap, which reads only the key.
        if (w[3] == "tap") {
            ev.tap = true;
            in.down = true;
        } else if (!UpDown(w[3], in.down)) {
            return Fail(error, "key: expected down, up or tap, got \"" + Shown(w[3]) + "\"");
        }
        return ev;
    }
    if (cmd == "touch") {
        if (n != 4) return Fail(error, "touch: expected \"touch FINGER PHASE X Y\"");
        in.type = T::Touch;
        if (!Number(w[2], in.index) || in.index < 0)
            return Fail(error, "touch: bad finger \"" + Shown(w[2]) + "\"");
        auto p = PhaseFromName(w[3]);
        if (!p)
            return Fail(error, "touch: unknown phase \"" + Shown(w[3]) +
                                   "\" (began, moved, stationary, ended, canceled)");
        in.phase = *p;
        if (!Position(w[4], w[5], in.position))
            return Fail(error, "touch: bad position \"" + Shown(w[4]) + " " + Shown(w[5]) + "\"");
        return ev;
    }
    if (cmd == "button") {
        if (n != 2 || w[2].empty()) return Fail(error, "button: expected \"button \\\"NAME\\\" down|up\"");
        in.type = T::Button;
        in.name = w[2];
        if (!UpDown(w[3], in.down))
            return Fail(error, "button: expected down or up, got \"" + Shown(w[3]) + "\"");
        return ev;
    }
    if (cmd == "axis") {
        if (n != 2 || w[2].empty()) return Fail(error, "axis: expected \"axis \\\"NAME\\\" VALUE\"");
        in.type = T::Axis;
        in.name = w[2];
        if (!Number(w[3], in.value) || !std::isfinite(in.value))
            return Fail(error, "axis: bad value \"" + Shown(w[3]) + "\"");
        return ev;
    }
    if (cmd == "mouse") {
        // Tested before the two-argument form, as a move has one argument more. "mouse move 5" has
        // two arguments, so it falls through and is reported as a bad button.
        if (n == 3 && w[2] == "move") {
            in.type = T::MouseMove;
            if (!Position(w[3], w[4], in.position))
                return Fail(error, "mouse: bad position \"" + Shown(w[3]) + " " + Shown(w[4]) + "\"");
            return ev;
        }
        if (n != 2) return Fail(error, "mouse: expected \"mouse 0|1|2 down|up\" or \"mouse move X Y\"");
        in.type = T::MouseButton;
        if (!Number(w[2], in.index) || in.index < 0 || in.index > 2)
            return Fail(error, "mouse: bad button \"" + Shown(w[2]) + "\" (0, 1 or 2)");
        if (!UpDown(w[3], in.down))
            return Fail(error, "mouse: expected down or up, got \"" + Shown(w[3]) + "\"");
        return ev;
    }
    if (cmd == "text") {
        if (n != 1) return Fail(error, "text: expected \"text \\\"TEXT\\\"\"");
        // The typed text travels in `name`, the field InputSystem::Apply appends from. An empty
        // quoted text is accepted.
        in.type = T::Text;
        in.name = w[2];
        return ev;
    }
    return Fail(error, "unknown command \"" + Shown(cmd) + "\"");
}

InputScript InputScript::Parse(std::string_view text, std::vector<std::string>& errors) {
    InputScript s;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark of UTF-8
    int line = 0;
    size_t pos = 0;
    // The <= lets the last line be read when no newline follows it. A text that ends in a newline
    // gets one more, empty line, which yields neither event nor error.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        std::string error;
        if (auto ev = ParseScriptLine(text.substr(pos, end - pos), error)) {
            ev->line = line;
            s.events_.push_back(std::move(*ev));
        } else if (!error.empty()) {
            errors.push_back("line " + std::to_string(line) + ": " + error);
        }
        pos = end + 1;
    }
    // Advance stops at the first event that is not yet due, so an unsorted list would hold back
    // earlier events placed after a later one.
    std::stable_sort(s.events_.begin(), s.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return s;
}

// Hands out everything up to and including `time`, so a long frame releases several events at
// once, in order. An event is passed on once: a later call with the same or a smaller time returns
// nothing for it.
std::vector<ScriptEvent> InputScript::Advance(double time, InputSystem& input) {
    std::vector<ScriptEvent> console;
    while (next_ < events_.size() && events_[next_].time <= time) {
        const ScriptEvent& ev = events_[next_++];
        if (ev.console || !ev.screenshot.empty()) {
            console.push_back(ev);
        } else if (ev.tap) {
            input.Tap(ev.input.key);
        } else {
            input.Queue(ev.input);
        }
    }
    return console;
}

}  // namespace engine
