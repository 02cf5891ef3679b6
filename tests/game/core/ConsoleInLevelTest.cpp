#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/core/Time.h"
#include "engine/ui/GUISystem.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SimpleConsole.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SimpleBlur.h"

using namespace game;

TEST(ConsoleInLevel, OpeningPausesAndBlursClosingGivesItBack) {
    SimpleConsole::ResetForTests();
    {
        LevelScene s;
        s.BuildReady();
        auto& fx = s->Create("Effects");
        auto& effects = fx.AddComponent<PostEffectsManager>();
        effects.simpleBlur = &fx.AddComponent<SimpleBlur>();
        effects.noise = &fx.AddComponent<NoiseEffectSimple>();
        effects.simpleBlur->SetEnabled(false);
        SimpleConsole::init(s.world());
        s.Step();
        SimpleConsole::Ins->SwitchConsole();
        s.Step(2);
        ASSERT_TRUE(SimpleConsole::isOpen);
        EXPECT_TRUE(s.hub->IsDisplayingMessage());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1e-5f);
        EXPECT_TRUE(effects.simpleBlur->enabled());
        EXPECT_FALSE(effects.noise->animate);
        SimpleConsole::eval("close");
        s.Step(2);
        EXPECT_FALSE(SimpleConsole::isOpen);
        EXPECT_FALSE(s.hub->IsDisplayingMessage());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_FALSE(effects.simpleBlur->enabled());
        EXPECT_TRUE(effects.noise->animate);
    }
    SimpleConsole::ResetForTests();
}

namespace {
// A level with the console's window open over it.
struct ConsoleLevel {
    LevelScene s;
    ConsoleLevel() {
        SimpleConsole::ResetForTests();
        s.BuildReady();
        SimpleConsole::init(s.world());
        s.Step();
    }
    ~ConsoleLevel() { SimpleConsole::ResetForTests(); }
    void Open() {
        SimpleConsole::Ins->SwitchConsole();
        s.Step(2);
    }
};
}  // namespace

// A scripted close with the window closed does not open it, pause the level or hide the HUD.
TEST(ConsoleInLevel, CloseWithTheWindowClosedChangesNothing) {
    ConsoleLevel c;
    SimpleConsole::eval("close");
    c.s.Step(3);
    EXPECT_FALSE(SimpleConsole::isOpen);
    EXPECT_FALSE(c.s.hub->state().isHudHidden);
    EXPECT_FALSE(c.s.level->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

// Keys typed while the window is open do not reach the game: a waiting message stays, the level stays paused.
TEST(ConsoleInLevel, TypingInTheWindowDoesNotDriveTheGame) {
    ConsoleLevel c;
    c.s.hub->DisplayItemError("Red key");
    c.s.Step(2);
    ASSERT_TRUE(c.s.hub->IsDisplayingMessage());
    c.Open();
    c.s.StepSeconds(0.3f);
    c.s.Tap(engine::KeyCode::E);
    c.s.Step(2);
    EXPECT_TRUE(c.s.hub->IsDisplayingMessage());
    EXPECT_TRUE(c.s.level->isPaused);
    EXPECT_FALSE(c.s.controller->enabled());
    SimpleConsole::eval("close");
    c.s.Step(2);
    ASSERT_FALSE(SimpleConsole::isOpen);
    c.s.hub->DisplayInteractMessage("again", false);  // closing gave the game back; a new message waits
    c.s.Tap(engine::KeyCode::E);
    c.s.Step(2);
    EXPECT_FALSE(c.s.hub->IsDisplayingMessage()) << "the press reaches the game once the window is closed";
}

// The Close button starts the hub's cool-down, so the closing tap starts no interaction.
TEST(ConsoleInLevel, CloseButtonStartsTheInteractionCoolDown) {
    ConsoleLevel c;
    c.s.StepUntil([&] { return c.s.hub->state().interactionCoolDown < 0.f; });
    c.Open();
    auto& gui = c.s->GetSystem<engine::GUISystem>();
    gui.ClickAt(gui.Find("Close")->rect.center());
    c.s.Step();
    EXPECT_GT(c.s.hub->state().interactionCoolDown, 0.25f);
}
