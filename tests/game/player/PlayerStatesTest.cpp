#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/player/CharacterScene.h"

using game::IncomingDirection;
using game::InteractionAnimation;
using game::PlayerState;
using game::Weapons;
using game::WeaponType;

namespace {

class PlayerStatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.BuildReady();
        s.GiveSounds();
    }
    bool Heard(const std::string& sound) {
        auto names = s.HeadSounds();
        return std::find(names.begin(), names.end(), sound) != names.end();
    }
    float Length(const std::string& clip) { return s.State(clip).length(); }
    CharacterScene s;
};

struct EntryRow {
    const char* name;
    std::function<void(CharacterScene&)> enter;
    const char* clip;                 // empty: no clip is started
    std::optional<bool> hitReaction;  // unset: the state leaves the flag alone
    std::optional<float> backBeforeEnd;
    const char* sound;  // empty: none
};

TEST_F(PlayerStatesTest, EachStateOnEntryPlaysItsClipSetsItsFlagsAndReturnsInTime) {
    auto set = [](PlayerState state) {
        return [state](CharacterScene& c) { c.states->SetPlayerState(state); };
    };
    const EntryRow rows[] = {
        {"interact", [](CharacterScene& c) { c.states->playerState = PlayerState::Interacting; },
         "clip_explo_interact", std::nullopt, 0.5f, ""},
        {"interact on the floor",
         [](CharacterScene& c) {
             c.states->interactionAnimation = InteractionAnimation::Floor;
             c.states->playerState = PlayerState::Interacting;
         },
         "clip_explo_interact_floor", std::nullopt, 0.5f, ""},
        {"rebound",
         [](CharacterScene& c) {
             c.MountMelee(Weapons::PipeSmall, WeaponType::Pipe);
             c.states->SetPlayerState(PlayerState::MeleeRebound);
         },
         "clip_aim_attack_melee_rebound_pipe", true, 0.15f, "melee0"},
        {"struggle",
         [](CharacterScene& c) {
             c.states->StruggleEventStarted(false, true, 3, 10.f, engine::Vec3(0, 0, 1));
         },
         "clip_global_struggle_launch", true, std::nullopt, "pain"},
        {"escape", set(PlayerState::StruggleEscape), "clip_global_struggle_escape_back", true, 0.75f,
         "melee2"},
        {"scare from behind",
         [](CharacterScene& c) {
             c.states->SetIncomingScareDirection(IncomingDirection::Back);
             c.states->SetPlayerState(PlayerState::Scared);
         },
         "clip_global_shock_back", false, 0.75f, "shock"},
        {"hurt from the left",
         [](CharacterScene& c) {
             c.states->SetIncomingAttackDirection(IncomingDirection::Left);
             c.states->SetPlayerState(PlayerState::Hurt);
         },
         "clip_global_gethit_left", true, 0.75f, "pain"},
        {"heavy hit from the right",
         [](CharacterScene& c) {
             c.states->SetIncomingAttackDirection(IncomingDirection::Right);
             c.states->SetPlayerState(PlayerState::HurtCharged);
         },
         "clip_global_gethit_charged_right", true, 0.75f, "pain"},
        {"death",
         [](CharacterScene& c) {
             engine::Random::Script({2});
             c.states->SetPlayerState(PlayerState::Dead);
         },
         "clip_global_die2", false, std::nullopt, "death"},
        {"hide", [](CharacterScene& c) { c.states->playerState = PlayerState::Hiding; },
         "clip_explo_idle_hide_floor", std::nullopt, std::nullopt, ""},
        {"panel", [](CharacterScene& c) { c.states->playerState = PlayerState::UsingPanel; }, "", false,
         std::nullopt, ""},
    };
    for (const auto& r : rows) {
        CharacterScene c;
        c.BuildReady();
        c.GiveSounds();
        SCOPED_TRACE(r.name);
        if (r.hitReaction) c.states->isInHitReaction = !*r.hitReaction;
        c.controller->targetDirection = engine::Vec3(0, 0, 1);
        r.enter(c);
        const PlayerState entered = c.states->playerState;
        c.Step();
        if (*r.clip) {
            EXPECT_TRUE(c.Playing(r.clip));
            EXPECT_EQ(c.states->currentClip(), r.clip);
            // A one-shot stops every other clip by its cross-fade; the idle is on its way out.
            EXPECT_LT(c.State("clip_explo_idle").weight, 1.f);
        }
        if (r.hitReaction) {
            EXPECT_EQ(c.states->isInHitReaction, *r.hitReaction);
        }
        // States 1 to 9 and the death and panel entries ease the character to a stop.
        EXPECT_EQ(c.controller->targetDirection, engine::Vec3(0.f));
        const auto sounds = c.HeadSounds();
        if (*r.sound) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), r.sound), sounds.end());
        } else {
            EXPECT_TRUE(sounds.empty());
        }

        const float wait = r.backBeforeEnd ? c.State(r.clip).length() - *r.backBeforeEnd : 3.f;
        c.StepSeconds(wait - 0.05f);
        EXPECT_EQ(c.states->playerState, entered);
        c.StepSeconds(0.1f);
        EXPECT_EQ(c.states->playerState, r.backBeforeEnd ? PlayerState::Normal : entered);
    }
}

