/*
 * Converts values in memory to JSON and back, guided by type tables at run time. WriteJson and
 * ReadJson switch on the kind of a value and recurse into list elements and struct fields;
 * WriteField and ReadField add what belongs to a field, its written form and its range. Reading
 * goes on after a problem, which is added to ctx.problems. ctx.where holds the path of the value
 * being read, and lists and structs put it back when they are done.
 */
#include "engine/io/JsonFields.h"

#include <cmath>

namespace engine {

namespace {

// The length must match exactly. On failure `out` may already hold some of the numbers, so the
// callers read into a local array and copy it only on success.
bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

void Problem(ReadContext& ctx, const char* expected) {
    ctx.problems.push_back(ctx.where + ": expected " + expected);
}

Json Floats(const float* f, size_t n) {
    Json j = Json::array();
    for (size_t i = 0; i < n; ++i)
        j.push_back(f[i]);
    return j;
}

// A bound of a range: whole numbers without a fraction.
std::string NumberText(double v) {
    // 10.0 gives "10" and 0.5 gives "0.5". The limit of 1e15 keeps the cast within what long long
    // can hold.
    return v == std::floor(v) && std::fabs(v) < 1e15 ? std::to_string(static_cast<long long>(v))
                                                     : Json(v).dump();
}

// The field's current value as the file would hold it.
std::string FieldText(const FieldInfo& field, const void* owner) {
    Json j;
    // With no callbacks set, references show as instance ids and assets as names.
    WriteContext ctx;
    WriteField(j, field, owner, ctx);
    return j.dump();
}

}  // namespace

void WriteJson(Json& j, const ValueType& type, const void* v, WriteContext& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            j = type.getInteger(v) != 0;
            break;
        case ValueKind::Integer:
        case ValueKind::Enum:
            j = type.getInteger(v);
            break;
        case ValueKind::Real:
            j = type.getReal(v);
            break;
        case ValueKind::String:
            j = *static_cast<const std::string*>(v);
            break;
        case ValueKind::Vec2:
            // Relies on the components lying side by side in memory, as do the two cases below.
            j = Floats(&(*static_cast<const Vec2*>(v))[0], 2);
            break;
        case ValueKind::Vec3:
            j = Floats(&(*static_cast<const Vec3*>(v))[0], 3);
            break;
        case ValueKind::Vec4:
            j = Floats(&(*static_cast<const Vec4*>(v))[0], 4);
            break;
        case ValueKind::Quat: {
            const Quat& q = *static_cast<const Quat*>(v);
            // Naming the members fixes the order in the file as x, y, z, w, whatever their order
            // in memory.
            j = Json::array({q.x, q.y, q.z, q.w});
            break;
        }
        case ValueKind::Handle: {
            Object* o = static_cast<const RefBase*>(v)->object();
            // An empty reference becomes null without a call to ctx.reference, so that callback
            // gets only real objects. Assets below follow the same rule.
            j = o ? (ctx.reference ? ctx.reference(o) : Json(o->GetInstanceID())) : Json(nullptr);
            break;
        }
        case ValueKind::Asset: {
            auto a = type.getAsset(v);
            j = !a ? Json(nullptr) : ctx.asset ? ctx.asset(a) : Json(a->name);
            break;
        }
        case ValueKind::List: {
            j = Json::array();
            // at() takes a mutable pointer; nothing is written through it here.
            void* list = const_cast<void*>(v);
            for (size_t i = 0, n = type.size(v); i < n; ++i) {
                Json item;
                WriteJson(item, *type.element, type.at(list, i), ctx);
                j.push_back(std::move(item));
            }
            break;
        }
        case ValueKind::Struct:
            j = Json::object();
            // Going through WriteField lets the fields of nested structs use their written forms
            // too.
            for (const FieldInfo& f : type.fields())
                WriteField(j[f.name], f, v, ctx);
            break;
    }
}

