/*
 * Checks the elevator panel's two effects on a player standing in its trigger: the message shown
 * for a press in the dark, and the player state held while the panel's menu is open. ElevatorScene
 * builds the panel with the player far away and then moves the player in, so the panel is ready
 * before the trigger is entered. The press test goes through the hub's prompt and the real key,
 * while the state test writes panelOpen and playerState directly and lets two frames settle them.
 * The last test uses a plain level without a data manager.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "game/interaction/InteractiveElevatorPanel.h"
#include "game/interaction/PointScene.h"
#include "game/player/FlashlightBehavior.h"

using game::InteractiveElevatorPanel;
using game::PlayerState;

namespace {

// The panel in front of the player, with the player's flashlight; the player steps into its trigger.
struct ElevatorScene : PointScene {
    // Owned by the world, like the panel; the pointers live as long as the scene.
    game::FlashlightBehavior* flashlight = nullptr;
    InteractiveElevatorPanel* panel = nullptr;

    ElevatorScene() {
        flashlight = &world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();
        flashlight->SetFlashlightDischarge(false);
        // The player waits out of reach until the panel is ready; moving back to the origin
        // afterwards produces a proper entry into the trigger.
        MovePlayer({0, 0, -20});
        panel = &TriggerObject("elevator_panel", {0, 0, 1.5f}, 4.f).AddComponent<InteractiveElevatorPanel>();
        StepUntil([&] { return panel->isReady; }, 10);
        MovePlayer({0, 0, 0});
    }
};

struct PressCase {
    const char* what;
    bool flashlightRequired, flashlightOn;
    bool message;
};

TEST(InteractiveElevatorPanel, InTheDarkAPressShowsTheFlashlightMessageOtherwiseNothing) {
    const PressCase cases[] = {{"dark", true, false, true},
                               {"lit", true, true, false},
                               {"no flashlight needed", false, false, false}};
    for (const auto& c : cases) {
        ElevatorScene s;
        s.panel->flashlightRequired = c.flashlightRequired;
        s.flashlight->SetOn(c.flashlightOn);
        // A press is taken only once the prompt is offered and the hub's cool-down has run below
        // zero, so tapping at once would test nothing.
        ASSERT_TRUE(s.StepUntil(
            [&] { return s.hub->state().canInteract && s.hub->state().interactionCoolDown < 0.f; }, 120))
            << c.what << ": the prompt is offered";
        s.Tap(engine::KeyCode::E);
        s.StepSeconds(0.8f);
        s.player->playerState = PlayerState::Normal;
        EXPECT_EQ(s.hub->IsDisplayingMessage(), c.message) << c.what;
        // The panel is busy for exactly as long as its message is up; a press that shows nothing
        // must not leave it locked.
        EXPECT_EQ(s.panel->busy, c.message) << c.what;
        if (!c.message) continue;
        s.Tap(engine::KeyCode::E);
        s.Step(3);
        EXPECT_FALSE(s.hub->IsDisplayingMessage()) << c.what << ": the press clears it";
        EXPECT_FALSE(s.panel->busy) << c.what;
    }
}

struct StateCase {
    PlayerState before;
    bool panelOpen;
    PlayerState after;
};

TEST(InteractiveElevatorPanel, StandingAtItTheMenuHoldsThePanelStateAndReleasesOnlyItsOwn) {
    // An open panel turns Normal into UsingPanel and a closed one turns it back. Grabbed, Hurt and
    // Dead belong to other systems, so the panel must not overwrite them, whether a closed panel
    // would release them or an open one would claim a dead player.
    const StateCase cases[] = {{PlayerState::Normal, true, PlayerState::UsingPanel},
                               {PlayerState::UsingPanel, false, PlayerState::Normal},
                               {PlayerState::Normal, false, PlayerState::Normal},
                               {PlayerState::Grabbed, false, PlayerState::Grabbed},
                               {PlayerState::Hurt, false, PlayerState::Hurt},
                               {PlayerState::Dead, false, PlayerState::Dead},
                               {PlayerState::Dead, true, PlayerState::Dead}};
    // The scene is shared by the rows, which is sound because each row writes both inputs before
    // stepping.
    ElevatorScene s;
    for (const auto& c : cases) {
        s.panel->panelOpen = c.panelOpen;
        s.player->playerState = c.before;
        s.Step(2);
        EXPECT_EQ(s.player->playerState, c.after)
            << static_cast<int>(c.before) << (c.panelOpen ? " open" : " closed");
    }
    s.panel->panelOpen = false;
    s.MovePlayer({0, 0, -20});
    // The same inputs gave Normal in the second row; the only difference here is that the player
    // stands outside the trigger.
    s.player->playerState = PlayerState::UsingPanel;
    s.Step(2);
    EXPECT_EQ(s.player->playerState, PlayerState::UsingPanel)
        << "outside the trigger the panel holds nothing";
}

TEST(InteractiveElevatorPanel, WithoutADataManagerItWaitsAndNeverBecomesReady) {
    LevelScene s;
    s.CreatePlayer();
    auto& object = s->Create("elevator_panel");
    auto& panel = object.AddComponent<InteractiveElevatorPanel>();
    // Thirty frames are three times the limit given to the panel in ElevatorScene, so a slow start
    // cannot explain the result.
    s.Step(30);
    EXPECT_FALSE(panel.isReady);
    EXPECT_TRUE(object.activeSelf()) << "it keeps waiting";
}

}  // namespace
