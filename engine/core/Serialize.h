/*
 * Converts values to and from JSON by choosing a branch for each type at compile time. A struct
 * takes part through a static Reflect that names its members in a FieldList; FieldsOf builds that
 * list once per type, and WriteValue and ReadValue recurse through it and through vectors. The
 * contexts carry callbacks for references and assets, whose form depends on the caller. Reading
 * also tracks the path of the current value and collects problems instead of stopping at the
 * first.
 */
#pragma once
// Field serialization of components and plain structs to and from JSON, shared by scene files, templates
// and object copies.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

using Json = nlohmann::json;

// Either callback may be left empty. Null references and null assets don't reach them and are
// written as JSON null.
struct WriteContext {
    // How a reference is written; the default writes the instance id.
    std::function<Json(Object*)> reference;
    // How an asset is written; the default writes its name.
    std::function<Json(const std::shared_ptr<Asset>&)> asset;
};

// With a callback left empty, a reference or asset name that would need it leaves the field
// unchanged and reports no problem. JSON null clears the field either way.
struct ReadContext {
    // Binds a reference from its JSON form; may defer until the whole file is read.
    std::function<void(const Json&, RefTarget)> reference;
    // Loads an asset by name and type; null when missing.
    std::function<std::shared_ptr<Asset>(const std::string& name, std::type_index type)> asset;
    // Problems are reported here with the field's path and logged by the caller.
    std::vector<std::string> problems;
    // Extended on the way down and restored on the way up. From an empty start, the name in the
    // third element of items reads ".items[2].name".
    std::string where;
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
// Holds when T::Reflect accepts a FieldList<T>&, which is what makes a plain struct serializable.
template <class T>
concept Reflected = requires(FieldList<T>& f) {
    T::Reflect(f);
};
}  // namespace detail

// Declared ahead because the lambdas in FieldList call both functions before their definitions.
template <class T>
void WriteValue(Json& j, const T& v, WriteContext& ctx);
template <class T>
void ReadValue(const Json& j, T& v, ReadContext& ctx);

// Named fields of a type S, each with a writer and a reader.
template <class S>
class FieldList {
  public:
    struct Field {
        std::string name;
        std::function<void(const S&, Json&, WriteContext&)> write;
        std::function<void(S&, const Json&, ReadContext&)> read;
    };

    // M is deduced from the member pointer, so f.Field("speed", &S::speed) is enough to pick the
    // right conversion. Returning the list lets calls be chained. The name becomes the JSON key,
    // so changing it orphans data already stored under the old one.
    template <class M>
    FieldList& Field(const std::string& name, M S::*member) {
        // The lambdas copy the member pointer, not an object, so one list serves every instance of
        // S.
        fields_.push_back({name,
                           [member](const S& s, Json& j, WriteContext& c) { WriteValue(j, s.*member, c); },
                           [member](S& s, const Json& j, ReadContext& c) { ReadValue(j, s.*member, c); }});
        return *this;
    }
    // The keyword struct is required here, because the method Field hides the type of the same
    // name.
    const std::vector<struct Field>& fields() const { return fields_; }
    std::vector<struct Field>& fields() { return fields_; }

  private:
    std::vector<struct Field> fields_;
};

template <class S>
const FieldList<S>& FieldsOf() {
    // A function-local static is initialized once, on first use, even with several threads, and
    // the returned reference stays valid until program exit.
    static const FieldList<S> list = [] {
        FieldList<S> f;
        S::Reflect(f);
        return f;
    }();
    return list;
}

template <class T>
void WriteValue(Json& j, const T& v, WriteContext& ctx) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        j = v;
    } else if constexpr (std::is_enum_v<T>) {
        // Stored as a number, so renumbering the enumerators changes the meaning of existing data.
        j = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        j = Json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
        j = Json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Vec4>) {
        j = Json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Quat>) {
        // w goes last here, although the constructor used when reading takes it first. The
        // identity is written as [0, 0, 0, 1].
        j = Json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        Object* o = v.object();
        j = o ? (ctx.reference ? ctx.reference(o) : Json(o->GetInstanceID())) : Json(nullptr);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        static_assert(std::is_base_of_v<Asset, typename T::element_type>, "shared fields must be assets");
        j = !v ? Json(nullptr) : ctx.asset ? ctx.asset(v) : Json(v->name);
    } else if constexpr (detail::IsVector<T>::value) {
        j = Json::array();
        for (const auto& e : v) {
            Json item;
            // The cast names the element type outright, so that a vector<bool> goes through the
            // bool branch whatever its iterator yields.
            WriteValue(item, static_cast<const typename T::value_type&>(e), ctx);
            j.push_back(std::move(item));
        }
    } else if constexpr (detail::Reflected<T>) {
        // Set before the loop so that a type with no fields gives {} and not null.
        j = Json::object();
        for (const auto& f : FieldsOf<T>().fields())
            f.write(v, j[f.name], ctx);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "type has no serialized form");
    }
}

