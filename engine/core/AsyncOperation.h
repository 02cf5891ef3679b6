#pragma once
#include "engine/core/Event.h"

namespace engine {

// Work that finishes in a later frame (a file read, a scene load); routines can co_await it.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    Event<> completed;

    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.f;
        completed.Raise();
    }

  private:
    bool done_ = false;
    float progress_ = 0.f;
};

}  // namespace engine
