/*
 * Puts an InteractiveDoor in front of a player and checks what it does when used: its message,
 * sound, solved record, note and opening, or the change of room behind it. DoorRig builds the door
 * and walks the player into reach, Use sends one interaction, and Dismiss supplies the press that
 * ends the message. Many checks therefore come in two halves, since a door that shows a message
 * opens or offers its note only after that press. The room-change tests use DoorScene to load two
 * rooms whose doors share one name and so one record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/AchievementsManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/interaction/DoorScene.h"
#include "game/interaction/InteractiveDoorAnimation.h"
#include "game/player/PlayerHealth.h"
#include "support/SoundingClips.h"

using engine::Vec3;
using game::DoorState;
using game::InteractiveDoor;
using game::LocalizedTextObject;
using testing_support::SoundingClips;

namespace {

// The id that GiveItem takes for the item the inventory lists as "Office Key".
constexpr int kOfficeKey = 18;
// Names the door's object and also keys its solved record and its note. Doors with this name in
// different rooms share the record.
constexpr const char* kDoorName = "hall_floor1_room1_door_1";

// The length is given in samples: one second is 44100 mono samples at 44100 Hz. Tests rely on this
// length when they step past a sound before checking for the next one.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, int seconds = 1) {
    return engine::AudioClip::Create(name, 44100 * seconds, 1, 44100);
}

// The interaction level of EntityScene with one door in front of the player.
struct DoorRig {
    // A door 1.5 units in front of the player, facing it, that opens in place unless `animated` is false;
    // `configure` sets it up before its creation hooks run.
    template <class F>
    InteractiveDoor& Make(F configure, bool animated = true) {
        auto& object = s.CreateInFront(kDoorName);
        object.transform().SetRotation(engine::Euler(0.f, 180.f, 0.f));
        // Holds the creation hooks so that the door first wakes with its sounds, note and the
        // caller's settings in place.
        s->SuspendAwake();
        // Without this component, opening the door goes on to load its room instead of playing an
        // animation.
        if (animated) {
            auto& animation = object.AddComponent<engine::Animation>();
            animation.playAutomatically = false;
            auto& opening = object.AddComponent<game::InteractiveDoorAnimation>();
            opening.doorAnimation = &animation;
            opening.openClip = engine::AnimationClip::Create("door_open", 2.f);
        }
        auto& door = object.AddComponent<InteractiveDoor>();
        door.lockedSound = Clip("locked");
        door.unlockedSound = Clip("unlocked");
        door.openSound = Clip("open");
        door.note.noteTitleLocalized = LocalizedTextObject("A locked door");
        configure(door);
        s->ResumeAwake();
        // Uses EXPECT because ASSERT returns without a value and cannot be used in a function that
        // returns a reference. The player walks in only after the door is ready.
        EXPECT_TRUE(s.StepUntil([&] { return door.isReady; }, 10));
        s.WalkIn();
        return door;
    }
    // Calls the door's handler directly, without going through the hub, then steps three frames so
    // that the message and sound can appear.
    void Use(InteractiveDoor& door, const std::string& item = "", const std::string& title = "") {
        door.OnPlayerInteract(item, title);
        s.Step(3);
    }
    // Lists the clips sounding at this moment, so a check must come before the clip ends, and an
    // earlier clip must have run out first.
    std::vector<std::string> Sounds(const InteractiveDoor& door) const {
        return SoundingClips(*door.audioSource);
    }
    // The note is stored under the door's object name, not under its title "A locked door".
    bool NoteAdded() const { return s.notes->GetNoteByName(kDoorName) != nullptr; }

    EntityScene s;
};

class DoorInteractionTest : public ::testing::Test {
  protected:
    // Must be declared before `s`, which binds to a member of it; members are initialized in
    // declaration order.
    DoorRig rig;
    EntityScene& s = rig.s;
};

// The decision of one interaction: the message, the door's sound, whether it is solved and opened, and
// whether its note was added after the press.
TEST(DoorInteraction, EachStateOpensUnlocksOrRefuses) {
    using Text = LocalizedTextObject InteractiveDoor::*;
    struct Row {
        const char* name;
        DoorState state;
        std::function<void(EntityScene&, InteractiveDoor&)> setup;
        // A pointer to member lets the shared table name a text, which is then read from the door
        // built for that row.
        Text text;  // null: no message
        std::vector<std::string> sounds;
        bool solved, opened;
    };
    auto none = [](EntityScene&, InteractiveDoor&) {};
    auto newGamePlus = [](EntityScene& s, InteractiveDoor&) { s.data->SetInt("ar_new_game_plus", 1); };
    // Most refusals are paired with a row that opens the same kind of door. A list left unset
    // counts as fulfilled, so "items picked" and "enemies dead" open without any setup. "enemies
    // dead" shows no message because this door was never found locked.
    const Row rows[] = {
        {"unlocked", DoorState::UNLOCKED, none, nullptr, {"open"}, true, true},
        {"blocked", DoorState::BLOCKED, none, &InteractiveDoor::sacrificeText, {"locked"}, false, false},
        {"blocked after the game",
         DoorState::BLOCKED,
         newGamePlus,
         &InteractiveDoor::openNowText,
         {"unlocked"},
         true,
         true},
        {"game beat",
         DoorState::UNLOCK_BY_GAME_BEAT,
         none,
         &InteractiveDoor::sacrificeText,
         {"locked"},
         false,
         false},
        {"game beaten",
         DoorState::UNLOCK_BY_GAME_BEAT,
         newGamePlus,
         &InteractiveDoor::openNowText,
         {"unlocked"},
         true,
         true},
        {"key not used",
         DoorState::LOCKED_WITH_KEY,
         none,
         &InteractiveDoor::needKeyText,
         {"locked"},
         false,
         false},
        {"from here",
         DoorState::UNLOCK_FROM_HERE,
         none,
         &InteractiveDoor::unlockThisSideText,
         {"unlocked"},
         true,
         true},
        {"from beyond",
         DoorState::LOCKED_FROM_BEYOND,
         none,
         &InteractiveDoor::otherSideText,
         {"locked"},
         false,
         false},
        {"electronic",
         DoorState::ELECTRONIC_LOCK,
         [](EntityScene& s, InteractiveDoor& d) {
             // One solved entity out of two is not enough: "generator" has no record, so the door
             // refuses. The next row lists only "fuse_box" and opens.
             d.entitiesToSolve = {"fuse_box", "generator"};
             s.MarkSolved("fuse_box");
         },
         &InteractiveDoor::electronicLockText,
         {"locked"},
         false,
         false},
        {"electronic, powered",
         DoorState::ELECTRONIC_LOCK,
         [](EntityScene& s, InteractiveDoor& d) {
             d.entitiesToSolve = {"fuse_box"};
             s.MarkSolved("fuse_box");
         },
         &InteractiveDoor::electronicUnlockedText,
         {"unlocked"},
         true,
         true},
        {"items",
         DoorState::UNLOCK_BY_ITEMS,
         [](EntityScene&, InteractiveDoor& d) { d.pickedItemSpawners = {""}; },
         &InteractiveDoor::notFoundText,
         {"locked"},
         false,
         false},
        {"items picked",
         DoorState::UNLOCK_BY_ITEMS,
         none,
         &InteractiveDoor::canGoText,
         {"unlocked"},
         true,
         true},
        {"health at the threshold",
         DoorState::UNLOCK_BY_HEALTH,
         [](EntityScene& s, InteractiveDoor& d) {
             // Energy must be above the threshold, not equal to it: 40 against 40 is refused, and
             // 41 against 40 in the next row opens.
             s.player->gameObject().AddComponent<game::PlayerHealth>().energy = 40;
             d.healthThreshold = 40;
         },
         &InteractiveDoor::badlyHurtText,
         {"locked"},
         false,
         false},
        {"health above",
         DoorState::UNLOCK_BY_HEALTH,
         [](EntityScene& s, InteractiveDoor& d) {
             s.player->gameObject().AddComponent<game::PlayerHealth>().energy = 41;
             d.healthThreshold = 40;
         },
         &InteractiveDoor::feelBetterText,
         {"unlocked"},
         true,
         true},
        {"enemies alive",
         DoorState::UNLOCK_BY_ENEMY,
         [](EntityScene&, InteractiveDoor& d) { d.killedEnemySpawners = {"hall_spawner_1"}; },
         &InteractiveDoor::suddenlyLockedText,
         {},
         false,
         false},
        {"enemies dead", DoorState::UNLOCK_BY_ENEMY, none, nullptr, {"open"}, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh level for each row keeps solved records, notes and the new-game-plus flag from
        // leaking into the next one.
        DoorRig rig;
        EntityScene& s = rig.s;
        // The row's setup runs while the hooks are held, so the store, the player's health and the
        // door's lists are ready before the door starts.
        auto& door = rig.Make([&](InteractiveDoor& d) { r.setup(s, d); });
        door.doorState = r.state;  // enemies set their state at run time
        rig.Use(door);
        if (r.text) {
            EXPECT_TRUE(s.Showing());
            EXPECT_EQ(s.Message(), (door.*r.text).LocalizedText());
        } else {
            EXPECT_FALSE(s.Showing());
        }
        EXPECT_EQ(rig.Sounds(door), r.sounds);
        EXPECT_EQ(door.solved, r.solved);
        // The door's own flag and the stored record must agree, because the record is what
        // outlives the room.
        EXPECT_EQ(s.Solved(kDoorName), r.solved);
        // A door that showed a message stays busy until the press. One without a message may
        // already have finished, so its flag is not checked.
        EXPECT_TRUE(door.busy || !r.text);
        s.Dismiss();
        EXPECT_EQ(door.opened, r.opened);
        // An opened door switches off both itself and its collider, so it can no longer be used.
        EXPECT_EQ(door.enabled(), !r.opened);
        EXPECT_EQ(door.GetComponent<engine::Collider>()->enabled(), !r.opened);
        // A door left locked offers its note after the press; every message is taken down.
        EXPECT_EQ(rig.NoteAdded(), !r.solved);
        s.Step(3);
        EXPECT_FALSE(s.Showing());
        EXPECT_FALSE(door.busy);
        // The opening animation must have played exactly when the door opened, and not for a
        // refusal.
        EXPECT_EQ(door.opened ? 1 : 0, door.GetComponent<game::InteractiveDoorAnimation>()->played ? 1 : 0);
    }
}

}  // namespace

namespace {

TEST(DoorInteraction, TheKeyFromTheInventoryIsUsedUpAndNamedInTheGameLanguage) {
    struct Row {
        int language;
        std::string text;
    };
    // The texts are compared exactly, including the space at the end of the French one. The item
    // name stays untranslated because the caller passes it as the title. Language 9 lies beyond
    // the numbered run 0 to 6 and gets the same text as 6.
    const Row rows[] = {{0, "Unlocking the door with [339966]Office Key[-]."},
                        {1, "Vous déverrouillez la porte avec [339966]Office Key[-]. "},
                        {2, "ドアのロックを解除する [339966]Office Key[-]."},
                        {3, "Разблокировать дверь с помощью [339966]Office Key[-]."},
                        {4, "Desbloqueando la puerta con [339966]Office Key[-]."},
                        {5, "解锁门与 [339966]Office Key[-]."},
                        {6, "Entriegeln der Tür mit [339966]Office Key[-]."},
                        {9, "Entriegeln der Tür mit [339966]Office Key[-]."}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        DoorRig rig;
        EntityScene& s = rig.s;
        // Set before the door is made, so that it holds from the door's first hook on.
        s.data->gameLanguage = r.language;
        s.GiveItem(kOfficeKey, 1);
        auto& door = rig.Make([](InteractiveDoor& d) {
            d.doorState = DoorState::LOCKED_WITH_KEY;
            d.keyItemName = "Office Key";
        });
        rig.Use(door, "Office Key", "Office Key");
        EXPECT_EQ(s.Message(), r.text);
        // The one key given above is consumed by the unlocking: 1 becomes 0.
        EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 0);
        EXPECT_TRUE(s.Solved(kDoorName));
        EXPECT_EQ(rig.Sounds(door), std::vector<std::string>{"unlocked"});
        EXPECT_FALSE(door.opened);  // the door opens after the press
        s.Dismiss();
        EXPECT_TRUE(door.opened);
        EXPECT_FALSE(s.Showing());
        EXPECT_FALSE(rig.NoteAdded());
    }
}

// What the door says when an item is used on it that does not open it; the door stays as it was.
TEST(DoorInteraction, AnItemThatDoesNotOpenTheDoorIsRefused) {
    // The rows vary the door's state, whether it was solved beforehand, how many keys are left and
    // which item is used.
    struct Row {
        const char* name;
        DoorState state;
        bool solvedFirst;
        int keys;
        std::string item;
        const char* warning;  // null: the item-use error is shown
    };
    const Row rows[] = {
        {"the wrong item", DoorState::LOCKED_WITH_KEY, false, 1, "Small Pipe", nullptr},
        {"the key all used", DoorState::LOCKED_WITH_KEY, false, 0, "Office Key", nullptr},
        {"an item on an open door", DoorState::UNLOCKED, false, 1, "Office Key", nullptr},
        {"the key on a solved door", DoorState::LOCKED_WITH_KEY, true, 1, "Office Key", nullptr},
        {"a key not in the database", DoorState::LOCKED_WITH_KEY, false, 1, "Rusty Key",
         "The required item to unlock the door doesn't exist in the database"},
        {"an item not in the database", DoorState::UNLOCKED, false, 1, "Rusty Key",
         "Warning: The item you are trying to use doesn't exist in the database"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        DoorRig rig;
        EntityScene& s = rig.s;
        s.GiveItem(kOfficeKey, 1);
        // Giving the key and taking it back leaves a quantity of 0, as if the player had already
        // used it up.
        if (r.keys == 0) s.items->RemoveInventoryItemQuantity("Office Key", 1);
        auto& door = rig.Make(
            [&](InteractiveDoor& d) {
                d.doorState = r.state;
                d.keyItemName = "Office Key";
            },
            false);
        // Solves the door without opening it, so the key that would have fitted is now refused and
        // kept.
        if (r.solvedFirst) door.UnlockTheDoor();
        // The title differs from the item name, which proves that the message shows the title.
        rig.Use(door, r.item, r.item + " title");
        if (r.warning) {
            // An item missing from the database is reported only in the log; the player sees no
            // message.
            EXPECT_TRUE(s.HasLog(r.warning));
            EXPECT_FALSE(s.Showing());
        } else {
            // One of the hub's two item-use errors, naming the item in the item colour.
            EXPECT_NE(s.Message().find("[339966]" + r.item + " title[-]"), std::string::npos) << s.Message();
        }
        EXPECT_TRUE(rig.Sounds(door).empty());
        EXPECT_TRUE(door.busy);  // the press is still awaited
        s.Dismiss();
        s.Step(2);
        EXPECT_FALSE(door.busy);
        EXPECT_FALSE(door.leaving);
        EXPECT_FALSE(s.Showing());
        // A refused item is not consumed.
        EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), r.keys);
        EXPECT_EQ(door.solved, r.solvedFirst);
        // The note depends on the solved flag, not on the door's state: the UNLOCKED rows have not
        // been solved by opening, so they still add it.
        EXPECT_EQ(rig.NoteAdded(), !r.solvedFirst);
    }
}

TEST_F(DoorInteractionTest, ANeverOpeningDoorRefusesInThreeWaysEvenWhenUnlocked) {
    auto& door = rig.Make([](InteractiveDoor& d) { d.doorState = DoorState::ALWAYS_LOCKED; });
    // This state overrides unlocking. The refusals continue, and the last check finds no stored
    // record for the door.
    door.UnlockTheDoor();
    std::set<std::string> seen;
    // Repeats the press so that the different refusals can turn up. The comparison of sets below
    // fails if one of the three texts never appears, and also if a fourth one does.
    for (int i = 0; i < 30; ++i) {
        rig.Use(door);
        seen.insert(s.Message());
        EXPECT_EQ(rig.Sounds(door), std::vector<std::string>{"locked"});
        s.Dismiss();
        s.StepSeconds(1.f);  // the locked sound ends
    }
    EXPECT_EQ(seen, (std::set<std::string>{door.brokenText.LocalizedText(), door.jammedText.LocalizedText(),
                                           door.blockedText.LocalizedText()}));
    EXPECT_FALSE(door.opened);
    EXPECT_FALSE(s.entities->GetEntityByName(kDoorName));
}

TEST_F(DoorInteractionTest, ADoorEnemiesLockedSaysItIsOpenOnceTheyUnlockIt) {
    auto& door = rig.Make([](InteractiveDoor& d) { d.killedEnemySpawners = {"hall_spawner_1"}; });
    // An enemy spots the player and locks it.
    door.isLockedByEnemy = true;
    door.doorState = DoorState::UNLOCK_BY_ENEMY;
    door.PlayDoorLockedSound();
    // Outlasts the one-second locked sound, so the empty list below proves that using the door
    // added no sound of its own.
    s.StepSeconds(1.5f);
    rig.Use(door);
    EXPECT_EQ(s.Message(), door.suddenlyLockedText.LocalizedText());
    EXPECT_TRUE(rig.Sounds(door).empty());
    // Set by the refused attempt. It is why the door later announces that it is open instead of
    // opening silently like the "enemies dead" row.
    EXPECT_TRUE(door.wasSeenLocked);
    s.Dismiss();
    // Its spawner's enemy dies and unlocks it.
    game::SpawnRecord dead;
    dead.name = "hall_spawner_1";
    // A record under the spawner's name that no longer allows spawning counts as a dead enemy.
    dead.allowSpawn = false;
    s.spawners->AddSpawnToList(dead);
    ASSERT_TRUE(door.AreMonstersKilled());
    // The test clears the lock itself, in place of the enemy. doorState stays UNLOCK_BY_ENEMY, so
    // the next use still goes through the enemy check.
    door.isLockedByEnemy = false;
    door.PlayDoorUnLockedSound();
    EXPECT_EQ(rig.Sounds(door), std::vector<std::string>{"unlocked"});
    rig.Use(door);
    EXPECT_EQ(s.Message(), door.nowOpenWeirdText.LocalizedText());
    EXPECT_TRUE(door.solved);
    EXPECT_FALSE(door.opened);
    s.Dismiss();
    EXPECT_TRUE(door.opened);
}

TEST_F(DoorInteractionTest, ThePromptAndItemUseAreOfferedWhileThePlayerLooksThroughTheDoor) {
    auto& door = rig.Make([](InteractiveDoor&) {});
    // The door subscribes to both events while the player is in reach: one for plain interaction,
    // one for using an item from the inventory.
    EXPECT_TRUE(game::GameEventManager::OnPlayerInteractEvent.HasHandlers());
    EXPECT_TRUE(game::DynamicHudItem::OnPlayerInteractEvent.HasHandlers());
    EXPECT_TRUE(door.IsPlayerFacing());
    EXPECT_TRUE(s.hub->state().canInteract);
    EXPECT_TRUE(s.hub->CanPlayerUseInteractItem());
    // Turned away, the player is not offered the door; the door's facing point lies behind it, so the
    // direction to the door itself does not count.
    s.player->transform().SetRotation(engine::Euler(0.f, 180.f, 0.f));
    s.Step(3);
    EXPECT_FALSE(door.IsPlayerFacing());
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_FALSE(s.hub->CanPlayerUseInteractItem());
    // Far outside the door's reach, both subscriptions must be gone, or a distant door would
    // answer the player's next interaction.
    s.PlacePlayer({0.f, 0.f, -30.f});
    s.Step(3);
    EXPECT_FALSE(game::GameEventManager::OnPlayerInteractEvent.HasHandlers());
    EXPECT_FALSE(game::DynamicHudItem::OnPlayerInteractEvent.HasHandlers());
}

TEST(DoorRoomChange, TheKeyOpensThePassageAndTheOtherSideSharesItsRecord) {
    DoorScene s;
    // Reassigned whenever a room is built, so after a room change it points to the door of the new
    // room and never to the destroyed one.
    InteractiveDoor* door = nullptr;
    s.OpenRooms([&](const std::string& room) {
        s->Create("ScreenFade").AddComponent<game::ScreenFadeManager>();
        auto& gui = s->Create("CameraGUI");
        gui.tag = "CameraGUI";
        gui.AddComponent<engine::Camera>();
        if (room == "RoomA") {
            door =
                &s.MakeDoor(kDoorName, {0.f, 0.f, 1.5f}, 180.f, [](engine::SceneObject&, InteractiveDoor& d) {
                    d.doorState = DoorState::LOCKED_WITH_KEY;
                    d.keyItemName = "Office Key";
                    d.roomToLoad = "RoomB";
                    d.openSound = Clip("open");
                });
        } else {
            door =
                &s.MakeDoor(kDoorName, {4.f, 0.f, 10.f}, 90.f, [](engine::SceneObject&, InteractiveDoor& d) {
                    // Refuses on its own, as the "from beyond" row shows, so if it opens later,
                    // the shared solved record must be the cause.
                    d.doorState = DoorState::LOCKED_FROM_BEYOND;
                    // A room can be given by build index as well as by name; 5 is RoomA in the
                    // list DoorScene registers.
                    d.roomToLoad = "5";
                });
        }
    });
    s.Enter("RoomA");
    s.GiveItem(kOfficeKey, 1);
    s.WalkIn();
    door->OnPlayerInteract("Office Key", "Office Key");
    s.Step(3);
    s.Dismiss();
    // The room change: the HUD and its events go, the screen fades out, the door's sound goes on in the
    // persistent manager, and one second of real time later the next room loads, though the level is paused.
    EXPECT_TRUE(door->leaving);
    EXPECT_FALSE(s.hub->gameObject().activeSelf());
    EXPECT_FALSE(s->FindWithTag("CameraGUI")->GetComponent<engine::Camera>()->enabled());
    EXPECT_TRUE(game::ScreenFadeManager::Ins->fading());
    EXPECT_FALSE(game::ScreenFadeManager::Ins->fadingToAlpha());
    // Game time nearly stops during the fade, so the delay before loading has to be measured in
    // real time.
    EXPECT_LT(engine::Time::timeScale(), 0.01f);
    EXPECT_EQ(SoundingClips(*s.data->audioSource), std::vector<std::string>{"open"});
    // The door's name is stored only when the room is loaded, not when the fade begins.
    EXPECT_FALSE(s.data->HasKey("currentDoorName"));
    int frames = 0;
    EXPECT_TRUE(s.StepUntil(
        [&] {
            ++frames;
            return s->scenes().GetActiveScene().name == "RoomB";
        },
        120));
    // Counts steps instead of reading the scaled clock: frames times the frame time must come to
    // one second, give or take 0.1. The limit of 120 steps ends the wait if the room never loads.
    EXPECT_NEAR(frames * s.frameTime(), 1.f, 0.1f);
    EXPECT_EQ(s.data->GetString("currentDoorName"), kDoorName);
    EXPECT_EQ(s.data->GetString("setCameraPosRot"), "");
    EXPECT_TRUE(s.HasLog(std::string("Door ") + kDoorName + ": the screen fades out, leaving for RoomB"));

    // The door of the same name places the player in front of it; the record it shares with the first side
    // is solved, so this side opens too.
    s.StepUntil([&] { return s.doors->isReady() && door->isReady; }, 60);
    // The door stands at (4, 0, 10) with a yaw of 90 degrees, so it faces along +X, and one unit
    // in front of it is (5, 0, 10).
    EXPECT_TRUE(glm::length(s.player->transform().position() - Vec3(5.f, 0.f, 10.f)) < 1e-3f);
    EXPECT_TRUE(s.HasLog(std::string("Player positioned and rotated to the door: ") + kDoorName));
    EXPECT_TRUE(door->solved && door->IsSolved());
    s.Step(3);
    // No press is needed this time: a solved door shows no message and leaves at once.
    door->OnPlayerInteract("", "");
    EXPECT_TRUE(s.StepUntil([&] { return s->scenes().GetActiveScene().name == "RoomA"; }, 120));
}

TEST(DoorRoomChange, ADoorWithoutARoomWarnsAndStaysUsable) {
    DoorRig rig;
    EntityScene& s = rig.s;
    auto& fade = s->Create("ScreenFade").AddComponent<game::ScreenFadeManager>();
    // With neither an animation nor a room to load, opening has nowhere to lead, which brings up
    // the warning.
    auto& door = rig.Make([](InteractiveDoor& d) { d.doorState = DoorState::UNLOCK_FROM_HERE; }, false);
    s.StepSeconds(3.f);  // the level's fade-in is over
    rig.Use(door);
    s.Dismiss();
    EXPECT_TRUE(
        s.HasLog("Warning: The room you are trying to load is invalid, please add a valid room name! "
                 "No action taken!"));
    EXPECT_FALSE(door.leaving);
    EXPECT_TRUE(fade.fadingToAlpha());  // no fade to black
    EXPECT_TRUE(s.hub->gameObject().activeSelf());
    // The open sound must not play, since the door never got as far as leaving.
    EXPECT_TRUE(rig.Sounds(door) == std::vector<std::string>{"unlocked"});
    s.Dismiss();
    EXPECT_FALSE(s.Showing());
    // The failed room change must not leave the door busy, or the player could not use it again.
    EXPECT_FALSE(door.busy);
}

}  // namespace
