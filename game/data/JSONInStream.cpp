#include "game/data/JSONInStream.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/JsonArrayNode.h"
#include "game/data/JsonBoolValue.h"
#include "game/data/JsonNullValue.h"
#include "game/data/JsonNumberValue.h"
#include "game/data/JsonObjectValue.h"
#include "game/data/JsonParser.h"
#include "game/data/JsonStringValue.h"
#include "game/data/TextCharReader.h"

namespace game::data {

namespace {

std::string Name(const JSONInStream::Key& key) {
    return std::holds_alternative<int>(key) ? std::to_string(std::get<int>(key)) : std::get<std::string>(key);
}

}  // namespace

JSONInStream::JSONInStream(const std::string& text) {
    TextCharReader reader(text);
    root_ = JsonParser().Parse(reader);
    current_ = root_.get();
}

JSONInStream::JSONInStream(std::shared_ptr<JsonObjectNode> object)
    : root_(std::move(object)), current_(root_.get()) {}

JsonNodePtr JSONInStream::Lookup(const Key& key, bool* found) const {
    if (!current_) throw DataError("JSONInStream has no document to read " + Name(key) + " from");
    if (std::holds_alternative<int>(key)) {
        JsonNodePtr value = current_->GetValue(std::get<int>(key));
        if (found) *found = true;
        return value;
    }
    return current_->GetValue(std::get<std::string>(key), found);
}

template <class N>
const N& JSONInStream::Expect(const Key& key, const char* kind) const {
    bool found = false;
    JsonNodePtr value = Lookup(key, &found);
    if (!found) throw DataError("JSONInStream: no value " + Name(key));
    const N* typed = dynamic_cast<const N*>(value.get());
    if (!typed) throw DataError("JSONInStream: " + Name(key) + " is not " + kind);
    return *typed;
}

JSONInStream& JSONInStream::Begin(const Key& key) {
    const auto& object = Expect<JsonObjectValue>(key, "an object");
    if (!object.value) throw DataError("JSONInStream: " + Name(key) + " is not an object");
    object.value->parent = current_;
    current_ = object.value.get();
    return *this;
}

JSONInStream& JSONInStream::End() {
    if (current_ && current_->parent) current_ = current_->parent;
    return *this;
}

bool JSONInStream::Has(const std::string& key) const {
    return current_ && current_->GetValue(key) != nullptr;
}

JSONInStream& JSONInStream::Content(const Key& key, int32_t& value) {
    const double d = Expect<JsonNumberValue>(key, "a number").value;
    using L = std::numeric_limits<int32_t>;
    value = !(d > L::min()) ? L::min() : d >= L::max() ? L::max() : static_cast<int32_t>(d);
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, float& value) {
    value = static_cast<float>(Expect<JsonNumberValue>(key, "a number").value);
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, bool& value) {
    value = Expect<JsonBoolValue>(key, "a boolean").value;
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, std::optional<std::string>& value) {
    value.reset();
    JsonNodePtr node;
    try {
        node = Lookup(key);
    } catch (const DataError& e) {
        engine::Log::Error("Error JSONInStream " + Name(key) + " " + e.what() + " " + "no text read");
        throw;
    }
    if (const auto* text = dynamic_cast<const JsonStringValue*>(node.get())) value = text->value.value_or("");
    return *this;
}

void JSONInStream::Numbers(const Key& key, float* slots, int count) {
    const auto& array = Expect<JsonArrayNode>(key, "an array of numbers");
    if (array.value.size() > size_t(count))
        throw DataError("JSONInStream: " + Name(key) + " holds more than " + std::to_string(count) +
                        " numbers");
    for (size_t i = 0; i < array.value.size(); ++i) {
        const auto* number = dynamic_cast<const JsonNumberValue*>(array.value[i].get());
        if (!number) throw DataError("JSONInStream: " + Name(key) + " holds an element that is not a number");
        slots[i] = static_cast<float>(number->value);
    }
}

JSONInStream& JSONInStream::Content(const Key& key, engine::Vec2& value) {
    float v[2] = {};
    if (!dynamic_cast<const JsonNullValue*>(Lookup(key).get())) Numbers(key, v, 2);
    value = {v[0], v[1]};
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, engine::Vec3& value) {
    float v[3] = {};
    if (!dynamic_cast<const JsonNullValue*>(Lookup(key).get())) Numbers(key, v, 3);
    value = {v[0], v[1], v[2]};
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, engine::Quat& value) {
    float v[4] = {0, 0, 0, 1};
    if (!dynamic_cast<const JsonNullValue*>(Lookup(key).get())) {
        v[3] = 0;
        Numbers(key, v, 4);
    }
    value = engine::Quat(v[3], v[0], v[1], v[2]);
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, engine::Color& value) {
    float v[4] = {1, 1, 1, 1};
    if (!dynamic_cast<const JsonNullValue*>(Lookup(key).get())) {
        v[0] = v[1] = v[2] = v[3] = 0;
        Numbers(key, v, 4);
    }
    value = {v[0], v[1], v[2], v[3]};
    return *this;
}

JSONInStream& JSONInStream::Content(const Key& key, engine::Rect& value) {
    float v[4] = {};
    if (!dynamic_cast<const JsonNullValue*>(Lookup(key).get())) Numbers(key, v, 4);
    value = {v[0], v[1], v[2], v[3]};
    return *this;
}

JSONInStream& JSONInStream::List(const Key& key, const ElementReader& read) {
    const auto& array = Expect<JsonArrayNode>(key, "an array");
    for (size_t i = 0; i < array.value.size(); ++i) {
        JSONInStream element(std::make_shared<JsonObjectNode>(array.value[i]));
        if (dynamic_cast<const JsonObjectValue*>(array.value[i].get())) element.Begin(0);
        read(int(i), element);
    }
    return *this;
}

}  // namespace game::data
