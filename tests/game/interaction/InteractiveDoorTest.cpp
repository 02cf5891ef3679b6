/*
 * Checks how a door places the arriving player, when its unlock conditions pass, how its solved
 * state outlives a room load, and how its opening animation picks a speed. The room tests give
 * OpenRooms a builder lambda that stores door pointers, then call Enter to load the room; a second
 * Enter loads it again, so later checks look at freshly built doors whose state came from the
 * entity store. The remaining tests use a bare world or the entity scene, set fields directly and
 * call the component under test. Steps are driven by hand, so nothing advances between a change
 * and its check unless the test steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/interaction/DoorScene.h"
#include "game/interaction/InteractiveDoorAnimation.h"
#include "support/TestAssets.h"

using engine::Vec3;
using game::DoorManager;
using game::DoorState;
using game::InteractiveDoor;
using game::InteractiveDoorAnimation;

namespace {

// Serves both as the door's object name and as the value stored under currentDoorName; the arrival
// lookup depends on the two being equal.
constexpr const char* kTestDoorName = "hall_floor1_room1_door_1";

// Where the player stood when the door manager's ready event reached it.
class ArrivalProbe : public engine::Component {
  public:
    // Stays empty until the event arrives, so a missing event is told apart from a player seen at
    // the origin.
    std::optional<Vec3> seen;
    // Subscribing in Awake puts the handler in place before the manager announces that it is
    // ready.
    void Awake() override { DoorManager::OnReady.Add(this, &ArrivalProbe::OnDoorsReady); }
    void OnDoorsReady() {
        // The event belongs to the class and not to one manager, so the probe leaves it at the
        // first call; otherwise a destroyed probe could still be subscribed when the next row
        // builds its scene.
        DoorManager::OnReady.Remove(this, &ArrivalProbe::OnDoorsReady);
        // The position is read inside the handler because a check after the load could not tell
        // whether the player moved before or after the event.
        seen = world().FindWithTag("Player")->transform().position();
    }
};
REGISTER_COMPONENT_AT_STARTUP(ArrivalProbe, );

// A door that opens in place: an animation with a two-second opening clip beside the door.
void AddOpeningAnimation(engine::SceneObject& object) {
    auto& animation = object.AddComponent<engine::Animation>();
    // With automatic play off, the clip runs only when the door's animation component starts it,
    // which lets the tests tell a restored open door from one that merely began to play.
    animation.playAutomatically = false;
    auto& opening = object.AddComponent<InteractiveDoorAnimation>();
    opening.doorAnimation = &animation;
    opening.openClip = engine::AnimationClip::Create("door_open", 2.f);
}

// Compares by distance with a tolerance of 0.001, since positions derived from a rotated forward
// vector carry rounding errors.
bool Near(const Vec3& a, const Vec3& b) {
    return glm::length(a - b) < 1e-3f;
}

TEST(InteractiveDoor, TheArrivalDoorPlacesThePlayerBeforeTheManagerIsReady) {
    struct Row {
        std::optional<std::string> currentDoorName;
        bool placed;
    };
    // A key that was never written and a key holding an empty name are separate rows, and both
    // must leave the player unplaced.
    const Row rows[] = {{std::nullopt, false}, {"", false}, {kTestDoorName, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.currentDoorName.value_or("<no key>"));
        DoorScene s;
        ArrivalProbe* probe = nullptr;
        InteractiveDoor* door = nullptr;
        s.OpenRooms([&](const std::string&) {
            // The door's forward (+X) points into the room; another door stays out of it.
            door = &s.MakeDoor(
                kTestDoorName, {4.f, 0.f, 10.f}, 90.f,
                [](engine::SceneObject&, InteractiveDoor& d) { d.arrivalSound = TestClip("arrive"); });
            // A mirrored door on the other side acts as a decoy: if the manager chose it, the
            // player would stand near (-5, 0, 10) and the arrival check would fail.
            s.MakeDoor("hall_floor1_room1_door_2", {-4.f, 0.f, 10.f}, -90.f);
            probe = &s->Create("probe").AddComponent<ArrivalProbe>();
        });
        // The name has to be stored before Enter, because the doors consult it while the room
        // starts up.
        if (r.currentDoorName) s.data->SetString("currentDoorName", *r.currentDoorName);
        s.Enter("RoomA");
        ASSERT_TRUE(s.doors->isReady());
        ASSERT_TRUE(probe->seen.has_value());
        // One unit along the door's forward from its own position: (4, 0, 10) + (1, 0, 0) = (5, 0,
        // 10).
        const Vec3 arrival(5.f, 0.f, 10.f);
        // Comparing with r.placed tests both directions: the first two rows fail if the player
        // does reach the arrival point.
        EXPECT_EQ(Near(*probe->seen, arrival), r.placed);
        EXPECT_EQ(Near(s.player->transform().position(), arrival), r.placed);
        if (r.placed) {
            EXPECT_TRUE(Near(s.player->transform().forward(), Vec3(1.f, 0.f, 0.f)));
        }
        // The arrival sound belongs to the placement, so it must stay silent when the player did
        // not come through this door.
        EXPECT_EQ(door->audioSource->isPlaying(), r.placed);
        EXPECT_EQ(s.HasLog(std::string("Player positioned and rotated to the door: ") + kTestDoorName),
                  r.placed);
        // The player's start-up waited for the doors.
        EXPECT_TRUE(s.player->isReady());
    }
}

TEST(InteractiveDoor, ConditionHelpersNeedEveryNameSetAndPassed) {
    EntityScene s;
    // Spawn state 1 (used up) for "dead", 0 for "alive"; "none" has no record.
    game::SpawnRecord dead, alive;
    dead.name = "dead";
    dead.allowSpawn = false;
    alive.name = "alive";
    s.spawners->AddSpawnToList(dead);
    s.spawners->AddSpawnToList(alive);
    s.MarkSolved("done");
    // This leaves a record that exists but is unsolved, a different case from "none", which has no
    // record at all; both must fail.
    s.MarkSolved("open", false);
    struct Row {
        std::vector<std::string> spawners;
        std::vector<std::string> entities;
        bool passes;
    };
    // An empty list sets no condition and passes, while a list holding an empty name fails.
    // Repeated names do no harm, and one failing name fails the whole list even when the others
    // pass, as in {"dead", "alive"}.
    const Row rows[] = {
        {{}, {}, true},
        {{""}, {""}, false},
        {{"dead"}, {"done"}, true},
        {{"dead", "dead"}, {"done", "done"}, true},
        {{"alive"}, {"open"}, false},
        {{"none"}, {"none"}, false},
        {{"dead", ""}, {"done", ""}, false},
        {{"dead", "alive"}, {"done", "open"}, false},
    };
    // One door serves every row, as the helpers read the lists when they are called and keep no
    // earlier result.
    auto& door = s.CreateInFront("door").AddComponent<InteractiveDoor>();
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::PrintToString(r.spawners));
        door.killedEnemySpawners = r.spawners;
        // Killed enemies and picked items are both judged by the spawn record, so the same names
        // must give the same answer in either list.
        door.pickedItemSpawners = r.spawners;
        door.entitiesToSolve = r.entities;
        EXPECT_EQ(door.AreMonstersKilled(), r.passes);
        EXPECT_EQ(door.AreItemSpawnersPicked(), r.passes);
        EXPECT_EQ(door.AreEntitiesSolved(), r.passes);
    }
}

TEST(InteractiveDoor, ItsRecordIsFoundByNameAndASolvedDoorIsRestored) {
    DoorScene s;
    InteractiveDoor *animated = nullptr, *plain = nullptr, *locked = nullptr, *enemy = nullptr;
    s.OpenRooms([&](const std::string&) {
        animated = &s.MakeDoor("hall_door_animated", {0.f, 0.f, 5.f}, 180.f,
                               [](engine::SceneObject& o, InteractiveDoor&) { AddOpeningAnimation(o); });
        plain = &s.MakeDoor("hall_door_plain", {3.f, 0.f, 5.f}, 180.f);
        locked = &s.MakeDoor("hall_door_locked", {6.f, 0.f, 5.f}, 180.f,
                             [](auto&, InteractiveDoor& d) { d.doorState = DoorState::ALWAYS_LOCKED; });
        enemy = &s.MakeDoor("hall_door_enemy", {9.f, 0.f, 5.f}, 180.f,
                            [](auto&, InteractiveDoor& d) { d.doorState = DoorState::UNLOCK_BY_ENEMY; });
    });
    s.Enter("RoomA");
    // Each record is created on demand under the door's object name, with its defaults; none for a door that
    // never opens (an enemy door given in the data is one).
    for (auto* door : {animated, plain}) {
        auto record = s.entities->GetEntityByName(door->gameObject().name);
        ASSERT_TRUE(record) << door->gameObject().name;
        // The door keeps hold of the stored record itself, which is how a later unlock reaches the
        // store.
        EXPECT_EQ(door->entity, record);
        EXPECT_EQ(door->entityName, door->gameObject().name);
        EXPECT_FALSE(record->solved);
        EXPECT_EQ(record->state, 0);
        EXPECT_EQ(record->id, 0);
        EXPECT_TRUE(door->isReady);
        EXPECT_FALSE(door->opened);
    }
    // The refused setting is replaced by ALWAYS_LOCKED during start-up, with one log entry, and
    // from there the door is treated like the locked one.
    EXPECT_EQ(enemy->doorState, DoorState::ALWAYS_LOCKED);
    EXPECT_EQ(s.CountLogs("Initial Door State cannot be set to UNLOCK_BY_ENEMY"), 1);
    for (auto* door : {locked, enemy}) {
        EXPECT_FALSE(s.entities->GetEntityByName(door->gameObject().name));
        // Unlocking sets the component's own solved flag, but IsSolved() answers from the record;
        // with no record it stays false.
        door->UnlockTheDoor();
        EXPECT_TRUE(door->solved);
        EXPECT_FALSE(door->IsSolved());
    }

    // An arbitrary non-default value, read back after the second Enter to show that the state is
    // restored along with the solved flag.
    plain->SetState(7);
    EXPECT_EQ(plain->GetState(), 7);
    animated->UnlockTheDoor();
    plain->UnlockTheDoor();
    EXPECT_TRUE(s.entities->GetEntitySolvedByName("hall_door_animated"));

    // The same room again: the solved door that opens in place is shown open at once and takes no more
    // interactions; the one that leads elsewhere stays interactive.
    s.Enter("RoomA");
    // The builder ran again, so the pointers now refer to the doors of the second load.
    auto* animation = animated->GetComponent<engine::Animation>();
    EXPECT_TRUE(animated->GetComponent<InteractiveDoorAnimation>()->played);
    // At speed 100 the two-second clip is over in 0.02 seconds, which makes the door appear open
    // from the start.
    EXPECT_FLOAT_EQ(animation->GetState(InteractiveDoorAnimation::kClipName)->speed, 100.f);
    EXPECT_TRUE(animated->opened && animated->solved);
    EXPECT_FALSE(animated->enabled());
    EXPECT_FALSE(animated->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(plain->opened && plain->solved);
    EXPECT_TRUE(plain->enabled());
    EXPECT_TRUE(plain->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(plain->GetState(), 7);
}

TEST(InteractiveDoor, WithoutADataManagerTheDoorAndItsManagerSwitchOff) {
    GameTestWorld w;
    auto& manager = w->Create("DoorManager").AddComponent<DoorManager>();
    auto& door = w->Create("door").AddComponent<InteractiveDoor>();
    w.Step(2);
    EXPECT_FALSE(manager.gameObject().activeSelf());
    EXPECT_FALSE(door.gameObject().activeSelf());
    EXPECT_FALSE(door.isReady);
    // A door without its own sound source gets one, fully positional.
    ASSERT_TRUE(door.audioSource);
    EXPECT_FLOAT_EQ(door.audioSource->spatialBlend, 1.f);
    // The instance pointer must be cleared with the manager, or a later test would find a manager
    // from a world that is gone.
    w->DestroyImmediate(manager.gameObject());
    EXPECT_FALSE(DoorManager::Ins);
}

TEST(InteractiveDoorAnimation, PlaysAtItsDefaultSpeedBelowTwoAndTheSoundFollowsTheTimeScale) {
    struct Row {
        float asked, played;
    };
    // The values on either side of the threshold: 1.99 is replaced by the default speed 0.5, while
    // 2 is taken as asked.
    for (const Row& r : {Row{1.f, 0.5f}, Row{1.99f, 0.5f}, Row{2.f, 2.f}, Row{100.f, 100.f}}) {
        SCOPED_TRACE(r.asked);
        GameTestWorld w;
        auto& object = w->Create("door");
        auto& source = object.AddComponent<engine::AudioSource>();
        source.pitch = 0.8f;
        // Awake is held back so that the component first wakes with its clip, animation and
        // default speed already set.
        w->SuspendAwake();
        AddOpeningAnimation(object);
        auto* opening = object.GetComponent<InteractiveDoorAnimation>();
        opening->defaultSpeed = 0.5f;
        w->ResumeAwake();
        engine::Time::SetTimeScale(0.25f);
        w.Step(2);
        EXPECT_FLOAT_EQ(source.pitch, 0.8f);  // untouched before the first play
        object.SendMessage("PlayDoorOpenAnimation", r.asked);
        auto* animation = object.GetComponent<engine::Animation>();
        EXPECT_TRUE(opening->played);
        EXPECT_TRUE(animation->IsPlaying(InteractiveDoorAnimation::kClipName));
        EXPECT_FLOAT_EQ(animation->GetState(InteractiveDoorAnimation::kClipName)->speed, r.played);
        w.Step();
        // The pitch becomes the time scale itself, 0.25, and is not multiplied with the earlier
        // 0.8, which would give 0.2.
        EXPECT_FLOAT_EQ(source.pitch, 0.25f);
        // The time scale is global, so it is put back before the next row and the tests after it.
        engine::Time::SetTimeScale(1.f);
    }
}

}  // namespace
