#pragma once
#include <string>
#include <vector>

#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"

// Builds the first scene and runs frames until the data manager is ready.
inline game::GameDataManager& StartGame(GameTestWorld& tw) {
    game::BuildBootScene(tw.world());
    EXPECT_TRUE(
        tw.StepUntil([] { return game::GameDataManager::Ins && game::GameDataManager::Ins->IsReady(); }, 60));
    return *game::GameDataManager::Ins;
}

// A build list of 34 empty scenes, MainMenu at index 1, with scene 6 loaded.
inline void MakeLevels(GameTestWorld& tw) {
    std::vector<std::string> names;
    for (int i = 0; i < 34; ++i)
        names.push_back(i == 1 ? "MainMenu" : "Scene" + std::to_string(i));
    tw->scenes().SetBuildList(names);
    for (const auto& n : names)
        tw->scenes().RegisterBuilder(n, [](engine::World&) {});
    tw->scenes().LoadScene(6);
    tw.Step();
}
