#pragma once
#include <optional>
#include <string>

#include "game/data/JsonNode.h"

namespace game::data {

// One member of an object; the value may be missing (a value the parser could not read).
struct JsonPair {
    std::optional<std::string> key;
    JsonNodePtr value;
};

}  // namespace game::data
