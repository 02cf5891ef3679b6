#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The places of the components whose values a full save writes into the preferences, in the save's order.
enum class SaveWriter { PlayerState, Camera, Health, Achievements, FlashlightSwitch };

// The writers a full save calls. A component adds its writer when created and drops out when destroyed; a
// writer of an inactive object still writes (the HUD hides its flashlight switch while a save station runs).
class SaveWriters {
  public:
    template <class T>
    static void Add(SaveWriter place, T* owner, void (T::*write)()) {
        Add(place, *owner, [owner, write] { (owner->*write)(); });
    }
    static void Add(SaveWriter place, engine::Component& owner, std::function<void()> write);
    // Every live writer, by place and then in the order they were added.
    static void WriteAll();
    static size_t Count();  // live writers

  private:
    struct Entry {
        SaveWriter place;
        engine::Ref<engine::Component> owner;
        std::function<void()> write;
    };
    static std::vector<Entry>& entries();
};

}  // namespace game
