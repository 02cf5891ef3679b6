/*
 * Writes one log line per call saying that the score, progress or screen went nowhere; nothing is
 * kept, and signedIn is not consulted.
 */
#include "engine/platform/GameService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

void GameService::ReportScore(long long score, const std::string& leaderboard) {
    Log::Info(fmt::format("Game service: score {} for \"{}\" not reported", score, leaderboard));
}
// The percentage is logged as passed, without clamping.
void GameService::ReportProgress(const std::string& achievement, double percent) {
    Log::Info(fmt::format("Game service: progress {} of \"{}\" not reported", percent, achievement));
}
void GameService::ShowLeaderboards() {
    Log::Info("Game service: leaderboards not shown");
}
void GameService::ShowAchievements() {
    Log::Info("Game service: achievements not shown");
}

}  // namespace engine
