/*
 * Checks the character's state machine: the clip, flags, sounds and return time of each state, and
 * its dealings with the event hub, the controller, the save data and the clock. A test enters a
 * state through SetPlayerState or by writing the field, steps some frames and reads the outcome.
 * Both ways of entering occur in the game and must lead to the same entry work, which for a
 * written field can come only with a later step. Running, aiming, grabbed and inventory flags are
 * set on the hub, from where the state machine takes them. Tables that play a state through build
 * a new scene for each row, so that nothing carries over.
 */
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
#include "game/touch/TouchScreenControl.h"
#include "support/HubStateAccess.h"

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
    // Taken from the loaded clip, so timed checks follow the clip's real length and not a number
    // written here.
    float Length(const std::string& clip) { return s.State(clip).length(); }
    CharacterScene s;
};

// One way into a state and what must be seen after it. The unset optionals matter: they separate a
// state that does not touch the flag, or does not return by itself, from one with a definite
// value.
struct EntryRow {
    const char* name;
    std::function<void(CharacterScene&)> enter;
    const char* clip;                 // empty: no clip is started
    std::optional<bool> hitReaction;  // unset: the state leaves the flag alone
    // Seconds before the end of the clip at which the state goes back to Normal; unset when it
    // stays until something else ends it.
    std::optional<float> backBeforeEnd;
    const char* sound;  // empty: none
};

TEST(PlayerStates, EachStateOnEntryPlaysItsClipSetsItsFlagsAndReturnsInTime) {
    // Makes the entry function for rows that need nothing but the setter. The state is captured by
    // value because the returned lambda outlives this call.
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
             // The weapon has to be mounted before the entry, since the rebound clip is chosen by
             // weapon type: a pipe gives the clip ending in _pipe.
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
             // The direction must be set before the state, because the entry picks its clip by it.
             // The two hit rows below depend on the same order with the attack direction.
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
             // The roll picks the death clip, and 2 gives the one ending in die2. Without a script
             // the row could not name its clip.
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
        // Starts the flag at the opposite of the expected value, so a match afterwards shows that
        // the entry wrote it.
        if (r.hitReaction) c.states->isInHitReaction = !*r.hitReaction;
        // A direction other than zero is needed here, or the check for a stop below would pass
        // without any work by the state.
        c.controller->targetDirection = engine::Vec3(0, 0, 1);
        r.enter(c);
        // Read back and not taken from the row, because the struggle row enters through
        // StruggleEventStarted and names no state.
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

        // A clip of 2 s with a return 0.75 s before its end should leave the state after 1.25 s.
        // The state must still hold 0.05 s before that moment and be over 0.05 s after it. Rows
        // without a return are watched for 3 s, which also avoids looking up a clip for the panel
        // row, since it has none.
        const float wait = r.backBeforeEnd ? c.State(r.clip).length() - *r.backBeforeEnd : 3.f;
        c.StepSeconds(wait - 0.05f);
        EXPECT_EQ(c.states->playerState, entered);
        c.StepSeconds(0.1f);
        EXPECT_EQ(c.states->playerState, r.backBeforeEnd ? PlayerState::Normal : entered);
        if (r.backBeforeEnd) {
            EXPECT_FALSE(c.states->isInHitReaction);
        }
    }
}

TEST_F(PlayerStatesTest, DeathIsFinalAndLeavesTheFlags) {
    s.states->SetPlayerState(PlayerState::Dead);
    s.Step();
    EXPECT_FALSE(s.states->isAlive);
    for (PlayerState other : {PlayerState::Normal, PlayerState::Hurt, PlayerState::Struggle}) {
        // No step runs between the request and the check, so the setter itself has to refuse the
        // change.
        s.states->SetPlayerState(other);
        EXPECT_EQ(s.states->playerState, PlayerState::Dead);
    }
}

