/*
 * Gives the data tests a recorder of engine log messages and a time limit for work that might
 * loop.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace data_test {

// The lines logged while it lives.
class LogCapture {
  public:
    // The handler captures this, so the object must stay at its address until the destructor
    // removes the handler.
    LogCapture() {
        token_ = engine::Log::OnMessage.Add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                lines.push_back({type, text});
            });
    }
    ~LogCapture() { engine::Log::OnMessage.Remove(token_); }
    // Matches part of a line, whatever its log type.
    bool Has(const std::string& fragment) const {
        for (const auto& l : lines)
            if (l.second.find(fragment) != std::string::npos) return true;
        return false;
    }
    int Errors() const {
        int n = 0;
        for (const auto& l : lines)
            n += l.first == engine::LogType::Error;
        return n;
    }

    std::vector<std::pair<engine::LogType, std::string>> lines;

  private:
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token_ = 0;
};

// Runs work and stops the whole test program when it has not ended within two seconds (a parse that loops).
inline void MustEnd(const std::string& what, const std::function<void()>& work) {
    // Shared with the thread, which also holds its own copy of work, so the promise outlives
    // whichever side finishes first.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([work, done] {
        // An exception leaving a thread function would terminate the program. Swallowed here, it
        // counts as having ended, so work has to check for failures itself.
        try {
            work();
        } catch (...) {
        }
        done->set_value();
    }).detach();
    if (ended.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
        std::fprintf(stderr, "did not end within two seconds: %s\n", what.c_str());
        // A detached thread cannot be stopped, so the process leaves at once, without running
        // destructors while that thread still uses their objects.
        std::_Exit(1);
    }
}

}  // namespace data_test
