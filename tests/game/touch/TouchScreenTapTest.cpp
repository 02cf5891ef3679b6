/*
 * Plays scripted touches into a TouchScreenTap and checks what it reports after the release. Each
 * table row is one touch at a fixed point, begun, held for some frames and ended, with a world
 * step after each phase.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "game/touch/TouchScreenTap.h"
#include "support/TestWorld.h"

namespace {

struct TapCase {
    const char* name;
    engine::Vec2 at;
    int heldFrames;  // frames between the touch's start and its end
    bool tap;
};

class TouchScreenTapCases : public ::testing::TestWithParam<TapCase> {};

// A tap counts outside the top and right exclusion zones when released within 0.15 s of real time.
TEST_P(TouchScreenTapCases, ReportsTheTapForOneFrame) {
    const TapCase c = GetParam();
    TestWorld tw;
    engine::Screen::SetResolution(1920, 1080, false);
    auto& tap = tw->Create("tap").AddComponent<game::TouchScreenTap>();
    tw.Step();
    tw.Touch(0, engine::TouchPhase::Began, c.at);
    tw.Step();
    // The release comes heldFrames + 1 steps after the start: one step for 0, thirteen for 12.
    for (int i = 0; i < c.heldFrames; ++i) {
        tw.Touch(0, engine::TouchPhase::Stationary, c.at);
        tw.Step();
    }
    tw.Touch(0, engine::TouchPhase::Ended, c.at);
    tw.Step();
    EXPECT_EQ(tap.isTapUp(), c.tap);
    EXPECT_EQ(tap.tapCount(), c.tap ? 1 : 0);
    // A step without a touch must clear isTapUp, or one tap would be acted on in two frames.
    tw.Step();
    EXPECT_FALSE(tap.isTapUp());
}

INSTANTIATE_TEST_SUITE_P(Table, TouchScreenTapCases,
                         ::testing::Values(TapCase{"middle", {960.f, 500.f}, 0, true},
                                           TapCase{"stickZone", {100.f, 100.f}, 3, true},
                                           TapCase{"topExclusion", {960.f, 1000.f}, 0, false},
                                           TapCase{"rightExclusion", {1800.f, 800.f}, 0, false},
                                           TapCase{"heldTooLong", {960.f, 500.f}, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
