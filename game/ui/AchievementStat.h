#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/ui/AchievementTracker.h"
#include "game/util/NumberText.h"

namespace game {

// A value the game tracks for one achievement of the tracker (bool, int or float): setting it reports it.
// Reading, converting, comparing, hashing and printing the stat all use its value.
template <class T>
class AchievementStat {
  public:
    explicit AchievementStat(std::string name, T value = T{}) : name_(std::move(name)), value_(value) {}

    const std::string& name() const { return name_; }
    T Value() const { return value_; }
    // Stores the value, then reports it; a name not in the catalogue throws std::invalid_argument.
    void SetValue(T value) {
        value_ = value;
        AchievementTracker::Ins().ReportProgress(*this);
    }

    operator T() const { return value_; }
    friend bool operator==(const AchievementStat& a, const AchievementStat& b) {
        return a.value_ == b.value_;
    }
    friend bool operator==(const AchievementStat& a, const T& b) { return a.value_ == b; }
    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>)
            return text::FormatBool(value_);
        else if constexpr (std::is_same_v<T, float>)
            return text::FormatFloat(value_);
        else
            return text::FormatInt(value_);
    }

  private:
    std::string name_;
    T value_;
};

}  // namespace game

template <class T>
struct std::hash<game::AchievementStat<T>> {
    size_t operator()(const game::AchievementStat<T>& s) const { return std::hash<T>()(s.Value()); }
};
