#pragma once
#include <string>

#include "game/data/DataFieldList.h"
#include "game/data/JSONInStream.h"
#include "game/data/JSONOutStream.h"

namespace game::data {

// Writes a record to JSON and reads it back field by field, in the order the type lists them (or through
// the type's ToJSON and FromJSON). Integers go through single precision; an enumeration field is written by
// member name and an element of a list of enumerations by number. A field the text lacks keeps its default;
// a key the type lacks is ignored. Stream and conversion failures raise a DataError.
class JsonFieldMapper {
  public:
    template <class T>
    static std::string Serialize(const T& object) {
        JSONOutStream out;
        SerializeObject(out, DataTypeOf<T>(), &object);
        return out.Serialize();
    }
    template <class T>
    static T Deserialize(const std::string& text) {
        JSONInStream in(text);
        T object{};
        DeserializeObject(in, DataTypeOf<T>(), &object);
        return object;
    }

    static void SerializeObject(JSONOutStream& out, const DataType& type, const void* object);
    static void SerializeElement(JSONOutStream& out, const DataType& type, const void* element, int index);
    // Resets the object to its defaults, then fills it from the stream's cursor.
    static void DeserializeObject(JSONInStream& in, const DataType& type, void* object);
    static void DeserializeElement(JSONInStream& in, const DataType& type, void* element);
};

}  // namespace game::data
