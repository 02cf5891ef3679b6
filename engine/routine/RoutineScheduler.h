#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class SceneObject;

// Runs every routine of a world: resumes them once per frame in the order they suspended. A routine lives
// while its owner's object is active; a routine that is a member of another component also ends when that
// component is destroyed, and an awaited child also when that component's object is deactivated. A child
// runs at once up to its first wait, and its parent goes on in the same frame the child ends.
class RoutineScheduler {
  public:
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Ends the routines whose owner is destroyed or no longer active in the hierarchy.
    void StopInactive();
    bool IsRunning(RoutineHandle handle) const;
    size_t count() const;

    void ResumeFrame(long frame);       // after Update
    void ResumeEndOfFrame(long frame);  // after the GUI pass
    void Clear();
    bool IsWaiting(const Component& owner) const;  // any live routine of this owner

  private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        Ref<Component> ownerRef;
        const Component* self = nullptr;  // the component whose member the routine is, if another one
        Ref<Object> selfLife;
        uint64_t parent = 0;
        long suspendedFrame = 0;
        bool done = false;
        bool running = false;    // inside resume()
        bool stepping = false;   // inside Step(), which also launches the awaited child
        bool launching = false;  // its awaited child is running its first step
        bool moved = false;      // suspended during the current pass
        size_t movedIndex = 0;
    };
    uint64_t Launch(Component& owner, Routine::Handle h, uint64_t parent);
    void Step(Entry& e);   // resumes until the next wait that does not end at once
    void Ended(Entry& e);  // finished on its own: its waiting parent goes on
    void Suspended(Entry& e);
    void Pass(long frame, bool endOfFrame);
    bool Ready(const Entry& e, long frame, bool endOfFrame) const;
    bool OwnerLive(const Entry& e) const;
    void Finish(Entry& e);
    void Compact();
    Entry* FindEntry(uint64_t id);
    const Entry* FindEntry(uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> moved_;
    std::unordered_map<uint64_t, Entry*> index_;
    bool inPass_ = false;
    uint64_t nextId_ = 0;
    long frame_ = 0;
    int depth_ = 0;
};

}  // namespace engine