// An enemy may grab in the frame the character dies; the grab and its release must not revive it.
TEST_F(PlayerStatesTest, AGrabAfterDeathLeavesTheCharacterDead) {
    s.states->SetPlayerState(PlayerState::Dead);
    s.Step();
    s.states->StruggleEventStarted(false, true, 3, 0.5f, engine::Vec3(0, 0, 1));
    EXPECT_EQ(s.states->playerState, PlayerState::Dead);
    EXPECT_FALSE(s.states->isStruggling);
    s.states->SetPlayerState(PlayerState::Grabbed);
    // Far longer than the struggle's limit of 0.5 s, so a struggle begun by mistake would have had
    // time to run out and hand the character back to Normal.
    s.StepSeconds(3.f);
    EXPECT_EQ(s.states->playerState, PlayerState::Dead);
    EXPECT_FALSE(s.states->isAlive);
}

TEST_F(PlayerStatesTest, QuittingClearsTheInstance) {
    // Shows that the instance was set before, so that an empty one afterwards is the work of the
    // quit call.
    ASSERT_EQ(game::PlayerStates::Ins.get(), s.states);
    s.states->OnApplicationQuit();
    EXPECT_FALSE(game::PlayerStates::Ins);
}

// The centring belongs to the controller and the grab to the hub, so entering Normal has to reach
// out and end both. The character is already in Normal here, which means the setter must do this
// even when the state does not change, and it must do it without waiting for a step.
TEST_F(PlayerStatesTest, NormalEndsTheCentringAndTheGrab) {
    s.controller->CenterPlayer(true);
    s.hub->SetPlayerGrabbed(true);
    s.states->SetPlayerState(PlayerState::Normal);
    EXPECT_FALSE(s.controller->isCentering);
    EXPECT_FALSE(s.hub->IsPlayerGrabbed());
}

// A pending timed return to Normal used to overwrite Dead while the state machine stood still (slow
// motion, inventory), reviving the character during its game over.
TEST(PlayerStates, APendingReturnNeverRevivesTheDead) {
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
        // This return is still pending when the character dies. In the slow rows 3 s at a scale of
        // 0.3 make 0.9 s of scaled time, so the delay of 0.2 s runs out well before the check.
        c.states->StartRoutine(c.states->SwitchStateTimed(PlayerState::Normal, 0.2f));
        engine::Time::SetTimeScale(r.timeScale);
        // Writing the field goes past the setter, so a pending return must respect Dead however it
        // got there.
        if (r.direct)
            c.states->playerState = PlayerState::Dead;
        else
            c.states->SetPlayerState(PlayerState::Dead);
        c.StepSeconds(3.f);
        EXPECT_EQ(c.states->playerState, PlayerState::Dead);
        // The state machine stands still at 0.3, so one step at full speed lets it handle a Dead
        // written into the field before isAlive is read.
        engine::Time::SetTimeScale(1.f);
        c.Step();
        EXPECT_EQ(c.states->playerState, PlayerState::Dead);
        EXPECT_FALSE(c.states->isAlive);
    }
}

TEST_F(PlayerStatesTest, ATimedSwitchWaitsScaledTimeAndANegativeDelayOneFrame) {
    s.states->StartRoutine(s.states->SwitchStateTimed(PlayerState::Scared, -2.f));
    // Checked before any step: starting the routine must not switch the state at once, even with a
    // negative delay.
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
    s.Step();
    EXPECT_EQ(s.states->playerState, PlayerState::Scared);

    s.states->StartRoutine(s.states->SwitchStateTimed(PlayerState::UsingPanel, 0.5f));
    engine::Time::SetTimeScale(0.5f);
    s.StepSeconds(0.9f);  // 0.45 s of scaled time
    // Only UsingPanel is ruled out, because Scared may have returned to Normal by itself in the
    // meantime.
    EXPECT_NE(s.states->playerState, PlayerState::UsingPanel);
    // Together with the 0.9 s before, this makes 1.1 s, or 0.55 s of scaled time, which is past
    // the delay of 0.5 s.
    s.StepSeconds(0.2f);
    EXPECT_EQ(s.states->playerState, PlayerState::UsingPanel);
}

