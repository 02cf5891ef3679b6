#include "game/data/JsonFieldMapper.h"

#include <optional>

namespace game::data {

namespace {

// A value kind under the key, or false for an enumeration, a list or a record.
bool WriteValue(JSONOutStream& out, const JSONOutStream::Key& key, const DataType& type, const void* value) {
    return VisitValue(type.kind, const_cast<void*>(value), [&](const auto& v) { out.Content(key, v); });
}

bool ReadValue(JSONInStream& in, const JSONInStream::Key& key, const DataType& type, void* value) {
    return VisitValue(type.kind, value, [&](auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            std::optional<std::string> text;
            in.Content(key, text);
            v = text.value_or("");
        } else {
            in.Content(key, v);
        }
    });
}

}  // namespace

void JsonFieldMapper::SerializeObject(JSONOutStream& out, const DataType& type, const void* object) {
    if (type.toJson) return type.toJson(object, out);
    for (const DataField& field : type.fields()) {
        const void* value = field.at(const_cast<void*>(object));
        const DataType& ft = *field.type;
        if (WriteValue(out, field.name, ft, value)) continue;
        if (ft.kind == DataKind::Enum) {
            out.Content(field.name, ft.MemberName(value));
        } else if (ft.kind == DataKind::List) {
            out.List(field.name);
            for (size_t i = 0; i < ft.size(value); ++i)
                SerializeElement(out, *ft.element, ft.at(const_cast<void*>(value), i), int(i));
            out.End();
        } else {
            out.Begin(field.name);
            SerializeObject(out, ft, value);
            out.End();
        }
    }
}

void JsonFieldMapper::SerializeElement(JSONOutStream& out, const DataType& type, const void* element,
                                       int index) {
    if (WriteValue(out, index, type, element)) return;
    if (type.kind == DataKind::Enum) {
        out.Content(index, type.getEnum(element));
    } else {
        out.Begin(index);
        SerializeObject(out, type, element);
        out.End();
    }
}

void JsonFieldMapper::DeserializeObject(JSONInStream& in, const DataType& type, void* object) {
    if (type.fromJson) return type.fromJson(object, in);
    type.reset(object);
    for (const DataField& field : type.fields()) {
        if (!in.Has(field.name)) continue;
        void* value = field.at(object);
        const DataType& ft = *field.type;
        if (ReadValue(in, field.name, ft, value)) continue;
        if (ft.kind == DataKind::Enum) {
            std::optional<std::string> name;
            in.Content(field.name, name);
            ft.SetMember(value, name.value_or(""));
        } else if (ft.kind == DataKind::List) {
            ft.resize(value, 0);
            in.List(field.name, [&](int, JSONInStream& element) {
                const size_t n = ft.size(value);
                ft.resize(value, n + 1);
                DeserializeElement(element, *ft.element, ft.at(value, n));
            });
        } else {
            in.Begin(field.name);
            DeserializeObject(in, ft, value);
            in.End();
        }
    }
}

void JsonFieldMapper::DeserializeElement(JSONInStream& in, const DataType& type, void* element) {
    if (ReadValue(in, 0, type, element)) return;
    if (type.kind == DataKind::Enum) {
        int32_t number = 0;
        in.Content(0, number);
        type.setEnum(element, number);
    } else {
        DeserializeObject(in, type, element);
        in.End();
    }
}

}  // namespace game::data
