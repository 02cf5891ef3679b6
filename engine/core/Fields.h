#pragma once
// Field tables of components and plain structs: each field has a name, a value type that tells its kind and
// how to reach it, and where it sits in its owner. The tables know no file format: the scene-file reader and
// writer (engine/io/JsonFields.h) and the object copy walk them, and other formats can too.
//
// Field types: bool, integers, floating point, std::string, enums, Vec2/3/4, Quat, Ref<T>, shared_ptr to an
// Asset type, std::vector of any of these, and structs with a static Reflect(FieldList<S>&).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

enum class ValueKind {
    Bool,
    Integer,
    Real,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Handle,
    Asset,
    List,
    Struct
};

struct ValueType;

// One field: its name, its value type and its address inside an owner (a pointer to the owner type of the
// table: the struct, or Component for a component's table).
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::function<void*(void*)> at;
    // When set, writers and copies take the value it hands over instead of the member itself.
    std::function<void(const void* owner, const std::function<void(const void*)>& use)> written;
    // The numbers a reader accepts, both ends included: one outside is refused and the field keeps its value.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool Accepts(double v) const { return v >= min && v <= max; }
};

// What a reader, writer or copy needs of a value type, without knowing the C++ type.
struct ValueType {
    ValueKind kind;
    bool holdsHandles = false;  // a handle in it, in its elements or in its fields
    void (*assign)(void* dst, const void* src) = nullptr;
    // Bool, Integer, Enum (its underlying value) and Real
    int64_t (*getInteger)(const void*) = nullptr;
    void (*setInteger)(void*, int64_t) = nullptr;
    double (*getReal)(const void*) = nullptr;
    void (*setReal)(void*, double) = nullptr;
    // Handle
    RefTarget (*target)(void*) = nullptr;
    // Asset: the asset type, and a setter that refuses an asset of another type
    std::type_index assetType = std::type_index(typeid(void));
    std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
    bool (*setAsset)(void*, const std::shared_ptr<Asset>&) = nullptr;
    // List
    const ValueType* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    // Struct
    const std::vector<FieldInfo>& (*fields)() = nullptr;
};

template <class S>
class FieldList;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
concept Reflected = requires(FieldList<T>& f) {
    T::Reflect(f);
};
template <class T>
ValueType MakeValueType();
}  // namespace detail

// The value type of a C++ type; one instance per type.
template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

// Named fields of a type S.
template <class S>
class FieldList {
  public:
    template <class M>
    FieldList& Field(const std::string& name, M S::*member) {
        fields_.push_back({name,
                           &ValueTypeOf<M>(),
                           [member](void* s) -> void* { return &(static_cast<S*>(s)->*member); },
                           {}});
        return *this;
    }
    // A field written (and copied) as `written(owner)` gives it; read straight into the member.
    template <class M, class F>
    FieldList& FieldWrittenAs(const std::string& name, M S::*member, F written) {
        Field(name, member);
        fields_.back().written = [written](const void* s, const std::function<void(const void*)>& use) {
            const M value = written(*static_cast<const S*>(s));
            use(&value);
        };
        return *this;
    }
    // The numbers the last field accepts from a reader (see FieldInfo::min).
    FieldList& Range(double min, double max) {
        fields_.back().min = min;
        fields_.back().max = max;
        return *this;
    }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    std::vector<FieldInfo>& fields() { return fields_; }

  private:
    std::vector<FieldInfo> fields_;
};

template <class S>
const FieldList<S>& FieldsOf() {
    static const FieldList<S> list = [] {
        FieldList<S> f;
        S::Reflect(f);
        return f;
    }();
    return list;
}

// Copies a value of the given type; handles are rebound through `remap` (which may return the object itself).
struct CopyContext {
    std::function<Object*(Object*)> remap;
};
void CopyValue(const ValueType& type, void* dst, const void* src, CopyContext& ctx);
// Copies one field from owner to owner, through its written form when it has one.
void CopyField(const FieldInfo& field, void* dst, const void* src, CopyContext& ctx);

