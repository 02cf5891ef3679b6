#pragma once
// Field values to and from JSON: the format of scene files and templates, over the format-neutral field
// tables of engine/core/Fields.h.
#ifdef NIGHTWARD_NO_JSON
#error "JSON is the file format of engine/io; game code reaches fields through engine/core/Fields.h"
#endif

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

using Json = nlohmann::json;

// A parsed scene file or template.
struct SceneDocument {
    Json json;
};

struct WriteContext {
    // How a reference is written; the default writes the instance id.
    std::function<Json(Object*)> reference;
    // How an asset is written; the default writes its name.
    std::function<Json(const std::shared_ptr<Asset>&)> asset;
};

struct ReadContext {
    // Binds a reference from its JSON form; may defer until the whole file is read.
    std::function<void(const Json&, RefTarget)> reference;
    // Loads an asset by name and type; null when missing.
    std::function<std::shared_ptr<Asset>(const std::string& name, std::type_index type)> asset;
    // Problems are reported here with the field's path and logged by the caller.
    std::vector<std::string> problems;
    std::string where;
};

void WriteJson(Json& j, const ValueType& type, const void* value, WriteContext& ctx);
void ReadJson(const Json& j, const ValueType& type, void* value, ReadContext& ctx);
// One field of an owner (the pointer its table expects), written through its written form when it has one.
void WriteField(Json& j, const FieldInfo& field, const void* owner, WriteContext& ctx);
void ReadField(const Json& j, const FieldInfo& field, void* owner, ReadContext& ctx);

template <class T>
void WriteValue(Json& j, const T& v, WriteContext& ctx) {
    WriteJson(j, ValueTypeOf<T>(), &v, ctx);
}
template <class T>
void ReadValue(const Json& j, T& v, ReadContext& ctx) {
    ReadJson(j, ValueTypeOf<T>(), &v, ctx);
}

}  // namespace engine
