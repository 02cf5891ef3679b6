#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/JsonArrayNode.h"
#include "game/data/JsonPair.h"

namespace game::data {

// The members of an object in insertion order (duplicate keys kept), with a link to the enclosing object
// that the streams set while they walk. An object holding one pair without a key writes that value alone.
class JsonObjectNode {
  public:
    JsonObjectNode() = default;
    explicit JsonObjectNode(JsonObjectNode* parent) : parent(parent) {}
    explicit JsonObjectNode(const std::vector<JsonNodePtr>& nodes);  // keyed "0", "1", ...
    explicit JsonObjectNode(JsonNodePtr node);                       // keyed "0"

    void AddPair(std::string key, JsonNodePtr node) { pairs.push_back({std::move(key), std::move(node)}); }
    void AddPair(int index, JsonNodePtr node) { AddPair(std::to_string(index), std::move(node)); }
    void AddPair(JsonNodePtr node) { pairs.push_back({std::nullopt, std::move(node)}); }
    // The value of the first pair with that key (exact; an absent key matches only an absent key), or null
    // when none matches. `found` tells a pair holding nothing from no pair.
    JsonNodePtr GetValue(const std::optional<std::string>& key, bool* found = nullptr) const;
    // The value at a position; raises a DataError outside the list.
    JsonNodePtr GetValue(int position) const;
    // The values in order, keys dropped; the object gives them up.
    std::shared_ptr<JsonArrayNode> ToArrayNode();
    std::string Serialize() const {
        std::string out;
        WriteTo(out);
        return out;
    }
    void WriteTo(std::string& out) const;

    JsonObjectNode* parent = nullptr;  // not owned
    std::vector<JsonPair> pairs;
    bool isArray = false;   // collects the elements of an array being written
    std::string arrayName;  // its key in the parent
};

}  // namespace game::data