namespace detail {

template <class T>
ValueType MakeValueType() {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "a field list of flags is a std::vector<char>");
    ValueType t{};
    t.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = ValueKind::Bool;
        t.getInteger = [](const void* v) -> int64_t { return *static_cast<const bool*>(v) ? 1 : 0; };
        t.setInteger = [](void* v, int64_t i) { *static_cast<bool*>(v) = i != 0; };
    } else if constexpr (std::is_integral_v<T>) {
        t.kind = ValueKind::Integer;
        t.getInteger = [](const void* v) -> int64_t {
            return static_cast<int64_t>(*static_cast<const T*>(v));
        };
        t.setInteger = [](void* v, int64_t i) {  // clamped: a value out of range does not wrap
            using L = std::numeric_limits<T>;
            if constexpr (std::is_signed_v<T>) {
                i = std::clamp<int64_t>(i, L::lowest(), L::max());
            } else if (i < 0) {
                i = 0;
            } else if (static_cast<uint64_t>(i) > L::max()) {
                i = static_cast<int64_t>(L::max());
            }
            *static_cast<T*>(v) = static_cast<T>(i);
        };
        t.setReal = [](void* v, double d) {
            constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
            constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
            *static_cast<T*>(v) = !(d > lo) ? std::numeric_limits<T>::lowest()
                                  : d >= hi ? std::numeric_limits<T>::max()
                                            : static_cast<T>(d);
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        t.kind = ValueKind::Real;
        t.getReal = [](const void* v) -> double { return static_cast<double>(*static_cast<const T*>(v)); };
        t.setReal = [](void* v, double d) { *static_cast<T*>(v) = static_cast<T>(d); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = ValueKind::String;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        t.kind = ValueKind::Enum;
        t.getInteger = [](const void* v) -> int64_t {
            return static_cast<int64_t>(*static_cast<const T*>(v));
        };
        t.setInteger = [](void* v, int64_t i) { *static_cast<T*>(v) = static_cast<T>(static_cast<U>(i)); };
    } else if constexpr (std::is_same_v<T, Vec2>) {
        t.kind = ValueKind::Vec2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        t.kind = ValueKind::Vec3;
    } else if constexpr (std::is_same_v<T, Vec4>) {
        t.kind = ValueKind::Vec4;
    } else if constexpr (std::is_same_v<T, Quat>) {
        t.kind = ValueKind::Quat;
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        t.kind = ValueKind::Handle;
        t.holdsHandles = true;
        t.target = [](void* v) { return RefTarget::Of(*static_cast<T*>(v)); };
    } else if constexpr (IsSharedPtr<T>::value) {
        using A = typename T::element_type;
        static_assert(std::is_base_of_v<Asset, A>, "shared fields must be assets");
        t.kind = ValueKind::Asset;
        t.assetType = std::type_index(typeid(A));
        t.getAsset = [](const void* v) -> std::shared_ptr<Asset> { return *static_cast<const T*>(v); };
        t.setAsset = [](void* v, const std::shared_ptr<Asset>& a) {
            auto typed = std::dynamic_pointer_cast<A>(a);
            *static_cast<T*>(v) = typed;
            return typed != nullptr || a == nullptr;
        };
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        t.kind = ValueKind::List;
        t.element = &ValueTypeOf<E>();
        t.holdsHandles = t.element->holdsHandles;
        t.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
        t.resize = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
        t.at = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    } else if constexpr (Reflected<T>) {
        t.kind = ValueKind::Struct;
        t.fields = []() -> const std::vector<FieldInfo>& { return FieldsOf<T>().fields(); };
        for (const FieldInfo& f : FieldsOf<T>().fields())
            t.holdsHandles = t.holdsHandles || f.type->holdsHandles;
    } else {
        static_assert(sizeof(T) == 0, "type has no field form");
    }
    return t;
}

}  // namespace detail

}  // namespace engine
