#pragma once
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameStart.h"
#include "game/core/HUDTIME.h"
#include "game/core/SimpleConsole.h"
#include "game/player/PlayerStates.h"
#include "game/util/GlobalDataPreferences.h"

// The boot scene's data manager, then a scene of the build list (gameplay levels from index 5, the end
// credits at 6) holding the achievements manager, a player whose readiness the test gives and the timer.
struct AchievementsScene : GameTestWorld {
    static inline const std::vector<std::string> kScenes = {"Boot",  "MainMenu", "Menu2",     "Menu3",
                                                            "Menu4", "Level",    "EndCredits"};
    game::GameDataManager* data = nullptr;
    game::AchievementsManager* manager = nullptr;
    game::PlayerStates* player = nullptr;
    game::HUDTIME* timer = nullptr;

    AchievementsScene() : GameTestWorld(1.f / 64.f) {
        Clear();
        data = &StartGame(*this);
        world().scenes().SetBuildList(kScenes);
        for (const auto& n : kScenes)
            world().scenes().RegisterBuilder(n, [](engine::World&) {});
    }
    ~AchievementsScene() {
        Clear();
        engine::Time::SetTimeScale(1.f);
        engine::Application::isEditor = false;
    }
    static void Clear() {
        game::SimpleConsole::ResetForTests();
        game::AchievementsManager::OnReady.Clear();
        game::PlayerStates::OnReady.Clear();
    }
    // Loads the scene and creates the manager with the catalogue, the player (not ready) and the timer.
    void Enter(const std::string& scene, std::vector<game::AchievementData> catalogue,
               bool withPlayer = true) {
        world().scenes().LoadScene(scene);
        Step();
        if (withPlayer) {
            auto& p = world().Create("Player");
            p.tag = "Player";
            player = &p.AddComponent<game::PlayerStates>();
        }
        auto& t = world().Create("Timer");
        t.AddComponent<engine::UILabel>();
        timer = &t.AddComponent<game::HUDTIME>();
        manager = &world().Create("Achievements").AddComponent<game::AchievementsManager>();
        manager->achievements = std::move(catalogue);
        Step();
    }
    void PlayerReady() { player->SetReady(true); }
    int Counter(const std::string& id) const { return data->HasKey(id) ? data->GetInt(id) : -1; }
    bool Completed(const std::string& id) const { return game::GlobalDataPreferences::HasKey(id); }
};
