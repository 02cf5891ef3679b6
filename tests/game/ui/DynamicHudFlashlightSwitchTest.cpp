/*
 * Exercises the HUD switch that ties a toggle, the flashlight, two battery bars and the saved
 * flashlight keys together. The switch waits until the weapon manager is ready, takes the saved
 * state or stores the current one, and from then on carries the toggle to the light and the charge
 * to the bars. Serialize and destruction write the state back to the data manager. Console
 * commands, the OnReady event and Ins are static, so the fixture clears the first two around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/SimpleConsole.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerWeapons.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/ui/DynamicHudFlashlightSwitch.h"
#include "game/util/ConsoleCommandArgs.h"

namespace {

using game::DynamicHudFlashlightSwitch;

// A data manager, the flashlight, the weapon manager (not ready) and the HUD switch with its bars.
struct SwitchScene : GameTestWorld {
    // The data manager is made before the scene loads and used afterwards, so it has to outlive
    // the change of scene. The flashlight and the player are made after the load. The scene's name
    // matters, because the switch saves on destruction by it.
    explicit SwitchScene(const char* scene = "Level5") {
        game::SimpleConsole::ResetForTests();
        data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
        EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        // An empty builder is enough to make the name loadable.
        world().scenes().RegisterBuilder(scene, [](engine::World&) {});
        world().scenes().LoadScene(scene);
        Step();
        light = &world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();
        // Discharge starts off, so a later dischargeEnabled() shows that the switch turned it on.
        light->SetFlashlightDischarge(false);
        weapons = &world().Create("Player").AddComponent<game::PlayerWeapons>();
    }
    // Handlers and commands left behind would point into this test's world when the next test
    // raises the event or looks up a command.
    ~SwitchScene() {
        game::PlayerWeapons::OnReady.Clear();
        game::SimpleConsole::ResetForTests();
    }
    // Call this once the saved keys are set, and before the next step. The bars are assigned after
    // the component is added, so they have to be in place before its first frame.
    void CreateSwitch() {
        auto& o = world().Create("hudFlashlightToggle");
        toggle = &o.AddComponent<engine::UIToggle>();
        mark = &world().Create("checkmark").AddComponent<engine::UIWidget>();
        toggle->activeSprite = mark;
        barOn = &world().Create("barOn").AddComponent<engine::UISlider>();
        barOff = &world().Create("barOff").AddComponent<engine::UISlider>();
        hud = &o.AddComponent<DynamicHudFlashlightSwitch>();
        hud->batteryBarOn = barOn;
        hud->batteryBarOff = barOff;
    }
    // Sets the flag before raising the event, so a handler that looks at isReady finds it true.
    // The handlers run within Raise, and tests check the result without a step.
    void WeaponsReady() {
        weapons->isReady = true;
        game::PlayerWeapons::OnReady.Raise();
    }
    game::GameDataManager* data;
    game::FlashlightBehavior* light;
    game::PlayerWeapons* weapons;
    // The pointers from here down are unset until CreateSwitch has run.
    engine::UIToggle* toggle;
    engine::UIWidget* mark;
    engine::UISlider *barOn, *barOff;
    DynamicHudFlashlightSwitch* hud;
};

TEST(DynamicHudFlashlightSwitch, WaitsForTheWeaponsThenTakesTheSavedState) {
    SwitchScene s;
    s.data->SetBool("FlashlightOn", true);
    s.data->SetFloat("FlashlightPower", 55.f);
    s.CreateSwitch();
    s.Step(2);
    EXPECT_FALSE(s.hud->isReady());
    // The saved state is on, but it must not reach the light before the weapons are ready.
    EXPECT_FALSE(s.light->IsOn());
    s.WeaponsReady();
    EXPECT_TRUE(s.hud->isReady());
    EXPECT_TRUE(s.toggle->value());
    EXPECT_TRUE(s.light->IsOn());
    EXPECT_TRUE(s.light->dischargeEnabled());
    EXPECT_EQ(s.light->power, 55.f);
    EXPECT_TRUE(s.barOn->gameObject().activeSelf());
    EXPECT_FALSE(s.barOff->gameObject().activeSelf());
    // A bar shows the power as a share of 100, so 55 gives 0.55.
    EXPECT_FLOAT_EQ(s.barOn->value(), 0.55f);
    // a missing key is written from the current value
    EXPECT_TRUE(s.data->HasKey("FlashlightUnlimitedPower"));
    EXPECT_FALSE(s.data->GetBool("FlashlightUnlimitedPower"));
}

TEST(DynamicHudFlashlightSwitch, StartsAtOnceWhenTheWeaponsAreReady) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    EXPECT_TRUE(s.hud->isReady());
    EXPECT_FALSE(s.light->IsOn());
    // Nothing was saved, so the keys are filled from the light as it stands: off, with a full
    // charge of 100.
    EXPECT_TRUE(s.data->HasKey("FlashlightOn"));
    EXPECT_EQ(s.data->GetFloat("FlashlightPower"), 100.f);
}

TEST(DynamicHudFlashlightSwitch, ToggleSwitchesUnlessInATutorial) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    // Passing false changes the toggle without calling its handler, so the switch is called by
    // hand afterwards.
    s.toggle->Set(true, false);
    s.hud->SwitchTheFlashlight();
    EXPECT_TRUE(s.light->IsOn());
    // In a tutorial the request is undone: the toggle, just set to off, goes back to on to match
    // the light that stays lit.
    s.light->isPlayerInTutorial = true;
    s.toggle->Set(false, false);
    s.hud->SwitchTheFlashlight();
    EXPECT_TRUE(s.toggle->value());  // flipped back
    EXPECT_TRUE(s.light->IsOn());
}

TEST(DynamicHudFlashlightSwitch, CheckmarkRedBelowSix) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    // An alpha other than 1 shows that only the red, green and blue parts are replaced.
    s.mark->color.a = 0.5f;
    // The limit is strict: 5.9 turns the mark red and exactly 6 leaves it white.
    for (auto [power, red] : {std::pair{5.9f, true}, std::pair{6.f, false}}) {
        s.light->power = power;
        s.Step();
        EXPECT_EQ(s.mark->color, red ? engine::Color(1, 0, 0, 0.5f) : engine::Color(1, 1, 1, 0.5f)) << power;
    }
}

TEST(DynamicHudFlashlightSwitch, UnlimitedPowerCommandFlipsAndStores) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    const auto* cmd = game::SimpleConsole::FindCommand("tflpower");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->description, "Toggle Flashlight Unlimited Power!");
    // The light starts without unlimited power, so the first call turns it on and the second off.
    // Each call also stores the new state at once, without waiting for Serialize.
    EXPECT_EQ(cmd->handler(game::ConsoleCommandArgs("")), "Flashlight Unlimited Power On!");
    EXPECT_TRUE(s.light->unlimitedPower);
    EXPECT_TRUE(s.data->GetBool("FlashlightUnlimitedPower"));
    EXPECT_EQ(cmd->handler(game::ConsoleCommandArgs("")), "Flashlight Unlimited Power Off!");
    EXPECT_FALSE(s.data->GetBool("FlashlightUnlimitedPower"));
}

TEST(DynamicHudFlashlightSwitch, SavesOnDestroyOutsideTheMenus) {
    struct Row {
        const char* scene;
        bool saved;
    };
    for (Row r : {Row{"Level5", true}, Row{"MainMenu", false}, Row{"EndCredits", false}}) {
        SwitchScene s(r.scene);
        s.weapons->isReady = true;
        s.CreateSwitch();
        s.Step();
        // Set after the last step, so 42 can reach the data manager only through the save on
        // destruction.
        s.light->power = 42.f;
        s.world().Destroy(s.hud->gameObject());
        s.Step();
        EXPECT_EQ(s.data->GetFloat("FlashlightPower") == 42.f, r.saved) << r.scene;
    }
}

// Loading the saved game reads the flashlight keys back; the scene change that follows must not overwrite
// them with the switch's state of the moment.
TEST(DynamicHudFlashlightSwitch, KeysLoadedFromDiskSurviveTheSwitchsDestruction) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    s.light->power = 42.f;
    s.hud->Serialize();
    ASSERT_TRUE(s.data->SaveToDisk());
    // The light now differs from the file. A save on destruction would replace the loaded 42 with
    // this 10.
    s.light->power = 10.f;
    s.data->LoadGameplayObjectsFromDisk();
    EXPECT_EQ(s.data->GetFloat("FlashlightPower"), 42.f);
    s.world().Destroy(s.hud->gameObject());
    s.Step();
    EXPECT_EQ(s.data->GetFloat("FlashlightPower"), 42.f);
}

TEST(DynamicHudFlashlightSwitch, SwitchingSetsTheLightsAndShowsTheBarOfTheNewState) {
    SwitchScene s;
    auto& beam = s.world().Create("beam");
    s.light->flashlightObjects.push_back(&beam);
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    // The switch is off, so the visible bar is barOff, and 30 of 100 gives 0.3.
    s.light->power = 30.f;
    s.Step();
    EXPECT_FLOAT_EQ(s.barOff->value(), 0.3f);
    // Starts from off, so each pass is a real change and both directions are covered.
    for (bool on : {true, false, true}) {
        s.toggle->Set(on, false);
        s.hud->SwitchTheFlashlight();
        EXPECT_EQ(s.light->IsOn(), on);
        EXPECT_EQ(s.light->dischargeEnabled(), on);
        EXPECT_EQ(beam.activeSelf(), on) << "the flashlight's objects follow the switch";
        EXPECT_EQ(s.barOn->gameObject().activeSelf(), on);
        EXPECT_EQ(s.barOff->gameObject().activeSelf(), !on);
    }
}

TEST(DynamicHudFlashlightSwitch, SavedOffStateAndUnlimitedPowerWinOverTheCurrentOnes) {
    SwitchScene s;
    s.data->SetBool("FlashlightOn", false);
    s.data->SetBool("FlashlightUnlimitedPower", true);
    s.CreateSwitch();
    // Toggle and light power mode are given values opposite to the saved ones, to show that the
    // saved ones win.
    s.toggle->Set(true, false);
    s.Step();
    s.WeaponsReady();
    EXPECT_FALSE(s.toggle->value());
    EXPECT_FALSE(s.light->IsOn());
    EXPECT_TRUE(s.light->unlimitedPower);
    EXPECT_FALSE(s.barOn->gameObject().activeSelf());
    EXPECT_TRUE(s.barOff->gameObject().activeSelf());
}

TEST(DynamicHudFlashlightSwitch, ClicksAtThePlayerOnlyOnceReadyAndNotInATutorial) {
    SwitchScene s;
    s.weapons->gameObject().tag = "Player";
    s.weapons->transform().SetPosition({3.f, 1.f, 4.f});
    s.data->SetBool("FlashlightOn", true);
    s.CreateSwitch();
    s.hud->switchSound = engine::AudioClip::Create("click", 44100, 1, 44100);
    s.Step();
    s.WeaponsReady();
    // These checks for silence come before the audible switch, since a sound object that is
    // already there would spoil them.
    EXPECT_EQ(s.world().Find("One shot audio"), nullptr) << "taking the saved state is silent";
    s.light->isPlayerInTutorial = true;
    s.hud->SwitchTheFlashlight();
    EXPECT_EQ(s.world().Find("One shot audio"), nullptr);
    s.light->isPlayerInTutorial = false;
    s.toggle->Set(false, false);
    s.hud->SwitchTheFlashlight();
    engine::SceneObject* click = s.world().Find("One shot audio");
    ASSERT_NE(click, nullptr);
    // The sound is placed at the object tagged Player, not at the HUD.
    EXPECT_EQ(click->transform().position(), engine::Vec3(3.f, 1.f, 4.f));
}

TEST(DynamicHudFlashlightSwitch, DestroyedBeforeTheWeaponsAreReadyNeitherSavesNorStarts) {
    SwitchScene s;
    s.CreateSwitch();
    s.Step();
    // A charge other than the full one would show up in the data if the switch saved here.
    s.light->power = 42.f;
    s.world().Destroy(s.hud->gameObject());
    s.Step();
    // The event comes after the switch is gone, so it must no longer be listening. Either a late
    // start or a save would create the keys checked below.
    s.WeaponsReady();
    EXPECT_FALSE(s.data->HasKey("FlashlightPower"));
    EXPECT_FALSE(s.data->HasKey("FlashlightOn"));
}

TEST(DynamicHudFlashlightSwitch, SaveWritesTheSwitchStateAndTheCharge) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    for (bool on : {true, false}) {
        // Only the toggle changes and the light is not switched, so FlashlightOn has to be taken
        // from the toggle while the charge comes from the light.
        s.toggle->Set(on, false);
        s.light->power = on ? 12.5f : 80.f;
        s.hud->Serialize();
        EXPECT_EQ(s.data->GetBool("FlashlightOn"), on);
        EXPECT_EQ(s.data->GetFloat("FlashlightPower"), s.light->power);
    }
}

TEST(DynamicHudFlashlightSwitch, TutorialKeepsTheToggleWhenItsHandlerIsWired) {
    // On the HUD the toggle's change handler is the switch itself: a click flips it through the handler, the
    // event hub flips it silently and then calls the switch.
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.toggle->onChange.emplace_back(*s.hud, "SwitchTheFlashlight");
    s.Step();
    s.light->isPlayerInTutorial = true;
    // The click turns the toggle from off to on and calls the handler, which turns it back. That
    // second flip has to be silent, or the handler would run again and undo it.
    s.toggle->OnClick();
    EXPECT_FALSE(s.toggle->value()) << "a click";
    s.toggle->Set(true, false);
    s.hud->SwitchTheFlashlight();
    EXPECT_FALSE(s.toggle->value()) << "the hub's flip";
    EXPECT_FALSE(s.light->IsOn());
}

TEST(DynamicHudFlashlightSwitch, WithoutAFlashlightTheSwitchAndTheCommandDoNothing) {
    SwitchScene s;
    // Destroyed and stepped before the switch exists, so the switch never meets a flashlight. It
    // still has to become ready.
    s.world().Destroy(s.light->gameObject());
    s.Step();
    s.weapons->isReady = true;
    s.CreateSwitch();
    s.Step();
    ASSERT_TRUE(s.hud->isReady());
    s.toggle->Set(true, false);
    s.hud->SwitchTheFlashlight();
    s.Step();
    // Both bars start active, and without a light there is no state to choose one by.
    EXPECT_TRUE(s.barOn->gameObject().activeSelf()) << "the bars are left as they are";
    EXPECT_TRUE(s.barOff->gameObject().activeSelf());
    EXPECT_EQ(game::SimpleConsole::FindCommand("tflpower")->handler(game::ConsoleCommandArgs("")), "");
}

TEST(DynamicHudFlashlightSwitch, QuittingClearsTheInstance) {
    SwitchScene s;
    s.CreateSwitch();
    // Ins is set as soon as the component is added, with no step and no ready weapons.
    EXPECT_EQ(DynamicHudFlashlightSwitch::Ins.get(), s.hud);
    s.hud->OnApplicationQuit();
    EXPECT_FALSE(DynamicHudFlashlightSwitch::Ins);
}

TEST(DynamicHudFlashlightSwitch, WithoutACheckmarkTheBarsStillShowTheCharge) {
    SwitchScene s;
    s.weapons->isReady = true;
    s.CreateSwitch();
    // Taken away before the first frame, so the colouring of the mark never has a widget to work
    // on.
    s.toggle->activeSprite = nullptr;
    s.Step();
    s.light->power = 25.f;
    s.Step();
    // Both bars get the charge, 25 of 100, whichever of them is visible, so the right value is
    // there when the switch changes.
    EXPECT_FLOAT_EQ(s.barOn->value(), 0.25f);
    EXPECT_FLOAT_EQ(s.barOff->value(), 0.25f);
}

}  // namespace
