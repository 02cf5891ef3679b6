/*
 * Checks small components that act when they wake or when the hub reports ready, each in its own
 * GameTestWorld, by reading object state, log lines and a counter. Where a field has to be set
 * before the component wakes, the set-up sits between SuspendAwake and ResumeAwake. Tests that
 * need a data manager call MakeLevels and then StartGame; those that skip StartGame cover the
 * behaviour without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/TextAsset.h"
#include "game/GameTestWorld.h"
#include "game/core/DeviceSpecificDisabler.h"
#include "game/core/GameDataActivator.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameRequestPermission.h"
#include "game/core/GameStart.h"
#include "game/core/ProceduralLevelCreator.h"

TEST(GameDataActivator, ShowsItsTargetOnlyWhileASavedGameExists) {
    GameTestWorld tw;
    MakeLevels(tw);
    game::GameDataManager& gdm = StartGame(tw);
    tw->scenes().LoadScene(1);
    tw.Step();
    engine::SceneObject& target = tw->Create("Continue");
    engine::SceneObject& menu = tw->Create("Menu");
    tw->SuspendAwake();
    menu.AddComponent<game::GameDataActivator>().targetObject = &target;
    tw->ResumeAwake();
    tw.Step();
    EXPECT_FALSE(target.activeSelf()) << "no saved game";

    tw->scenes().LoadScene(6);
    tw.Step();
    // ASSERT, because the last expectation means nothing unless a save was written. gdm was
    // obtained before two scene loads, so the manager has to outlive them.
    ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
    engine::SceneObject& again = tw->Create("Continue");
    again.SetActive(false);
    engine::SceneObject& menu2 = tw->Create("Menu");
    // An inactive menu does the job of SuspendAwake here: the target is set first, and
    // SetActive(true) runs the check. No Step follows, so the target has to be shown within that
    // call.
    menu2.SetActive(false);
    menu2.AddComponent<game::GameDataActivator>().targetObject = &again;
    menu2.SetActive(true);
    EXPECT_TRUE(again.activeSelf()) << "shown when enabled";
}

TEST(GameDataActivator, WithoutATargetOrADataManagerDoesNothing) {
    GameTestWorld tw;
    engine::SceneObject& target = tw->Create("Continue");
    engine::SceneObject& menu = tw->Create("Menu");
    tw->SuspendAwake();
    menu.AddComponent<game::GameDataActivator>().targetObject = &target;
    // This one has neither target nor manager, so it also covers a null targetObject.
    tw->Create("Other").AddComponent<game::GameDataActivator>();
    tw->ResumeAwake();
    tw.Step();
    EXPECT_TRUE(target.activeSelf());
}

TEST(DeviceSpecificDisabler, SwitchesItsObjectOffWhenItsFlagIsSet) {
    for (bool flag : {false, true}) {
        GameTestWorld tw;
        engine::SceneObject& o = tw->Create("Gamepad hints");
        tw->SuspendAwake();
        o.AddComponent<game::DeviceSpecificDisabler>().disableOnAndroid = flag;
        tw->ResumeAwake();
        EXPECT_EQ(o.activeSelf(), !flag) << flag;
        // The line is logged once for both flag values, so its presence does not mean the object
        // was switched off.
        EXPECT_EQ(tw.CountLogs("Android plaform disabling: Gamepad hints"), 1) << flag;
    }
}

TEST(GameRequestPermission, AsksForNothingThatIsAlreadyGranted) {
    GameTestWorld tw;
    tw->Create("Permissions").AddComponent<game::GameRequestPermission>();
    tw.Step(2);
    EXPECT_EQ(tw.CountLogs("Permission granted"), 0);
}

TEST(ProceduralLevelCreator, WalksItsDescriptionOnceTheHubIsReady) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Broken or empty descriptions have to count as one generated level just like the complete
    // one.
    const Case cases[] = {
        {"every section",
         "[FLOORS]\nfloor a\n[END]\n[WALLS]\n[END]\n[SPAWNERS]\nx\n[END]\n[TRAPS]\n[END] of traps\n"},
        {"no section", "just words"},
        {"a section never closed", "[FLOORS]\nfloor a\n[WALLS]"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        MakeLevels(tw);
        StartGame(tw);
        auto description = std::make_shared<engine::TextAsset>();
        description->text = c.text;
        engine::SceneObject& o = tw->Create("Creator");
        tw->SuspendAwake();
        auto& creator = o.AddComponent<game::ProceduralLevelCreator>();
        creator.levelDescription = description;
        o.AddComponent<game::ProceduralLevelCreatorLoader>();
        tw->ResumeAwake();
        tw.Step(2);
        EXPECT_EQ(creator.generatedLevels, 0) << c.what << ": the hub is not ready";
        game::GameEventManager::OnReady.Raise();
        EXPECT_EQ(creator.generatedLevels, 1) << c.what;
        game::GameEventManager::OnReady.Raise();
        EXPECT_EQ(creator.generatedLevels, 1) << c.what << ": once";
        // A direct call still generates after the event has been used up: the once-only rule
        // belongs to OnReady, not to GenerateLevel.
        creator.GenerateLevel(7);
        EXPECT_EQ(creator.generatedLevels, 2) << c.what;
    }
}

TEST(ProceduralLevelCreator, WithoutADataManagerTheHubBecomingReadyGeneratesNothing) {
    GameTestWorld tw;
    auto& creator = tw->Create("Creator").AddComponent<game::ProceduralLevelCreator>();
    tw.Step(2);
    game::GameEventManager::OnReady.Raise();
    EXPECT_EQ(creator.generatedLevels, 0);
}
