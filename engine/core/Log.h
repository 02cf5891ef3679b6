#pragma once
#include <exception>
#include <string>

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
    // Writes "[12.345] W: text" to standard output with the game time.
    static void ToStdout(LogType type, const std::string& text);
};

const char* ToString(LogType type);

}  // namespace engine
