/*
 * Defines the coroutine type for routines and the objects they can await. Calling a routine
 * function creates a suspended frame owned by the returned Routine. Each co_await passes through
 * await_transform, which records the wait in the promise and suspends. The scheduler takes the
 * frame over with Release, resumes it and reads the promise to decide when to resume it again.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class AsyncOperation;
class Component;

// Waits a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {  // scaled time; 0 or less waits one frame
    float seconds;
};
struct RealSeconds {  // unscaled time
    float seconds;
};
struct Until {  // resumes on the first frame the predicate holds
    std::function<bool()> predicate;
};
struct While {  // resumes on the first frame the predicate fails
    std::function<bool()> predicate;
};

// Names a started routine by number, without owning it. Id 0 means no routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child, Async };

// Only the field that matches kind has a meaning: until for the two timed waits, predicate for
// Until and While, child for Child and op for Async.
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    uint64_t child = 0;
    std::shared_ptr<AsyncOperation> op;
};

class Routine;

// A resumable sequence: a member function returning Routine, started with Component::StartRoutine.
class Routine {
  public:
    struct promise_type {
        Wait wait;
        // Set when the body throws; resume() itself returns normally, so the scheduler has to look
        // here after each resume.
        std::exception_ptr error;
        struct Child {
            std::coroutine_handle<promise_type> handle;
        };
        Child pendingChild;  // a child routine awaited, handed to the scheduler
        // The component whose member function this is, when it is one: the routine ends with it.
        const Component* self = nullptr;
        // Tells whether self still exists; test it before dereferencing self.
        Ref<Object> selfLife;

        promise_type() = default;
        // The compiler offers the coroutine's arguments to this constructor, with the object first
        // for a member function. For a member of a Component subclass, Self is that subclass and
        // self is set. A free function whose first parameter is a component matches as well.
        template <class Self, class... Args>
        explicit promise_type(Self& first, Args&...) {
            using S = std::remove_cvref_t<Self>;
            if constexpr (std::is_class_v<S> && std::is_base_of_v<Component, S>) {
                self = &first;
                selfLife = const_cast<Object*>(static_cast<const Object*>(&first));
            }
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Nothing of the body runs until the first resume, so the scheduler can register the
        // routine before it starts.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame alive after the body ends, so done() and the promise can still be read.
        // The owner of the handle must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            // Every co_await really suspends, even when its condition already holds.
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(NextFrame);
        Suspend await_transform(EndOfFrame);
        Suspend await_transform(Seconds s);
        Suspend await_transform(RealSeconds s);
        Suspend await_transform(Until u);
        Suspend await_transform(While w);
        Suspend await_transform(Routine&& child);
        Suspend await_transform(std::shared_ptr<AsyncOperation> op);
        // Accepts operations of a derived type, which must be complete here. For AsyncOperation
        // itself the non-template overload is preferred, so the forwarding call does not recurse.
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        Suspend await_transform(std::shared_ptr<Op> op) {
            return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(op)));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // The caller takes over the duty to destroy the frame.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return handle_ != nullptr; }

  private:
    Handle handle_ = nullptr;
};

}  // namespace engine
