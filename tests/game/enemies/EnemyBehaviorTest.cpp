/*
 * Steps an EnemyBehavior through a small world and checks its setup, its state machine, its
 * timers, patrol, sounds, spawn clips and layers. Spawn takes a function that tunes the enemy
 * before its first update, so anything the setup reads has to be set there or in the world
 * beforehand. Tests then change public fields directly and advance the world by frames or seconds.
 * Tests that need the enemy to keep its state tune it with EnemyTestWorld::Blind. Time scale and
 * scripted random rolls are set through static calls, not on the enemy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/enemies/EnemyTestWorld.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;

TEST(EnemyBehaviorTest, InitTakesThePlayerAndSwitchesTheAgentsOwnUpdatesOff) {
    EnemyTestWorld w;
    // Has to come before Spawn, because the difficulty is turned into isHardMode and isEasyMode
    // while the enemy sets itself up.
    w.data->gameDifficulty = 4;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [](EnemyBehavior& e) { e.walkSpeed = 1.4f; });
    ASSERT_TRUE(e.isReady);
    EXPECT_EQ(e.player.get(), w.states);
    EXPECT_EQ(e.playerHealth.get(), w.health);
    EXPECT_EQ(e.playerLookAt.get(), w.ik);
    EXPECT_EQ(e.flashlightTrans.get(), &w.flashlightObject->transform());
    // The enemy moves and turns itself, so the agent starts with both updates off; patrol turns
    // updatePosition on once it walks.
    EXPECT_FALSE(e.mAgent->updatePosition);
    EXPECT_FALSE(e.mAgent->updateRotation);
    EXPECT_FLOAT_EQ(e.mAgent->speed, 1.4f);
    EXPECT_EQ(e.gameObject().tag, "Untagged");
    EXPECT_TRUE(e.isHardMode);
    EXPECT_FALSE(e.isEasyMode);
    // The first pause is drawn at random, so only its range can be checked.
    EXPECT_GE(e.idleSoundTime, e.idleSoundTimeMin);
    EXPECT_LE(e.idleSoundTime, e.idleSoundTimeMax);
}

TEST(EnemyBehaviorTest, AnEnemyOffTheMeshWarnsAndSwitchesItselfOff) {
    EnemyTestWorld w;
    // This place lies outside the navigation mesh. The component is switched off and never becomes
    // ready, but the world and the object stay usable, so the log and the flags can be read.
    EnemyBehavior& e = w.Spawn({40.f, 0.f, 40.f});
    EXPECT_TRUE(w.HasLog("the navigation agent cannot be activated"));
    EXPECT_FALSE(e.enabled());
    EXPECT_FALSE(e.isReady);
}

TEST(EnemyBehaviorTest, StoppingDistanceWarnings) {
    struct Case {
        float stopping;
        bool canGrab;
        bool attackWarning;
        bool grabWarning;
    };
    for (const Case& c : {Case{0.1f, true, false, false}, Case{0.5f, true, true, true},
                          Case{0.5f, false, true, false}, Case{1.8f, true, true, true}}) {
        EnemyTestWorld w;
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>(EnemyTestWorld::kTemplate);
        engine::SceneObject& copy = tpl->Instantiate(w.world(), {5.f, 0.f, 5.f}, engine::Identity());
        // The checks run when the enemy is created: make a second one from the tuned copy.
        copy.GetComponent<engine::NavMeshAgent>()->stoppingDistance = c.stopping;
        copy.GetComponent<EnemyBehavior>()->canGrabThePlayer = c.canGrab;
        // The first enemy was created with the template's own values and may have logged too.
        // Clearing here leaves only what the second one reports.
        w.ClearLogs();
        // Copying the live object carries over the two fields changed above, so the checks at
        // creation see the tuned values.
        w.world().Instantiate(copy, {6.f, 0.f, 5.f}, engine::Identity());
        EXPECT_EQ(w.HasLog("must be smaller than Distance To Attack"), c.attackWarning) << c.stopping;
        EXPECT_EQ(w.HasLog("must be smaller than Distance To Grab"), c.grabWarning) << c.stopping;
    }
}

TEST(EnemyBehaviorTest, WithoutADataManagerTheEnemyIsDeactivated) {
    // The plain scene is used because EnemyTestWorld comes with a data object. The mesh is still
    // needed, so that the enemy does not fail for that reason instead.
    CharacterScene w;
    NavFixtureLevel level(w.world());
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(EnemyTestWorld::kTemplate);
    engine::SceneObject& o = tpl->Instantiate(w.world(), {5.f, 0.f, 5.f}, engine::Identity());
    w.Step();
    // The whole object goes inactive here, not just the component as for an enemy off the mesh.
    EXPECT_FALSE(o.activeSelf());
}

// The machine acts from time scale 0.5 up; its timers step by the frame time times the time scale once more.
TEST(EnemyBehaviorTest, TimeScaleFreezesBelowHalfAndScalesTimersTwice) {
    struct Case {
        float scale;
        bool acts;
    };
    for (const Case& c : {Case{1.f, true}, Case{0.5f, true}, Case{0.3f, false}, Case{1e-5f, false}}) {
        EnemyTestWorld w;
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
        // Long enough that no idle sound is due during the 60 frames, which would reset the timer
        // and spoil the difference measured below.
        e.idleSoundTime = 100.f;
        // The timer runs on below zero, so its negative value is the time it has counted.
        e.nextAttack = 0.f;
        engine::Time::SetTimeScale(c.scale);
        w.Step(60);
        // The pitch follows the time scale in every row, even where the enemy itself is frozen.
        EXPECT_FLOAT_EQ(e.sourceHead->pitch, c.scale) << c.scale;
        // The frame time is already scaled, and the timers multiply by the scale again: at 0.5
        // they count a quarter of the real time, and below 0.5 nothing.
        const float expected = c.acts ? 60 * w.frameTime() * c.scale * c.scale : 0.f;
        EXPECT_NEAR(-e.nextAttack, expected, 1e-3f) << c.scale;
        EXPECT_NEAR(100.f - e.idleSoundTime, expected, 1e-3f) << c.scale;
    }
}

// The timed switch waits scaled time once, and runs even while the enemy itself is frozen.
TEST(EnemyBehaviorTest, SwitchStateTimedWaitsScaledTimeOnce) {
    for (float scale : {1.f, 0.5f, 0.3f, 1e-5f}) {
        EnemyTestWorld w;
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
        engine::Time::SetTimeScale(scale);
        e.StartRoutine(e.SwitchStateTimed(AIState::Chase, 1.f));
        // A wait of 1 s lasts 1 / scale in real time: 2 s at 0.5 and about 3.3 s at 0.3. For 1e-5
        // it would be 100000 s, so the test stops at 100.
        const float realSeconds = std::min(1.f / scale, 100.f);
        // Nine tenths of the wait must not switch yet; the further two tenths below take it to 110
        // percent.
        w.StepSeconds(realSeconds * 0.9f);
        EXPECT_EQ(e.AICurrentState, AIState::Idle) << scale;
        // Leaves out 1e-5 only. 0.3f is compared with the same float and goes on to the second
        // half.
        if (scale < 0.3f) continue;  // 1e-5 would take a day
        w.StepSeconds(realSeconds * 0.2f);
        EXPECT_EQ(e.AICurrentState, AIState::Chase) << scale;
    }
}

// From Attack the switch goes through and resets the fields. From GetHit it resets them too, but
// the hit's pause holds the state. Die and Inactive are left entirely alone.
TEST(EnemyBehaviorTest, SwitchStateTimedResetsAndRespectsDyingAndBeingHit) {
    struct Case {
        AIState during;
        AIState after;
        bool resets;
    };
    for (const Case& c :
         {Case{AIState::Attack, AIState::Chase, true}, Case{AIState::GetHit, AIState::GetHit, true},
          Case{AIState::Die, AIState::Die, false}, Case{AIState::Inactive, AIState::Inactive, false}}) {
        EnemyTestWorld w;
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
        e.AICurrentState = c.during;
        // This field and the next two start at the opposite of what a reset gives, and the agent
        // is disabled below, so each check can tell a reset from no change.
        e.grabState = EnemyBehavior::GrabState::GrabLoop;
        e.isCurrentStateFinished = false;
        e.isEnemyHurtCritical = true;
        e.pushIdleTimeCurrent = 10.f;  // a hit's pause keeps it in GetHit
        e.StartRoutine(e.SwitchStateTimed(AIState::Chase, 0.2f));
        e.mAgent->SetEnabled(false);
        w.StepSeconds(0.3f);
        EXPECT_EQ(e.AICurrentState, c.after) << game::ToString(c.during);
        EXPECT_EQ(e.isCurrentStateFinished, c.resets);
        EXPECT_EQ(e.grabState == EnemyBehavior::GrabState::GrabStart, c.resets);
        EXPECT_EQ(e.isEnemyHurtCritical, !c.resets);
        EXPECT_EQ(e.mAgent->enabled(), c.resets);
    }
}

TEST(EnemyBehaviorTest, StoppingAllRoutinesCancelsAPendingSwitch) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
    e.AICurrentState = AIState::Attack;
    e.StartRoutine(e.SwitchStateTimed(AIState::Chase, 0.2f));
    // Comes before the 0.2 s are over; the half second that follows would be ample for the switch
    // if it were still waiting.
    e.StopAllRoutines();
    w.StepSeconds(0.5f);
    EXPECT_EQ(e.AICurrentState, AIState::Attack);
}

TEST(EnemyBehaviorTest, PatrolPausesFirstThenWalksThePointsInOrderAndWraps) {
    EnemyTestWorld w;
    std::vector<engine::Transform*> points = {&w.Point({5.f, 0.f, 5.f}), &w.Point({8.f, 0.f, 5.f}),
                                              &w.Point({8.f, 0.f, 8.f})};
    EnemyBehavior& e = w.Spawn({3.f, 0.f, 3.f}, 0.f, [&](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = AIState::Patrol;
        for (auto* p : points)
            e.patrolingPoints.emplace_back(p);
        e.patrolingIdleTime = 1.f;
        e.patrolingIdleChances = 0;  // no pause between points after the first
    });
    // In patrolState, 1 is a pause and 0 is walking to a point. A 2, set by hand in the next test,
    // makes the enemy roll for which of the two comes next.
    EXPECT_EQ(e.patrolState, 1);  // the first pause
    EXPECT_FALSE(e.isPatroling);
    EXPECT_TRUE(w.Playing("clip_idle_stand") || e.animationCached->IsPlaying("clip_idle_stand"));
    w.StepSeconds(0.9f);
    EXPECT_EQ(e.patrolState, 1);
    std::vector<Vec3> visited;
    // Starts from the destination held during the pause, so that the first point counts as a
    // change.
    Vec3 last = e.mAgent->destination();
    // At most 1800 frames, so that a patrol that gets stuck ends in the size check below and not
    // in an endless loop.
    for (int frame = 0; frame < 60 * 30 && visited.size() < 4; ++frame) {
        w.Step();
        // Records a destination once, when it moves by more than 0.5. The points are at least 3
        // apart, so none is missed and small corrections are not counted.
        if (e.patrolState == 0 && FlatDistance(e.mAgent->destination(), last) > 0.5f) {
            last = e.mAgent->destination();
            visited.push_back(last);
        }
    }
    // Has to be fatal: the lines below index four entries.
    ASSERT_EQ(visited.size(), 4u);
    EXPECT_LT(FlatDistance(visited[0], points[0]->position()), 0.1f);
    EXPECT_LT(FlatDistance(visited[1], points[1]->position()), 0.1f);
    EXPECT_LT(FlatDistance(visited[2], points[2]->position()), 0.1f);
    EXPECT_LT(FlatDistance(visited[3], points[0]->position()), 0.1f);  // wrapped
    w.Step();
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_walk_patrol"));
    EXPECT_TRUE(e.mAgent->updatePosition);
    EXPECT_EQ(e.AIDeltaState, AIState::Patrol);
}

TEST(EnemyBehaviorTest, PatrolRollsPauseOrPointAndRandomPicks) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [&](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = AIState::Patrol;
        e.patrolingPoints = {&w.Point({5.f, 0.f, -5.f}), &w.Point({-5.f, 0.f, 5.f}),
                             &w.Point({-5.f, 0.f, -5.f})};
        e.randomPatroling = true;
        e.patrolingIdleChances = 50;
        // Skips the opening pause, so the very first update reaches the roll.
        e.isFirstPatrol = false;
        e.patrolState = 2;
        // A roll of 49 pauses, 50 walks; then the point roll picks index 2.
        engine::Random::Script({49});
    });
    EXPECT_EQ(e.patrolState, 1);
    // Asks for a new roll at once, without waiting for the pause to run out.
    e.patrolState = 2;
    // 50 is not below the chance of 50, so the enemy walks; the 2 then picks the third point, at
    // -5, -5.
    engine::Random::Script({50, 2});
    w.Step();
    EXPECT_EQ(e.patrolState, 0);
    EXPECT_LT(FlatDistance(e.mAgent->destination(), {-5.f, 0.f, -5.f}), 0.1f);
    EXPECT_EQ(e.patrolArrayCurrentIndex, 0);  // the random walk leaves the index alone
}

TEST(EnemyBehaviorTest, PatrolWithoutPointsWarnsOnceAndIdles) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = AIState::Patrol;
    });
    // After the first update the enemy is idle and no longer reaches the patrol code, so 30 frames
    // still give a single warning.
    w.Step(30);
    EXPECT_EQ(e.AICurrentState, AIState::Idle);
    EXPECT_EQ(
        w.CountLogs("Enemy was setup to Patrol but not patrolpoint was defined on his spawner, switching to "
                    "Idle state!"),
        1);
}

// The idle clip plays; the agent is stopped but keeps its destination on the player (a patrol does not).
TEST(EnemyBehaviorTest, IdleStandsAndKeepsTrackingThePlayer) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
    // 11 away on both axes, about 15.6 in a straight line, which puts the distance well over the
    // 10 checked below.
    w.PlacePlayer({-6.f, 0.f, -6.f});
    w.Step(3);
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_idle_stand"));
    EXPECT_TRUE(e.mAgent->isStopped);
    EXPECT_LT(FlatDistance(e.mAgent->destination(), {-6.f, 0.f, -6.f}), 0.1f);
    EXPECT_GT(e.currentDistanceToTarget, 10.f);
    // A destination alone must not move it: the agent is stopped.
    EXPECT_LT(FlatDistance(e.transform().position(), {5.f, 0.f, 5.f}), 1e-3f);
}

TEST(EnemyBehaviorTest, IdleOnTheFloorAndTheShortIdleClipSwitchesTheAnimationOff) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.idleAnimation = game::SpawnEnemy::IdleAnimation::Floor;
        // Replaces the floor clip under its own name with one of 0.3 s, so the test need not wait
        // for the full length.
        e.animationCached->AddClip(engine::AnimationClip::Create("short", 0.3f), "clip_idle_floor");
    });
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_idle_floor"));
    w.StepSeconds(0.4f);
    // The clip has ended by now, but the component is still on; it goes off somewhere in the next
    // 0.2 s.
    EXPECT_TRUE(e.animationCached->enabled());
    w.StepSeconds(0.2f);
    EXPECT_FALSE(e.animationCached->enabled());
}

TEST(EnemyBehaviorTest, AWallSpawnPlaysItsClipOnceAndIgnoresEverythingMeanwhile) {
    EnemyTestWorld w;
    // The enemy faces +z and the player stands 2 in front of it, with no Blind tuning. Only the
    // spawn clip keeps it from reacting.
    w.PlacePlayer({5.f, 0.f, 7.f});  // right in front of it
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [](EnemyBehavior& e) {
        e.spawnAnimation = game::SpawnEnemy::SpawnAnimation::Wall;
    });
    const float length = e.animationCached->GetState("clip_spawn_wall")->length();
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_spawn_wall"));
    EXPECT_EQ(w.EnemySounds(e), std::vector<std::string>{"enemy_spawn"});
    // Still idle 0.1 s before the end of the clip; the next step goes 0.4 s past it and the player
    // is spotted.
    w.StepSeconds(length - 0.1f);
    EXPECT_EQ(e.AICurrentState, AIState::Idle);
    // Already cleared while the clip runs, which keeps it from starting again.
    EXPECT_FALSE(e.allowSpawnAnimation);
    w.StepSeconds(0.5f);
    EXPECT_EQ(e.AICurrentState, AIState::Spot);
}

TEST(EnemyBehaviorTest, TooLittleEnergyKillsInAnyStateButInactive) {
    for (AIState s : {AIState::Idle, AIState::Patrol, AIState::Chase, AIState::Inactive}) {
        EnemyTestWorld w;
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
        e.ragdollPhysics = false;  // the death clip keeps it dying
        e.AICurrentState = s;
        e.energy = -3;
        w.Step();
        EXPECT_EQ(e.AICurrentState, s == AIState::Inactive ? AIState::Inactive : AIState::Die);
        // Dying raises the energy from -3 to 0. An inactive enemy skips the check, so its -3
        // stays.
        EXPECT_EQ(e.energy, s == AIState::Inactive ? -3 : 0);
    }
}

TEST(EnemyBehaviorTest, MessagesSetLightZoneAndInactive) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
    e.gameObject().SendMessage("SetInLightZone", true);
    EXPECT_TRUE(e.IsInLightZone());
    e.gameObject().SendMessage("OnInactive");
    EXPECT_EQ(e.AICurrentState, AIState::Inactive);
    // Undone by hand, so that the next update has to stop the agent again.
    e.mAgent->isStopped = false;
    w.Step();
    EXPECT_TRUE(e.mAgent->isStopped);
}

TEST(EnemyBehaviorTest, IdleSoundsWaitTheirPauseAndAddTheClipLength) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.idleSounds = {{engine::AudioClip::OfLength("growl", 1.5f), 0.7f}};
        // Equal limits take the chance out of the pause, which makes the sum below exact apart
        // from the frame time.
        e.idleSoundTimeMin = e.idleSoundTimeMax = 4.f;
    });
    // Replaces the pause drawn at setup. The sound is due after 0.5 s, so the two steps end just
    // before and just after it.
    e.idleSoundTime = 0.5f;
    w.StepSeconds(0.45f);
    EXPECT_TRUE(w.EnemySounds(e).empty());
    w.StepSeconds(0.1f);
    EXPECT_EQ(w.EnemySounds(e), std::vector<std::string>{"growl"});
    // 1.5 for the clip plus 4 for the pause gives 5.5.
    EXPECT_NEAR(e.idleSoundTime, 5.5f, 0.05f);  // what was left, plus the clip, plus the pause
}

TEST(EnemyBehaviorTest, SoundListsPlayOneEntryAtItsVolumeAndNothingWhenEmpty) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
    e.chaseSounds = {{engine::AudioClip::OfLength("a", 0.5f), 0.3f}, {nullptr, 1.f}};
    e.minNextChaseTime = e.maxNextChaseTime = 2.f;
    // The scripted roll is the index into the list: 0 takes the entry with a clip, 1 below the one
    // without.
    engine::Random::Script({0});
    e.PlayChaseSound();
    EXPECT_EQ(w.EnemySounds(e), std::vector<std::string>{"a"});
    // The clip's 0.5 plus the fixed pause of 2.
    EXPECT_FLOAT_EQ(e.nextChaseSound, 2.5f);
    // Without this the first sound would still be listed and hide the result of the second call.
    e.sourceHead->Stop();
    engine::Random::Script({1});  // the entry without a clip
    e.PlayChaseSound();
    EXPECT_TRUE(w.EnemySounds(e).empty());
    // An empty list has no entry to roll for, so the call has to return before it picks one.
    e.walkSounds.clear();
    e.PlayWalkSound();
    EXPECT_TRUE(w.EnemySounds(e).empty());
}

TEST(EnemyBehaviorTest, ClipEventsPlayTheWalkSounds) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [&](EnemyBehavior& e) {
        EnemyTestWorld::Blind(e);
        e.AICurrentState = AIState::Patrol;
        e.patrolingPoints = {&w.Point({5.f, 0.f, -8.f})};
        // With no first pause and no chance of a later one, the enemy walks from its first update.
        e.isFirstPatrol = false;
        e.patrolingIdleChances = 0;
    });
    w.StepSeconds(0.5f);
    const auto sounds = w.EnemySounds(e);
    ASSERT_EQ(sounds.size(), 1u);
    // Only the start of the name is checked, which leaves open which step sound was picked.
    EXPECT_EQ(sounds[0].rfind("enemy_step", 0), 0u);
}

TEST(EnemyBehaviorTest, TurningTowardItsOwnPlaceLeavesTheFacing) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 30.f, EnemyTestWorld::Blind);
    // TurnToward is called directly, outside an update, so the frame time it turns by is given by
    // hand.
    e.deltaTime = 0.1f;
    // The direction to its own place has no length and therefore no angle; the yaw must stay at 30
    // and not jump to some default.
    e.TurnToward(e.transform().position());
    EXPECT_NEAR(w.Yaw(e), 30.f, 1e-3f);
    // +x lies at a yaw of 90, so turning toward it raises the angle from 30.
    e.TurnToward(e.transform().position() + Vec3(1.f, 0.f, 0.f));
    EXPECT_GT(w.Yaw(e), 30.f);
}

TEST(EnemyBehaviorTest, ChangeLayersRecursivelySetsEveryDescendantButTheRoot) {
    EnemyTestWorld w;
    EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, EnemyTestWorld::Blind);
    // The function looks the layer up by name, so the name has to be registered first.
    engine::LayerMask::SetLayerName(10, "Enemy");
    EnemyBehavior::ChangeLayersRecursively(e.transform(), "Enemy");
    EXPECT_EQ(e.gameObject().layer(), 0);
    EXPECT_EQ(e.spineBone->layer(), 10);
    EXPECT_EQ(e.sourceHead->gameObject().layer(), 10);  // two levels down
    // An unknown name is reported and changes nothing; the spine keeps layer 10.
    EnemyBehavior::ChangeLayersRecursively(e.transform(), "Nowhere");
    EXPECT_TRUE(w.HasLog("no layer named 'Nowhere'"));
    EXPECT_EQ(e.spineBone->layer(), 10);
    // Layer names are shared by the whole program, so they are put back for the tests that follow.
    engine::LayerMask::ResetNames();
}

// The spawn clip plays at the scaled frame time while the enemy counts its length at the time scale twice: at
// 0.5 the clip has ended at twice its length in real time, and the enemy waits until four times it.
TEST(EnemyBehaviorTest, AtHalfTimeTheSpawnWaitOutlastsItsClip) {
    for (float scale : {1.f, 0.5f}) {
        EnemyTestWorld w;
        EnemyBehavior& e = w.Spawn({5.f, 0.f, 5.f}, 0.f, [scale](EnemyBehavior& e) {
            e.spawnAnimation = game::SpawnEnemy::SpawnAnimation::Floor;
            // Set inside the tuning function so that the first update already runs at this scale.
            engine::Time::SetTimeScale(scale);
        });
        const float length = e.animationCached->GetState("clip_spawn_floor")->length();
        // At 0.5 this is twice the length in real time. The wait has then counted a quarter of
        // that, half the length, so spawnAnimationTime is still above zero.
        w.StepSeconds(length / scale + 0.1f);
        EXPECT_FALSE(e.animationCached->IsPlaying("clip_spawn_floor")) << scale;
        EXPECT_EQ(e.spawnAnimationTime > 0.f, scale < 1.f) << scale;
        // The rest of the wait: 4 - 2 = 2 lengths at 0.5, and nothing at 1, where clip and wait
        // end together.
        w.StepSeconds(length / (scale * scale) - length / scale);
        EXPECT_LE(e.spawnAnimationTime, 0.f) << scale;
        EXPECT_TRUE(e.animationCached->IsPlaying("clip_idle_stand")) << scale;
    }
}
