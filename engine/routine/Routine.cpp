/*
 * Turns each co_await in a routine into a Wait record in its promise, which the scheduler reads
 * after the coroutine has suspended. It also manages ownership of the coroutine frame.
 */
#include "engine/routine/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

namespace engine {

using P = Routine::promise_type;

P::Suspend P::await_transform(NextFrame) {
    // The full reset drops the predicate, operation and child id of the previous wait.
    wait = {};
    wait.kind = WaitKind::NextFrame;
    return {};
}
P::Suspend P::await_transform(EndOfFrame) {
    wait = {};
    wait.kind = WaitKind::EndOfFrame;
    return {};
}
P::Suspend P::await_transform(Seconds s) {
    wait = {};
    wait.kind = WaitKind::Seconds;
    // The deadline is absolute: at time 10, a wait of 0.5 seconds ends once time reaches 10.5.
    wait.until = Time::time + s.seconds;
    return {};
}
P::Suspend P::await_transform(RealSeconds s) {
    wait = {};
    wait.kind = WaitKind::RealSeconds;
    wait.until = Time::unscaledTime + s.seconds;
    return {};
}
P::Suspend P::await_transform(Until u) {
    wait = {};
    wait.kind = WaitKind::Until;
    wait.predicate = std::move(u.predicate);
    return {};
}
P::Suspend P::await_transform(While w) {
    wait = {};
    wait.kind = WaitKind::While;
    wait.predicate = std::move(w.predicate);
    return {};
}
P::Suspend P::await_transform(Routine&& child) {
    wait = {};
    wait.kind = WaitKind::Child;
    // Release keeps the child's Routine object from destroying the frame. wait.child stays 0 until
    // the scheduler has launched it.
    pendingChild.handle = child.Release();
    return {};
}
P::Suspend P::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = {};
    wait.kind = WaitKind::Async;
    wait.op = std::move(op);
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far must be destroyed before its only handle is overwritten.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
