#include <gtest/gtest.h>

#include "LevelScene.h"
#include "engine/core/Time.h"
#include "game/core/SimpleConsole.h"
#include "game/rendering/PostEffectsManager.h"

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
