/*
 * Runs the door manager in a character scene and checks when it becomes ready and who hears of it.
 * Without an arrival door in the save it gets ready by itself once the data is there; with one it
 * waits for SetReady(). The player's state machine and a probe component follow its OnReady event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/player/CharacterScene.h"
#include "game/util/SaveDataPreferences.h"

using game::DoorManager;
using game::PlayerStates;

namespace {

// Counts the ready notifications and removes itself, as every subscriber does.
class ReadyProbe : public engine::Component {
  public:
    int calls = 0;
    bool playerReadyFirst = false;
    void Subscribe() { DoorManager::OnReady.Add(this, &ReadyProbe::OnDoorsReady); }
    void OnDoorsReady() {
        DoorManager::OnReady.Remove(this, &ReadyProbe::OnDoorsReady);
        ++calls;
    }
};

TEST(DoorManager, ReadyAtOnceUnlessTheSaveNamesAnArrivalDoor) {
    struct Row {
        std::optional<std::string> currentDoorName;
        bool ready;
    };
    const Row rows[] = {{std::nullopt, true}, {"", true}, {"area_floor_room_door_1", false}};
    for (const auto& r : rows) {
        CharacterScene s;
        s.CreateData();
        // The data must be ready before the door name is set, and the name set before the level
        // exists, so that the door manager finds it from its first frame.
        s.StepUntil([&] { return s.data->IsReady(); });
        if (r.currentDoorName) s.data->SetString("currentDoorName", *r.currentDoorName);
        s.CreateLevel();
        auto& probe = s->Create("probe").AddComponent<ReadyProbe>();
        // Subscribing before any step of the level means the notification cannot be missed.
        probe.Subscribe();
        s.CreateCharacter();
        s.Step(5);
        SCOPED_TRACE(r.currentDoorName.value_or("<no key>"));
        EXPECT_EQ(s.doors->isReady(), r.ready);
        EXPECT_EQ(probe.calls, r.ready ? 1 : 0);
        // The player's state machine waits for the doors.
        EXPECT_EQ(s.states->isReady(), r.ready);
        if (r.ready) {
            EXPECT_FALSE(DoorManager::OnReady.HasHandlers());
        }

        // The arrival door places the player and then sets the manager ready; the waiting parts follow.
        if (!r.ready) {
            s.doors->SetReady(true);
            // No frame is stepped in between: the handlers run inside SetReady().
            EXPECT_TRUE(s.states->isReady());
            EXPECT_EQ(probe.calls, 1);
            EXPECT_FALSE(DoorManager::OnReady.HasHandlers());
        }
    }
}

TEST(DoorManager, WaitsForTheDataManager) {
    CharacterScene s;
    s.CreateData();
    s.CreateLevel();
    // No frame has passed since the data was created, so the doors must still be waiting.
    EXPECT_FALSE(s.doors->isReady());
    EXPECT_TRUE(s.StepUntil([&] { return s.doors->isReady(); }, 600));
    EXPECT_TRUE(s.data->IsReady());
    EXPECT_EQ(DoorManager::Ins.get(), s.doors);
}

}  // namespace