TEST_F(PlayerStatesTest, DeathIsFinalAndLeavesTheFlags) {
    s.states->SetPlayerState(PlayerState::Dead);
    s.Step();
    EXPECT_FALSE(s.states->isAlive);
    for (PlayerState other : {PlayerState::Normal, PlayerState::Hurt, PlayerState::Struggle}) {
        s.states->SetPlayerState(other);
        EXPECT_EQ(s.states->playerState, PlayerState::Dead);
    }
}

TEST_F(PlayerStatesTest, NormalEndsTheCentringAndTheGrab) {
    s.controller->CenterPlayer(true);
    s.hub->SetPlayerGrabbed(true);
    s.states->SetPlayerState(PlayerState::Normal);
    EXPECT_FALSE(s.controller->isCentering);
    EXPECT_FALSE(s.hub->IsPlayerGrabbed());
}

// A pending timed return to Normal used to overwrite Dead while the state machine stood still (slow
// motion, inventory), reviving the character during its game over.
TEST_F(PlayerStatesTest, APendingReturnNeverRevivesTheDead) {
    struct Row {
        const char* name;
        float timeScale;
        bool direct;  // Dead written into the field rather than set
    };
    const Row rows[] = {{"set, slow motion", 0.3f, false},
                        {"set, normal speed", 1.f, false},
                        {"written, slow motion", 0.3f, true}};
    for (const auto& r : rows) {
        CharacterScene c;
        c.BuildReady();
        SCOPED_TRACE(r.name);
        c.states->SetPlayerState(PlayerState::Hurt);
        c.Step();
        c.states->StartRoutine(c.states->SwitchStateTimed(PlayerState::Normal, 0.2f));
        engine::Time::SetTimeScale(r.timeScale);
        if (r.direct)
            c.states->playerState = PlayerState::Dead;
        else
            c.states->SetPlayerState(PlayerState::Dead);
        c.StepSeconds(3.f);
        EXPECT_EQ(c.states->playerState, PlayerState::Dead);
        engine::Time::SetTimeScale(1.f);
        c.Step();
        EXPECT_EQ(c.states->playerState, PlayerState::Dead);
        EXPECT_FALSE(c.states->isAlive);
    }
}

TEST_F(PlayerStatesTest, ATimedSwitchWaitsScaledTimeAndANegativeDelayOneFrame) {
    s.states->StartRoutine(s.states->SwitchStateTimed(PlayerState::Scared, -2.f));
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
    s.Step();
    EXPECT_EQ(s.states->playerState, PlayerState::Scared);

    s.states->StartRoutine(s.states->SwitchStateTimed(PlayerState::UsingPanel, 0.5f));
    engine::Time::SetTimeScale(0.5f);
    s.StepSeconds(0.9f);  // 0.45 s of scaled time
    EXPECT_NE(s.states->playerState, PlayerState::UsingPanel);
    s.StepSeconds(0.2f);
    EXPECT_EQ(s.states->playerState, PlayerState::UsingPanel);
}