void ReadJson(const Json& j, const ValueType& type, void* v, ReadContext& ctx) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (j.is_boolean())
                type.setInteger(v, j.get<bool>());
            else if (j.is_number())
                type.setInteger(v, j.get<double>() != 0);
            else
                Problem(ctx, "a boolean");
            break;
        case ValueKind::Integer:
            // Integers are fetched as int64_t because a double would round large ones, beyond
            // 2^53. A number with a fraction goes through setReal, which leaves the conversion to
            // the type.
            if (j.is_number_integer())
                type.setInteger(v, j.get<int64_t>());
            else if (j.is_number())
                type.setReal(v, j.get<double>());
            else if (j.is_boolean())
                type.setInteger(v, j.get<bool>() ? 1 : 0);
            else
                Problem(ctx, "a number");
            break;
        case ValueKind::Real:
            if (j.is_number())
                type.setReal(v, j.get<double>());
            else if (j.is_boolean())
                type.setReal(v, j.get<bool>() ? 1 : 0);
            else
                Problem(ctx, "a number");
            break;
        case ValueKind::String:
            if (j.is_string())
                *static_cast<std::string*>(v) = j.get<std::string>();
            else
                Problem(ctx, "a string");
            break;
        case ValueKind::Enum:
            // Stricter than Integer: 2.0 and true are refused here.
            if (j.is_number_integer())
                type.setInteger(v, j.get<int64_t>());
            else
                Problem(ctx, "an integer");
            break;
        case ValueKind::Vec2:
        case ValueKind::Vec3:
        case ValueKind::Vec4: {
            size_t n = type.kind == ValueKind::Vec2 ? 2 : type.kind == ValueKind::Vec3 ? 3 : 4;
            float f[4];
            // Copied only when all the numbers are good, so a bad entry leaves the whole vector as
            // it was.
            if (ReadFloats(j, f, n))
                std::copy(f, f + n, static_cast<float*>(v));
            else
                Problem(ctx, "an array of numbers");
            break;
        }
        case ValueKind::Quat: {
            float f[4];
            // The file puts w last and the constructor takes it first: [0, 0, 0, 1] becomes
            // Quat(1, 0, 0, 0). Since ReadFloats wants the exact length, four numbers and three
            // Euler angles cannot be confused.
            if (ReadFloats(j, f, 4))
                *static_cast<Quat*>(v) = Quat(f[3], f[0], f[1], f[2]);
            else if (ReadFloats(j, f, 3))
                *static_cast<Quat*>(v) = Euler(f[0], f[1], f[2]);
            else
                Problem(ctx, "a quaternion [x, y, z, w] or Euler angles [x, y, z]");
            break;
        }
        case ValueKind::Handle:
            // Null clears the reference. Anything else goes to the callback together with the
            // target, so that it can bind later; without a callback the reference stays unchanged.
            if (j.is_null())
                type.target(v).Set(nullptr);
            else if (ctx.reference)
                ctx.reference(j, type.target(v));
            break;
        case ValueKind::Asset:
            if (j.is_null()) {
                type.setAsset(v, nullptr);
            } else if (!j.is_string()) {
                Problem(ctx, "an asset name");
            } else if (ctx.asset) {
                const std::string& name = j.get_ref<const std::string&>();
                // Two failures share this message: setAsset refuses what it was given, or it
                // accepts a null and leaves the field empty.
                if (!type.setAsset(v, ctx.asset(name, type.assetType)) || !type.getAsset(v))
                    ctx.problems.push_back(ctx.where + ": asset '" + name + "' not found");
            }
            break;
        case ValueKind::List: {
            if (!j.is_array()) {
                Problem(ctx, "an array");
                return;
            }
            // Emptied first so that the elements start afresh; otherwise an old element's values
            // would show through where the file omits a field.
            type.resize(v, 0);
            // Given its full size before any element is read, because growing the list later could
            // move elements that deferred references point at.
            type.resize(v, j.size());
            std::string where = ctx.where;
            for (size_t i = 0; i < j.size(); ++i) {
                // Built from the saved path each time: under "door.keys" the second element is
                // "door.keys[1]", and its field `id` is "door.keys[1].id".
                ctx.where = where + "[" + std::to_string(i) + "]";
                ReadJson(j[i], *type.element, type.at(v, i), ctx);  // in place: deferred references keep
                                                                    // pointing at the element
            }
            ctx.where = where;
            break;
        }
        case ValueKind::Struct: {
            if (!j.is_object()) {
                Problem(ctx, "an object");
                return;
            }
            std::string where = ctx.where;
            for (const FieldInfo& f : type.fields()) {
                auto it = j.find(f.name);
                // A field missing from the file keeps its present value, and keys that match no
                // field are ignored.
                if (it == j.end()) continue;
                ctx.where = where + "." + f.name;
                ReadField(*it, f, v, ctx);
            }
            ctx.where = where;
            break;
        }
    }
}

void WriteField(Json& j, const FieldInfo& field, const void* owner, WriteContext& ctx) {
    // The written form is passed to a callback, so the value need only exist while WriteJson runs.
    if (field.written)
        field.written(owner, [&](const void* value) { WriteJson(j, *field.type, value, ctx); });
    else
        WriteJson(j, *field.type, field.at(const_cast<void*>(owner)), ctx);
}

void ReadField(const Json& j, const FieldInfo& field, void* owner, ReadContext& ctx) {
    // The range applies to a field given as a single number. With a range of 0 to 1, a 5 in the
    // file is reported as outside it and the field keeps, say, its 0.5; the value is not clamped.
    if (j.is_number() && !field.Accepts(j.get<double>())) {
        ctx.problems.push_back(ctx.where + ": " + j.dump() + " is outside " + NumberText(field.min) + " to " +
                               NumberText(field.max) + "; kept " + FieldText(field, owner));
        return;
    }
    ReadJson(j, *field.type, field.at(owner), ctx);
}

}  // namespace engine
