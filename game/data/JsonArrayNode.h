#pragma once
#include <vector>

#include "game/data/JsonNode.h"

namespace game::data {

// An ordered list of values, written as [a,b]; an entry holding nothing is written as null.
class JsonArrayNode : public JsonNode {
  public:
    JsonArrayNode() = default;
    explicit JsonArrayNode(std::vector<JsonNodePtr> value) : value(std::move(value)) {}
    void WriteTo(std::string& out) const override;

    std::vector<JsonNodePtr> value;
};

}  // namespace game::data
