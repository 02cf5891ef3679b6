/*
 * Loads the boot scene through two different builders and checks which scene is active afterwards.
 * One builder must reach MainMenu by itself, the other must still be in Boot after 30 frames. The
 * other scenes get empty builders, so a change of scene has to come from what the boot builder
 * made.
 */
#include <gtest/gtest.h>

#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"

// The game's boot scene goes on to the title screen by itself, keeping its persistent managers.
TEST(BootScene, TheGamesBootSceneGoesOnToTheTitleScreen) {
    GameTestWorld tw;
    tw->scenes().SetBuildList({"Boot", "MainMenu", "Level"});
    tw->scenes().RegisterBuilder("Boot", &game::BuildBootSceneToMenu);
    tw->scenes().RegisterBuilder("MainMenu", [](engine::World&) {});
    tw->scenes().RegisterBuilder("Level", [](engine::World&) {});
    tw->scenes().LoadScene("Boot");
    tw.Step();
    ASSERT_EQ(tw->scenes().GetActiveScene().name, "Boot");
    EXPECT_TRUE(tw.StepUntil([&] { return tw->scenes().GetActiveScene().name == "MainMenu"; }, 10));
    // An assertion, since a missing manager means the boot scene never set up its persistent part.
    ASSERT_NE(game::GameDataManager::Ins, nullptr);
    EXPECT_NE(tw->Find("GameManager"), nullptr) << "the managers outlive the boot scene";
    EXPECT_EQ(tw->Find("LoadMainMenu"), nullptr) << "the load goes with the boot scene";
    for (int i = 0; i < 30; ++i)
        tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "MainMenu") << "and loads it once";
}

// The managers alone, as the tests build them, stay where they are.
TEST(BootScene, TheManagersAloneLoadNothing) {
    GameTestWorld tw;
    tw->scenes().SetBuildList({"Boot", "MainMenu"});
    tw->scenes().RegisterBuilder("Boot", &game::BuildBootScene);
    tw->scenes().RegisterBuilder("MainMenu", [](engine::World&) {});
    tw->scenes().LoadScene("Boot");
    // Three times the limit of 10 the other test gives the change, so a late load would still
    // show.
    for (int i = 0; i < 30; ++i)
        tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Boot");
}