// A released grab used to write Normal straight into the state, so the centring never ended and the
// character could not walk.
TEST_F(PlayerStatesTest, AReleasedGrabReturnsThroughNormalAndEndsTheCentring) {
    // The second argument tells whether the enemy stands in front. With false the character is
    // turned along the given push; with true it is turned against it, so that it faces the enemy.
    s.states->StruggleEventStarted(false, false, 10, 30.f, engine::Vec3(0, 0, 1));
    EXPECT_TRUE(s.controller->isCentering);
    EXPECT_EQ(s.controller->centerDirection, engine::Vec3(0, 0, 1));  // from behind: along the push
    // The grab must be on the hub before the state becomes Grabbed, since that state ends as soon
    // as the hub no longer reports a grab. That is how the release below works.
    s.hub->SetPlayerGrabbed(true);
    s.Step();
    s.states->SetPlayerState(PlayerState::Grabbed);
    s.Step(3);
    EXPECT_TRUE(s.Playing("clip_global_struggle_loop_back"));
    s.hub->SetPlayerGrabbed(false);
    s.Step();
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
    EXPECT_FALSE(s.controller->isCentering);
    // Exactly one message shows that the release was handled once and not again in a later frame.
    EXPECT_EQ(s.CountLogs("Breaking player strungled."), 1);
}

// Struggling lasts through the grab and the escape and ends with the first state outside them, however it is
// written.
TEST_F(PlayerStatesTest, StrugglingLastsUntilThePlayerIsOutOfTheStruggle) {
    EXPECT_FALSE(s.states->isStruggling);
    s.hub->SetPlayerGrabbed(true);
    s.states->StruggleEventStarted(false, true, 0, 5.f, engine::Vec3(0, 0, 1));
    EXPECT_TRUE(s.states->isStruggling);
    s.Step();
    s.states->SetPlayerState(PlayerState::Grabbed);
    EXPECT_TRUE(s.states->isStruggling);
    // The struggle was started with 0 needed presses and ends on the press after those, so a
    // single tap is enough.
    s.Tap(engine::KeyCode::Space);
    // Thirty frames are about half a second, far from the limit of 5 s, so it is the tap that ends
    // the struggle and not the time.
    ASSERT_TRUE(s.StepUntil([&] { return s.states->playerState == PlayerState::StruggleEscape; }, 30));
    EXPECT_TRUE(s.states->isStruggling);
    ASSERT_TRUE(s.StepUntil([&] { return s.states->playerState == PlayerState::Normal; }, 300));
    EXPECT_FALSE(s.states->isStruggling);

    s.states->StruggleEventStarted(false, false, 5, 5.f, engine::Vec3(0, 0, 1));
    s.states->playerState = PlayerState::Hiding;  // a hide zone writes the field
    // Writing a field runs no code of the state machine, so the flag can follow only in the next
    // step.
    s.Step();
    EXPECT_FALSE(s.states->isStruggling);
}

TEST(PlayerStates, AStruggleEndsOnThePressAfterTheNeededOnesOrAtTheTimeLimit) {
    struct Row {
        int presses;
        float escapeAfter;  // seconds in Grabbed, roughly
    };
    // Presses come in every third frame from frame 0, so the 11th falls in frame 30, or 0.5 s at
    // 60 frames a second. Ten presses only equal the needed number and do not free the character,
    // so that row runs to the limit of 2 s, just like the one with no presses.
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
        // The 200 frames are about 3.3 s, more than the limit of 2 s, and keep the test from
        // hanging if the state never ends.
        for (int frame = 0; frame < 200 && c.states->playerState == PlayerState::Grabbed; ++frame) {
            if (frame % 3 == 0 && pressed < r.presses) {
                c.Tap(engine::KeyCode::Space);
                ++pressed;
            }
            c.Step();
        }
        SCOPED_TRACE(r.presses);
        EXPECT_EQ(c.states->playerState, PlayerState::StruggleEscape);
        // The count must still be readable in the escape state, and it must not include more than
        // the taps given.
        EXPECT_EQ(c.states->strugglePresses(), r.presses);
        // Three frames of tolerance are the distance between two presses.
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
    // The value 0.49 lies just below the limit. At exactly 0.5, used further down, the state
    // machine runs again.
    for (float scale : {0.3f, 0.49f}) {
        engine::Time::SetTimeScale(scale);
        // Five taps are more than the two needed and would end the struggle if they were counted.
        for (int i = 0; i < 5; ++i) {
            s.Tap(engine::KeyCode::Space);
            s.Step(2);
        }
        // Even at a scale of 0.49 this is 1.47 s of scaled time, beyond the struggle's limit of 1
        // s, so the limit has to stand still along with the presses.
        s.StepSeconds(3.f);
        EXPECT_EQ(s.states->playerState, PlayerState::Grabbed) << scale;
        EXPECT_EQ(s.states->strugglePresses(), 0);
        EXPECT_EQ(s.states->idleTime, idle);
    }
    engine::Time::SetTimeScale(0.5f);
    // Two needed presses and the one after them. The count was still 0, so nothing from the slow
    // part helps here.
    for (int i = 0; i < 3; ++i) {
        s.Tap(engine::KeyCode::Space);
        s.Step(2);
    }
    EXPECT_EQ(s.states->playerState, PlayerState::StruggleEscape);
}

