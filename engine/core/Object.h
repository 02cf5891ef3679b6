#pragma once
#include <cstdint>

namespace engine {

enum class HideFlags : uint32_t { None = 0, HideInHierarchy = 1, DontSave = 2, HideAndDontSave = 3 };

class Object;

// The table behind handles: every live object holds a slot. Destroying the object bumps its slot's
// generation, so every handle to it reads null at once; a later object reuses the slot under the new
// generation. Slot 0 stays empty: the null handle. One table serves every world (documented singleton); main
// thread only.
class HandleTable {
  public:
    struct Slot {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static uint32_t liveCount() { return live_; }

  private:
    friend class Object;
    static uint32_t Acquire(Object* object);  // the slot; its generation is the handle's
    static void Release(uint32_t slot);

    static inline Slot empty_{nullptr, 0, 0};
    static inline Slot* slots_ = &empty_;
    static inline uint32_t size_ = 1, capacity_ = 1, free_ = 0, live_ = 0;
};

// Base of scene objects and components: identity and liveness.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return alive_; }
    uint32_t handleSlot() const { return slot_; }
    uint32_t handleGeneration() const { return generation_; }

  protected:
    void MarkDestroyed();

  private:
    int64_t instanceId_;
    uint32_t slot_;
    uint32_t generation_;
    bool alive_ = true;
};

}  // namespace engine
