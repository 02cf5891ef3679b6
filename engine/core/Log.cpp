/*
 * Delivers each message to an optional sink and then to the OnMessage event. The convenience
 * functions all end in Write, which does the delivery. ToStdout has the signature of a sink, so it
 * can be installed with SetSink to print escaped lines.
 */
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
    std::string line = fmt::format("[{:9.3f}] {}: {}\n", Time::time, ToString(type), Escaped(text));
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

std::string Log::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, the bytes of UTF-8 sequences are negative and would pass the <
        // 0x20 test without this cast.
        auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F)
            out += fmt::format("\\x{:02X}", byte);
        else
            out += c;
    }
    return out;
}

std::string Log::Excerpt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first byte.
    // With limit 64 and a two-byte character at 63 and 64, the excerpt keeps 63 bytes. Reading
    // text[cut] is in range because the text is longer than the limit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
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
    // The context is used twice, as a prefix of the text and as the stack argument.
    Write(LogType::Exception, context.empty() ? what : context + ": " + what, context);
}

}  // namespace engine
