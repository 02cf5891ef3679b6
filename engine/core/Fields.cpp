/*
 * Copies values and fields between owners by walking their type tables, rebinding object handles
 * on the way. CopyValue and CopyField call each other to descend into nested structs.
 */
#include "engine/core/Fields.h"

namespace engine {

void CopyValue(const ValueType& type, void* dst, const void* src, CopyContext& ctx) {
    // Types without handles need no rebinding and are assigned whole.
    if (!type.holdsHandles) {
        type.assign(dst, src);
        return;
    }
    switch (type.kind) {
        case ValueKind::Handle: {
            Object* o = static_cast<const RefBase*>(src)->object();
            // A null handle stays null and never reaches remap; without a remap the same object is
            // kept.
            type.target(dst).Set(o && ctx.remap ? ctx.remap(o) : o);
            break;
        }
        case ValueKind::List: {
            size_t n = type.size(src);
            type.resize(dst, n);
            for (size_t i = 0; i < n; ++i)
                CopyValue(*type.element, type.at(dst, i), type.at(const_cast<void*>(src), i), ctx);
            break;
        }
        case ValueKind::Struct:
            for (const FieldInfo& f : type.fields())
                CopyField(f, dst, src, ctx);
            break;
        default:
            type.assign(dst, src);
    }
}

void CopyField(const FieldInfo& field, void* dst, const void* src, CopyContext& ctx) {
    void* to = field.at(dst);
    // The value handed over may live only as long as the callback, so it is copied inside it.
    if (field.written)
        field.written(src, [&](const void* value) { CopyValue(*field.type, to, value, ctx); });
    else
        CopyValue(*field.type, to, field.at(const_cast<void*>(src)), ctx);
}

}  // namespace engine
