#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem;

// One timed line of an input script:
//   1.5 key E down | up | tap          3.0 touch 0 began 100 200       3.5 button "Interact Android" down
//   2.0 mouse 0 down | up              2.1 mouse move 300 400          2.2 axis "Horizontal" -1
//   2.3 text "hello"                   4.0 console gamesave            5.0 screenshot room.png
// Blank lines and lines starting with # carry nothing. Numbers are read without a locale.
struct ScriptEvent {
    double time = 0;  // seconds since the start of the run
    bool console = false;
    std::string command;     // console line, when console is set
    std::string screenshot;  // file the picture goes to, for a screenshot line
    InputEvent input;        // otherwise
    bool tap = false;        // a key pressed and released in one frame
    int line = 0;            // line number in its file, 0 when parsed alone
};

// A ScriptEvent, or nothing: then `error` tells why (empty for a blank or comment line).
std::optional<ScriptEvent> ParseScriptLine(std::string_view text, std::string& error);

// A whole script, ordered by time (lines with equal times keep their order).
class InputScript {
  public:
    // Fills `errors` with "line N: why" for each bad line; the script holds the good lines.
    static InputScript Parse(std::string_view text, std::vector<std::string>& errors);

    const std::vector<ScriptEvent>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size(); }

    // Events due at `time` not handed out yet: input events are queued on `input`, console and screenshot
    // lines returned.
    std::vector<ScriptEvent> Advance(double time, InputSystem& input);

  private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
