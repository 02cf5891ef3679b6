#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine's log: every message is raised on OnMessage(text, stack, type) and handed to the sink.
class Log {
  public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::exception& e, const std::string& context = {});
    static void Exception(const std::string& what, const std::string& context = {});
    static void Write(LogType type, const std::string& text, const std::string& stack = {});

    static inline Event<const std::string&, const std::string&, LogType> OnMessage;

    // Where lines go besides the event; null means nowhere (the default).
    using Sink = void (*)(LogType, const std::string&);
    static void SetSink(Sink sink);
    // Writes "[12.345] W: text" to standard output with the game time. Control characters other than tab and
    // line break are written as \xNN, so the line reaches the terminal whole and inert.
    static void ToStdout(LogType type, const std::string& text);
    static std::string Escaped(std::string_view text);
    // The text itself when short, else its beginning and how long it was: for echoing input in messages.
    static std::string Excerpt(std::string_view text, size_t limit = 64);
};

const char* ToString(LogType type);

}  // namespace engine
