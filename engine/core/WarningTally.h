#pragma once
#include <string>

namespace engine {

// Warnings of one kind from one pass over outside data (a file, a list): the first few are logged, the rest
// only counted, and at the end of its life one line tells how many were left out.
//
//   WarningTally warnings("inventory.xml");
//   for (...) if (bad) warnings.Warn("ITEM 7 has no valid \"id\"");
class WarningTally {
  public:
    static constexpr int kShown = 10;

    explicit WarningTally(std::string source, int shown = kShown);
    ~WarningTally();
    WarningTally(const WarningTally&) = delete;
    WarningTally& operator=(const WarningTally&) = delete;

    void Warn(const std::string& text);
    int count() const { return count_; }  // all warnings so far, shown or not

  private:
    std::string source_;
    int shown_;
    int count_ = 0;
};

}  // namespace engine