// Each of the three writes must be noticed in the step after it, including the passage through
// Normal. If the entry into Interacting were missed, its clip would not play and the timed return
// would not be set up.
TEST_F(PlayerStatesTest, AStateWrittenDirectlyAfterThePanelStillRunsItsEntry) {
    s.states->playerState = PlayerState::UsingPanel;
    s.Step();
    s.states->playerState = PlayerState::Normal;  // the panel's screen closes
    s.Step();
    s.states->playerState = PlayerState::Interacting;  // the event hub's interaction
    s.Step();
    EXPECT_TRUE(s.Playing("clip_explo_interact"));
    // Interacting returns 0.5 s before its clip ends, so stepping the whole length is sure to
    // reach Normal.
    s.StepSeconds(Length("clip_explo_interact"));
    EXPECT_EQ(s.states->playerState, PlayerState::Normal);
}

// The zone that turns stealth on becomes its owner, and a call to end it from another zone is
// ignored. Without that, leaving zone B would expose a character who still hides in zone A. Danger
// ends stealth whatever the zone, at the next step.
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

// ---- Normal: the exploration and aiming clips ----

struct NormalRow {
    const char* name;
    std::function<void(CharacterScene&)> setUp;
    const char* clip;
    float speed;  // of the clip
    float fade;   // seconds
};

