/*
 * Logs the first shown_ warnings and counts the rest for the destructor, so 13 warnings with
 * shown_ at 10 end in "3 more".
 */
#include "engine/core/WarningTally.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

WarningTally::WarningTally(std::string source, int shown) : source_(std::move(source)), shown_(shown) {}

WarningTally::~WarningTally() {
    if (count_ > shown_)
        Log::Warning(source_ + ": " + std::to_string(count_ - shown_) +
                     " more warning(s) like these not shown (" + std::to_string(count_) + " in all)");
}

void WarningTally::Warn(const std::string& text) {
    if (count_ < shown_) Log::Warning(text);
    // Stops at the maximum, because signed overflow is undefined.
    if (count_ < std::numeric_limits<int>::max()) ++count_;
}

}  // namespace engine
