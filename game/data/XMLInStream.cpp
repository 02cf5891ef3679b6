/*
 * Reads typed values from an element tree through a cursor, current_, which Begin moves down to a
 * child and End moves back up to the parent. The attribute and content readers work on the element
 * under the cursor and can be chained. Navigation and value reads go through Current, which raises
 * a DataError when there is no document. List gives each matching child a stream of its own on the
 * same tree.
 */
#include "game/data/XMLInStream.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/CultureFreeConvert.h"
#include "game/data/DataError.h"
#include "game/data/LightXmlParser.h"
#include "game/data/TextCharReader.h"

namespace game::data {

namespace {

[[noreturn]] void FailRead(const std::string& message) {
    engine::Log::Error(message);
    throw DataError(message);
}

}  // namespace

// A text that does not parse raises nothing here: current_ stays null, Has and HasAttribute answer
// false, and the first other read throws.
XMLInStream::XMLInStream(const std::string& text) {
    TextCharReader reader(text);
    root_ = LightXmlParser().Parse(reader);
    current_ = root_.get();
}

// Borrows the element, which must outlive this stream; root_ stays empty.
XMLInStream::XMLInStream(XmlTreeNode& element) : current_(&element) {}

XmlTreeNode& XMLInStream::Current() const {
    if (!current_) throw DataError("XMLInStream: the text held no document");
    return *current_;
}

XMLInStream& XMLInStream::Begin(const std::string& tag) {
    XmlTreeNode* child = Current().FindChild(tag);
    if (!child) FailRead("No child node named: " + tag + " in node " + current_->tag);
    current_ = child;
    return *this;
}

XMLInStream& XMLInStream::End() {
    if (!Current().parent) FailRead("No parent node for tag: " + current_->tag);
    current_ = current_->parent;
    return *this;
}

bool XMLInStream::Has(const std::string& tag) const {
    return current_ && current_->FindChild(tag);
}

bool XMLInStream::HasAttribute(const std::string& name) const {
    return current_ && current_->FindAttribute(name);
}

std::optional<std::string> XMLInStream::GetAttribute(const std::string& name) const {
    if (const std::string* value = Current().FindAttribute(name)) return *value;
    // Logged but not raised: what an absent value becomes is up to the converter it is passed to.
    engine::Log::Error("Attribute " + name + " don't exist in node " + current_->tag);
    return std::nullopt;
}

XMLInStream& XMLInStream::Attribute(const std::string& name, bool& value) {
    value = CultureFreeConvert::ToBoolean(GetAttribute(name));
    return *this;
}

XMLInStream& XMLInStream::OptionalAttribute(const std::string& name, bool& value) {
    if (const std::string* text = Current().FindAttribute(name)) value = CultureFreeConvert::ToBoolean(*text);
    return *this;
}

double XMLInStream::ToNumber(const std::optional<std::string>& text) {
    return text ? CultureFreeConvert::ToDouble(*text) : CultureFreeConvert::ToDouble(std::nullopt);
}

XMLInStream& XMLInStream::Content(std::string& value) {
    value = Current().text;
    return *this;
}

XMLInStream& XMLInStream::Content(float& value) {
    value = static_cast<float>(ToNumber(Current().text));
    return *this;
}

XMLInStream& XMLInStream::Content(int32_t& value) {
    value = CultureFreeConvert::ToInt32(Current().text);
    return *this;
}

XMLInStream& XMLInStream::Content(bool& value) {
    value = CultureFreeConvert::ToBoolean(Current().text);
    return *this;
}

std::array<float, 4> XMLInStream::Components(const std::string& tag,
                                             std::initializer_list<const char*> names) {
    // Sized for four: names must hold one to four entries, and places past them stay 0.
    std::array<float, 4> read{};
    XmlTreeNode* start = &Current();
    if (!tag.empty()) Begin(tag);
    // The first name alone decides between attributes and a list in the text.
    if (Current().FindAttribute(*names.begin())) {
        try {
            size_t i = 0;
            for (const char* name : names)
                read[i++] = static_cast<float>(ToNumber(GetAttribute(name)));
        } catch (...) {
            // The cursor goes back even when a number fails, as Begin may have moved it.
            current_ = start;
            throw;
        }
        current_ = start;
        return read;
    }
    const std::string original = current_->text;
    current_ = start;
    const bool dropBlanks = names.size() < 4;  // vectors; a colour, a rotation and a rectangle keep them
    std::string text = original;
    // For three names [1, 2, 3] becomes 1,2,3; for four, only the brackets go and the blanks stay.
    std::erase_if(text, [&](char c) { return c == '[' || c == ']' || (dropBlanks && c == ' '); });
    size_t piece = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        // After the last number, piece is one past the end: 1,2 for three names reaches 4 with
        // size 3 and fails. Surplus numbers are ignored.
        if (piece > text.size())
            throw DataError("XMLInStream: " + std::to_string(names.size()) + " numbers wanted in '" +
                            engine::Log::Excerpt(original) + "'");
        const size_t comma = std::min(text.find(',', piece), text.size());
        read[i] = static_cast<float>(ToNumber(text.substr(piece, comma - piece)));
        piece = comma + 1;
    }
    return read;
}

XMLInStream& XMLInStream::List(const std::string& tag, const ElementReader& read) {
    for (const auto& child : Current().children)
        if (child->tag == tag) {
            // A separate stream, so cursor moves inside read do not disturb this one. Only direct
            // children are visited, and without a match read is not called.
            XMLInStream element(*child);
            read(element);
        }
    return *this;
}

}  // namespace game::data
