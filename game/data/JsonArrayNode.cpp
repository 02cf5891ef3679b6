#include "game/data/JsonArrayNode.h"

namespace game::data {

void JsonArrayNode::WriteTo(std::string& out) const {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        WriteOrNull(value[i], out);
    }
    out += ']';
}

}  // namespace game::data
