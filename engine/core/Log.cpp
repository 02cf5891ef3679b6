#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Time.h"

namespace engine {

namespace {
Log::Sink sink = nullptr;
}

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "E";
        case LogType::Assert:
            return "A";
        case LogType::Warning:
            return "W";
        case LogType::Log:
            return "I";
        case LogType::Exception:
            return "X";
    }
    return "?";
}

void Log::SetSink(Sink s) {
    sink = s;
}

void Log::ToStdout(LogType type, const std::string& text) {
    std::fputs(fmt::format("[{:9.3f}] {}: {}\n", Time::time, ToString(type), text).c_str(), stdout);
    std::fflush(stdout);
}

void Log::Write(LogType type, const std::string& text, const std::string& stack) {
    if (sink) sink(type, text);
    OnMessage.Raise(text, stack, type);
}

void Log::Info(const std::string& text) {
    Write(LogType::Log, text);
}
void Log::Warning(const std::string& text) {
    Write(LogType::Warning, text);
}
void Log::Error(const std::string& text) {
    Write(LogType::Error, text);
}

void Log::Exception(const std::exception& e, const std::string& context) {
    Exception(std::string(e.what()), context);
}

void Log::Exception(const std::string& what, const std::string& context) {
    Write(LogType::Exception, context.empty() ? what : context + ": " + what, context);
}

}  // namespace engine
