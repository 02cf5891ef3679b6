#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"

namespace game::data {

class JSONInStream;
class JSONOutStream;
struct DataField;

enum class DataKind { Bool, Int, Float, Text, Vec2, Vec3, Quat, Color, Rect, Enum, List, Record };

// What the object mappers know of a type of field (see DataFieldList.h for how types describe themselves).
struct DataType {
    DataKind kind;
    // Enum: the members by name and number, and the number of a value in place
    std::vector<std::pair<std::string, int>> members;
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;
    // List (a std::vector)
    const DataType* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    // Record: its fields, a reset to the default instance, and its own JSON form when it has one
    const std::vector<DataField>& (*fields)() = nullptr;
    void (*reset)(void*) = nullptr;
    void (*toJson)(const void*, JSONOutStream&) = nullptr;
    void (*fromJson)(void*, JSONInStream&) = nullptr;

    // The member's name for a value in place; raises a DataError for a number no member has.
    const std::string& MemberName(const void* value) const;
    // Sets the member of that name; raises a DataError when there is none (exact letter case).
    void SetMember(void* value, const std::string& name) const;
};

// One field: its name, its type and where it is in an owner (a static field ignores the owner).
struct DataField {
    std::string name;
    const DataType* type;
    std::function<void*(void*)> at;
};

// Calls use with the value in place, typed, for the nine value kinds; false for an enum, a list or a record.
template <class F>
bool VisitValue(DataKind kind, void* place, F&& use) {
    switch (kind) {
        case DataKind::Bool:
            use(*static_cast<bool*>(place));
            return true;
        case DataKind::Int:
            use(*static_cast<int32_t*>(place));
            return true;
        case DataKind::Float:
            use(*static_cast<float*>(place));
            return true;
        case DataKind::Text:
            use(*static_cast<std::string*>(place));
            return true;
        case DataKind::Vec2:
            use(*static_cast<engine::Vec2*>(place));
            return true;
        case DataKind::Vec3:
            use(*static_cast<engine::Vec3*>(place));
            return true;
        case DataKind::Quat:
            use(*static_cast<engine::Quat*>(place));
            return true;
        case DataKind::Color:
            use(*static_cast<engine::Color*>(place));
            return true;
        case DataKind::Rect:
            use(*static_cast<engine::Rect*>(place));
            return true;
        default:
            return false;
    }
}

}  // namespace game::data