TEST(PlayerStates, NormalChoosesTheClipItsSpeedAndFadeFromTheMovement) {
    auto moving = [](float amount, bool backwards = false) {
        return [amount, backwards](CharacterScene& c) {
            c.states->isMoving = true;
            c.states->isMovingBackwards = backwards;
            c.controller->targetDirection = engine::Vec3(0, 0, amount);
        };
    };
    auto turning = [](float rate) { return [rate](CharacterScene& c) { c.controller->turnRate = rate; }; };
    // Joins two setups into one and can be nested for three. The setups are copied into the
    // result, since the arguments are gone by the time it is called.
    auto both = [](auto a, auto b) {
        return [a, b](CharacterScene& c) {
            a(c);
            b(c);
        };
    };
    // Set on the hub and not on the state machine, which takes over running and aiming in its own
    // step and would overwrite a value placed there.
    auto running = [](CharacterScene& c) { Flags(*c.hub).isRunning = true; };
    auto aiming = [](CharacterScene& c) { Flags(*c.hub).isAiming = true; };
    auto stairs = [](CharacterScene& c) { c.anims->groundSlope = game::GroundSlope::StairsUp; };
    // The turn clip's speed is the turn rate held between 0.2 and 1, with the sign reversed: 0.05
    // gives -0.2, 0.3 gives -0.3 and -1.5 gives 1. Aimed walking has the same lower bound, so 0.1
    // gives 0.2, and 0.6 backwards gives -0.6. Small amounts fade in more slowly: walking takes
    // 0.7 s at 0.3 but 0.5 s at 0.8. The stairs have speeds of their own, 1.5 for walking and 1
    // for running.
    const NormalRow rows[] = {
        {"standing", [](CharacterScene&) {}, "clip_explo_idle", 1.f, 0.7f},
        {"idle for long", [](CharacterScene& c) { c.states->idleTime = 20.f; }, "clip_explo_idle_long", 1.f,
         0.7f},
        {"idle for long but wounded",
         [](CharacterScene& c) {
             // The same 20 s as in the row before, so it is the wound alone that turns the long
             // idle into the wounded one.
             c.states->idleTime = 20.f;
             c.health->isWounded = true;
         },
         "clip_explo_idle_wounded", 1.f, 0.7f},
        {"turning right slowly", turning(0.3f), "clip_explo_turn_left", -0.3f, 0.7f},
        {"turning right barely", turning(0.05f), "clip_explo_turn_left", -0.2f, 0.8f},
        {"turning left fast", turning(-1.5f), "clip_explo_turn_left", 1.f, 0.5f},
        {"turning left at 0.8", turning(-0.8f), "clip_explo_turn_left", 0.8f, 0.5f},
        {"walking slowly", moving(0.3f), "clip_explo_walk_gun_knife_flashlight", 0.3f, 0.7f},
        {"walking", moving(0.8f), "clip_explo_walk_gun_knife_flashlight", 0.8f, 0.5f},
        {"walking up stairs", both(moving(1.f), stairs), "clip_explo_walk_stairs_up", 1.5f, 0.5f},
        {"running", both(moving(1.f), running), "clip_explo_run_gun_knife_flashlight", 0.8f, 0.3f},
        {"running up stairs", both(both(moving(1.f), running), stairs), "clip_explo_run_stairs_up", 1.f,
         0.3f},
        {"running while critical walks",
         both(both(moving(1.f), running), [](CharacterScene& c) { c.health->isCritical = true; }),
         "clip_explo_walk_gun_knife_flashlight", 1.f, 0.5f},
        {"aiming", aiming, "clip_aim_flashlight", 1.f, 0.2f},
        {"aiming, walking backwards", both(aiming, moving(0.6f, true)), "clip_aim_walk_flashlight", -0.6f,
         0.15f},
        {"aiming, creeping", both(aiming, moving(0.1f)), "clip_aim_walk_flashlight", 0.2f, 0.9f},
        {"aiming, walking at half", both(aiming, moving(0.5f)), "clip_aim_walk_flashlight", 0.5f, 0.15f},
    };
    for (const auto& r : rows) {
        CharacterScene c;
        c.BuildReady();
        SCOPED_TRACE(r.name);
        // Ends the idle that has been playing since the scene became ready, so that the chosen
        // clip starts from a weight of 0. After one frame of 1/60 s a fade of 0.5 s then stands at
        // about 0.033, which is how the fade time can be checked.
        c.animation->Stop();
        r.setUp(c);
        c.Step();
        ASSERT_TRUE(c.Playing(r.clip));
        EXPECT_FLOAT_EQ(c.State(r.clip).speed, r.speed);
        // One frame into a linear fade from nothing.
        EXPECT_NEAR(c.State(r.clip).weight, c.frameTime() / r.fade, 1e-4);
        // The flag follows the clip and not the hub: the critical character has running set on the
        // hub but walks, and must not count as running.
        EXPECT_EQ(c.states->isRunning, r.clip == std::string("clip_explo_run_gun_knife_flashlight") ||
                                           r.clip == std::string("clip_explo_run_stairs_up"));
    }
}

