/*
 * Writes the held object's text in place, or null when none is held.
 */
#include "game/data/JsonObjectValue.h"

#include "game/data/JsonObjectNode.h"

namespace game::data {

void JsonObjectValue::WriteTo(std::string& out) const {
    if (value)
        value->WriteTo(out);
    else
        out += "null";
}

}  // namespace game::data
