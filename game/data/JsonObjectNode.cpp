/*
 * Looks up, writes and hands over an object's members. They sit in a plain list, so a lookup by
 * key walks it from the front and a position is an index into it.
 */
#include "game/data/JsonObjectNode.h"

#include "game/data/DataError.h"
#include "game/data/JsonStringValue.h"

namespace game::data {

// The generated keys matter to WriteTo: one number 5 gives {"0":5}, not the bare 5 that a keyless
// pair would give.
JsonObjectNode::JsonObjectNode(const std::vector<JsonNodePtr>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i)
        AddPair(int(i), nodes[i]);
}

JsonObjectNode::JsonObjectNode(JsonNodePtr node) {
    AddPair(0, std::move(node));
}

JsonNodePtr JsonObjectNode::GetValue(const std::optional<std::string>& key, bool* found) const {
    for (const JsonPair& p : pairs)
        if (p.key == key) {
            if (found) *found = true;
            return p.value;
        }
    if (found) *found = false;
    return nullptr;
}

JsonNodePtr JsonObjectNode::GetValue(int position) const {
    if (position < 0 || size_t(position) >= pairs.size())
        throw DataError("position " + std::to_string(position) + " is outside an object of " +
                        std::to_string(pairs.size()) + " pairs");
    return pairs[size_t(position)].value;
}

std::shared_ptr<JsonArrayNode> JsonObjectNode::ToArrayNode() {
    auto array = std::make_shared<JsonArrayNode>();
    for (JsonPair& p : pairs)
        array->value.push_back(std::move(p.value));
    // The moved-from pairs would write as nulls, so they are dropped and the object becomes {}.
    pairs.clear();
    return array;
}

void JsonObjectNode::WriteTo(std::string& out) const {
    if (pairs.size() == 1 && (!pairs[0].key || pairs[0].key->empty()))
        return WriteOrNull(pairs[0].value, out);
    out += '{';
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out += ',';
        // A missing key gets here only among several pairs; a lone one has returned above.
        if (pairs[i].key)
            JsonStringValue::WriteQuoted(*pairs[i].key, out);
        else
            out += "\"\"";
        out += ':';
        WriteOrNull(pairs[i].value, out);
    }
    out += '}';
}

}  // namespace game::data
