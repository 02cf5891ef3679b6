#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "game/data/XmlTreeNode.h"

namespace game::data {

// Reads an XML document with a cursor on one element. Values are the texts of child elements or
// attributes, converted with CultureFreeConvert (whose DataError passes to the caller). A value type is
// read from the attributes of its element (x y z w, or r g b a for a colour, width height for a Rect) when
// the first is present, else from a bracketed text such as [1, 2, 3]. Begin and End that cannot move log
// the reason and raise a DataError, leaving the cursor where it was.
class XMLInStream {
  public:
    using ElementReader = std::function<void(XMLInStream& element)>;

    explicit XMLInStream(const std::string& text);  // without a document every read raises
    explicit XMLInStream(XmlTreeNode& element);     // not owned

    XMLInStream& Begin(const std::string& tag);  // the first child with that tag
    XMLInStream& End();
    bool Has(const std::string& tag) const;  // a direct child
    bool HasAttribute(const std::string& name) const;
    // The attribute's text; a missing one is logged and gives nothing.
    std::optional<std::string> GetAttribute(const std::string& name) const;
    XMLInStream& Attribute(const std::string& name, bool& value);
    // Leaves value as it is when the attribute is missing.
    XMLInStream& OptionalAttribute(const std::string& name, bool& value);
    static double ToNumber(const std::optional<std::string>& text);

    // The text of the element the cursor is on.
    XMLInStream& Content(std::string& value);
    XMLInStream& Content(float& value);
    XMLInStream& Content(int32_t& value);
    XMLInStream& Content(bool& value);
    XMLInStream& Content(engine::Vec2& value) { return ValueType("", value); }
    XMLInStream& Content(engine::Vec3& value) { return ValueType("", value); }
    XMLInStream& Content(engine::Quat& value) { return ValueType("", value); }
    XMLInStream& Content(engine::Color& value) { return ValueType("", value); }
    XMLInStream& Content(engine::Rect& value) { return ValueType("", value); }
    // The same in the first child with that tag; the cursor stays where it is, also when the read fails.
    template <class T>
    XMLInStream& Content(const std::string& tag, T& value);

    // Calls read for every direct child with that tag, in order.
    XMLInStream& List(const std::string& tag, const ElementReader& read);

    XmlTreeNode* current() const { return current_; }

  private:
    XmlTreeNode& Current() const;
    // The components of a value type named by its attributes, in the current element or in the child tag.
    std::array<float, 4> Components(const std::string& tag, std::initializer_list<const char*> names);
    template <class T>
    XMLInStream& ValueType(const std::string& tag, T& value);

    std::unique_ptr<XmlTreeNode> root_;
    XmlTreeNode* current_ = nullptr;
};

template <class T>
XMLInStream& XMLInStream::ValueType(const std::string& tag, T& value) {
    if constexpr (std::is_same_v<T, engine::Vec2>) {
        auto v = Components(tag, {"x", "y"});
        value = {v[0], v[1]};
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        auto v = Components(tag, {"x", "y", "z"});
        value = {v[0], v[1], v[2]};
    } else if constexpr (std::is_same_v<T, engine::Quat>) {
        auto v = Components(tag, {"x", "y", "z", "w"});
        value = engine::Quat(v[3], v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        auto v = Components(tag, {"r", "g", "b", "a"});
        value = {v[0], v[1], v[2], v[3]};
    } else {
        auto v = Components(tag, {"x", "y", "width", "height"});
        value = {v[0], v[1], v[2], v[3]};
    }
    return *this;
}

template <class T>
XMLInStream& XMLInStream::Content(const std::string& tag, T& value) {
    if constexpr (std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec3> ||
                  std::is_same_v<T, engine::Quat> || std::is_same_v<T, engine::Color> ||
                  std::is_same_v<T, engine::Rect>) {
        return ValueType(tag, value);
    } else {
        XmlTreeNode* start = &Current();
        Begin(tag);
        try {
            Content(value);
        } catch (...) {
            current_ = start;  // a failed read leaves the cursor where it was
            throw;
        }
        current_ = start;
        return *this;
    }
}

}  // namespace game::data
