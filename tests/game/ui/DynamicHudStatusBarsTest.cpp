/*
 * Drives the HUD's energy and stamina bars through a scene with a player, then reads back slider
 * values and fill colours. BarsScene wires three sliders to the component; the tests change
 * `health`, step frames and compare. The bars ease toward their targets, so the number of frames
 * stepped decides whether a test sees movement or a settled value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/hub/HudScene.h"
#include "game/ui/DynamicHudStatusBars.h"

using game::DynamicHudStatusBars;

namespace {

struct BarsScene : HudScene {
    DynamicHudStatusBars* bars = nullptr;
    engine::UISlider *energy = nullptr, *stamina = nullptr, *stamina2 = nullptr;

    BarsScene() {
        BuildHud(false);
        // The fill is looked up as the slider's name plus "Fill", such as "energyBarFill"; the
        // colour checks read that widget.
        auto slider = [&](const char* name) {
            auto* s = Widget<engine::UISlider>(name);
            s->foregroundWidget = Widget<engine::UIWidget>(std::string(name) + "Fill");
            return s;
        };
        energy = slider("energyBar");
        stamina = slider("staminaBar");
        stamina2 = slider("staminaBar2");
        bars = &world().Create("StatusBars").AddComponent<DynamicHudStatusBars>();
        bars->energyBar = energy;
        bars->staminaBar = stamina;
        bars->staminaBar2 = stamina2;
        Step();
    }
    // The time scale is global, so a test that ends at scale 0 would otherwise freeze the next
    // one.
    ~BarsScene() { engine::Time::SetTimeScale(1.f); }
};

}  // namespace

// A hit from 100 to 40 energy: the bar closes twice the real frame time of the remaining gap each frame,
// whatever the time scale, and turns red once it shows less than the critical band.
TEST(DynamicHudStatusBars, EaseTowardThePlayerInRealTime) {
    for (float scale : {1.f, 0.5f, 1e-5f, 0.f}) {
        SCOPED_TRACE(scale);
        BarsScene s;
        ASSERT_TRUE(s.bars->isReady());
        EXPECT_FLOAT_EQ(s.energy->value(), 1.f);
        engine::Time::SetTimeScale(scale);
        s.health->energy = 40;
        // With a 0.02 s frame, k is 0.04 and the first step goes from 1 to 1 - 0.6 * 0.04 = 0.976.
        const float k = 2.f * s.frameTime();
        float expected = 1.f;
        for (int frame = 0; frame < 5; ++frame) {
            s.Step();
            expected += (0.4f - expected) * k;
            ASSERT_TRUE(std::isfinite(s.energy->value()));
            EXPECT_NEAR(s.energy->value(), expected, 1e-4f);
        }
        EXPECT_EQ(s.energy->foregroundWidget->color, engine::Color(1, 1, 1, 1));
        s.health->energy = 5;
        // Easing closes a fraction of the gap each frame, so it needs many frames and a tolerance.
        s.Step(400);
        EXPECT_NEAR(s.energy->value(), 0.05f, 0.01f);
        EXPECT_EQ(s.energy->foregroundWidget->color, engine::Color(1, 0, 0, 1));
    }
}

// The red edge is the critical threshold minus one, in the bar's own units.
TEST(DynamicHudStatusBars, EnergyRedBelowTheCriticalBand) {
    BarsScene s;
    s.health->criticalThreshold = 15;
    // Threshold 15 puts the edge at 14, or 0.14 on the bar. The order matters: 14 is approached
    // from above and stays white, while coming up from 13 it could still read red. The last case
    // checks that red clears again.
    for (auto [energy, red] : {std::pair{14, false}, std::pair{13, true}, std::pair{100, false}}) {
        s.health->energy = energy;
        s.Step(600);
        EXPECT_EQ(s.energy->foregroundWidget->color == engine::Color(1, 0, 0, 1), red) << energy;
    }
}

// Both stamina bars show one value, blue while an adrenaline shot keeps the player invincible.
TEST(DynamicHudStatusBars, StaminaBarsMoveTogetherAndTurnBlueWhileInvincible) {
    BarsScene s;
    s.health->stamina = 30;
    s.Step(3);
    // Three frames leave the bars in motion, so they are compared with each other and not with
    // 0.3.
    EXPECT_LT(s.stamina->value(), 1.f);
    EXPECT_FLOAT_EQ(s.stamina2->value(), s.stamina->value());
    EXPECT_EQ(s.stamina->foregroundWidget->color, engine::Color(1, 1, 1, 1));
    s.health->ActivateAdrenalineEffect();
    s.Step();
    // Confirms the invincibility is still running after the step, the condition the blue checks
    // rely on.
    ASSERT_GT(s.health->GetInvincibilityTimer(), 0.f);
    EXPECT_EQ(s.stamina->foregroundWidget->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(s.stamina2->foregroundWidget->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(s.energy->foregroundWidget->color, engine::Color(1, 1, 1, 1));
}

// The component deactivates its own object but does not destroy it, so `bars` can still be read
// after the step.
TEST(DynamicHudStatusBars, HidesWithoutADataManager) {
    GameTestWorld w;
    auto& bars = w->Create("StatusBars").AddComponent<DynamicHudStatusBars>();
    w.Step();
    EXPECT_FALSE(bars.gameObject().activeSelf());
    EXPECT_FALSE(bars.isReady());
}
