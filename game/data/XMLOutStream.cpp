/*
 * Builds an XML tree through a cursor and turns it into text. Begin hangs a new element under the
 * cursor and steps into it, End steps back to the parent, and the content and attribute setters in
 * between change the element under the cursor. They return the stream, so an element can be
 * written as one chain of calls closed by End. Names and values are not checked for forbidden
 * characters until Serialize walks the tree.
 */
#include "game/data/XMLOutStream.h"

#include "game/data/DataError.h"
#include "game/util/NumberText.h"

namespace game::data {

XmlTreeNode& XMLOutStream::Current() const {
    if (!current_) throw DataError("XMLOutStream: no element has been begun");
    return *current_;
}

XMLOutStream& XMLOutStream::Begin(const std::string& tag) {
    auto element = std::make_unique<XmlTreeNode>(tag);
    if (current_) {
        current_ = &current_->AddChild(std::move(element));
    } else {
        root_ = std::move(element);
        current_ = root_.get();
    }
    return *this;
}

XMLOutStream& XMLOutStream::End() {
    // The root has no parent, so the cursor stays on it. A Begin after the last End therefore adds
    // a child to the root instead of starting a second root.
    if (current_ && current_->parent) current_ = current_->parent;
    return *this;
}

XMLOutStream& XMLOutStream::Content(int32_t value) {
    Current().text = text::FormatInt(value);
    return *this;
}

XMLOutStream& XMLOutStream::Content(float value) {
    Current().text = text::FormatFloat(value);
    return *this;
}

XMLOutStream& XMLOutStream::Content(bool value) {
    Current().text = text::FormatBool(value);
    return *this;
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const std::string& value) {
    Begin(tag);
    current_->text = value;
    return End();
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const engine::Vec2& v) {
    return Begin(tag).Attribute("x", v.x).Attribute("y", v.y).End();
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const engine::Vec3& v) {
    return Begin(tag).Attribute("x", v.x).Attribute("y", v.y).Attribute("z", v.z).End();
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const engine::Quat& q) {
    return Begin(tag).Attribute("x", q.x).Attribute("y", q.y).Attribute("z", q.z).Attribute("w", q.w).End();
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const engine::Color& c) {
    return Begin(tag).Attribute("r", c.r).Attribute("g", c.g).Attribute("b", c.b).Attribute("a", c.a).End();
}

XMLOutStream& XMLOutStream::Content(const std::string& tag, const engine::Rect& r) {
    return Begin(tag)
        .Attribute("x", r.x)
        .Attribute("y", r.y)
        .Attribute("width", r.width)
        .Attribute("height", r.height)
        .End();
}

XMLOutStream& XMLOutStream::Attribute(const std::string& name, float value) {
    Current().SetAttribute(name, text::FormatFloat(value));
    return *this;
}

XMLOutStream& XMLOutStream::Attribute(const std::string& name, bool value) {
    Current().SetAttribute(name, text::FormatBool(value));
    return *this;
}

XMLOutStream& XMLOutStream::Declaration(const std::string& encoding) {
    // Kept apart from the tree, so it may be set before or after the elements; a second call
    // replaces the first.
    header_ = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    return *this;
}

std::string XMLOutStream::Serialize(bool indent) const {
    // Writing starts at the cursor, not at root_: after Begin a and Begin b with no End, the text
    // holds only b.
    return header_ + (indent ? "\n" : "") + Current().Serialize(indent, 0);
}

}  // namespace game::data
