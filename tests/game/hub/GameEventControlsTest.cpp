/*
 * Drives the hub's controls through keys, buttons, axes, touches and direct calls, then checks the
 * hub's flags, the HUD widgets, the level pause and the effects. Two parameterised tables call a
 * control directly, without a frame in between, to pin down when it acts and when it refuses. The
 * fixture tests build a HUD scene first, change input or state, and call Step so that the
 * per-frame code sees the change before the checks. Flags writes the hub's state behind its back,
 * while state() reads it. The hub's events and the console's open flag are static, so they outlive
 * a single test's scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/io/SceneFile.h"
#include "game/core/SimpleConsole.h"
#include "game/hub/HudScene.h"
#include "support/HubStateAccess.h"

using game::GameEventManager;
using game::PlayerState;
using game::Weapons;

namespace {

// The handler keeps a reference to the counter, so the counter has to stay alive for as long as
// the handler is registered and the event can be raised.
int Count(engine::Event<>& event, int& calls) {
    return static_cast<int>(event.Add([&calls] { ++calls; }));
}

// ---- The blocking table ----

enum Cond : unsigned {
    // Each value except None is one bit, so conditions can be combined: HudHidden | Hiding is 8 +
    // 256 = 264. The bit order has to match the names array in Name(), where bit i takes names[i].
    None = 0,
    Dead = 1,
    Paused = 2,
    Options = 4,
    HudHidden = 8,
    NotNormal = 16,
    Cut = 32,
    Grabbed = 64,
    Aiming = 128,
    Hiding = 256,
};

// Pairs an action with a probe. The test compares the probe before and after the action, so the
// probe must read something that an unblocked run really changes.
struct Op {
    const char* name;
    std::function<void(HudScene&)> run;
    // What the operation changes when it is not blocked.
    std::function<bool(HudScene&)> observe;
};

// The probe looks for a change, not for true: with the Aiming condition isAiming starts as true,
// and acting means that it becomes false.
const Op kAim{"ToggleAim", [](HudScene& s) { s.controls->ToggleAim(); },
              [](HudScene& s) { return s.hub->state().isAiming; }};
const Op kRunOnHud{"ToggleRunOnHUD",
                   [](HudScene& s) {
                       // The button is switched on before its handler is called, so an unblocked
                       // call is expected to turn isRunning from false to true.
                       s.hub->runToggle->Set(true, false);
                       s.controls->ToggleRunOnHUD();
                   },
                   [](HudScene& s) { return s.hub->state().isRunning; }};
// The flashlight is observed through its button's value, not through a flag in the hub's state.
const Op kFlashlight{"ToggleFlashlight", [](HudScene& s) { s.controls->ToggleFlashlight(); },
                     [](HudScene& s) { return s.hub->flashlightToggle->value(); }};
const Op kPause{"TogglePause", [](HudScene& s) { s.controls->TogglePause(); },
                [](HudScene& s) { return s.hub->state().isGamePaused; }};
const Op kOptions{"ToggleOptions", [](HudScene& s) { s.controls->ToggleOptions(); },
                  [](HudScene& s) { return s.hub->state().isOptionsOn; }};
const Op kInventory{"ToggleInventory", [](HudScene& s) { s.controls->ToggleInventory(); },
                    [](HudScene& s) { return s.hub->state().isInventoryOn; }};
// This call sets a value instead of toggling it, so the probe reads the level's pause. With the
// Paused condition isGamePaused is already true and would show no change, while the level itself
// is not paused yet.
const Op kInteractivePause{"InteractivePause", [](HudScene& s) { s.controls->InteractivePause(true); },
                           [](HudScene& s) { return s.level->isPaused; }};

// One row of the expanded table. The op pointer refers to one of the constants above, which live
// for the whole program, so the case can be copied freely.
struct BlockCase {
    const Op* op;
    unsigned conditions;
    bool acts;
};

// Builds the test name from the action and the set bits in ascending order. HudHidden | Paused is
// 10, bits 1 and 3, so the pause case becomes TogglePause_Paused_HudHidden; None adds nothing.
// GoogleTest needs the names within a suite to be unique, so a combination may appear once per
// action.
std::string Name(const BlockCase& c) {
    std::string n = c.op->name;
    const char* names[] = {"Dead", "Paused",  "Options", "HudHidden", "NotNormal",
                           "Cut",  "Grabbed", "Aiming",  "Hiding"};
    // The limit of 9 is the number of condition bits. A new condition needs a new name in the
    // array and a higher limit.
    for (unsigned i = 0; i < 9; ++i)
        if (c.conditions & (1u << i)) n += std::string("_") + names[i];
    return n;
}

// The scene is a member, but it is not built here: the test body calls BuildHud before it touches
// the hub.
class HubBlocking : public ::testing::TestWithParam<BlockCase> {
  protected:
    HudScene s;
};

// Writes the conditions straight into the state and runs the action with no Step, so the per-frame
// updaters cannot change the flags between setup and check.
TEST_P(HubBlocking, ActsExactlyWhenNotBlocked) {
    const BlockCase c = GetParam();
    s.BuildHud();
    GameEventManager& h = *s.hub;
    Flags(h).isPlayerDead = c.conditions & Dead;
    Flags(h).isGamePaused = c.conditions & Paused;
    Flags(h).isOptionsOn = c.conditions & Options;
    Flags(h).isHudHidden = c.conditions & HudHidden;
    Flags(h).isPlayingCut = c.conditions & Cut;
    Flags(h).isPlayerGrabbed = c.conditions & Grabbed;
    Flags(h).isAiming = c.conditions & Aiming;
    if (c.conditions & NotNormal) s.player->playerState = PlayerState::Hurt;
    // Hiding and NotNormal write the same field. This line comes second, so Hiding would win if a
    // case had both bits.
    if (c.conditions & Hiding) s.player->playerState = PlayerState::Hiding;
    // Sampled after the conditions are set, because a condition may be the very flag being
    // observed. TogglePause with Paused starts at true and ends at false, which counts as acting.
    const bool before = c.op->observe(s);
    c.op->run(s);
    EXPECT_EQ(c.op->observe(s) != before, c.acts);
}

// Flattens the rows into single cases: the aim row, with five blocked and four free entries, gives
// nine tests.
std::vector<BlockCase> BlockCases() {
    struct Row {
        const Op* op;
        std::vector<unsigned> blocked, free;
    };
    // HudHidden alone blocks the pause and options controls, but combined with Paused or Options
    // it does not. Otherwise a pause or menu that had hidden the HUD could not be closed again.
    // Likewise, HudHidden with Grabbed still lets the player pause, and HudHidden with Hiding
    // still lets the run button work.
    const std::vector<Row> rows = {
        {&kAim, {Dead, Paused, Options, HudHidden, NotNormal}, {None, Cut, Grabbed, Aiming}},
        {&kRunOnHud,
         {Dead, Paused, Options, HudHidden, Aiming},
         {None, NotNormal, Cut, Grabbed, HudHidden | Hiding}},
        {&kFlashlight, {Dead, Paused, Options, HudHidden}, {None, NotNormal, Cut, Grabbed, Aiming}},
        {&kPause,
         {Dead, Options, Cut, HudHidden},
         {None, Paused, NotNormal, Grabbed, Aiming, HudHidden | Paused, HudHidden | Grabbed}},
        {&kOptions,
         {Dead, Paused, Cut, Grabbed, HudHidden},
         {None, Options, NotNormal, Aiming, HudHidden | Options}},
        {&kInventory, {Dead, Paused, Options, HudHidden, Cut, Grabbed}, {None, NotNormal, Aiming}},
        {&kInteractivePause, {Dead, Options}, {None, Paused, HudHidden, NotNormal, Cut, Grabbed, Aiming}},
    };
    std::vector<BlockCase> out;
    for (const Row& r : rows) {
        // Entries from the blocked list expect no change in the probe; those from the free list
        // below expect one.
        for (unsigned c : r.blocked)
            out.push_back({r.op, c, false});
        for (unsigned c : r.free)
            out.push_back({r.op, c, true});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, HubBlocking, ::testing::ValuesIn(BlockCases()),
                         [](const auto& info) { return Name(info.param); });

// A built HUD level for each test.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override { s.BuildHud(); }
    HudScene s;
};
// These four types add nothing to HudTest. They exist because GoogleTest takes the suite name from
// the fixture, which groups the tests by topic.
class HubGamepad : public HudTest {};
class HubHud : public HudTest {};
class HubOptions : public HudTest {};
class HubPause : public HudTest {};

// ---- Attack ----

class HubAttack : public ::testing::Test {
  protected:
    // Leaves the hub ready to attack: a gun is mounted, aiming is on, and one frame has run in
    // that state before a test sends input. The hub must be built before its flags or weapons are
    // used.
    void SetUp() override {
        s.BuildHud();
        token = Count(GameEventManager::OnPlayerAttackEvent, attacks);
        s.MountGun(Weapons::DesertEagle, 5, 10);
        Flags(*s.hub).isAiming = true;
        s.Step();
    }
    // The console flag is static and a test may leave it open, as the last case of the blocked
    // attacks does. It is closed here so that later tests can attack, even after a failed
    // assertion.
    void TearDown() override { game::SimpleConsole::isOpen = false; }
    HudScene s;
    int attacks = 0;
    size_t token = 0;
};

TEST_F(HubAttack, AHeldButtonOrAxisAttacksOnceUntilReleased) {
    // The first pass holds the button, the second the axis. The follow-up press uses the button in
    // both passes, so the second also shows that releasing the axis frees the button.
    for (bool axis : {false, true}) {
        attacks = 0;
        if (axis)
            s.input().SetAxis("Attack Android Nvidia", 1.f);
        else
            s.input().SetButton("Attack Android Mobile", true);
        // Thirty frames with the input held must yield a single attack, which rules out one attack
        // per frame.
        s.Step(30);
        EXPECT_EQ(attacks, 1) << "axis " << axis;
        s.input().SetAxis("Attack Android Nvidia", 0.f);
        s.input().SetButton("Attack Android Mobile", false);
        // A frame has to pass with both inputs released. Without it the release and the new press
        // would fall together, and the per-frame code would see one uninterrupted hold.
        s.Step();
        s.input().SetButton("Attack Android Mobile", true);
        s.Step(3);
        EXPECT_EQ(attacks, 2) << "a new press attacks again";
        s.input().SetButton("Attack Android Mobile", false);
        s.Step();
    }
}

TEST_F(HubAttack, SpaceAttacksAndTheReloadIsResetFirst) {
    // Imitates a running reload by setting both the flag and the button, since the attack is
    // expected to reset both.
    Flags(*s.hub).isReloading = true;
    s.hub->reloadToggle->Set(true, false);
    s.Tap(engine::KeyCode::Space);
    s.Step();
    EXPECT_EQ(attacks, 1);
    EXPECT_FALSE(s.hub->state().isReloading);
    EXPECT_FALSE(s.hub->reloadToggle->value());
}

// Each case adds a single obstacle to a state that otherwise allows an attack, so a failure points
// at that one condition.
TEST_F(HubAttack, NoAttackWithoutAimOrWeaponOrWithTheConsoleOpen) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"not aiming", [&] { Flags(*s.hub).isAiming = false; }},
        {"nothing mounted", [&] { s.weapons->SwitchWeapon(Weapons::None); }},
        {"inventory open", [&] { s.hub->inventoryToggle->Set(true, false); }},
        {"grabbed", [&] { Flags(*s.hub).isPlayerGrabbed = true; }},
        {"not Normal", [&] { s.player->playerState = PlayerState::Interacting; }},
        {"console open", [&] { game::SimpleConsole::isOpen = true; }},
    };
    for (const Case& c : cases) {
        // The starting state is restored for each case, because an obstacle left from the previous
        // one could block the attack and hide a missing check.
        Flags(*s.hub).isAiming = true;
        Flags(*s.hub).isPlayerGrabbed = false;
        s.hub->inventoryToggle->Set(false, false);
        s.player->playerState = PlayerState::Normal;
        game::SimpleConsole::isOpen = false;
        // The gun is mounted again before the case's change is applied. The other way round would
        // undo the case that switches to no weapon.
        s.MountGun(Weapons::DesertEagle, 5, 10);
        c.set();
        attacks = 0;
        s.Tap(engine::KeyCode::Space);
        // Only the flags under test: the per-frame updaters do not run for a direct trigger.
        s.Step();
        EXPECT_EQ(attacks, 0) << c.what;
    }
}

TEST_F(HubAttack, ATapWhileAimingAtAnInteractionAttacksOnceAndDoesNotInteract) {
    int interactions = 0;
    GameEventManager::OnPlayerInteractEvent.Add(
        [&](const std::string&, const std::string&) { ++interactions; });
    // Offers an interaction while the fixture is already aiming with a gun, so the same tap could
    // mean either an attack or an interaction.
    s.hub->SetPlayerInteraction(true, game::InteractionAnimation::None, &s->Create("switch"));
    // The touch begins and ends at the same point in separate frames. The attack count is read
    // after three more frames, so a second attack on or after the release would show up too.
    s.Touch(0, engine::TouchPhase::Began, {640.f, 300.f});
    s.Step();
    s.Touch(0, engine::TouchPhase::Ended, {640.f, 300.f});
    s.Step(3);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(interactions, 0);
}

// ---- Gamepad aim and run ----

TEST_F(HubGamepad, AimWhileHeldAndAimAgainAfterItWasSwitchedOffElsewhere) {
    // Follows gamepadAimState through a held button: 2 while the hold is aiming, 0 after aiming
    // was switched off elsewhere, 2 again a frame later, and 0 after the release.
    GameEventManager& h = *s.hub;
    s.input().SetButton("Aim Android Mobile", true);
    s.Step();
    EXPECT_TRUE(h.state().isAiming);
    EXPECT_EQ(h.state().gamepadAimState, 2);
    EXPECT_TRUE(h.aimToggle->value());
    s.Step(5);
    EXPECT_TRUE(h.state().isAiming) << "holding keeps aiming";

    // The button is still held here. The next frame only resets gamepadAimState to 0 and leaves
    // aiming off; the held button takes effect again in the frame after that.
    h.ToggleAim();  // switched off elsewhere
    ASSERT_FALSE(h.state().isAiming);
    s.Step();
    EXPECT_EQ(h.state().gamepadAimState, 0);
    EXPECT_FALSE(h.state().isAiming);
    EXPECT_TRUE(s.Shown(h.runToggle));
    s.Step();
    EXPECT_EQ(h.state().gamepadAimState, 2) << "the next frame aims again";
    EXPECT_TRUE(h.state().isAiming);

    s.input().SetButton("Aim Android Mobile", false);
    s.Step();
    EXPECT_FALSE(h.state().isAiming);
    EXPECT_EQ(h.state().gamepadAimState, 0);
    EXPECT_FALSE(h.aimToggle->value());

    s.input().SetAxis("Aim Android Nvidia", 1.f);
    s.Step();
    EXPECT_TRUE(h.state().isAiming) << "the trigger axis aims too";
}

// Runs with the key and with the gamepad button in turn, checking after each release that running
// stops, then repeats the key with the game flagged as paused.
TEST_F(HubGamepad, ShiftAndTheRunButtonRunWhileDown) {
    GameEventManager& h = *s.hub;
    s.Press(engine::KeyCode::LeftShift);
    s.Step();
    EXPECT_TRUE(h.state().isRunning);
    EXPECT_TRUE(h.runToggle->value());
    EXPECT_TRUE(s.Data().GetBool("hudRunToggle")) << "the run button's handler stores the setting";
    s.Release(engine::KeyCode::LeftShift);
    s.Step();
    EXPECT_FALSE(h.state().isRunning);
    EXPECT_FALSE(h.runToggle->value());
    s.input().SetButton("Run Android", true);
    s.Step();
    EXPECT_TRUE(h.state().isRunning);
    s.input().SetButton("Run Android", false);
    s.Step();
    EXPECT_FALSE(h.state().isRunning);

    // The keys are never blocked, also where the run button's handler refuses.
    Flags(h).isGamePaused = true;
    s.Press(engine::KeyCode::LeftShift);
    s.Step();
    EXPECT_TRUE(h.state().isRunning);
    EXPECT_TRUE(h.runToggle->value());
    s.Release(engine::KeyCode::LeftShift);
    s.Step();
    EXPECT_FALSE(h.state().isRunning);
    EXPECT_FALSE(h.runToggle->value());
}

// ---- Pause layering ----

TEST_F(HubPause, InteractivePauseOffKeepsTheLevelPausedWhileAMessageIsShown) {
    GameEventManager& h = *s.hub;
    s.controls->InteractivePause(true);
    EXPECT_TRUE(h.state().isGamePaused);
    EXPECT_TRUE(h.state().isHudHidden);
    EXPECT_TRUE(s.level->isPaused);
    // From here two things hold the level paused: the interactive pause and the message. Lifting
    // the first must bring back the HUD without starting the level.
    h.DisplayInteractMessage("A note", false);
    s.controls->InteractivePause(false);
    EXPECT_FALSE(h.state().isGamePaused);
    EXPECT_FALSE(h.state().isHudHidden) << "the HUD returns";
    EXPECT_TRUE(s.level->isPaused) << "the message keeps the level paused";
    h.ClearInteractMessage(false);
    EXPECT_FALSE(s.level->isPaused);

    // The same pair of calls without a message, to show that the level stayed paused earlier
    // because of the message and not because of the call itself.
    s.controls->InteractivePause(true);
    s.controls->InteractivePause(false);
    EXPECT_FALSE(s.level->isPaused) << "no message: the level runs again";
}

TEST_F(HubPause, ReturnPausesAndUnpausesDuringAStruggleThatHidTheHud) {
    GameEventManager& h = *s.hub;
    // The frame after these two changes hides the HUD. Return must still work then, which is the
    // HudHidden | Grabbed case of the blocking table.
    s.player->playerState = PlayerState::Struggle;
    h.SetPlayerGrabbed(true);
    s.Step();
    ASSERT_TRUE(h.state().isHudHidden);
    EXPECT_TRUE(s.Shown(h.struggleIndicator));
    s.Tap(engine::KeyCode::Return);
    s.Step();
    EXPECT_TRUE(h.state().isGamePaused);
    EXPECT_TRUE(s.Shown(h.pauseLabel));
    EXPECT_TRUE(s.level->isPaused);
    EXPECT_TRUE(s.effects->simpleBlur->enabled());
    // The pause stops the noise animation as well as switching the blur on, and unpausing has to
    // reverse both.
    EXPECT_FALSE(s.effects->noise->animate);
    EXPECT_FALSE(s.Shown(h.struggleIndicator));

    s.Tap(engine::KeyCode::Escape);  // options while paused: nothing
    s.Step();
    EXPECT_FALSE(h.state().isOptionsOn);
    s.Tap(engine::KeyCode::Tab);  // inventory while grabbed: nothing
    s.Step();
    EXPECT_FALSE(h.state().isInventoryOn);

    s.Tap(engine::KeyCode::Return);
    s.Step();
    EXPECT_FALSE(h.state().isGamePaused);
    EXPECT_FALSE(s.Shown(h.pauseLabel));
    EXPECT_FALSE(s.level->isPaused);
    EXPECT_FALSE(s.effects->simpleBlur->enabled());
    EXPECT_TRUE(s.effects->noise->animate);
    // Unpausing alone could leave the HUD visible. Another frame lets the per-frame update run
    // with playerState still at Struggle, which has to keep the HUD hidden.
    s.Step();
    EXPECT_TRUE(h.state().isHudHidden) << "the struggle still hides the HUD";
}

TEST_F(HubPause, PausingClosesTheInventoryAndHidesTheHud) {
    GameEventManager& h = *s.hub;
    // Opening the inventory first slows the level, so the pause has to undo the slowdown as well
    // as close the panel and reset its button.
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    ASSERT_TRUE(h.state().isInventoryOn);
    EXPECT_TRUE(s.inventoryPanel->activeSelf());
    EXPECT_TRUE(s.level->isSlowed);
    s.Tap(engine::KeyCode::Return);
    s.Step();
    EXPECT_TRUE(h.state().isGamePaused);
    EXPECT_FALSE(h.state().isInventoryOn);
    EXPECT_FALSE(h.inventoryToggle->value());
    EXPECT_FALSE(s.inventoryPanel->activeSelf());
    EXPECT_FALSE(s.level->isSlowed);
    EXPECT_FALSE(s.Shown(h.inventoryToggle));
    EXPECT_FALSE(s.Shown(h.flashlightToggle));
    EXPECT_FALSE(s.Shown(h.interactMessageLabel));
    EXPECT_FALSE(s.Shown(h.levelTitleLabel));
    EXPECT_FALSE(s.Shown(h.flashlightOnIcon));
    EXPECT_FALSE(s.Shown(h.flashlightOffIcon));
    s.Tap(engine::KeyCode::Return);
    s.Step();
    EXPECT_FALSE(h.state().isGamePaused);
    // The two flashlight icons are alternatives. The light was never switched on in this test, so
    // only the off icon may come back after the pause.
    EXPECT_FALSE(s.Shown(h.flashlightOnIcon));
    EXPECT_TRUE(s.Shown(h.flashlightOffIcon)) << "the icon of the switched-off light";
    EXPECT_TRUE(s.Shown(h.flashlightToggle));
    EXPECT_TRUE(s.Shown(h.interactMessageLabel));
    EXPECT_TRUE(s.Shown(h.levelTitleLabel));
}

TEST_F(HubOptions, EscapeOpensTheMenuOverThePausedLevelAndClosesIt) {
    GameEventManager& h = *s.hub;
    // The same key opens and closes the menu, so the second Escape has to get through although the
    // first one hid most of the HUD.
    s.Tap(engine::KeyCode::Escape);
    s.Step();
    EXPECT_TRUE(h.state().isOptionsOn);
    EXPECT_TRUE(h.optionsToggle->value());
    EXPECT_TRUE(s.optionsMenu->activeSelf());
    EXPECT_TRUE(s.Shown(h.optionsToggle)) << "the options button stays";
    EXPECT_FALSE(s.Shown(h.flashlightToggle));
    EXPECT_TRUE(s.level->isPaused);
    EXPECT_TRUE(s.effects->simpleBlur->enabled());
    s.Tap(engine::KeyCode::Escape);
    s.Step();
    EXPECT_FALSE(h.state().isOptionsOn);
    EXPECT_FALSE(s.optionsMenu->activeSelf());
    EXPECT_FALSE(s.level->isPaused);
    EXPECT_FALSE(s.effects->simpleBlur->enabled());
    EXPECT_TRUE(s.Shown(h.flashlightToggle));
}

// ---- Reload ----

struct ReloadCase {
    // Used as the GoogleTest case name, so it has to be unique and free of spaces.
    const char* name;
    // Because 0 stands for a full clip, this field cannot describe an empty one.
    int clip;  // of 0 = full
    int spare;
    bool reloading;
    bool inventoryOn;
    bool paused;
    // The button's value before the handler runs. Starting from the opposite of wantButton shows
    // that the handler changes it; starting from the same value shows that it leaves it alone.
    bool buttonBefore;
    bool wantButton;
    bool wantReloading;
    int wantEvents;
};

class HubReload : public ::testing::TestWithParam<ReloadCase> {};

// Calls the handler once and steps no frame, so the results come from ToggleReload itself and not
// from the per-frame HUD update.
TEST_P(HubReload, Branches) {
    const ReloadCase c = GetParam();
    HudScene s;
    s.BuildHud();
    int events = 0;
    Count(GameEventManager::OnPlayerReloadEvent, events);
    game::PlayerGun& gun = s.MountGun(Weapons::DesertEagle, 1, c.spare);
    // Replaces the clip that MountGun was given: 3 stays 3, while 0 becomes the gun's own
    // clipSize.
    gun.currentClipSize = c.clip == 0 ? gun.clipSize : c.clip;
    GameEventManager& h = *s.hub;
    Flags(h).isReloading = c.reloading;
    Flags(h).isGamePaused = c.paused;
    h.inventoryToggle->Set(c.inventoryOn, false);
    h.reloadToggle->Set(c.buttonBefore, false);
    s.controls->ToggleReload();
    EXPECT_EQ(h.reloadToggle->value(), c.wantButton);
    EXPECT_EQ(h.state().isReloading, c.wantReloading);
    EXPECT_EQ(events, c.wantEvents);
}

// A refused reload switches the button off, except in the paused case, which leaves it as it was.
// During a running reload no second event is raised: with spare ammunition the button is forced
// on, and with none it goes off while isReloading stays true.
INSTANTIATE_TEST_SUITE_P(
    Table, HubReload,
    ::testing::Values(ReloadCase{"Starts", 3, 10, false, false, false, false, true, true, 1},
                      ReloadCase{"ClipFull", 0, 10, false, false, false, true, false, false, 0},
                      ReloadCase{"InventoryOpen", 3, 10, false, true, false, true, false, false, 0},
                      ReloadCase{"RunningKeepsTheButtonOn", 3, 10, true, false, false, false, true, true, 0},
                      ReloadCase{"RunningWithoutSpare", 3, 0, true, false, false, true, false, true, 0},
                      ReloadCase{"NoSpareAmmunition", 3, 0, false, false, false, true, false, false, 0},
                      ReloadCase{"PausedKeepsTheButton", 3, 10, false, false, true, true, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubReloadState, AReloadEndsWhenThePlayerLeavesNormal) {
    HudScene s;
    s.BuildHud();
    s.MountGun(Weapons::DesertEagle, 3, 10);
    // The reload is started with its key, so the hub reaches isReloading by the normal route
    // before the state change has to end it.
    s.Tap(engine::KeyCode::R);
    s.Step();
    ASSERT_TRUE(s.hub->state().isReloading);
    EXPECT_TRUE(s.Shown(s.hub->reloadToggle));
    s.player->playerState = PlayerState::Hurt;
    s.Step();
    EXPECT_FALSE(s.hub->state().isReloading);
    EXPECT_FALSE(s.hub->reloadToggle->value());
    EXPECT_FALSE(s.Shown(s.hub->reloadToggle)) << "the HUD is hidden while hurt";
}

// ---- HUD state ----

TEST_F(HubHud, KeysToggleTheFlashlightAndTheInventory) {
    GameEventManager& h = *s.hub;
    // Each tap gets its own frame, so the second press of the same key is seen as a new one and
    // toggles back.
    s.Tap(engine::KeyCode::F);
    s.Step();
    EXPECT_TRUE(h.flashlightToggle->value());
    s.Tap(engine::KeyCode::F);
    s.Step();
    EXPECT_FALSE(h.flashlightToggle->value());
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    EXPECT_TRUE(h.state().isInventoryOn);
    EXPECT_TRUE(s.inventoryPanel->activeSelf());
    EXPECT_FALSE(s.Shown(h.aimToggle)) << "no aiming with the inventory open";
    EXPECT_FALSE(s.Shown(h.runToggle));
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    EXPECT_FALSE(h.state().isInventoryOn);
    EXPECT_FALSE(s.inventoryPanel->activeSelf());
    EXPECT_TRUE(s.Shown(h.aimToggle));
}

TEST_F(HubHud, OnlyTheCrosshairOfTheMountedWeaponShows) {
    GameEventManager& h = *s.hub;
    s.MountGun(Weapons::DesertEagle, 5, 10);
    h.ToggleAim();
    s.Step();
    EXPECT_TRUE(s.Shown(h.pistolCrosshair));
    EXPECT_FALSE(s.Shown(h.meleeCrosshair));
    // The weapon is changed while aiming stays on. The next frame has to swap the crosshairs
    // without the player aiming again.
    s.MountKnife();
    s.Step();
    EXPECT_FALSE(s.Shown(h.pistolCrosshair));
    EXPECT_FALSE(s.Shown(h.shotgunCrosshair));
    EXPECT_TRUE(s.Shown(h.meleeCrosshair));
    h.ToggleAim();
    s.Step();
    EXPECT_FALSE(s.Shown(h.meleeCrosshair));
}

// Mounts the weapons one after another in the same scene, so the knife case also shows that the
// button disappears again after a gun had shown it.
TEST_F(HubHud, TheReloadButtonShowsForGunsOnly) {
    GameEventManager& h = *s.hub;
    const std::vector<std::pair<Weapons, bool>> cases = {
        {Weapons::DesertEagle, true}, {Weapons::ShotgunSmall, true}, {Weapons::KnifeSmall, false}};
    for (const auto& [weapon, shown] : cases) {
        if (weapon == Weapons::KnifeSmall)
            s.MountKnife();
        else
            s.MountGun(weapon, 1, 10);
        s.Step();
        EXPECT_EQ(s.Shown(h.reloadToggle), shown) << game::kWeaponNames[static_cast<int>(weapon)];
    }
}

TEST_F(HubHud, TheStruggleIndicatorShowsWhileStrugglingOrGrabbedUnlessTheMenuCoversIt) {
    GameEventManager& h = *s.hub;
    struct Case {
        PlayerState state;
        bool options;
        bool shown;
    };
    const std::vector<Case> cases = {
        {PlayerState::Normal, false, false}, {PlayerState::Struggle, false, true},
        {PlayerState::Grabbed, false, true}, {PlayerState::Hurt, false, false},
        {PlayerState::Hiding, false, false}, {PlayerState::Struggle, true, false},
        {PlayerState::Grabbed, true, false}};
    for (const Case& c : cases) {
        const bool grabbed = c.state == PlayerState::Grabbed;
        // A grab holds while the hub says so and the struggle's time lasts.
        if (grabbed) s.player->StruggleEventStarted(false, true, 99, 10.f, {0.f, 0.f, 1.f});
        h.SetPlayerGrabbed(grabbed);
        // Written after StruggleEventStarted and SetPlayerGrabbed, so whatever state those calls
        // leave behind, the frame sees the one this case asks for.
        s.player->playerState = c.state;
        Flags(h).isOptionsOn = c.options;
        s.Step();
        EXPECT_EQ(s.Shown(h.struggleIndicator), c.shown)
            << static_cast<int>(c.state) << (c.options ? " with the options" : "");
    }
}

// The first case has the prompt alone and shows the icon. Each of the others changes one input
// from it, and that change has to be enough to hide the icon.
TEST_F(HubHud, TheInteractIconNeedsThePromptAndAnUncoveredHud) {
    GameEventManager& h = *s.hub;
    struct Case {
        bool canInteract;
        bool aiming;
        bool hiding;  // the HUD is hidden
        bool shown;
    };
    const std::vector<Case> cases = {{true, false, false, true},
                                     {false, false, false, false},
                                     {true, true, false, false},
                                     {true, false, true, false}};
    for (const Case& c : cases) {
        s.player->playerState = c.hiding ? PlayerState::Hiding : PlayerState::Normal;
        Flags(h).canInteract = c.canInteract;
        Flags(h).isAiming = c.aiming;
        s.Step();
        EXPECT_EQ(s.Shown(h.interactIcon), c.shown)
            << c.canInteract << " prompt, " << c.aiming << " aiming, " << c.hiding << " hiding";
    }
}

TEST_F(HubHud, TheInteractionButtonsAtOnceShowTheCrosshairWhileAimingElseThePrompts) {
    GameEventManager& h = *s.hub;
    s.MountGun(Weapons::DesertEagle, 5, 10);
    Flags(h).canInteract = true;
    Flags(h).canHide = true;
    // Starting and ending with aiming covers the change in both directions.
    for (bool aiming : {true, false, true}) {
        Flags(h).isAiming = aiming;
        // The widgets are first put into the opposite of the expected state. If
        // ToggleInteractionButtons left one untouched, its check would fail. No frame is stepped,
        // since the call has to take effect at once.
        h.interactIcon->gameObject().SetActive(aiming);
        h.hideIcon->gameObject().SetActive(aiming);
        h.pistolCrosshair->gameObject().SetActive(!aiming);
        s.controls->ToggleInteractionButtons();
        EXPECT_EQ(s.Shown(h.interactIcon), !aiming);
        EXPECT_EQ(s.Shown(h.hideIcon), !aiming);
        EXPECT_EQ(s.Shown(h.pistolCrosshair), aiming);
    }
}

// The offer to hide is made once and survives aiming: the icon goes while aiming is on and returns
// without a second SetPlayerHide.
TEST_F(HubHud, TheHideIconStaysHiddenWhileAiming) {
    GameEventManager& h = *s.hub;
    h.SetPlayerHide(true);
    s.Step();
    EXPECT_TRUE(s.Shown(h.hideIcon));
    h.ToggleAim();
    s.Step();
    EXPECT_FALSE(s.Shown(h.hideIcon));
    h.ToggleAim();
    s.Step();
    EXPECT_TRUE(s.Shown(h.hideIcon));
}

TEST_F(HubHud, CriticalHealthTakesTheRunButtonAwayAndLowEnergyStopsRunning) {
    GameEventManager& h = *s.hub;
    // SetValue acts like a press, as it runs the button's handler. The later press at low energy
    // shows this too, because the button is already off again before another frame runs.
    h.runToggle->SetValue(true);
    s.Step();
    ASSERT_TRUE(h.state().isRunning);
    // One below the threshold is the highest whole value under it, so this tests right at the edge
    // of the critical range.
    s.health->energy = s.health->criticalThreshold - 1;
    s.Step(2);
    ASSERT_TRUE(s.player->IsCritical());
    EXPECT_FALSE(h.state().isRunning);
    EXPECT_FALSE(h.runToggle->value());
    EXPECT_FALSE(s.Shown(h.runToggle));

    h.runToggle->SetValue(true);  // the run button at low energy
    EXPECT_FALSE(h.state().isRunning);
    EXPECT_FALSE(h.runToggle->value());

    s.health->energy = 100;
    s.Step(2);
    EXPECT_TRUE(s.Shown(h.runToggle));
}

TEST_F(HubHud, TheHudHidesWhileThePlayerHidesAndReturnsInNormal) {
    GameEventManager& h = *s.hub;
    s.MountGun(Weapons::DesertEagle, 5, 10);
    s.Step();
    EXPECT_TRUE(s.Shown(h.reloadToggle));
    EXPECT_TRUE(s.Shown(h.subtitleLabel));
    // Hiding covers the HUD less than a pause does: the flashlight button, the message and the
    // title stay visible here, while pausing takes all three away.
    s.player->playerState = PlayerState::Hiding;
    s.Step();
    EXPECT_TRUE(h.state().isHudHidden);
    EXPECT_FALSE(s.Shown(h.aimToggle));
    EXPECT_FALSE(s.Shown(h.subtitleLabel));
    EXPECT_TRUE(s.Shown(h.reloadToggle)) << "the reload and inventory buttons stay while hiding";
    EXPECT_TRUE(s.Shown(h.inventoryToggle));
    EXPECT_TRUE(s.Shown(h.flashlightToggle)) << "hiding takes only the aim and run buttons away itself";
    EXPECT_TRUE(s.Shown(h.optionsToggle));
    EXPECT_TRUE(s.Shown(h.interactMessageLabel));
    EXPECT_TRUE(s.Shown(h.levelTitleLabel));
    EXPECT_FALSE(s.level->isPaused) << "the level pause is not touched";
    s.player->playerState = PlayerState::Normal;
    s.Step();
    EXPECT_FALSE(h.state().isHudHidden);
    EXPECT_TRUE(s.Shown(h.aimToggle));
    EXPECT_TRUE(s.Shown(h.subtitleLabel));
}

TEST_F(HubHud, TheNoteIconIsDisabledWhileTheHudIsCovered) {
    GameEventManager& h = *s.hub;
    // Checks the icon's enabled flag and not whether it is shown, because covering the HUD is
    // expected to switch off the component.
    EXPECT_TRUE(h.noteAddedIcon->enabled());
    Flags(h).isOptionsOn = true;
    s.Step();
    EXPECT_FALSE(h.noteAddedIcon->enabled());
    Flags(h).isOptionsOn = false;
    s.Step();
    EXPECT_TRUE(h.noteAddedIcon->enabled());
}

// ---- Missing services ----

TEST(HubServices, AMissingEffectLevelOrSoundIsSkippedWithOneWarning) {
    HudScene s;
    s.BuildHud(false);
    GameEventManager& h = *s.hub;
    s->Destroy(s.level->gameObject());
    // The frame lets the destruction finish. The assertion then makes sure that LevelManager::Ins
    // is empty, without which the missing-level path would not be tested.
    s.Step();
    ASSERT_FALSE(game::LevelManager::Ins);
    // Drops the messages from building the scene and removing the level, so the counts below cover
    // the pause toggles alone.
    s.ClearLogs();
    // Two rounds of pausing and unpausing make four calls that meet the missing services, yet each
    // warning may appear once.
    for (int i = 0; i < 2; ++i) {
        s.controls->TogglePause();
        s.controls->TogglePause();
    }
    EXPECT_FALSE(h.state().isGamePaused);
    EXPECT_EQ(s.CountLogs("No PostEffectsManager in the scene"), 1);
    EXPECT_EQ(s.CountLogs("No LevelManager in the scene"), 1);
    EXPECT_EQ(s.CountLogs("A HUD sound of the GameEventManager is not set"), 1);
}

TEST(HubServices, WithoutControlsTheHubWarnsOnceAndSkips) {
    HudScene s;
    s.BuildHud();
    s->Destroy(*s.controls);
    s.Step();
    s.ClearLogs();
    // Both calls need the destroyed controls. Together they may log a single warning, and the aim
    // flag has to stay off.
    s.hub->ToggleAim();
    s.hub->HideHud(true, true, true);
    EXPECT_FALSE(s.hub->state().isAiming);
    EXPECT_EQ(s.CountLogs("No GameEventControls beside the GameEventManager"), 1);
}

}  // namespace

namespace {

// Uses the room's scene file instead of a scene built by the test, so it checks that the stored
// data and the code fit together.
TEST(HubRoom, TheShippedRoomLoadsWholeAndItsKeysDriveTheHud) {
    GameTestWorld w;
    // The scene files have to be installed in the world before LoadScene can look up the room by
    // name.
    engine::InstallSceneFiles(w.world());
    w->scenes().LoadScene("HudRoom");
    // Loading may take several frames, so the test steps up to 120 times until the hub exists and
    // is ready. The hub is used directly afterwards, hence the assertion that ends the test on a
    // timeout.
    ASSERT_TRUE(w.StepUntil([] { return GameEventManager::Ins && GameEventManager::Ins->isReady(); }, 120));
    EXPECT_EQ(w.CountLogs("HudRoom.json"), 0) << "every field and reference of the room resolves";
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);
    w.Tap(engine::KeyCode::Tab);
    w.Step();
    EXPECT_TRUE(GameEventManager::Ins->state().isInventoryOn);
    EXPECT_TRUE(w->Find("HUD/InventoryPanel")->activeSelf());
    EXPECT_TRUE(w.HasLog("HUD: inventory on"));
    // This test has no HudScene object of its own, so it clears the static hub events itself and
    // leaves no handlers from the loaded room for a later test.
    HudScene::ClearHubEvents();
}

}  // namespace