namespace detail {
// Accepts exactly n numbers. On failure out may be partly filled: [1, "a", 3] stores the 1 and
// then returns false. Callers therefore read into a temporary and copy on success.
inline bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
inline void Problem(ReadContext& ctx, const char* expected) {
    ctx.problems.push_back(ctx.where + ": expected " + expected);
}
}  // namespace detail

// Lays JSON over an existing value, so v should hold its defaults beforehand. A scalar or math
// value of the wrong JSON type is reported and keeps what it had, and reading goes on with the
// next field.
template <class T>
void ReadValue(const Json& j, T& v, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number())
            v = j.get<double>() != 0;
        else
            detail::Problem(ctx, "a boolean");
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Numbers and booleans are interchangeable: true is read as 1 here, and the branch above
        // reads 0.5 as true.
        if (j.is_number())
            v = j.get<T>();
        else if (j.is_boolean())
            v = j.get<bool>() ? 1 : 0;
        else
            detail::Problem(ctx, "a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            detail::Problem(ctx, "a string");
    } else if constexpr (std::is_enum_v<T>) {
        // A number with a fractional form, even 2.0, is refused.
        if (j.is_number_integer())
            v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        else
            detail::Problem(ctx, "an integer");
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        T tmp;
        if (detail::ReadFloats(j, &tmp[0], T::length()))
            v = tmp;
        else
            detail::Problem(ctx, "an array of numbers");
    } else if constexpr (std::is_same_v<T, Quat>) {
        float f[4];
        // The length of the array picks the form: four entries are x, y, z, w, reordered because
        // the constructor takes w first, and three are Euler angles.
        if (detail::ReadFloats(j, f, 4))
            v = Quat(f[3], f[0], f[1], f[2]);
        else if (detail::ReadFloats(j, f, 3))
            v = Euler(f[0], f[1], f[2]);
        else
            detail::Problem(ctx, "a quaternion [x, y, z, w] or Euler angles [x, y, z]");
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        // The callback gets a target that it may bind later, so v has to stay at the same address
        // until then.
        if (j.is_null())
            v.reset();
        else if (ctx.reference)
            ctx.reference(j, RefTarget::Of(v));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using A = typename T::element_type;
        if (j.is_null()) {
            v.reset();
        } else if (!j.is_string()) {
            detail::Problem(ctx, "an asset name");
        } else if (ctx.asset) {
            // The cast turns an asset of another type into null, which is reported just like a
            // missing one. In both cases the field ends up null and doesn't keep its previous
            // asset.
            auto a =
                std::dynamic_pointer_cast<A>(ctx.asset(j.get<std::string>(), std::type_index(typeid(A))));
            if (!a) ctx.problems.push_back(ctx.where + ": asset '" + j.get<std::string>() + "' not found");
            v = a;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) {
            detail::Problem(ctx, "an array");
            return;
        }
        // Clearing first gives every element fresh defaults, so nothing of the old list shows
        // through where the JSON omits a field. The full size is set once, since later growth
        // would move the elements.
        v.clear();
        v.resize(j.size());
        std::string where = ctx.where;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            // Indexing a vector<bool> gives a proxy that can't bind to bool&, so the value goes
            // through a local.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool item = false;
                ReadValue(j[i], item, ctx);
                v[i] = item;
            } else {
                ReadValue(j[i], v[i], ctx);  // in place: deferred references keep pointing at the element
            }
        }
        ctx.where = where;
    } else if constexpr (detail::Reflected<T>) {
        if (!j.is_object()) {
            detail::Problem(ctx, "an object");
            return;
        }
        std::string where = ctx.where;
        for (const auto& f : FieldsOf<T>().fields()) {
            auto it = j.find(f.name);
            // A key that is absent leaves its member alone. Because the loop runs over the fields
            // and not over the JSON, unknown keys are ignored without a report.
            if (it == j.end()) continue;
            ctx.where = where + "." + f.name;
            f.read(v, *it, ctx);
        }
        ctx.where = where;
    } else {
        static_assert(sizeof(T) == 0, "type has no serialized form");
    }
}

}  // namespace engine
