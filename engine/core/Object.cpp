/*
 * Gives each Object an instance id and a slot in the shared handle table, and takes the slot back
 * on destruction. Released slots form a list linked through nextFree, which Acquire uses up before
 * it extends the table.
 */
#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

namespace {
int64_t nextInstanceId = 0;
}

uint32_t HandleTable::Acquire(Object* object) {
    uint32_t slot = free_;
    // Slot 0 is never released, so 0 can mark the end of the free list.
    if (slot != 0) {
        free_ = slots_[slot].nextFree;
    } else {
        if (size_ == capacity_) {
            // Handles are read on the main thread only, so the old table can go at once.
            uint32_t grown = std::max<uint32_t>(1024, capacity_ * 2);
            Slot* bigger = new Slot[grown]();
            std::copy(slots_, slots_ + size_, bigger);
            // The first table is the static empty_, which must not be deleted.
            if (slots_ != &empty_) delete[] slots_;
            slots_ = bigger;
            capacity_ = grown;
        }
        slot = size_++;
    }
    slots_[slot].object = object;
    slots_[slot].nextFree = 0;
    ++live_;
    return slot;
}

void HandleTable::Release(uint32_t slot) {
    Slot& s = slots_[slot];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    s.nextFree = free_;
    free_ = slot;
    --live_;
}

Object::Object() : instanceId_(++nextInstanceId), slot_(HandleTable::Acquire(this)) {
    generation_ = HandleTable::slots_[slot_].generation;
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    // A derived class may call this before the destructor does; a second Release would link the
    // slot into the free list twice.
    if (!alive_) return;
    alive_ = false;
    HandleTable::Release(slot_);
}

}  // namespace engine
