#include <gtest/gtest.h>

#include "game/enemies/FearScene.h"
#include "game/enemies/InteractiveHideZone.h"

using engine::Vec3;
using game::PlayerState;

namespace {

// A closet around (3, 0, -6) facing -x; the player starts outside it.
struct HideZoneScene : FearScene {
    HideZoneScene() {
        PlacePlayer(kOutside);
        auto& o = Box("Closet", {3.f, 0.f, -6.f}, {2.f, 2.f, 2.f});
        o.transform().SetRotation(engine::Euler(0.f, -90.f, 0.f));
        zone = &o.AddComponent<game::InteractiveHideZone>();
        zone->hideQuality = 80;
        zone->centerPlayer = true;
        Step(2);
    }
    void Walk(const Vec3& to) {
        PlacePlayer(to);
        Step(3);
    }
    void PressHide() {
        StepSeconds(0.4f);  // past the hub's cool-down
        Tap(engine::KeyCode::E);
        Step(2);
    }
    static constexpr Vec3 kOutside{-3.f, 0.f, -6.f};
    static constexpr Vec3 kInside{3.f, 0.f, -6.f};
    game::InteractiveHideZone* zone;
};

}  // namespace

// Inside, the hub offers the hide action and the player's hide quality is the zone's; the same press hides
// and comes out again, turning the player to the zone's forward while hidden.
TEST(HideZoneTest, TheSamePressHidesAndLeavesTheHidingPlace) {
    HideZoneScene w;
    ASSERT_TRUE(w.zone->isReady());
    EXPECT_FALSE(w.hub->state().canHide);
    w.PressHide();
    EXPECT_EQ(w.states->playerState, PlayerState::Normal) << "no hiding outside a zone";

    w.Walk(HideZoneScene::kInside);
    EXPECT_TRUE(w.hub->state().canHide);
    EXPECT_EQ(w.states->GetHideQuality(), 80);
    w.PressHide();
    EXPECT_EQ(w.states->playerState, PlayerState::Hiding);
    EXPECT_TRUE(w.zone->isHiding());
    EXPECT_TRUE(w.controller->isCentering);
    EXPECT_NEAR(w.controller->centerDirection.x, -1.f, 1e-4f);
    w.PressHide();
    EXPECT_EQ(w.states->playerState, PlayerState::Normal);
    EXPECT_FALSE(w.zone->isHiding());
    EXPECT_FALSE(w.controller->isCentering) << "the second press stops the centring";

    w.Walk(HideZoneScene::kOutside);
    EXPECT_FALSE(w.hub->state().canHide);
    EXPECT_EQ(w.states->GetHideQuality(), 0) << "the quality is the zone's only inside";
}

// Leaving while hidden withdraws the offer and keeps the state; a state another change ended is not
// mistaken for hiding: the next press hides again.
TEST(HideZoneTest, LeavingOrAnotherStateChangeEndsTheZonesHold) {
    HideZoneScene w;
    w.Walk(HideZoneScene::kInside);
    w.PressHide();
    ASSERT_EQ(w.states->playerState, PlayerState::Hiding);
    w.Walk(HideZoneScene::kOutside);
    EXPECT_FALSE(w.hub->state().canHide);
    EXPECT_EQ(w.states->playerState, PlayerState::Hiding) << "leaving keeps the state as it was";
    EXPECT_FALSE(game::GameEventManager::OnPlayerHideEvent.HasHandlers());

    w.states->SetPlayerState(PlayerState::Normal);
    w.Walk(HideZoneScene::kInside);
    EXPECT_FALSE(w.zone->isHiding()) << "the state changed under the zone";
    w.PressHide();
    EXPECT_EQ(w.states->playerState, PlayerState::Hiding) << "the press hides, it does not come out";

    w.zone->SetEnabled(false);
    EXPECT_FALSE(game::GameEventManager::OnPlayerHideEvent.HasHandlers());
    EXPECT_FALSE(w.hub->state().canHide);
}

// An enemy looking straight at the player 4 m away spots them in the open; in a hiding place of quality 100
// its senses skip the player for good.
TEST(HideZoneTest, AnEnemyMissesAPlayerHiddenInAZone) {
    for (bool hidden : {false, true}) {
        HideZoneScene w;
        w.zone->hideQuality = 100;
        w.Walk(HideZoneScene::kInside);
        if (hidden) w.PressHide();
        ASSERT_EQ(w.states->playerState == PlayerState::Hiding, hidden);
        game::EnemyBehavior& enemy = w.Spawn({3.f, 0.f, -2.f}, 180.f, [](game::EnemyBehavior& e) {
            e.isSensibleToLight = false;
            e.playerSealthModeDistance = 0.f;
            e.visionDistance = 8.f;
            e.AICurrentState = game::AIState::Idle;
        });
        w.StepSeconds(3.f);
        EXPECT_EQ(enemy.isPlayerSpotted, !hidden) << (hidden ? "hidden" : "in the open");
    }
}

// A scare while hidden ends the hiding and its centring; a zone that does not centre never turns the player.
TEST(HideZoneTest, AScareWhileHiddenEndsTheCentringAndAPlainZoneNeverCentres) {
    for (bool centre : {true, false}) {
        HideZoneScene w;
        w.zone->centerPlayer = centre;
        w.Walk(HideZoneScene::kInside);
        w.PressHide();
        ASSERT_EQ(w.states->playerState, PlayerState::Hiding);
        EXPECT_EQ(w.controller->isCentering, centre);
        w.states->SetPlayerState(PlayerState::Scared);
        w.Step(2);
        EXPECT_FALSE(w.zone->isHiding());
        EXPECT_FALSE(w.controller->isCentering);
    }
}

// Another body in the closet is offered nothing; a zone switched off and on with the player inside still
// hides.
TEST(HideZoneTest, OnlyThePlayerIsOfferedAndAZoneSwitchedBackOnStillHides) {
    {
        HideZoneScene w;
        w.Spawn(HideZoneScene::kInside, 0.f, [](game::EnemyBehavior& e) {
            e.visionDistance = 0.f;
            e.AICurrentState = game::AIState::Idle;
        });
        w.StepSeconds(0.5f);
        EXPECT_FALSE(w.hub->state().canHide) << "an enemy in the closet";
    }
    HideZoneScene w;
    w.Walk(HideZoneScene::kInside);
    w.zone->SetEnabled(false);
    w.Step(2);
    EXPECT_FALSE(w.hub->state().canHide);
    w.zone->SetEnabled(true);
    w.Step(2);
    ASSERT_TRUE(w.hub->state().canHide) << "offered again while the player stays";
    w.PressHide();
    EXPECT_EQ(w.states->playerState, PlayerState::Hiding);
}
