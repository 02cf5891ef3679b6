/*
 * Stands for a null spelled out in a text and writes it back.
 */
#pragma once
#include "game/data/JsonNode.h"

namespace game::data {

class JsonNullValue : public JsonNode {
  public:
    void WriteTo(std::string& out) const override { out += "null"; }
};

}  // namespace game::data
