#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Untyped part of a handle: a slot of the handle table and the generation it was bound under.
class RefBase {
  public:
    Object* object() const { return HandleTable::Resolve(slot_, generation_); }
    explicit operator bool() const { return object() != nullptr; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

  protected:
    RefBase() = default;
    void Bind(const Object* o) {
        if (o && o->IsAlive()) {
            slot_ = o->handleSlot();
            generation_ = o->handleGeneration();
        } else {
            slot_ = generation_ = 0;
        }
    }

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Weak handle to a scene object or component: reads as null as soon as the target is destroyed. Eight bytes,
// trivially copyable, and it may name a type that is only declared; the members that convert to and from T*
// need T complete where they are used.
template <class T>
class Ref : public RefBase {
  public:
    using target_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Bind(p); }
    Ref(T& p) { Bind(&p); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& o) {
        Bind(o.get());
    }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Ref& o) const { return object() == o.object(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return object() == nullptr; }
    void reset() { Bind(nullptr); }

    // Rebinds from an untyped object, checking its type; a mismatch leaves the handle null and returns false.
    bool SetObject(Object* o) {
        T* t = dynamic_cast<T*>(o);
        Bind(t);
        return t != nullptr || o == nullptr;
    }
    // The same through the untyped part, for readers that hold handles of many types.
    static bool SetObjectOf(RefBase& r, Object* o) { return static_cast<Ref&>(r).SetObject(o); }
};

// A handle being filled in by a reader, with the check of its target type.
struct RefTarget {
    RefBase* ref = nullptr;
    bool (*set)(RefBase&, Object*) = nullptr;
    bool Set(Object* o) const { return set(*ref, o); }
    template <class T>
    static RefTarget Of(Ref<T>& r) {
        return {&r, &Ref<T>::SetObjectOf};
    }
};

static_assert(sizeof(Ref<Object>) == 8 && std::is_trivially_copyable_v<Ref<Object>>);

}  // namespace engine
