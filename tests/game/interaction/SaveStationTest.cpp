/*
 * Drives a save station through a simulated room: a press or an item goes in through
 * OnPlayerInteract, frames are stepped, and the tests read back the message label, the box, the
 * inventory, the logs and the saved files. The Station fixture holds the room and the references
 * its tests share; its with... switches are read in Open, so a test sets them first. Run acts as a
 * patient player and stops once the station is idle or its box is open, after which a test can
 * answer the box and call Run again. TapThrough presses without a pause instead, to measure how
 * long each message stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "game/core/AchievementsManager.h"
#include "game/core/IM.h"
#include "game/interaction/InteractiveSaveStation.h"
#include "game/interaction/ItemScene.h"
#include "game/ui/MessageBox.h"
#include "game/util/PreferenceKeys.h"
#include "support/HubStateAccess.h"

using game::InteractiveSaveStation;
using game::MessageBox;
using game::SpawnItem;

namespace {

// A room with a save station, its message box under the GUI camera, and the never-save challenge.
class Station : public ::testing::Test {
  protected:
    // A Ref turns false once its object is destroyed, which is how a test sees that the disk's
    // spawn point is gone. The box and disk references also stay empty when Open was told not to
    // create those objects.
    engine::Ref<InteractiveSaveStation> station;
    engine::Ref<MessageBox> box;
    engine::Ref<SpawnItem> disk;
    bool withBox = true;
    bool withGuiCamera = true;
    bool withDisk = false;

    // Builds the room and then runs three frames, so a test begins with the station's start-up
    // behind it. The difficulty is set before the station exists, because start-up already depends
    // on it: at 3 the station keeps its disk spawner, at 2 it drops it.
    void Open(int difficulty) {
        s.OpenRoom([&] {
            s.data->gameDifficulty = difficulty;
            auto& achievements = s->Create("Achievements").AddComponent<game::AchievementsManager>();
            achievements.achievements = {{InteractiveSaveStation::kNeverSaveChallenge, 1, 1}};
            if (withGuiCamera) s->Create("CameraGUI").tag = "CameraGUI";
            // Awake is held back while the objects are put together, so the station and the box
            // wake with their fields already set. Otherwise the station could wake before
            // messageBox is linked and switch itself off as one without a box.
            s.world().SuspendAwake();
            auto& stationObject = s->Create("floor_1_office_save_1");
            stationObject.transform().SetPosition({0.f, 0.f, 3.f});
            stationObject.AddComponent<engine::AudioSource>().playOnAwake = false;
            auto& zone = stationObject.AddComponent<engine::BoxCollider>();
            // With no centre offset, the zone reaches one unit each way from the station at z = 3,
            // so it covers z from 2 to 4. The prompt test relies on this when it places the player
            // at z = 2 and later at z = -10.
            zone.size = {2.f, 2.f, 2.f};
            zone.isTrigger = true;
            station = &stationObject.AddComponent<InteractiveSaveStation>();
            station->stationPicture = std::make_shared<engine::Texture2D>(2, 2);
            // The doubled backslash puts a backslash and an n into the text as two characters, not
            // a line break. Turning them into a break is left to the game, and the test of the
            // question's text checks it.
            station->saveQuestionText = game::LocalizedTextObject("Use one disk?\\nYes or no.");
            if (withBox) {
                auto& boxObject = s->Create("SaveBox");
                s->Create("Window").transform().SetParent(&boxObject.transform(), false);
                box = &boxObject.AddComponent<MessageBox>();
                // The answer finds the station through an object and a method name. The name is a
                // plain string, so renaming SaveTheGame would still compile here and show up only
                // when the tests run.
                box->resultReceiver = &stationObject;
                box->resultMethod = "SaveTheGame";
                station->messageBox = box.get();
            }
            s.world().ResumeAwake();
            // The spawner is made and linked after Awake was released, so the station's Awake
            // still sees no itemSpawner, while the frames stepped below do see it.
            if (withDisk) {
                disk = &s.MakeSpawner("floor_1_office_item_1", "Floppy Disk");
                station->itemSpawner = disk.get();
            }
        });
        s.Step(3);
    }

    // Adds one disk to create the inventory entry, then sets its count. A quantity of 0 therefore
    // leaves an entry that exists but is used up, which differs from never having had a disk. A
    // failed ASSERT here returns from this helper only; the calling test goes on.
    void GiveDisks(int quantity) {
        ASSERT_TRUE(s.items->AddItemToInventory(*s.items->CreateItemByName("Floppy Disk", 1)));
        s.items->OverrideInventoryItemQuantity("Floppy Disk", quantity);
    }

    // Runs the station until it is idle again or its box is open, pressing E whenever a text has been on
    // screen long enough; gives the texts shown, in order.
    std::vector<std::string> Run() {
        std::vector<std::string> shown;
        float since = 0.f;
        // The frame limit keeps a station that never finishes from hanging the test. At 60 frames
        // a second, the rate the expected 0.017 s implies, 600 frames are 10 seconds.
        for (int frame = 0; frame < 600; ++frame) {
            // Stepping before the checks gives even a call that leaves the station idle at once
            // one frame to run, and the result is then an empty list.
            s.Step();
            const std::string& text = s.messageLabel->text;
            // Compares with the last text stored, not with the previous frame. A text that is
            // cleared and comes back with no other text between is listed once, and clearing the
            // label does not restart the clock.
            if (!text.empty() && (shown.empty() || shown.back() != text)) {
                shown.push_back(text);
                since = 0.f;
            }
            since += s.frameTime();
            // The delay is longer than the 0.5 s a message may hold before it listens for a press,
            // so the tap arrives when it counts. Resetting the clock spaces further taps by the
            // same delay.
            if (since > 0.9f && !text.empty()) {
                s.Tap(engine::KeyCode::E);
                since = 0.f;
            }
            // An open box has to end the loop as well, because the station stays busy until the
            // box is answered and E is not that answer here. The test on box itself covers rooms
            // built without one.
            if (!station->isBusy || (box && box->IsShown())) break;
        }
        return shown;
    }

    struct Shown {
        std::string text;
        float at;  // seconds since the start
        engine::Vec3 position;
    };

    // Taps E every frame until the station is idle; gives each change of the message label with the
    // seconds since the call and where the label was.
    std::vector<Shown> TapThrough() {
        std::vector<Shown> timeline;
        // Starts from the text already on the label, so a message that was up before the call is
        // not reported as a change.
        std::string last = s.messageLabel->text;
        float at = 0.f;
        for (int frame = 0; frame < 300 && station->isBusy; ++frame) {
            s.Tap(engine::KeyCode::E);
            s.Step();
            // Time is added before the label is compared, so a text set during the first step is
            // recorded at one frame, about 0.017 s, and not at 0.
            at += s.frameTime();
            if (s.messageLabel->text != last) {
                last = s.messageLabel->text;
                timeline.push_back({last, at, s.messageLabel->transform().localPosition()});
            }
        }
        return timeline;
    }

    ItemScene s;
};

const std::string kWorking = "This computer works! I can use it to record information.";
// The bracketed tags around the item name are part of the label's text and are compared as they
// stand.
const std::string kInsertDisk = "C:\\QTHOLLOW\\C017> To save your progress, insert a [339966]floppy disk[-].";

// DiskLeft and DiskAtZero make the same call and differ in the inventory: one disk against an
// entry whose count is 0. UnknownItem passes a misspelt name that the item database does not hold.
enum class Use { Press, DiskLeft, DiskAtZero, OtherItem, UnknownItem };

struct FlowCase {
    int difficulty;
    Use use;
    std::vector<std::string> texts;  // "error" is the item-use error with the item's title
    // Where no box opens, the station must also be idle again when Run returns. For example, a
    // plain press with one disk in the inventory ends after two texts at difficulty 3, but opens
    // the box after the first text at difficulty 2.
    bool boxOpens;
};

class StationFlow : public Station, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(StationFlow, WhatTheStationShowsAndWhetherItAsks) {
    const FlowCase& c = GetParam();
    Open(c.difficulty);
    ASSERT_TRUE(station->isReady);
    GiveDisks(c.use == Use::DiskAtZero ? 0 : 1);
    ASSERT_TRUE(s.items->AddItemToInventory(*s.items->CreateItemByName("Office Key", 1)));
    // Clears what building the room logged, so the database warning checked at the end can come
    // only from the steps below.
    s.ClearLogs();
    switch (c.use) {
        case Use::Press:
            station->OnPlayerInteract("", "");
            break;
        case Use::DiskLeft:
        case Use::DiskAtZero:
            station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
            break;
        case Use::OtherItem:
            station->OnPlayerInteract("Office Key", "Office Key");
            break;
        case Use::UnknownItem:
            station->OnPlayerInteract("Ofice Key", "Ofice Key");
            break;
    }
    const auto shown = Run();
    // The sizes are asserted first because the loop indexes both lists with the same i; a mismatch
    // stops the test and prints the texts that were shown.
    ASSERT_EQ(shown.size(), c.texts.size()) << ::testing::PrintToString(shown);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (c.texts[i] == "error") {
            const std::string title = c.use == Use::OtherItem ? "Office Key" : "Floppy Disk";
            EXPECT_NE(shown[i].find("[339966]" + title + "[-]"), std::string::npos) << shown[i];
        } else {
            EXPECT_EQ(shown[i], c.texts[i]);
        }
    }
    // This pair also catches a Run that used up its frames. The station is then busy with no box
    // shown, so one of the two checks fails whichever value boxOpens has.
    EXPECT_EQ(box->IsShown(), c.boxOpens);
    EXPECT_EQ(station->isBusy, c.boxOpens) << "the station waits only for the box's answer";
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), c.use == Use::DiskAtZero ? 0 : 1)
        << "no disk is taken before the answer";
    if (!c.boxOpens) {
        // Run can stop in the very frame in which the station turns idle, so one more frame passes
        // before the picture and the message are looked for.
        s.Step();
        EXPECT_FALSE(s->Find("floor_1_office_save_1_InfoGUItex")) << "the picture is removed";
        EXPECT_FALSE(s.hub->IsDisplayingMessage());
    } else {
        EXPECT_TRUE(s->Find("floor_1_office_save_1_InfoGUItex"));
        EXPECT_EQ(s.messageLabel->text, "");
    }
    EXPECT_EQ(s.HasLog("doesn't exist in the database"), c.use == Use::UnknownItem);
}

INSTANTIATE_TEST_SUITE_P(
    DifficultyAndUse, StationFlow,
    ::testing::Values(FlowCase{3, Use::Press, {kWorking, kInsertDisk}, false},
                      FlowCase{3, Use::DiskLeft, {}, true}, FlowCase{3, Use::DiskAtZero, {"error"}, false},
                      FlowCase{3, Use::OtherItem, {"error"}, false}, FlowCase{3, Use::UnknownItem, {}, false},
                      FlowCase{2, Use::Press, {kWorking}, true}, FlowCase{2, Use::DiskLeft, {}, true},
                      FlowCase{2, Use::DiskAtZero, {"error"}, false},
                      FlowCase{2, Use::OtherItem, {"error"}, false},
                      FlowCase{2, Use::UnknownItem, {}, false}));

struct LanguageCase {
    int language;
    // The order is the order in which the test collects them: two texts from the plain press, the
    // title read from the box, then two from the accepted save.
    std::vector<std::string> texts;  // working, insert disk, question title, writing, saved
};

class StationLanguage : public Station, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StationLanguage, EveryBuiltInTextIsShownInTheGameLanguage) {
    const LanguageCase& c = GetParam();
    // Difficulty 3 is needed because a plain press must end with the insert-disk text and leave
    // the station idle for the second interaction.
    Open(3);
    // The language changes after the station has started, so the test also proves that the texts
    // are chosen when they are shown and not stored at start-up.
    s.data->gameLanguage = c.language;
    auto& title = s->Create("Title").AddComponent<engine::UILabel>();
    box->titleLabel = &title;
    station->OnPlayerInteract("", "");
    std::vector<std::string> shown = Run();
    GiveDisks(1);
    station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
    // The returned list is dropped on purpose: handing over a disk shows no text before the box
    // opens, and this call only runs the station up to that point.
    Run();
    ASSERT_TRUE(box->IsShown());
    shown.push_back(title.text);
    box->OnOk_Clicked();
    for (const std::string& text : Run())
        shown.push_back(text);
    EXPECT_EQ(shown, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StationLanguage,
    ::testing::Values(
        LanguageCase{
            0,
            {R"(This computer works! I can use it to record information.)",
             R"(C:\QTHOLLOW\C017> To save your progress, insert a [339966]floppy disk[-].)",
             R"(Save your progress?)", R"(Writing data, please wait...)", R"(Progress successfully saved.)"}},
        LanguageCase{1,
                     {R"(Cet ordinateur fonctionne ! Je peux l'utiliser pour enregistrer des informations.)",
                      R"(C:\QTHOLLOW\C017> Pour sauvegarder, insérez une [339966]disquette[-])",
                      R"(Voulez-vous sauvegarder ?)", R"(Écriture des données, veuillez patienter...)",
                      R"(La progression a été enregistrée avec succès.)"}},
        LanguageCase{
            2,
            {R"(このパソコンは動く！重要な情報を記録するのに使える。)",
             R"(C:\QTHOLLOW\C017> 進行状況を保存するには、[339966]フロッピーディスク[-]を挿入します。)",
             R"(あなたの進行状況を保存しますか)", R"(データを書き込んでいます、しばらくお待ちください...)",
             R"(進行状況が保存されました。)"}},
        LanguageCase{3,
                     {R"(Этот компьютер работает. Я могу сохранить на нем нужную информацию.)",
                      R"(C:\QTHOLLOW\C017 > Для сохранения вставьте[339966]дискету[-].)", R"(Сохраниться?)",
                      R"(Идет запись данных, пожалуйста, подождите...)", R"(Прогресс успешно сохранен.)"}},
        LanguageCase{4,
                     {R"(Esta computadora funciona! Puedo usarla para guardar información.)",
                      R"(C:\QTHOLLOW\C017>Para guardar tu progreso, inserte un [339966]disquete[-].)",
                      R"(Guardar su progreso?)", R"(Escribiendo datos, por favor espere...)",
                      R"(Progreso guardado con éxito.)"}},
        LanguageCase{5,
                     {R"(这台电脑可以用！我可以用它来记录信息。)",
                      R"(C:\QTHOLLOW\C017> 欲保存您的进度，请插入一张[339966]软盘[-]。)",
                      R"(是否保存您的进度)", R"(写入数据中，请稍等...)", R"(进度已成功保存。)"}},
        LanguageCase{6,
                     {R"(Dieser Computer funktioniert! Ich kann damit Informationen speichern.)",
                      R"(C:\QTHOLLOW\C017> [339966]Diskette[-] einlegen, um Fortschritt zu speichern.)",
                      R"(Fortschritt speichern?)", R"(Daten werden geschrieben, bitte warten...)",
                      R"(Der Fortschritt wurde erfolgreich gespeichert.)"}}));

struct PauseCase {
    bool save;
    float soundLength;                                    // of the saving sound, 0 for none
    // The times can be worked out by adding the waits. Without saving, the second text comes at
    // 0.017 + 0.5 + 0.15 + one frame = 0.683. With a 0.4 s sound, the writing text goes at 0.1 +
    // 0.4 + 0.05 = 0.55, the saved text follows at 0.55 + 0.5 = 1.05 and is cleared at 1.05 + 0.3
    // + 0.15 = 1.5.
    std::vector<std::pair<std::string, float>> timeline;  // text and its second, E tapped every frame
};

class StationPauses : public Station, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(StationPauses, EachMessageStaysItsTimeAndIgnoresEarlierPresses) {
    const PauseCase& c = GetParam();
    Open(3);
    GiveDisks(1);
    if (c.soundLength > 0.f) station->savingSound = engine::AudioClip::OfLength("saving", c.soundLength);
    if (c.save) {
        station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
        // Runs up to the box before the clock starts, so the times of a saving case count from the
        // moment the question is accepted.
        Run();
        ASSERT_TRUE(box->IsShown());
        box->OnOk_Clicked();
    } else {
        station->OnPlayerInteract("", "");
    }
    const auto timeline = TapThrough();
    ASSERT_EQ(timeline.size(), c.timeline.size());
    for (size_t i = 0; i < timeline.size(); ++i) {
        EXPECT_EQ(timeline[i].text, c.timeline[i].first);
        // The tolerance is smaller than one frame of about 0.017 s, so a message that comes or
        // goes a single frame early or late fails. A press accepted too soon would show up here as
        // an early change.
        EXPECT_NEAR(timeline[i].at, c.timeline[i].second, 0.01f) << timeline[i].text;
        EXPECT_EQ(timeline[i].position, InteractionScene::kBottomCentre)
            << "every message at the bottom centre: " << timeline[i].text;
    }
}

// The station waits 0.5 s after the working text, 0.1 s before the writing text, the sound's length and
// 0.05 s before writing, 0.5 s before the saved text and 0.3 s after it; a wait for a press takes 0.15 s
// more.
INSTANTIATE_TEST_SUITE_P(
    Flows, StationPauses,
    ::testing::Values(PauseCase{false, 0.f, {{kWorking, 0.017f}, {kInsertDisk, 0.683f}, {"", 0.85f}}},
                      PauseCase{true,
                                0.f,
                                {{"Writing data, please wait...", 0.1f},
                                 {"", 0.15f},
                                 {"Progress successfully saved.", 0.65f},
                                 {"", 1.1f}}},
                      PauseCase{true,
                                0.4f,
                                {{"Writing data, please wait...", 0.1f},
                                 {"", 0.55f},
                                 {"Progress successfully saved.", 1.05f},
                                 {"", 1.5f}}}));

TEST_F(Station, TheQuestionSitsUnderTheGuiCameraWithItsTitleAndLineBreaks) {
    Open(3);
    // Open creates the box without a parent, so this proves that the box was moved under the
    // camera during start-up.
    EXPECT_EQ(box->transform().parent(), &s->FindWithTag("CameraGUI")->transform());
    EXPECT_EQ(box->transform().localPosition(), engine::Vec3(0.f, 0.f, 0.f));
    GiveDisks(1);
    auto& title = s->Create("Title").AddComponent<engine::UILabel>();
    auto& text = s->Create("Text").AddComponent<engine::UILabel>();
    box->titleLabel = &title;
    box->textLabel = &text;
    station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
    Run();
    EXPECT_EQ(title.text, "Save your progress?");
    EXPECT_EQ(text.text, "[FFFFFF]Use one disk?\nYes or no.");
}

TEST_F(Station, AcceptingTakesTheDiskAndCountsBeforeWritingThenSaysSaved) {
    Open(3);
    GiveDisks(2);
    station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
    Run();
    ASSERT_TRUE(box->IsShown());
    box->OnOk_Clicked();
    // No frame has been stepped since the click, so the disk must be taken inside the answer
    // itself and not later in the saving sequence.
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1) << "taken at the answer";
    const auto shown = Run();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Writing data, please wait...", "Progress successfully saved."}));
    EXPECT_FALSE(station->isBusy);
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
    EXPECT_TRUE(s.HasLog("Gameplay Objects State fully saved to disk."));

    // The save holds the changes made before it was written.
    s.data->SetInt(game::keys::kSavesCounter, 7);
    s.items->OverrideInventoryItemQuantity("Floppy Disk", 9);
    s.data->LoadGameplayObjectsFromDisk();
    EXPECT_EQ(s.data->GetInt(game::keys::kSavesCounter), 1);
    // HasKey shows that the 0 read next was really stored as a failed challenge and is not just
    // the result of a key that was never written.
    EXPECT_TRUE(s.data->HasKey(InteractiveSaveStation::kNeverSaveChallenge));
    EXPECT_EQ(s.data->GetInt(InteractiveSaveStation::kNeverSaveChallenge), 0) << "the challenge failed";
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
}

TEST_F(Station, AFailedWriteGivesTheDiskAndTheCountBackAndClaimsNoSuccess) {
    Open(3);
    GiveDisks(2);
    namespace fs = std::filesystem;
    // Puts a directory with something in it where the save file belongs. A file cannot be opened
    // for writing under that name, and a plain remove would not clear the way either. Removing the
    // file first does no harm if it does not exist.
    fs::remove(s.DataPath("/GameData/DataSave/entities.xml"));
    fs::create_directories(s.DataPath("/GameData/DataSave/entities.xml/inside"));
    station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
    Run();
    box->OnOk_Clicked();
    const auto shown = Run();
    EXPECT_EQ(shown, (std::vector<std::string>{"Writing data, please wait..."}));
    EXPECT_TRUE(s.HasLog("The game could not be saved; nothing was written."));
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 2);
    // The counter has to be gone, not merely 0: undoing the first save restores the state in which
    // the key had never been set.
    EXPECT_FALSE(s.data->HasKey(game::keys::kSavesCounter));
    EXPECT_FALSE(station->isBusy);
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
}

TEST_F(Station, DecliningWritesNothingTakesNothingAndBlocksPressesForTheCoolDown) {
    Open(3);
    GiveDisks(1);
    const std::string inventoryBefore = s.ReadData("/GameData/DataSave/inventory.xml");
    station->OnPlayerInteract("Floppy Disk", "Floppy Disk");
    Run();
    ASSERT_TRUE(box->IsShown());
    // Sets a value the game would not leave after a refusal, so the 0.3 checked below must have
    // been written by OnNo_Clicked.
    Flags(*s.hub).interactionCoolDown = -1.f;
    box->OnNo_Clicked();
    EXPECT_FLOAT_EQ(s.hub->state().interactionCoolDown, 0.3f);
    EXPECT_FALSE(station->isBusy);
    EXPECT_FALSE(box->IsShown());
    // Thirty frames are about 0.5 s. An accepted save without a sound starts writing about 0.15 s
    // after the answer, so a save begun by mistake would have left its traces by now.
    s.Step(30);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    EXPECT_FALSE(s.data->HasKey(game::keys::kSavesCounter));
    EXPECT_EQ(s.ReadData("/GameData/DataSave/inventory.xml"), inventoryBefore);
    EXPECT_EQ(s.ReadData("/GameData/DataSave/VQ_SaveDataPreferences.txt"), "<missing>");
    EXPECT_FALSE(s->Find("floor_1_office_save_1_InfoGUItex"));
}

TEST_F(Station, TheFirstInteractionHandsOutTheStationsDiskThenRunsTheComputer) {
    withDisk = true;
    Open(3);
    ASSERT_TRUE(disk && disk->IsItemFullySpawned());
    EXPECT_TRUE(disk->spawnedItem->externalPickup) << "the disk offers no prompt of its own";
    station->OnPlayerInteract("", "");
    const auto first = Run();
    EXPECT_EQ(first, (std::vector<std::string>{"You picked it up.", kWorking, kInsertDisk}));
    EXPECT_FALSE(disk);
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Floppy Disk"), 1);
    // With the spawn point gone, a second press skips the pick-up text and starts at the
    // computer's own messages.
    station->OnPlayerInteract("", "");
    EXPECT_EQ(Run(), (std::vector<std::string>{kWorking, kInsertDisk}));
}

TEST_F(Station, InTheEasyGameTheStationsDiskIsAnOrdinaryPickUp) {
    withDisk = true;
    Open(2);
    // Open did link the spawner, so an empty field means that the station let go of it by itself.
    EXPECT_FALSE(station->itemSpawner);
    ASSERT_TRUE(disk && disk->IsItemFullySpawned());
    EXPECT_FALSE(disk->spawnedItem->externalPickup);
}

struct MissingCase {
    bool box;
    bool guiCamera;
    const char* warning;
};

class StationMissing : public Station, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(StationMissing, AStationThatSwitchedItselfOffIsNeverReady) {
    // The switches have to be set before Open, which reads them while it builds the room.
    withBox = GetParam().box;
    withGuiCamera = GetParam().guiCamera;
    withDisk = true;
    Open(3);
    EXPECT_TRUE(s.HasLog(GetParam().warning));
    EXPECT_FALSE(station->enabled());
    EXPECT_FALSE(station->isReady);
    ASSERT_TRUE(disk && disk->IsItemFullySpawned());
    EXPECT_FALSE(disk->spawnedItem->externalPickup) << "its disk can still be picked up";
    // A direct call goes past the prompt, so this shows that the station itself refuses to start
    // when it is not ready.
    station->OnPlayerInteract("", "");
    s.Step(5);
    EXPECT_FALSE(station->isBusy);
    EXPECT_FALSE(s.hub->IsDisplayingMessage());
}

INSTANTIATE_TEST_SUITE_P(
    Missing, StationMissing,
    ::testing::Values(MissingCase{false, true, "Please provide a MessageBox component! Disabling component!"},
                      MissingCase{true, false,
                                  "Your scene must contain a GUI camera tagged with CameraGUI! Disabling "
                                  "component!"}));

TEST_F(Station, ThePromptLetsItemsBeUsedOnlyWhileFacingTheStation) {
    Open(3);
    s.PlacePlayer({0.f, 0.f, 2.f});
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->state().canInteract && s.hub->state().canUseItem; }, 10));
    // The event belongs to the class and not to one station, so a handler left behind would still
    // be called for later prompts. The count must be 1 in the zone and 0 after leaving it.
    EXPECT_EQ(game::DynamicHudItem::OnPlayerInteractEvent.HandlerCount(), 1u);
    s.player->transform().SetRotation(engine::AngleAxis(180.f, {0.f, 1.f, 0.f}));
    s.Step(3);
    EXPECT_TRUE(s.hub->state().canUseItem) << "turning away calls nothing: the last prompt stands";
    s.PlacePlayer({0.f, 0.f, -10.f});
    ASSERT_TRUE(s.StepUntil([&] { return !s.hub->state().canInteract; }, 10));
    EXPECT_FALSE(s.hub->state().canUseItem);
    EXPECT_EQ(game::DynamicHudItem::OnPlayerInteractEvent.HandlerCount(), 0u);
}

}  // namespace
