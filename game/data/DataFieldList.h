#pragma once
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/DataType.h"

// How a type describes its fields to the object mappers:
//
//   struct Entry {
//       int32_t age = 0;
//       std::vector<Entry> children;
//       static inline int32_t created = 0;
//       static void DataFields(game::data::DataFieldList<Entry>& f) {
//           f.Field("age", &Entry::age).Field("children", &Entry::children);
//           f.StaticField("created", &created);  // only a static field named here is mapped
//       }
//   };
//
// An enumeration names its members with a function found beside it:
//   std::vector<std::pair<std::string, int>> DataEnumMembers(Mood) { return {{"Calm", 0}, {"Afraid", 1}}; }
// A record may write and read its own JSON with `void ToJSON(JSONOutStream&) const` and
// `static T FromJSON(JSONInStream&)`; the XML mapper always goes field by field.
namespace game::data {

template <class T>
const DataType& DataTypeOf();

template <class T>
class DataFieldList {
  public:
    template <class M>
    DataFieldList& Field(const std::string& name, M T::*member) {
        fields_.push_back(
            {name, &DataTypeOf<M>(), [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); }});
        return *this;
    }
    template <class M>
    DataFieldList& StaticField(const std::string& name, M* variable) {
        fields_.push_back({name, &DataTypeOf<M>(), [variable](void*) -> void* { return variable; }});
        return *this;
    }
    const std::vector<DataField>& fields() const { return fields_; }

  private:
    std::vector<DataField> fields_;
};

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <class T>
concept Described = requires(DataFieldList<T>& f) {
    T::DataFields(f);
};
template <class T>
concept WritesJson = requires(const T& t, JSONOutStream& s) {
    t.ToJSON(s);
};
template <class T>
concept ReadsJson = requires(JSONInStream& s) {
    { T::FromJSON(s) } -> std::convertible_to<T>;
};

template <class T>
const std::vector<DataField>& FieldsOf() {
    static const std::vector<DataField> fields = [] {
        DataFieldList<T> list;
        T::DataFields(list);
        return list.fields();
    }();
    return fields;
}

template <class T>
DataType MakeDataType() {
    DataType t{};
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = DataKind::Bool;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        t.kind = DataKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        t.kind = DataKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = DataKind::Text;
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
        t.kind = DataKind::Vec2;
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        t.kind = DataKind::Vec3;
    } else if constexpr (std::is_same_v<T, engine::Quat>) {
        t.kind = DataKind::Quat;
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        t.kind = DataKind::Color;
    } else if constexpr (std::is_same_v<T, engine::Rect>) {
        t.kind = DataKind::Rect;
    } else if constexpr (std::is_enum_v<T>) {
        t.kind = DataKind::Enum;
        t.members = DataEnumMembers(T{});
        t.getEnum = [](const void* v) { return static_cast<int>(*static_cast<const T*>(v)); };
        t.setEnum = [](void* v, int n) { *static_cast<T*>(v) = static_cast<T>(n); };
    } else if constexpr (IsList<T>::value) {
        using E = typename T::value_type;
        static_assert(!IsList<E>::value && !std::is_same_v<E, bool>,
                      "a list field holds values, enumerations or records; flags are a list of int32_t");
        t.kind = DataKind::List;
        t.element = &DataTypeOf<E>();
        t.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
        t.resize = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
        t.at = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    } else if constexpr (Described<T>) {
        t.kind = DataKind::Record;
        t.fields = &FieldsOf<T>;
        t.reset = [](void* v) { *static_cast<T*>(v) = T{}; };
        if constexpr (WritesJson<T>)
            t.toJson = [](const void* v, JSONOutStream& s) { static_cast<const T*>(v)->ToJSON(s); };
        if constexpr (ReadsJson<T>)
            t.fromJson = [](void* v, JSONInStream& s) { *static_cast<T*>(v) = T::FromJSON(s); };
    } else {
        static_assert(sizeof(T) == 0, "the type has no DataFields and is no value the mappers know");
    }
    return t;
}

}  // namespace detail

template <class T>
const DataType& DataTypeOf() {
    static const DataType type = detail::MakeDataType<T>();
    return type;
}

}  // namespace game::data
