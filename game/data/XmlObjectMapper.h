#pragma once
#include <string>

#include "game/data/DataFieldList.h"
#include "game/data/XMLInStream.h"
#include "game/data/XMLOutStream.h"

namespace game::data {

// Writes a record to XML and reads it back field by field: the root element "object", one child element per
// field named after it (integers in decimal, enumerations by member name), a list as an element holding one
// "item" element per entry. The JSON hooks of a type are not used. A field the text lacks keeps its default;
// an element the type lacks is ignored. Stream and conversion failures raise a DataError.
class XmlObjectMapper {
  public:
    template <class T>
    static std::string Serialize(const T& object) {
        XMLOutStream out;
        out.Begin("object");
        SerializeObject(out, DataTypeOf<T>(), &object);
        out.End();
        return out.Serialize(false);
    }
    template <class T>
    static T Deserialize(const std::string& text) {
        XMLInStream in(text);
        T object{};
        if (in.current()) DeserializeObject(in, DataTypeOf<T>(), &object);
        return object;
    }

    static void SerializeObject(XMLOutStream& out, const DataType& type, const void* object);
    static void SerializeElement(XMLOutStream& out, const DataType& type, const void* element);
    // Resets the object to its defaults, then fills it from the children of the stream's element.
    static void DeserializeObject(XMLInStream& in, const DataType& type, void* object);
    static void DeserializeElement(XMLInStream& in, const DataType& type, void* element);
};

}  // namespace game::data
