/*
 * Owns the frames of started routines and drives them through Step, both at launch and from the
 * per-frame passes. A pass checks each entry's owner and wait, resumes the ready ones and then
 * compacts the list. Ending a routine marks its entry done and destroys the frame as soon as that
 * is possible. The entry itself stays until Compact, because loops and calls further up the stack
 * may still refer to it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // An empty Routine gives a handle with id 0. A valid id may already belong to a finished
    // routine, since the first step runs before this returns.
    if (!routine.valid()) return {};
    return RoutineHandle{Launch(owner, routine.Release(), 0)};
}

uint64_t RoutineScheduler::Launch(Component& owner, Routine::Handle h, uint64_t parent) {
    auto e = std::make_unique<Entry>();
    // Ids start at 1, which leaves 0 free to mean no routine or no parent.
    e->id = ++nextId_;
    e->handle = h;
    e->owner = &owner;
    e->ownerRef = &owner;
    if (auto& promise = h.promise(); promise.self && promise.self != &owner) {
        e->self = promise.self;
        e->selfLife = promise.selfLife;
    }
    e->parent = parent;
    // Refers to the heap object and not to the vector slot, so it survives when entries_ grows
    // during Step.
    Entry& ref = *e;
    // Registered before the first step, so that a StopAll called from the routine's own body finds
    // it.
    index_[ref.id] = &ref;
    entries_.push_back(std::move(e));
    Step(ref);  // runs at once up to its first wait
    return ref.id;
}

void RoutineScheduler::Step(Entry& e) {
    if (e.done || !e.handle) return;
    e.stepping = true;
    for (;;) {
        // Checked before every resume, also when the loop comes round after a child that ended at
        // once.
        if (!OwnerLive(e)) {
            Finish(e);
            break;
        }
        // While running is set, Finish only marks the entry, because a frame must not be destroyed
        // while it executes. depth_ likewise holds Compact back.
        e.running = true;
        ++depth_;
        e.handle.resume();
        --depth_;
        e.running = false;
        auto& promise = e.handle.promise();
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                Log::Exception(ex, "Routine of " + e.owner->TypeName());
            } catch (...) {
                Log::Exception("unknown exception", "Routine of " + e.owner->TypeName());
            }
            promise.error = nullptr;
            e.stepping = false;
            // A failed child still counts as ended, so its parent goes on after the error is
            // logged.
            Ended(e);
            return;
        }
        if (e.done) {  // stopped while it ran
            Finish(e);
            break;
        }
        if (e.handle.done()) {
            e.stepping = false;
            Ended(e);
            return;
        }
        // Noted before the child is launched, so the parent comes ahead of the child in the order
        // of suspension.
        Suspended(e);
        auto child = promise.pendingChild.handle;
        if (!child) break;
        // Cleared so that the next turn of the loop does not launch the same child again.
        promise.pendingChild.handle = nullptr;
        // The child runs at once; if it stops this routine (deactivating their object), the frame is kept
        // until the child has returned.
        e.launching = true;
        const uint64_t childId = Launch(*e.owner, child, e.id);
        e.launching = false;
        if (e.done) {
            Finish(e);
            break;
        }
        promise.wait.child = childId;
        const Entry* c = FindEntry(childId);
        // A child that is still waiting wakes this routine later through Ended.
        if (c && !c->done) break;
        // The child ended at once: the parent goes on in the same frame.
    }
    e.stepping = false;
}

void RoutineScheduler::Ended(Entry& e) {
    // Only marks the entry and destroys the frame; e stays readable because Compact runs after the
    // pass.
    Finish(e);
    if (!e.parent) return;
    Entry* p = FindEntry(e.parent);
    if (!p || p->done || p->stepping || !p->handle) return;  // a stepping parent goes on by itself
    const Wait& w = p->handle.promise().wait;
    // Stepping the parent may end it too, so a chain of waiting parents unwinds by recursion
    // within one frame.
    if (w.kind == WaitKind::Child && w.child == e.id) Step(*p);
}

void RoutineScheduler::Suspended(Entry& e) {
    e.suspendedFrame = Time::frameCount;
    // Only the first suspension in a pass sets the place in the order; later ones in the same pass
    // keep it.
    if (inPass_ && !e.moved) {
        e.moved = true;
        e.movedIndex = moved_.size();
        moved_.push_back(&e);
    }
}

bool RoutineScheduler::OwnerLive(const Entry& e) const {
    // ownerRef is tested first because owner is a raw pointer that may outlive its component. The
    // same holds for selfLife and self below.
    if (!e.ownerRef || !e.owner->gameObject().activeInHierarchy()) return false;
    if (!e.self) return true;
    return e.selfLife && (e.parent == 0 || e.self->gameObject().activeInHierarchy());
}

bool RoutineScheduler::Ready(const Entry& e, long frame, bool endOfFrame) const {
    const Wait& w = e.handle.promise().wait;
    // Skips the frame check below, so a routine that awaits EndOfFrame during frame 10 resumes at
    // the end of frame 10.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    // Prevents a second resume in one frame: a routine suspended in frame 10 is ready in frame 11
    // at the earliest, even after a wait of 0 seconds.
    if (e.suspendedFrame >= frame || w.kind == WaitKind::EndOfFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::time >= w.until;
        case WaitKind::RealSeconds:
            return Time::unscaledTime >= w.until;
        case WaitKind::Until:
            // May throw, also when the std::function is empty; Pass catches a std::exception and
            // ends the routine.
            return w.predicate();
        case WaitKind::While:
            return !w.predicate();
        case WaitKind::Child: {
            const Entry* c = FindEntry(w.child);
            // Stop does not wake the parent the way Ended does, so this test lets a parent go on
            // after its child was stopped from outside.
            return !c || c->done;
        }
        case WaitKind::Async:
            return !w.op || w.op->isDone();
        case WaitKind::EndOfFrame:
            return false;
    }
    return true;
}

void RoutineScheduler::Finish(Entry& e) {
    // Finish can run twice for one entry: the first call marks it while its frame is busy, and
    // Step calls again to destroy the frame.
    if (!e.done) {
        e.done = true;
        // A stopped parent takes its awaited child with it.
        if (e.handle && !e.handle.done()) {
            uint64_t child = e.handle.promise().wait.child;
            // Goes through Finish again, so a whole chain of awaited children stops.
            if (child) Stop(RoutineHandle{child});
        }
    }
    // The launching case matters because Step still uses the parent's promise once the child's
    // launch returns.
    if (!e.running && !e.launching && e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
}

void RoutineScheduler::Pass(long frame, bool endOfFrame) {
    frame_ = frame;
    inPass_ = true;
    moved_.clear();
    // Fixed up front, so routines started during the pass are not visited by it. They have already
    // run to their first wait.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.done) continue;
        if (!OwnerLive(e)) {
            Finish(e);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(e, frame, endOfFrame);
        } catch (const std::exception& ex) {
            Log::Exception(ex, "Routine wait of " + e.owner->TypeName());
            Finish(e);
            continue;
        }
        if (ready) Step(e);
    }
    inPass_ = false;
    Compact();
}

void RoutineScheduler::ResumeFrame(long frame) {
    Pass(frame, false);
}
void RoutineScheduler::ResumeEndOfFrame(long frame) {
    Pass(frame, true);
}

void RoutineScheduler::Compact() {
    // A positive depth means a routine is on the stack and its Step still refers to an entry.
    if (depth_ > 0) return;
    // Keep the order of suspension: routines that suspended during the pass move to the back.
    if (moved_.empty() &&
        std::none_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->done && !e->handle; }))
        return;
    std::vector<std::unique_ptr<Entry>> kept;
    kept.reserve(entries_.size());
    std::vector<std::unique_ptr<Entry>> back;
    back.reserve(moved_.size());
    // One slot per suspension, filled by movedIndex. With A, B and C waiting, if A and C are
    // resumed and wait again, the new order is B, A, C.
    back.resize(moved_.size());
    for (auto& e : entries_) {
        if (e->done && !e->handle) {
            // The index holds raw pointers, so the id must go before the entry is freed.
            index_.erase(e->id);
            continue;
        }
        if (e->moved) {
            e->moved = false;
            back[e->movedIndex] = std::move(e);
        } else {
            kept.push_back(std::move(e));
        }
    }
    // Slots of routines that suspended and then ended in the same pass are still null.
    for (auto& e : back)
        if (e) kept.push_back(std::move(e));
    entries_ = std::move(kept);
    moved_.clear();
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}
const RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Id 0 and ids already removed are not found, so stopping them does nothing.
    if (Entry* e = FindEntry(handle.id)) Finish(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Destroying a frame runs the destructors of its locals, which may start routines; looping by
    // index stays valid if entries_ grows.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->owner == &owner) Finish(*entries_[i]);
}

void RoutineScheduler::StopInactive() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i]->done && !OwnerLive(*entries_[i])) Finish(*entries_[i]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle.id);
    // A suspended routine counts as running; only done ends it.
    return e && !e->done;
}

bool RoutineScheduler::IsWaiting(const Component& owner) const {
    for (auto& e : entries_)
        if (e->owner == &owner && !e->done) return true;
    return false;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    // Finished entries can linger until Compact, so the size of entries_ would be too high.
    for (auto& e : entries_)
        if (!e->done) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    // A coroutine handle does not own its frame, so dropping the entries alone would leak the
    // frames.
    for (auto& e : entries_) {
        e->done = true;
        if (e->handle && !e->running) e->handle.destroy();
        e->handle = nullptr;
    }
    entries_.clear();
    index_.clear();
    moved_.clear();
}

}  // namespace engine
