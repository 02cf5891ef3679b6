/*
 * Gets JSON from text or from a file. ReadJsonFile tells a missing file from an unreadable one and
 * passes the text to ParseJson, which refuses invalid or too deeply nested input, so that code
 * walking the result by recursion has a bounded depth.
 */
#include "engine/io/JsonFile.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

// Whether no array or object lies more than `limit` levels deep; walked without recursion.
bool WithinDepth(const Json& root, size_t limit) {
    // Holds containers still to be visited, with their levels. The root is level 1, so [[1]]
    // reaches level 2 and fails a limit of 1. A plain value as root is skipped below.
    std::vector<std::pair<const Json*, size_t>> open{{&root, 1}};
    while (!open.empty()) {
        auto [j, depth] = open.back();
        open.pop_back();
        if (!j->is_structured()) continue;
        if (depth > limit) return false;
        for (const Json& child : *j)
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
    }
    return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, const std::string& where) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw. Comments in
    // the text are accepted.
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (j.is_discarded()) {
        Log::Error(where + ": not valid JSON");
        return std::nullopt;
    }
    if (!WithinDepth(j, kMaxJsonDepth)) {
        Log::Error(where + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels; not loaded");
        return std::nullopt;
    }
    return j;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, const std::string& where,
                                 bool missingIsError) {
    // Asked first so that an optional file can be absent silently; one that exists but cannot be
    // read is logged regardless.
    if (!Files::Exists(file)) {
        if (missingIsError) Log::Error(where + ": file not found");
        return std::nullopt;
    }
    auto text = Files::ReadAllText(file);
    if (!text) {
        Log::Error(where + ": cannot be read");
        return std::nullopt;
    }
    return ParseJson(*text, where);
}

}  // namespace engine
