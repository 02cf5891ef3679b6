#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Untyped part of a handle, used by serialization to rebind references.
class RefBase {
  public:
    Object* object() const {
        auto l = life_.lock();
        return (l && l->alive) ? ptr_ : nullptr;
    }
    explicit operator bool() const { return object() != nullptr; }
    virtual bool SetObject(Object* o) = 0;
    virtual ~RefBase() = default;

  protected:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;
    void Bind(Object* o) {
        ptr_ = o;
        life_ = o ? o->lifetime() : std::weak_ptr<Lifetime>{};
    }

    Object* ptr_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

// Weak handle to a scene object or component: reads as null as soon as the target is destroyed.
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
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { Bind(nullptr); }

    // Rebinds from an untyped object; a type mismatch leaves the handle null and returns false.
    bool SetObject(Object* o) override {
        T* t = dynamic_cast<T*>(o);
        Bind(t);
        return t != nullptr || o == nullptr;
    }
};

}  // namespace engine
