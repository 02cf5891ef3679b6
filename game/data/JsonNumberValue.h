#pragma once
#include "game/data/JsonNode.h"

namespace game::data {

// A number, written with at most fifteen significant digits and a point ("0.5", "1E-05", "1E+20"). JSON has
// no infinity or NaN: those are written as null.
class JsonNumberValue : public JsonNode {
  public:
    explicit JsonNumberValue(double value = 0) : value(value) {}
    void WriteTo(std::string& out) const override;

    double value;
};

}  // namespace game::data
