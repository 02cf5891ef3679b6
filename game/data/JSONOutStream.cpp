#include "game/data/JSONOutStream.h"

#include "game/data/JsonArrayNode.h"
#include "game/data/JsonBoolValue.h"
#include "game/data/JsonNumberValue.h"
#include "game/data/JsonObjectValue.h"
#include "game/data/JsonStringValue.h"

namespace game::data {

JSONOutStream::JSONOutStream() : root_(std::make_shared<JsonObjectNode>()), current_(root_.get()) {}

void JSONOutStream::Add(const Key& key, JsonNodePtr node) {
    if (const auto* name = std::get_if<std::string>(&key))
        current_->AddPair(*name, std::move(node));
    else if (const auto* index = std::get_if<int>(&key))
        current_->AddPair(*index, std::move(node));
    else
        current_->AddPair(std::move(node));
}

JSONOutStream& JSONOutStream::Begin(const Key& key) {
    auto object = std::make_shared<JsonObjectNode>(current_);
    Add(key, std::make_shared<JsonObjectValue>(object));
    current_ = object.get();
    return *this;
}

JSONOutStream& JSONOutStream::List(const std::string& key) {
    auto array = std::make_shared<JsonObjectNode>(current_);
    array->isArray = true;
    array->arrayName = key;
    collecting_.push_back(array);
    current_ = array.get();
    return *this;
}

JSONOutStream& JSONOutStream::End() {
    JsonObjectNode* parent = current_->parent;
    if (!parent) return *this;
    if (current_->isArray) {
        std::shared_ptr<JsonObjectNode> array = std::move(collecting_.back());
        collecting_.pop_back();
        current_ = parent;
        Add(array->arrayName.empty() ? Key{} : Key{array->arrayName}, array->ToArrayNode());
    } else {
        current_ = parent;
    }
    return *this;
}

JSONOutStream& JSONOutStream::Number(const Key& key, float value) {
    Add(key, std::make_shared<JsonNumberValue>(value));
    return *this;
}

JSONOutStream& JSONOutStream::Content(const Key& key, bool value) {
    Add(key, std::make_shared<JsonBoolValue>(value));
    return *this;
}

JSONOutStream& JSONOutStream::Content(const Key& key, const std::string& value) {
    Add(key, std::make_shared<JsonStringValue>(value));
    return *this;
}

JSONOutStream& JSONOutStream::Numbers(const Key& key, std::initializer_list<float> values) {
    auto array = std::make_shared<JsonArrayNode>();
    for (float v : values)
        array->value.push_back(std::make_shared<JsonNumberValue>(v));
    Add(key, std::move(array));
    return *this;
}

JSONOutStream& JSONOutStream::Content(const Key& key, const engine::Vec2& v) {
    return Numbers(key, {v.x, v.y});
}

JSONOutStream& JSONOutStream::Content(const Key& key, const engine::Vec3& v) {
    return Numbers(key, {v.x, v.y, v.z});
}

JSONOutStream& JSONOutStream::Content(const Key& key, const engine::Quat& q) {
    return Numbers(key, {q.x, q.y, q.z, q.w});
}

JSONOutStream& JSONOutStream::Content(const Key& key, const engine::Color& c) {
    return Numbers(key, {c.r, c.g, c.b, c.a});
}

JSONOutStream& JSONOutStream::Content(const Key& key, const engine::Rect& r) {
    return Numbers(key, {r.x, r.y, r.width, r.height});
}

}  // namespace game::data