TEST_F(PlayerStatesTest, AimingIsTakenOnlyBetweenAttacks) {
    s.MountMelee(Weapons::KnifeSmall, WeaponType::Knife);
    Flags(*s.hub).isAiming = true;
    s.Step();
    ASSERT_TRUE(s.states->isAiming);
    // Starts the swing and with it the cool-down. The hub drops the aim right after, but the state
    // machine must not take that over until the cool-down is past.
    game::GameEventManager::OnPlayerAttackEvent.Raise();
    Flags(*s.hub).isAiming = false;
    // Gives the character a direction to lose, so the zero checked below shows that the swing
    // stopped it.
    s.controller->targetDirection = engine::Vec3(0, 0, 1);
    s.Step(3);
    EXPECT_TRUE(s.states->isAiming);  // the swing's cool-down holds the aim
    // The knife makes this attack a swing, so the same cool-down answers true here and false for
    // firing.
    EXPECT_TRUE(s.states->IsMeleeing());
    EXPECT_FALSE(s.states->IsFiring());
    EXPECT_EQ(s.controller->targetDirection, engine::Vec3(0.f)) << "a melee swing stops the character";
    // One second outlasts the cool-down, after which the hub's value finally gets through.
    s.StepSeconds(1.f);
    EXPECT_FALSE(s.states->isAiming);
}

TEST_F(PlayerStatesTest, WhileTheInventoryIsOpenOnlyTheIdleIsAskedFor) {
    s.MountMelee(Weapons::KnifeSmall, WeaponType::Knife);
    game::GameEventManager::OnPlayerAttackEvent.Raise();
    // Kept for comparison: the open inventory has to hold the cool-down still, so the value must
    // be the same eleven frames later.
    const float attack = s.states->attackTimer();
    Flags(*s.hub).isInventoryOn = true;
    // Movement would call for the walk clip, so the idle can win here only because the inventory
    // is open.
    s.states->isMoving = true;
    s.animation->Stop();
    s.Step();
    // One frame into a fade of 0.7 s, about 0.024. The exact value shows that the idle was asked
    // for once, with its usual fade.
    EXPECT_NEAR(s.State("clip_explo_idle").weight, s.frameTime() / 0.7f, 1e-4);
    s.Step(10);
    EXPECT_EQ(s.states->attackTimer(), attack);
    EXPECT_TRUE(s.Playing("clip_explo_idle"));
    EXPECT_FALSE(s.Playing("clip_explo_walk_gun_knife_flashlight"));
}

TEST_F(PlayerStatesTest, IdleTimeCountsOnlyWhileStillAndUntouched) {
    s.states->idleTime = 0.f;
    s.StepSeconds(1.f);
    EXPECT_NEAR(s.states->idleTime, 1.f, 2 * s.frameTime());
    // A key press alone resets the count, without any movement being reported to the state
    // machine.
    s.Tap(engine::KeyCode::W);
    s.Step();
    EXPECT_EQ(s.states->idleTime, 0.f);
    // Lets the idle time grow again, or the zero after the movement would prove nothing.
    s.Step(10);
    s.states->isMoving = true;
    s.Step();
    EXPECT_EQ(s.states->idleTime, 0.f);
}

// ---- Saved position and facing ----

TEST(PlayerStates, SerializeWritesPositionAndFacing) {
    CharacterScene c;
    c.BuildReady();
    // Position and facing go into the save data as six separate floats. The next test fills the
    // same key names by hand for the restore, so renaming a key means changing both tests as well
    // as breaking existing saves.
    c.character->transform().SetPosition({1.5f, 0.25f, -3.f});
    c.character->transform().SetForward({1.f, 0.f, 0.f});
    c.states->Serialize();
    EXPECT_FLOAT_EQ(c.data->GetFloat("playerPositionX"), 1.5f);
    EXPECT_FLOAT_EQ(c.data->GetFloat("playerPositionY"), 0.25f);
    EXPECT_FLOAT_EQ(c.data->GetFloat("playerPositionZ"), -3.f);
    EXPECT_NEAR(c.data->GetFloat("playerDirectionX"), 1.f, 1e-5);
    EXPECT_NEAR(c.data->GetFloat("playerDirectionY"), 0.f, 1e-5);
    EXPECT_NEAR(c.data->GetFloat("playerDirectionZ"), 0.f, 1e-5);
}

