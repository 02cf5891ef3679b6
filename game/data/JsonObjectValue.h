#pragma once
#include <memory>

#include "game/data/JsonNode.h"

namespace game::data {

class JsonObjectNode;

// An object as a value of its parent.
class JsonObjectValue : public JsonNode {
  public:
    explicit JsonObjectValue(std::shared_ptr<JsonObjectNode> value) : value(std::move(value)) {}
    void WriteTo(std::string& out) const override;

    std::shared_ptr<JsonObjectNode> value;
};

}  // namespace game::data
