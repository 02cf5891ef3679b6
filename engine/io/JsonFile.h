#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonFields.h"

namespace engine {

// How deep arrays and objects may nest in a data file: a scene object's children lie two levels below it, so
// a scene or template holds at most 128 levels of children.
constexpr size_t kMaxJsonDepth = 256;

// Parses JSON text; nothing, with an error naming `where` logged, when it is not valid JSON or nests deeper
// than kMaxJsonDepth.
std::optional<Json> ParseJson(std::string_view text, const std::string& where);
// Reads and parses a file; a missing file gives nothing, logged only when `missingIsError`.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, const std::string& where,
                                 bool missingIsError = true);

}  // namespace engine
