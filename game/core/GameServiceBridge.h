#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

namespace game {

// The leaderboard ids of one game service.
struct GameServiceLeaderboards {
    std::string scoreLeaderboardId = "score_leaderboard";
    std::string speedRunLeaderboardId = "speed_run_laderboard";

    static void Reflect(engine::FieldList<GameServiceLeaderboards>& f) {
        f.Field("scoreLeaderboardId", &GameServiceLeaderboards::scoreLeaderboardId)
            .Field("speedRunLeaderboardId", &GameServiceLeaderboards::speedRunLeaderboardId);
    }
};

// The bridge to the platform's game service. The game reads only whether the local player is signed in;
// reporting and the service's screens do nothing on this platform.
class GameServiceBridge : public engine::Component, public engine::Singleton<GameServiceBridge> {
  public:
    engine::Ref<engine::SceneObject> gameServiceObject;  // switched off when the bridge is created
    std::vector<GameServiceLeaderboards> leaderboards{GameServiceLeaderboards{}, GameServiceLeaderboards{}};

    static bool IsAuthenticated();
    // True only inside the engine's editor; nothing is reset either way.
    static bool ResetAllAchievement();
    static void ShowLeaderboard() {}
    static void ShowAchievements() {}
    static void ReportAchievement(const std::string& /*id*/) {}
    static void ReportScores(int64_t /*score*/, const std::string& /*leaderboardId*/) {}
    static void AuthenticateAndRegister() {}

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
