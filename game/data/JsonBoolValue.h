#pragma once
#include "game/data/JsonNode.h"

namespace game::data {

class JsonBoolValue : public JsonNode {
  public:
    explicit JsonBoolValue(bool value = false) : value(value) {}
    void WriteTo(std::string& out) const override { out += value ? "true" : "false"; }

    bool value;
};

}  // namespace game::data
