/*
 * Runs fear zones, light zones, examinable fear objects and drone events against a live player,
 * and reads the outcome from the player's health and state, the hub and the audio source.
 * Table-driven tests build a new FearScene for each row, so fear and flags do not carry over
 * between rows. A test moves the player or a trigger box and then steps frames, because entries
 * and exits are looked for only after those steps. FearZoneAhead and FearEventRig do the shared
 * set-up and step two frames before handing over, so a test that needs an untouched entry places
 * the player outside first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/EM.h"
#include "game/enemies/FearScene.h"
#include "game/enemies/FearSystemFearObject.h"
#include "game/enemies/FearSystemFearTriggerEvent.h"
#include "game/enemies/FearSystemFearZone.h"
#include "game/enemies/FearSystemLightZone.h"
#include "support/TestAssets.h"

using engine::Vec3;
using game::PlayerState;

namespace {

// A zone around the player with its frightening spot 3 m ahead of it.
game::FearSystemFearZone& FearZoneAhead(FearScene& w) {
    // The box reaches from z = -8 to z = 2, so a player at z = -6 is inside it and one at z = -20
    // is well outside.
    auto& zone =
        w.Box("FearZone", {0.f, 0.f, -3.f}, {4.f, 2.f, 10.f}).AddComponent<game::FearSystemFearZone>();
    w.Step(2);
    return zone;
}

}  // namespace

TEST(FearSystemTest, AFearZoneShocksOnceWhenFacedAndMarksThePlayerWhileFacing) {
    struct Case {
        const char* name;
        bool checkPlayerFacing, canShockThePlayer;
        float yaw;
        int fear;
        bool inFearZone;
    };
    // The shock is worth 15 whatever shockAmount says; the 7 set below is merely handed to the
    // health. The last row shows that the flag does not depend on the shock: facing without a
    // shock still marks the player.
    const Case cases[] = {
        {"facing the spot", true, true, 0.f, 15, true},
        {"looking away", true, true, 180.f, 0, false},
        {"no facing check", false, true, 180.f, 15, true},
        {"no shock", true, false, 0.f, 0, true},
    };
    for (const Case& c : cases) {
        FearScene w;
        w.PlacePlayer({0.f, 0.f, -20.f}, c.yaw);  // outside until the zone is ready
        // The zone's fields are set after its set-up, so the player must still be outside here;
        // otherwise the entry would run with the default values.
        auto& zone = FearZoneAhead(w);
        zone.checkPlayerFacing = c.checkPlayerFacing;
        zone.canShockThePlayer = c.canShockThePlayer;
        zone.shockAmount = 7;
        zone.fearShockRate = 0.1f;  // no rise within the test
        ASSERT_TRUE(zone.isReady()) << c.name;
        w.PlacePlayer({0.f, 0.f, -6.f}, c.yaw);
        w.StepSeconds(0.6f);
        EXPECT_EQ(w.states->playerState == PlayerState::Scared, c.fear > 0)
            << c.name << ": scared half a second on";
        // A further 0.6 s inside gives a repeated shock time to show: fear would then be above 15.
        w.StepSeconds(0.6f);
        EXPECT_EQ(w.health->fear, c.fear) << c.name << ": one shock however long the player stays";
        EXPECT_EQ(w.health->isInFearZone, c.inFearZone) << c.name;
        EXPECT_EQ(w.health->GetFearShockAmount(), 7) << c.name;
        EXPECT_FLOAT_EQ(w.health->GetFearZoneShockRate(), 0.1f) << c.name;

        w.PlacePlayer({0.f, 0.f, -20.f}, c.yaw);
        w.StepSeconds(0.2f);
        EXPECT_FALSE(w.health->isInFearZone) << c.name << ": leaving clears the flag";
        // Coming back is a new entry with the same facing, so a shock remembered only for the
        // length of one stay would show up here as 30.
        w.PlacePlayer({0.f, 0.f, -6.f}, c.yaw);
        w.StepSeconds(0.5f);
        EXPECT_EQ(w.health->fear, c.fear) << c.name << ": no second shock on coming back";
    }
}

// Facing a fear zone, fear rises by the shock amount at the zone's rate on the frame time scaled once more by
// the time scale, never past 100, and only while the player is inside.
TEST(FearSystemTest, FearRisesInAZoneAtItsRateAndStopsAtItsBounds) {
    struct Case {
        const char* name;
        float timeScale;
        int startFear;
        int fear;  // after 190 frames inside
    };
    // Rate 2 gives one step each half second. Taking 60 frames to the second, 190 frames are about
    // 3.17 s: six steps, 6 * 5 = 30. At time scale 0.5 the time counts for 0.5 * 0.5 of that,
    // about 0.79 s, which holds one step. From 97 a step would give 102, so it is cut to 100,
    // while a start of 120 is not pulled down.
    const Case cases[] = {
        {"time scale 1: six steps of 5", 1.f, 0, 30},
        {"time scale 0.5: a quarter of the time, one step", 0.5f, 0, 5},
        {"stops at 100", 1.f, 97, 100},
        {"a shock past 100 stays", 1.f, 120, 120},
    };
    for (const Case& c : cases) {
        FearScene w;
        w.PlacePlayer({0.f, 0.f, -20.f});
        auto& zone = FearZoneAhead(w);
        zone.canShockThePlayer = false;
        zone.shockAmount = 5;
        zone.fearShockRate = 2.f;
        w.health->fear = c.startFear;
        engine::Time::SetTimeScale(c.timeScale);
        w.PlacePlayer({0.f, 0.f, -6.f});
        w.Step(190);
        EXPECT_EQ(w.health->fear, c.fear) << c.name;
        w.PlacePlayer({0.f, 0.f, -20.f});
        w.Step(3);
        // Sampled three frames after the move so that the exit has been noticed. The first two
        // rows carry this check, since the other two are at or past 100 and could not rise anyway.
        const int left = w.health->fear;
        w.Step(120);
        EXPECT_EQ(w.health->fear, left) << c.name << ": no rise outside";
    }
}

TEST(FearSystemTest, ALightZoneHandsItsValuesToThePlayerAndTellsEnemies) {
    FearScene w;
    // The light is later moved onto (6, 0, 6), so the enemy is blinded and inactive to keep it
    // from leaving that spot.
    game::EnemyBehavior& enemy = w.Spawn({6.f, 0.f, 6.f}, 0.f, [](game::EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = game::AIState::Inactive;
    });
    // Starts away from both characters, so that its values can be set before anyone is inside.
    // From here on the box moves and the characters stand still.
    auto& lit = w.Box("LightZone", {0.f, 0.f, -20.f});
    auto& zone = lit.AddComponent<game::FearSystemLightZone>();
    zone.lightRecoveryAmount = 3;
    zone.fearShockAmount = 9;
    zone.penumbraShockRate = 0.25f;
    w.Step(2);
    // Cleared by hand so that the true expected below can come only from the zone's entry.
    w.health->isInLight = false;

    lit.transform().SetPosition({0.f, 0.f, -6.f});
    w.Step(3);
    EXPECT_TRUE(w.health->isInLight);
    EXPECT_EQ(w.health->GetLightRecoveryAmount(), 3);
    EXPECT_EQ(w.health->GetFearShockAmount(), 9);
    EXPECT_FLOAT_EQ(w.health->GetPenumbraShockRate(), 0.25f);
    EXPECT_FALSE(enemy.IsInLightZone());

    // The box now covers x and z from 4 to 8: one move takes it off the player and onto the enemy,
    // testing an exit and an entry together.
    lit.transform().SetPosition({6.f, 0.f, 6.f});
    w.Step(3);
    EXPECT_FALSE(w.health->isInLight) << "the player left";
    EXPECT_TRUE(enemy.IsInLightZone()) << "the enemy behind its body's collider is told";
    lit.transform().SetPosition({0.f, 0.f, 20.f});
    w.Step(3);
    EXPECT_FALSE(enemy.IsInLightZone());
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);

    // Without affectEnemies enemies are left alone; a tagged object without a receiver is no error.
    zone.affectEnemies = false;
    lit.transform().SetPosition({6.f, 0.f, 6.f});
    w.Step(3);
    EXPECT_FALSE(enemy.IsInLightZone());
    zone.affectEnemies = true;
    // Carries the enemy tag but no EnemyBehavior, so the zone's message finds nobody to take it.
    // affectEnemies has to be on again, or the zone would not try to tell it at all.
    auto& crate = w.world().Create("Crate");
    crate.tag = "Enemy";
    crate.transform().SetPosition({0.f, 0.f, 20.f});
    crate.AddComponent<engine::SphereCollider>().radius = 0.3f;
    lit.transform().SetPosition({0.f, 0.f, 20.f});
    w.Step(3);
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);
}

// Examined from the hub, a fear object scares the player and adds its fear each time; a text first when its
// mode asks, and nothing but the darkness message when it needs the flashlight that is off.
TEST(FearSystemTest, AFearObjectAddsFearAtEveryExamination) {
    struct Case {
        const char* name;
        game::FearObjectMode mode;
        bool needsFlashlight, flashlightOn;
        bool textFirst;
        int fearAfterTwo;
    };
    // Each examination is worth 5, so two give 10; the object does not wear out after the first.
    const Case cases[] = {
        {"at once", game::FearObjectMode::ShockAtOnce, false, false, false, 10},
        {"after its text", game::FearObjectMode::ShockAfterText, false, false, true, 10},
        {"needs the light, on", game::FearObjectMode::ShockAtOnce, true, true, false, 10},
        {"needs the light, off", game::FearObjectMode::ShockAtOnce, true, false, false, 0},
    };
    for (const Case& c : cases) {
        FearScene w;
        engine::UILabel& label = w.MessageLabel();
        w.Shine(c.flashlightOn);
        // The box spans z = -6 to z = -2, so its near face lies at the player's spot and the
        // prompt appears without a walk.
        auto& o = w.Box("Doll", {0.f, 0.f, -4.f}, {1.f, 2.f, 4.f});
        auto& doll = o.AddComponent<game::FearSystemFearObject>();
        doll.shockMode = c.mode;
        doll.needsFlashlight = c.needsFlashlight;
        doll.shockText = "A doll without eyes.";
        w.Step(3);
        ASSERT_TRUE(w.hub->state().canInteract) << c.name << ": the prompt while facing it";
        for (int i = 0; i < 2; ++i) {
            w.StepSeconds(0.6f);  // the last scare comes half a second after its shock, and passes
            // The second round must not begin while the player is still scared from the first, so
            // the state is awaited rather than assumed.
            ASSERT_TRUE(w.StepUntil([&] { return w.states->playerState == PlayerState::Normal; })) << c.name;
            w.StepSeconds(0.5f);
            w.Tap(engine::KeyCode::E);
            w.StepSeconds(1.2f);
            if (c.textFirst) {
                EXPECT_EQ(label.text, "A doll without eyes.") << c.name;
                // The first press only opens the text. In round 0 fear is still 0, in round 1 it
                // is the 5 from the round before; the press below closes the text and lets the
                // shock follow.
                EXPECT_EQ(w.health->fear, 5 * i) << c.name << ": no fear before the press";
                w.Tap(engine::KeyCode::E);
                w.StepSeconds(0.5f);
            } else if (c.needsFlashlight && !c.flashlightOn) {
                EXPECT_TRUE(w.hub->state().isDisplayingMessage) << c.name << ": the darkness message";
                // The darkness message has to be dismissed too, or it would still be up at the
                // check below and swallow the next round's press.
                w.Tap(engine::KeyCode::E);
                w.StepSeconds(0.5f);
            }
            EXPECT_FALSE(w.hub->state().isDisplayingMessage) << c.name;
        }
        EXPECT_EQ(w.health->fear, c.fearAfterTwo) << c.name;
    }
}

namespace {

// A fear event under a room object, its frightening object 6 m ahead of the player, its drone and stinger.
struct FearEventRig {
    // With start true the event is set running by hand, with a start distance of 6 m, so the ramp
    // has known numbers. Pass false when the event may be destroyed during set-up, because the
    // start block uses it after the two steps.
    explicit FearEventRig(FearScene& w, bool start = true) {
        auto& room = w.world().Create("floor_1_nursery");
        auto& o = w.Box("cradle_event", {0.f, 0.f, -6.f}, {2.f, 2.f, 2.f});
        // The root's name becomes the first part of the entity's name, so the parent must be set
        // before the event wakes.
        o.transform().SetParent(&room.transform(), true);
        source = &o.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        auto& cradle = w.world().Create("Cradle");
        cradle.transform().SetPosition({0.f, 0.f, 0.f});
        // Waking is held back until the fields are filled in, because set-up already uses them: it
        // puts the drone clip on the source and makes it loop.
        w.world().SuspendAwake();
        event = &o.AddComponent<game::FearSystemFearTriggerEvent>();
        event->fearObject = &cradle.transform();
        event->droneSound = TestClip("drone");
        event->stingerSound = TestClip("stinger");
        event->triggerDistance = 1.f;
        event->updateRate = 60.f;
        w.world().ResumeAwake();
        w.Step(2);
        if (start) {
            event->StartDroneSounds();
            event->startDistance = 6.f;
            event->isEventRunning = true;
        }
    }
    // A Ref tests false once its component is destroyed, which is how a test sees that a solved
    // event removed itself; a plain pointer would dangle.
    engine::Ref<game::FearSystemFearTriggerEvent> event;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace

TEST(FearSystemTest, AFearEventIsKeptUnderItsRootsNameAndAFiredOneIsGoneOnTheNextLoad) {
    FearScene w{FearScene::WithStores{}};
    FearEventRig rig(w, false);
    EXPECT_EQ(rig.event->entityName(), "floor_1_nursery_cradle_event");
    EXPECT_TRUE(rig.event->isReady());
    EXPECT_TRUE(rig.source->loop);
    EXPECT_EQ(rig.source->clip->name, "drone");
    ASSERT_TRUE(game::EM::Ins->GetEntityByName("floor_1_nursery_cradle_event")) << "registered a frame on";
    EXPECT_FALSE(rig.event->IsEventAlreadyTriggered());

    rig.event->SetSolved(true);
    // Builds an event with the same root and object names, hence the same entity name, so it finds
    // the solved flag just stored by the first.
    FearEventRig again(w, false);
    EXPECT_FALSE(again.event) << "destroyed at set-up, before the player could hear it";
}

TEST(FearSystemTest, AFearEventRampsItsDroneAndFiresNearAndLooking) {
    struct Case {
        const char* name;
        bool onlyRise;
        float yaw;  // at the object
        bool fires;
    };
    // The last row looks away so that it never fires, leaving the rise-only ramp as its one
    // difference from the second.
    const Case cases[] = {{"looking at it", false, 0.f, true},
                          {"looking away", false, 180.f, false},
                          {"only rising", true, 180.f, false}};
    for (const Case& c : cases) {
        FearScene w{FearScene::WithStores{}};
        FearEventRig rig(w);
        rig.event->onlyRise = c.onlyRise;
        rig.event->scarePlayer = true;
        // Volume and pitch run from 0.5 at the start distance to 1 at the object: 0.5 + 0.5 * (1 -
        // distance / 6). At 6 m that is 0.5, at 3 m 0.75 and at 5 m about 0.583. These stops are
        // all beyond the trigger distance of 1 m, so facing the object does not fire it yet.
        w.PlacePlayer({0.f, 0.f, -6.f}, 0.f);
        w.Step(5);
        EXPECT_NEAR(rig.event->currentVolume, 0.5f, 1e-3f) << c.name << ": far away, the lowest";
        w.PlacePlayer({0.f, 0.f, -3.f}, 0.f);
        w.Step(5);
        EXPECT_NEAR(rig.event->currentVolume, 0.75f, 1e-3f) << c.name << ": half way";
        EXPECT_NEAR(rig.event->currentPitch, 0.75f, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(rig.source->volume, rig.event->currentVolume) << c.name;
        w.PlacePlayer({0.f, 0.f, -5.f}, 0.f);
        w.Step(5);
        EXPECT_NEAR(rig.event->currentVolume, c.onlyRise ? 0.75f : 0.5f + 0.5f / 6.f, 1e-3f)
            << c.name << ": walking away lowers it unless it only rises";

        // At 0.5 m the player is within the trigger distance, so the yaw alone decides whether the
        // event fires.
        w.PlacePlayer({0.f, 0.f, -0.5f}, c.yaw);
        w.Step(2);
        const auto sounding = testing_support::SoundingClips(*rig.source);
        const bool stinger = std::find(sounding.begin(), sounding.end(), "stinger") != sounding.end();
        EXPECT_EQ(stinger, c.fires) << c.name;
        EXPECT_EQ(rig.event->GetSolved(), c.fires) << c.name;
        EXPECT_EQ(rig.event->isReady(), !c.fires) << c.name << ": a fired event never runs again";
        EXPECT_EQ(w.states->playerState == PlayerState::Scared, c.fires) << c.name;
        if (c.fires) {
            // The ramp at 0.5 m would give about 0.958, so exactly 1 shows that firing sets the
            // source to full for the stinger.
            EXPECT_FLOAT_EQ(rig.source->volume, 1.f) << c.name;
            EXPECT_FLOAT_EQ(rig.source->pitch, 1.f) << c.name;
        }
    }
}

// Without a start distance the ramp has nothing to divide by: the drone stays at its lowest. A rate of 0 or
// less counts as the highest; the missing pieces are warned about and the event does nothing.
TEST(FearSystemTest, AFearEventWithoutStartDistanceOrObjectStaysQuiet) {
    FearScene w{FearScene::WithStores{}};
    FearEventRig rig(w);
    rig.event->startDistance = 0.f;
    // Near enough to fire, so the player is turned away to keep the event running with its ramp.
    w.PlacePlayer({0.f, 0.f, -0.5f}, 180.f);
    w.Step(5);
    EXPECT_FLOAT_EQ(rig.event->currentVolume, 0.5f);
    EXPECT_FALSE(std::isnan(rig.source->pitch));

    auto& bare = w.world().Create("bare_event");
    w.world().SuspendAwake();
    auto& lonely = bare.AddComponent<game::FearSystemFearTriggerEvent>();
    lonely.updateRate = -1.f;
    // One quest ID against no quest states, a mismatch that must be reported.
    lonely.preQuestIDs = {3};
    w.world().ResumeAwake();
    // Forced on so that the update itself meets the missing collider, source and object, not just
    // the set-up.
    lonely.isEventRunning = true;
    w.Step(3);
    EXPECT_FLOAT_EQ(lonely.updateRate, 30.f);
    EXPECT_TRUE(
        w.HasLog("preQuestIDs must contain the same exact amount of preQuestStates, please fix it out!"));
    EXPECT_TRUE(w.HasLog("has no collider on 'bare_event'"));
    EXPECT_TRUE(w.HasLog("has no audio source on 'bare_event'"));
    EXPECT_TRUE(w.HasLog("has no fearObject on 'bare_event'"));
    EXPECT_FALSE(lonely.GetSolved());
}