// A released grab used to write Normal straight into the state, so the centring never ended and the
// character could not walk.
TEST_F(PlayerStatesTest, AReleasedGrabReturnsThroughNormalAndEndsTheCentring) {
    s.states->StruggleEventStarted(false, false, 10, 30.f, engine::Vec3(0, 0, 1));
    EXPECT_TRUE(s.controller->isCentering);
    EXPECT_EQ(s.controller->centerDirection, engine::Vec3(0, 0, 1));  // from behind: along the push
    s.hub->SetPlayerGrabbed(true);
    s.Step();
    s.states->SetPlayerState(PlayerState::Grabbed);
    s.Step(3);
    EXPECT_TRUE(s.Playing("clip_global_struggle_loop_back"));
    s.hub->SetPlayerGrabbed(false);
    s.Step();
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
    EXPECT_FALSE(s.controller->isCentering);
    EXPECT_EQ(s.CountLogs("Breaking player strungled."), 1);
}

TEST_F(PlayerStatesTest, AStruggleEndsOnThePressAfterTheNeededOnesOrAtTheTimeLimit) {
    struct Row {
        int presses;
        float escapeAfter;  // seconds in Grabbed, roughly
    };
    const Row rows[] = {{11, 30 / 60.f}, {10, 2.f}, {0, 2.f}};
    for (const auto& r : rows) {
        CharacterScene c;
        c.BuildReady();
        c.states->StruggleEventStarted(false, true, 10, 2.f, engine::Vec3(0, 0, -1));
        EXPECT_EQ(c.controller->centerDirection, engine::Vec3(0, 0, 1));  // from the front: toward the enemy
        c.hub->SetPlayerGrabbed(true);
        c.Step();
        c.states->SetPlayerState(PlayerState::Grabbed);
        const double start = engine::Time::time;
        int pressed = 0;
        for (int frame = 0; frame < 200 && c.states->playerState == PlayerState::Grabbed; ++frame) {
            if (frame % 3 == 0 && pressed < r.presses) {
                c.Tap(engine::KeyCode::Space);
                ++pressed;
            }
            c.Step();
        }
        SCOPED_TRACE(r.presses);
        EXPECT_EQ(c.states->playerState, PlayerState::StruggleEscape);
        EXPECT_EQ(c.states->strugglePresses(), r.presses);
        EXPECT_NEAR(engine::Time::time - start, r.escapeAfter, c.frameTime() * 3) << "escape time";
    }
}

TEST_F(PlayerStatesTest, NothingAdvancesBelowHalfTheTimeScale) {
    s.hub->SetPlayerGrabbed(true);
    s.states->StruggleEventStarted(false, true, 2, 1.f, engine::Vec3(0, 0, 1));
    s.Step();
    s.states->SetPlayerState(PlayerState::Grabbed);
    s.Step();
    const float idle = s.states->idleTime;
    for (float scale : {0.3f, 0.49f}) {
        engine::Time::SetTimeScale(scale);
        for (int i = 0; i < 5; ++i) {
            s.Tap(engine::KeyCode::Space);
            s.Step(2);
        }
        s.StepSeconds(3.f);
        EXPECT_EQ(s.states->playerState, PlayerState::Grabbed) << scale;
        EXPECT_EQ(s.states->strugglePresses(), 0);
        EXPECT_EQ(s.states->idleTime, idle);
    }
    engine::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 3; ++i) {
        s.Tap(engine::KeyCode::Space);
        s.Step(2);
    }
    EXPECT_EQ(s.states->playerState, PlayerState::StruggleEscape);
}

TEST_F(PlayerStatesTest, AStateWrittenDirectlyAfterThePanelStillRunsItsEntry) {
    s.states->playerState = PlayerState::UsingPanel;
    s.Step();
    s.states->playerState = PlayerState::Normal;  // the panel's screen closes
    s.Step();
    s.states->playerState = PlayerState::Interacting;  // the event hub's interaction
    s.Step();
    EXPECT_TRUE(s.Playing("clip_explo_interact"));
    s.StepSeconds(Length("clip_explo_interact"));
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
}

TEST_F(PlayerStatesTest, StealthEndsOnlyForItsOwnZoneAndInDanger) {
    auto& zoneA = s->Create("zoneA");
    auto& zoneB = s->Create("zoneB");
    s.states->SetStealthing(true, &zoneA);
    s.states->SetStealthing(false, &zoneB);
    EXPECT_TRUE(s.states->IsStealthing());
    s.states->SetStealthing(false, &zoneA);
    EXPECT_FALSE(s.states->IsStealthing());
    s.states->SetStealthing(true, &zoneB);
    s.states->isInDanger = true;
    s.Step();
    EXPECT_FALSE(s.states->IsStealthing());
}

}  // namespace
