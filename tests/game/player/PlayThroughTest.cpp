#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/GameTestWorld.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/player/PlayerClothes.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerStates.h"
#include "support/HubStateAccess.h"

using engine::KeyCode;
using engine::Vec3;

// The player character from its template in a level with a floor and a step, played with scripted keys: it
// walks, turns, runs up the step, tires, is hurt and dies, and the game over takes it to the menu.
TEST(PlayThrough, TheCharacterWalksRunsTiresIsHurtAndDies) {
    GameTestWorld tw;
    engine::Screen::SetResolution(32, 18, false);
    auto& data = tw->Create("GameManager").AddComponent<game::GameDataManager>();
    tw->Create("DoorManager").AddComponent<game::DoorManager>();
    auto& cam = tw->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    auto& hub = tw->Create("HUD").AddComponent<game::GameEventManager>();
    auto box = [&](const char* name, Vec3 position, Vec3 size) {
        auto& o = tw->Create(name);
        o.transform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().size = size;
    };
    box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    box("Step", {0, 0.1f, 14}, {20, 0.2f, 20});  // from z = 4 to 24
    tw->scenes().RegisterBuilder("MainMenu", [](engine::World&) {});

    auto tpl = engine::Resources::Load<engine::ObjectTemplate>("Characters/Player");
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject& player = tpl->Instantiate(tw.world(), {0, 1, 0}, engine::Identity());
    auto* controller = player.GetComponent<game::PlayerController>();
    auto* health = player.GetComponent<game::PlayerHealth>();
    auto* states = player.GetComponent<game::PlayerStates>();
    ASSERT_TRUE(controller && health && states && player.GetComponent<game::PlayerClothes>());
    controller->cameraTransform = &cam.transform();
    ASSERT_TRUE(tw.StepUntil(
        [&] { return data.IsReady() && health->isReady() && controller->IsInitialized(); }, 600));
    EXPECT_NEAR(player.transform().position().y, 0.f, 0.1f);  // placed on the floor

    // Walk forward, then turn right and back.
    tw.Press(KeyCode::W);
    tw.StepSeconds(2.f);
    float z = player.transform().position().z;
    EXPECT_GT(z, 1.5f);
    tw.Press(KeyCode::D);
    tw.StepSeconds(0.5f);
    EXPECT_GT(player.transform().position().x, 0.1f);
    tw.Release(KeyCode::D);
    tw.StepSeconds(1.5f);
    EXPECT_LT(engine::Angle(player.transform().forward(), Vec3(0, 0, 1)), 15.f);

    // Run up the step until tired: the run slows to the tired speed.
    Flags(hub).isRunning = true;
    health->stamina = 16;  // a short run
    tw.StepUntil([&] { return health->IsTired(); }, 60 * 40);
    ASSERT_TRUE(health->IsTired());
    EXPECT_GT(player.transform().position().z, 8.f);
    EXPECT_NEAR(player.transform().position().y, 0.2f, 0.1f);  // on the step
    tw.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(controller->GetTargetSpeed(), controller->tiredRunSpeed);
    tw.Release(KeyCode::W);
    Flags(hub).isRunning = false;

    // Hurt into the critical band, then killed.
    health->energy = 12;
    tw.Step();
    EXPECT_TRUE(health->IsCritical());
    EXPECT_TRUE(states->IsCritical());
    health->energy = 0;
    tw.Step(2);
    EXPECT_TRUE(health->IsDeath());
    EXPECT_FALSE(states->isAlive);
    Vec3 where = player.transform().position();
    tw.StepSeconds(1.f);
    EXPECT_LT(engine::Distance(player.transform().position(), where), 0.05f);
    EXPECT_TRUE(tw.StepUntil([&] { return tw->scenes().GetActiveScene().name == "MainMenu"; }, 60 * 30));
}
