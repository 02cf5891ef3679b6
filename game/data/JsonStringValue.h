#pragma once
#include <optional>
#include <string>

#include "game/data/JsonNode.h"

namespace game::data {

// A text between quotes, with no escapes: double quotes, or apostrophes when the text holds a double quote.
// A text holding both cannot be written and raises a DataError.
class JsonStringValue : public JsonNode {
  public:
    explicit JsonStringValue(std::optional<std::string> value = std::nullopt) : value(std::move(value)) {}
    void WriteTo(std::string& out) const override;
    // Appends the text quoted as above; shared with the keys of objects.
    static void WriteQuoted(const std::string& text, std::string& out);

    std::optional<std::string> value;  // absent writes ""
};

}  // namespace game::data
