/*
 * Moves records between memory and XML by walking their type descriptions. For each field
 * WriteValue or ReadValue is tried first; false from them means a record, and the caller then
 * recurses into its fields. List entries pass through SerializeElement and DeserializeElement,
 * which use the same two functions, so a list can hold records. The recursion shares one stream
 * cursor, so a Begin needs its End before the next field is handled.
 */
#include "game/data/XmlObjectMapper.h"

namespace game::data {

namespace {

// A value kind, an enumeration (by member name) or a list in a child element of that tag; false for a record.
bool WriteValue(XMLOutStream& out, const std::string& tag, const DataType& type, const void* value) {
    if (VisitValue(type.kind, const_cast<void*>(value), [&](const auto& v) { out.Content(tag, v); }))
        return true;
    if (type.kind == DataKind::Enum) {
        out.Content(tag, type.MemberName(value));
        return true;
    }
    if (type.kind != DataKind::List) return false;
    out.Begin(tag);
    for (size_t i = 0; i < type.size(value); ++i)
        XmlObjectMapper::SerializeElement(out, *type.element, type.at(const_cast<void*>(value), i));
    out.End();
    return true;
}

// The same read back: from the child of that tag, or from the element itself without a tag.
bool ReadValue(XMLInStream& in, const std::string& tag, const DataType& type, void* value) {
    // An empty tag means the cursor already stands on the element holding the value, as it does
    // for a list entry.
    const bool read = VisitValue(type.kind, value, [&](auto& v) {
        if (tag.empty())
            in.Content(v);
        else
            in.Content(tag, v);
    });
    if (read) return true;
    if (type.kind == DataKind::Enum) {
        std::string name;
        if (tag.empty())
            in.Content(name);
        else
            in.Content(tag, name);
        type.SetMember(value, name);
        return true;
    }
    if (type.kind != DataKind::List) return false;
    in.Begin(tag);
    // Emptied first, or entries the list holds by default would stay in front of those read.
    type.resize(value, 0);
    in.List("item", [&](XMLInStream& item) {
        const size_t n = type.size(value);
        // The entry's address is taken after the growth, which may move the storage. The third
        // item finds n = 2, grows the list to 3 and fills entry 2.
        type.resize(value, n + 1);
        XmlObjectMapper::DeserializeElement(item, *type.element, type.at(value, n));
    });
    in.End();
    return true;
}

}  // namespace

void XmlObjectMapper::SerializeObject(XMLOutStream& out, const DataType& type, const void* object) {
    for (const DataField& field : type.fields()) {
        const void* value = field.at(const_cast<void*>(object));
        if (WriteValue(out, field.name, *field.type, value)) continue;
        out.Begin(field.name);
        SerializeObject(out, *field.type, value);
        out.End();
    }
}

void XmlObjectMapper::SerializeElement(XMLOutStream& out, const DataType& type, const void* element) {
    if (WriteValue(out, "item", type, element)) return;
    out.Begin("item");
    SerializeObject(out, type, element);
    out.End();
}

void XmlObjectMapper::DeserializeObject(XMLInStream& in, const DataType& type, void* object) {
    // Runs for nested records too, so a field missing inside one also ends up with its default.
    type.reset(object);
    for (const DataField& field : type.fields()) {
        if (!in.Has(field.name)) continue;
        void* value = field.at(object);
        if (ReadValue(in, field.name, *field.type, value)) continue;
        in.Begin(field.name);
        DeserializeObject(in, *field.type, value);
        in.End();
    }
}

void XmlObjectMapper::DeserializeElement(XMLInStream& in, const DataType& type, void* element) {
    // For a record the item element itself holds the fields, so no Begin is needed before reading
    // them.
    if (!ReadValue(in, "", type, element)) DeserializeObject(in, type, element);
}

}  // namespace game::data
