#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The writers a full save calls to put their values into the preferences. A component adds its writer when
// created, with its place in the save's order (lower first; each writer names its own), and drops out when
// destroyed; a writer of an inactive object still writes (the HUD hides its flashlight switch while a save
// station runs).
class SaveWriters {
  public:
    template <class T>
    static void Add(int order, T* owner, void (T::*write)()) {
        Add(order, *owner, [owner, write] { (owner->*write)(); });
    }
    static void Add(int order, engine::Component& owner, std::function<void()> write);
    // Every live writer, by order and then in the order they were added.
    static void WriteAll();
    static size_t Count();  // live writers

  private:
    struct Entry {
        int order;
        engine::Ref<engine::Component> owner;
        std::function<void()> write;
    };
    static std::vector<Entry>& entries();
};

}  // namespace game
