#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "game/data/JsonNode.h"
#include "game/data/JsonObjectNode.h"

namespace game::data {

// Reads a JSON document with a cursor on one object: values by key or by position, objects entered with
// Begin and left with End, arrays walked with List. A read that cannot be answered raises a DataError
// (a missing key, a value of another kind); a text read gives nothing instead for a missing key or another
// kind. Value types are arrays of numbers: a Vec2 [x,y], a Vec3 [x,y,z], a Quat [x,y,z,w], a colour
// [r,g,b,a], a Rect [x,y,width,height]; null gives zero, the identity, or white for a colour.
class JSONInStream {
  public:
    using Key = std::variant<std::string, int>;  // a key, or a position in the object
    using ElementReader = std::function<void(int index, JSONInStream& element)>;

    // Parses the text; a parse failure that raises passes to the caller. Without a document there is no
    // current object and every read fails.
    explicit JSONInStream(const std::string& text);
    explicit JSONInStream(std::shared_ptr<JsonObjectNode> object);

    JSONInStream& Begin(const Key& key);
    JSONInStream& End();  // at the top nothing changes
    // The first pair with that key holds a value (null counts; a value the parser could not read does not).
    bool Has(const std::string& key) const;

    JSONInStream& Content(const Key& key, int32_t& value);  // truncated toward zero, clamped
    JSONInStream& Content(const Key& key, float& value);
    JSONInStream& Content(float& value) { return Content(0, value); }
    JSONInStream& Content(const Key& key, bool& value);
    JSONInStream& Content(const Key& key, std::optional<std::string>& value);
    JSONInStream& Content(const Key& key, engine::Vec2& value);
    JSONInStream& Content(const Key& key, engine::Vec3& value);
    JSONInStream& Content(const Key& key, engine::Quat& value);
    JSONInStream& Content(const Key& key, engine::Color& value);
    JSONInStream& Content(const Key& key, engine::Rect& value);
    // Calls read for each element of the array there, on a stream over the element: an object element is
    // entered, so its members read by key; any other reads at position 0.
    JSONInStream& List(const Key& key, const ElementReader& read);

    JsonObjectNode* current() const { return current_; }

  private:
    JsonNodePtr Lookup(const Key& key, bool* found = nullptr) const;
    template <class N>
    const N& Expect(const Key& key, const char* kind) const;
    void Numbers(const Key& key, float* slots, int count);

    std::shared_ptr<JsonObjectNode> root_;
    JsonObjectNode* current_ = nullptr;
};

}  // namespace game::data
