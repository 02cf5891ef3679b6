#pragma once
#include <string>

namespace engine {

// The platform's game service: only the signed-in flag matters; reports and screens are logged only.
class GameService {
  public:
    static inline bool signedIn = false;

    static void ReportScore(long long score, const std::string& leaderboard);
    static void ReportProgress(const std::string& achievement, double percent);
    static void ShowLeaderboards();
    static void ShowAchievements();
};

}  // namespace engine
