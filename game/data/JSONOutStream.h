#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "game/data/JsonNode.h"
#include "game/data/JsonObjectNode.h"

namespace game::data {

// Writes a JSON document with a cursor on the object being written. Begin opens an object in place; List
// collects the elements of an array, added to its parent at End. Numbers go through single precision (an
// integer beyond 2^24 loses digits; 0.1 is written as 0.100000001490116). Value types are written as arrays
// of numbers in the order JSONInStream reads them.
class JSONOutStream {
  public:
    using Key =
        std::variant<std::monostate, std::string, int>;  // none, a key, or an index written as its text

    JSONOutStream();

    JSONOutStream& Begin(const Key& key = {});
    JSONOutStream& List(const std::string& key);
    JSONOutStream& End();  // at the root nothing happens

    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) JSONOutStream& Content(const Key& key,
                                                                                         N value) {
        return Number(key, static_cast<float>(value));
    }
    JSONOutStream& Content(const Key& key, bool value);
    JSONOutStream& Content(const Key& key, const std::string& value);
    JSONOutStream& Content(const Key& key, const char* value) { return Content(key, std::string(value)); }
    JSONOutStream& Content(const Key& key, const engine::Vec2& value);
    JSONOutStream& Content(const Key& key, const engine::Vec3& value);
    JSONOutStream& Content(const Key& key, const engine::Quat& value);
    JSONOutStream& Content(const Key& key, const engine::Color& value);
    JSONOutStream& Content(const Key& key, const engine::Rect& value);

    // The text of the object being written: the whole document once everything begun has ended.
    std::string Serialize() const { return current_->Serialize(); }

  private:
    JSONOutStream& Number(const Key& key, float value);
    JSONOutStream& Numbers(const Key& key, std::initializer_list<float> values);
    void Add(const Key& key, JsonNodePtr node);

    std::shared_ptr<JsonObjectNode> root_;
    std::vector<std::shared_ptr<JsonObjectNode>> collecting_;  // open arrays, not yet in their parents
    JsonObjectNode* current_;
};

}  // namespace game::data
