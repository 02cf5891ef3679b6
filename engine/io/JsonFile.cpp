#include "engine/io/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, const std::string& where) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (j.is_discarded()) {
        Log::Error(where + ": not valid JSON");
        return std::nullopt;
    }
    return j;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, const std::string& where,
                                 bool missingIsError) {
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