TEST(PlayerStates, TheSavedPlaceIsRestoredOnlyWhenNoDoorIsNamed) {
    struct Row {
        // Unset leaves the key out of the data altogether, and that row expects the character to
        // stay where it was put.
        std::optional<std::string> currentDoorName;
        bool restored;
    };
    const Row rows[] = {{"", true}, {std::nullopt, false}, {"area_floor_room_door_1", false}};
    for (const auto& r : rows) {
        CharacterScene c;
        c.CreateData();
        // The data must be ready and filled before the character exists, because the restore
        // happens while the character becomes ready.
        c.StepUntil([&] { return c.data->IsReady(); });
        if (r.currentDoorName) c.data->SetString("currentDoorName", *r.currentDoorName);
        c.data->SetFloat("playerPositionX", 4.f);
        c.data->SetFloat("playerPositionY", 0.5f);
        c.data->SetFloat("playerPositionZ", 2.f);
        c.data->SetFloat("playerDirectionX", -1.f);
        c.data->SetFloat("playerDirectionZ", 0.f);
        c.CreateLevel();
        c.CreateCharacter();
        // A place unlike the saved one, set before the first step, so the final position tells
        // whether the restore took place.
        c.character->transform().SetPosition({7.f, 0.f, 7.f});
        c.Step(3);
        // Without a restore the character waits for the door manager before it becomes ready, and
        // this test has no door that would report.
        if (!c.states->isReady()) c.doors->SetReady(true);  // the named door has placed the player
        SCOPED_TRACE(r.currentDoorName.value_or("<no key>"));
        ASSERT_TRUE(c.states->isReady());
        const engine::Vec3 p = c.character->transform().position();
        const engine::Vec3 f = c.character->transform().forward();
        EXPECT_EQ(p, r.restored ? engine::Vec3(4.f, 0.5f, 2.f) : engine::Vec3(7.f, 0.f, 7.f));
        EXPECT_NEAR(f.x, r.restored ? -1.f : 0.f, 1e-5);
        EXPECT_EQ(c.CountLogs("Player position/direction setted from save data."), r.restored ? 1 : 0);
    }
}

TEST_F(PlayerStatesTest, WeaponCodesForTheLookRotations) {
    struct Row {
        Weapons weapon;
        WeaponType type;
        int code;
        bool gun;
    };
    // Guns have the codes 0 to 2, melee weapons 3 to 5, and empty hands -1. The two shotguns share
    // a type but not a code, so the type alone cannot decide it. Despite its name
    // HasAnyMountedWeapon is true just for the guns: with a knife mounted it still answers false.
    const Row rows[] = {{Weapons::None, WeaponType::None, -1, false},
                        {Weapons::DesertEagle, WeaponType::Pistol, 0, true},
                        {Weapons::ShotgunSmall, WeaponType::Shotgun, 1, true},
                        {Weapons::ShotgunLarge, WeaponType::Shotgun, 2, true},
                        {Weapons::KnifeSmall, WeaponType::Knife, 3, false},
                        {Weapons::PipeSmall, WeaponType::Pipe, 4, false},
                        {Weapons::WoodenBat, WeaponType::Bat, 5, false}};
    for (const auto& r : rows) {
        // Mounts over the weapon of the row before, so each row also checks that the old one no
        // longer counts.
        s.Mount(r.weapon, r.type);
        EXPECT_EQ(s.states->GetMountedWeapon(), r.code);
        EXPECT_EQ(s.states->HasAnyMountedWeapon(), r.gun);
    }
}

TEST_F(PlayerStatesTest, WalkingSlowReadsBothAxesAndTheTouchStick) {
    auto& stick = s->Create("stick").AddComponent<game::TouchScreenControl>();
    // Takes the place of the stick the hub had, so the value set below is the one that is read.
    s.hub->moveTouchControl = &stick;
    stick.stickValue = {0.25f, -0.5f};
    s.input().SetAxis("Horizontal", -1.f);
    s.input().SetAxis("Vertical", 0.25f);
    s.Step();
    // Axis and stick are added first and the sign is dropped afterwards: -1 + 0.25 gives 0.75, and
    // 0.25 - 0.5 gives 0.25. Dropping the signs first would give 1.25 and 0.75.
    EXPECT_EQ(s.states->IsWalkingSlow(), engine::Vec2(0.75f, 0.25f));
}

}  // namespace
