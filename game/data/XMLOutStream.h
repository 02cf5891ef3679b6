#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "game/data/XmlTreeNode.h"

namespace game::data {

// Writes an XML document with a cursor on the element being written; the first element begun is the root.
// Values are child elements holding their text, or attributes: integers in decimal, floats with seven
// significant digits, booleans as True or False. A value type is an element with one attribute per
// component: x y (Vec2), x y z (Vec3), x y z w (Quat), r g b a (colour), x y width height (Rect).
class XMLOutStream {
  public:
    XMLOutStream& Begin(const std::string& tag);
    XMLOutStream& End();  // at the root nothing changes

    // The text of the element being written.
    XMLOutStream& Content(int32_t value);
    XMLOutStream& Content(float value);
    XMLOutStream& Content(bool value);
    // A child element holding the value.
    XMLOutStream& Content(const std::string& tag, const std::string& value);
    XMLOutStream& Content(const std::string& tag, const char* value) {
        return Content(tag, std::string(value));
    }
    XMLOutStream& Content(const std::string& tag, int32_t value) { return Begin(tag).Content(value).End(); }
    XMLOutStream& Content(const std::string& tag, float value) { return Begin(tag).Content(value).End(); }
    XMLOutStream& Content(const std::string& tag, bool value) { return Begin(tag).Content(value).End(); }
    XMLOutStream& Content(const std::string& tag, const engine::Vec2& value);
    XMLOutStream& Content(const std::string& tag, const engine::Vec3& value);
    XMLOutStream& Content(const std::string& tag, const engine::Quat& value);
    XMLOutStream& Content(const std::string& tag, const engine::Color& value);
    XMLOutStream& Content(const std::string& tag, const engine::Rect& value);
    // An attribute of the element being written, replacing one of that name.
    XMLOutStream& Attribute(const std::string& name, float value);
    XMLOutStream& Attribute(const std::string& name, bool value);
    // The header <?xml version="1.0" encoding="E"?>.
    XMLOutStream& Declaration(const std::string& encoding);

    // The header, a line feed when indented, then the element being written; raises a DataError before any
    // Begin.
    std::string Serialize(bool indent = false) const;

  private:
    XmlTreeNode& Current() const;

    std::unique_ptr<XmlTreeNode> root_;
    XmlTreeNode* current_ = nullptr;
    std::string header_;
};

}  // namespace game::data
