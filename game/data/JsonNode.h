#pragma once
#include <memory>
#include <string>

namespace game::data {

// A value of a JSON document; it writes its own compact text.
class JsonNode {
  public:
    virtual ~JsonNode() = default;
    std::string Serialize() const {
        std::string out;
        WriteTo(out);
        return out;
    }
    // Appends the text to out.
    virtual void WriteTo(std::string& out) const = 0;
};

using JsonNodePtr = std::shared_ptr<JsonNode>;

// A node that may be missing: an entry holding nothing is written as null.
inline void WriteOrNull(const JsonNodePtr& node, std::string& out) {
    if (node)
        node->WriteTo(out);
    else
        out += "null";
}

}  // namespace game::data
