#pragma once
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// Manager singletons: Ins is a handle, so a destroyed manager reads as null, never dangling.
template <class T>
class Singleton {
  public:
    static inline Ref<T> Ins;

  protected:
    // Call from Awake. When another live instance exists this object is destroyed at once and false is
    // returned (the caller returns too); otherwise it becomes Ins and, when persistent, survives scene loads.
    bool ClaimSingleton(bool persistent) {
        T* self = static_cast<T*>(this);
        if (Ins && Ins.get() != self) {
            self->world().DestroyImmediate(self->gameObject());
            return false;
        }
        Ins = self;
        if (persistent) self->world().DontDestroyOnLoad(self->gameObject());
        return true;
    }
};

}  // namespace engine
