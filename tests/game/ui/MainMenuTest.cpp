#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameStart.h"
#include "game/core/ScreenFadeManager.h"
#include "game/ui/HudLocalization.h"
#include "game/ui/LanguageChange.h"
#include "game/ui/MainMenuAchievements.h"
#include "game/ui/MainMenuBackButtonGamepad.h"
#include "game/ui/MainMenuContinue.h"
#include "game/ui/MainMenuNewGame.h"
#include "game/ui/MainMenuOpenWebsite.h"
#include "game/ui/MainMenuToggleObjects.h"
#include "game/ui/MainMenuTouchToStart.h"
#include "game/ui/MessageBox.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/SaveDataPreferences.h"

using game::MainMenuNewGame;
using game::MainMenuTouchToStart;
using game::MessageResult;

namespace {

constexpr int kOk = int(MessageResult::Ok);
constexpr int kNo = int(MessageResult::No);

// The boot scene's data manager and a menu scene in a build list with a first level.
struct MenuScene : GameTestWorld {
    game::GameDataManager* data = nullptr;
    std::vector<std::string> loaded;

    explicit MenuScene(bool withData = true) : GameTestWorld(0.02f) {
        if (withData) data = &StartGame(*this);
        world().scenes().SetBuildList({"Boot", "MainMenu", "EndCredits", "Ranking", "", "Level"});
        for (const char* n : {"MainMenu", "EndCredits", "Ranking", "Level"})
            world().scenes().RegisterBuilder(n, [](engine::World&) {});
        world().scenes().sceneLoaded.Add([this](const engine::Scene& s) { loaded.push_back(s.name); });
    }
    ~MenuScene() {
        engine::Time::SetTimeScale(1.f);
        engine::Platform::SetSystemLanguageOverride(std::nullopt);
        engine::UICamera::SetCurrentScheme(engine::ControlScheme::Mouse);
        game::AchievementsManager::OnReady.Clear();
    }
    // A saved game on disk: one per-save key written, and the memory emptied again.
    void SaveOnDisk() {
        data->SetInt(game::keys::kPlayerEnergy, 42);
        data->SetString(game::keys::kPlayerRoomName, "Level");
        ASSERT_TRUE(data->SaveToDisk());
        game::SaveDataPreferences::DeleteAll();
    }
};

// The title screen with its label, the status label, the menu panel with one entry, the Continue and finished
// entries, the UI camera taking no input yet, the screen's translation and the language button.
struct TitleScene : MenuScene {
    MainMenuTouchToStart* title = nullptr;
    engine::UILabel* prompt = nullptr;
    engine::UILabel* status = nullptr;
    engine::UIPanel* panel = nullptr;
    engine::SceneObject* entry = nullptr;
    engine::SceneObject* continueButton = nullptr;
    engine::SceneObject* finished = nullptr;
    engine::UICamera* camera = nullptr;
    engine::UIButton* flag = nullptr;

    explicit TitleScene(bool withData = true) : MenuScene(withData) {}
    void Open() {
        world().SuspendAwake();
        camera = &world().Create("UICamera").AddComponent<engine::UICamera>();
        camera->eventReceiverMask = 0;
        status = &world().Create("Status").AddComponent<engine::UILabel>();
        panel = &world().Create("Menu").AddComponent<engine::UIPanel>();
        panel->alpha = 0.f;
        entry = &world().Create("NewGame");
        continueButton = &world().Create("Continue");
        finished = &world().Create("Extras");
        auto& t = world().Create("Title");
        prompt = &t.AddComponent<engine::UILabel>();
        auto& hud = t.AddComponent<game::HudLocalization>();
        hud.dontTranslateOnEnable = true;
        game::HudLocalizationData line;
        line.uiLabel = prompt;
        line.textObjectLocalized = game::LocalizedTextObject("Touch to start", "Touchez pour commencer", "",
                                                             "", "", "", "Zum Starten berühren");
        hud.hudTexts.push_back(line);
        auto& change = t.AddComponent<game::LanguageChange>();
        flag = &world().Create("Flag").AddComponent<engine::UIButton>();
        change.languageButton = flag;
        change.hudLocalization = &hud;
        title = &t.AddComponent<MainMenuTouchToStart>();
        title->statusLabel = status;
        title->panel = panel;
        title->menuObjects = {entry};
        title->continueButton = continueButton;
        title->finishedOnlyObject1 = finished;
        title->uiCamera = camera;
        title->eventMask = 1u << 5;
        title->firstSelected = entry;
        title->languageChange = &change;
        title->hudLocalization = &hud;
        world().ResumeAwake();
        Step();
    }
    void Press() {
        Tap(engine::KeyCode::Return);
        Step();
    }
};

}  // namespace

// The menu is hidden while the data are checked; the check ends after checkDelay.
TEST(TitleScreen, ChecksTheDataWithTheMenuHidden) {
    TitleScene s;
    s.Open();
    EXPECT_FALSE(s.entry->activeSelf());
    s.StepSeconds(1.9f);
    EXPECT_FALSE(s.title->isReady());
    s.StepSeconds(0.2f);
    EXPECT_TRUE(s.title->isReady());
    EXPECT_FALSE(s.entry->activeSelf());
}

// No save: Continue hidden, the log line, nothing loaded. A save: Continue shown and the saved values in
// memory. A finished game shows the finished-only entries.
TEST(TitleScreen, ContinueAndFinishedEntriesFollowTheData) {
    for (bool saved : {false, true}) {
        for (bool finished : {false, true}) {
            TitleScene s;
            if (saved) s.SaveOnDisk();
            if (finished) game::GlobalDataPreferences::SetInt(game::keys::kFinished, 1);
            int loads = 0;
            auto token = game::GameDataManager::OnSaveLoaded.Add([&] { ++loads; });
            s.Open();
            s.StepSeconds(2.1f);
            game::GameDataManager::OnSaveLoaded.Remove(token);
            EXPECT_EQ(s.continueButton->activeSelf(), saved);
            EXPECT_EQ(s.finished->activeSelf(), finished);
            EXPECT_EQ(loads, saved ? 1 : 0);
            EXPECT_EQ(s.HasLog("Disabling Continue button, no save data was found."), !saved);
            EXPECT_EQ(s.data->HasKey(game::keys::kPlayerEnergy), saved);
        }
    }
}

// First start on a German device: the screen is translated through the device language and "GameLanguage"
// becomes 6. A stored language is applied with its flag and logged.
TEST(TitleScreen, AppliesTheStoredOrTheDeviceLanguage) {
    {
        TitleScene s;
        engine::Platform::SetSystemLanguageOverride("German");
        s.Open();
        s.StepSeconds(2.1f);
        EXPECT_EQ(s.prompt->text, "Zum Starten berühren");
        EXPECT_EQ(game::GlobalDataPreferences::GetInt(game::keys::kGameLanguage), 6);
        EXPECT_EQ(s.data->gameLanguage, 6);
        EXPECT_EQ(s.flag->normalSprite, "");
    }
    {
        TitleScene s;
        engine::Platform::SetSystemLanguageOverride("German");
        game::GlobalDataPreferences::SetInt(game::keys::kGameLanguage, 1);
        s.Open();
        s.StepSeconds(2.2f);
        EXPECT_EQ(s.prompt->text, "Touchez pour commencer");
        EXPECT_EQ(s.data->gameLanguage, 1);
        EXPECT_EQ(s.flag->normalSprite, "France Flag");
        EXPECT_TRUE(s.HasLog("Game language changed to: French"));
    }
}

// A press in the 1.96 s after the check is ignored; the next one starts the menu: the status text for a
// second, the prompt off, the entries on, the panel fading in over two seconds, and only then the UI camera
// takes input and the title screen switches itself off. Under the gamepad the first entry is hovered.
TEST(TitleScreen, APressAfterThePromptRoseFadesTheMenuIn) {
    TitleScene s;
    s.Open();
    s.StepSeconds(2.1f);
    ASSERT_TRUE(s.title->isReady());
    engine::UICamera::SetCurrentScheme(engine::ControlScheme::Controller);
    s.StepSeconds(1.7f);
    s.Press();
    EXPECT_FALSE(s.title->started());
    s.StepSeconds(0.3f);
    s.Press();
    ASSERT_TRUE(s.title->started());
    EXPECT_EQ(s.status->text, "Checking Data...");
    EXPECT_FALSE(s.prompt->enabled());
    EXPECT_TRUE(s.entry->activeSelf());
    EXPECT_EQ(engine::UICamera::hoveredObject(), s.entry);
    EXPECT_LT(s.panel->alpha, 0.05f);
    EXPECT_EQ(s.camera->eventReceiverMask, 0u);
    s.StepSeconds(1.05f);
    EXPECT_EQ(s.status->text, "");
    EXPECT_NEAR(s.panel->alpha, 0.53f, 0.03f);
    EXPECT_TRUE(s.title->enabled());
    s.StepSeconds(1.f);
    EXPECT_EQ(s.panel->alpha, 1.f);
    EXPECT_EQ(s.camera->eventReceiverMask, 1u << 5);
    EXPECT_FALSE(s.title->enabled());
}

// Without a data manager the title screen removes itself.
TEST(TitleScreen, WithoutTheDataManagerTheTitleObjectGoes) {
    TitleScene s(false);
    s.Open();
    EXPECT_FALSE(s.title->gameObject().activeSelf());
}

namespace {

// A difficulty button with its message box (window, title, text, buttons) and the two menu panels.
struct NewGameScene : MenuScene {
    MainMenuNewGame* button = nullptr;
    game::MessageBox* box = nullptr;
    engine::UILabel* boxTitle = nullptr;
    engine::SceneObject* difficulties = nullptr;
    engine::SceneObject* dialog = nullptr;

    explicit NewGameScene(bool withBox = true) {
        world().Create("Fade").AddComponent<game::ScreenFadeManager>();
        world().SuspendAwake();
        difficulties = &world().Create("Difficulties");
        dialog = &world().Create("Dialog");
        auto& o = world().Create("Normal");
        if (withBox) {
            auto& window = world().Create("Window");
            window.transform().SetParent(&o.transform(), false);
            boxTitle = &world().Create("Title").AddComponent<engine::UILabel>();
            boxTitle->transform().SetParent(&window.transform(), false);
            auto& buttons = world().Create("Buttons");
            buttons.transform().SetParent(&window.transform(), false);
            box = &o.AddComponent<game::MessageBox>();
            box->titleLabel = boxTitle;
            box->buttonGroup3 = &buttons.transform();
            box->resultReceiver = &o;
            box->resultMethod = "LoadTheScene";
        }
        button = &o.AddComponent<MainMenuNewGame>();
        button->sceneName = "Level";
        button->panelShownOnCancel = difficulties;
        button->panelHiddenOnDialog = dialog;
        world().ResumeAwake();
        Step();
    }
    bool Asking(const std::string& title) const { return box->IsShown() && boxTitle->text == title; }
};

}  // namespace

// A new game at each difficulty, with and without New Game Plus: no save asks nothing; the keys are written
// after the reset and before the level loads, and the play time starts again from 0.
TEST(MainMenuNewGame, EachDifficultyWritesItsKeysThenLoadsTheLevel) {
    struct Case {
        int difficulty;
        bool plus;
    };
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, false}, Case{3, true}}) {
        NewGameScene s;
        game::GlobalDataPreferences::SetFloat(game::keys::kTotalRunTime, 1234.f);
        s.button->difficulty = c.difficulty;
        s.button->newGamePlus = c.plus;
        s.button->fadeWait = 0.f;  // the keys come right after the reset
        s.button->LoadTheScene(kOk);
        EXPECT_FALSE(s.box->IsShown());
        EXPECT_FALSE(s.button->isReady());
        ASSERT_TRUE(s.StepUntil([&] { return !s.loaded.empty(); }, 200)) << c.difficulty;
        EXPECT_EQ(s.loaded, std::vector<std::string>{"Level"});
        EXPECT_EQ(s.data->GetInt(game::keys::kGameDifficultyMode), c.difficulty);
        EXPECT_EQ(s.data->gameDifficulty, c.difficulty);
        EXPECT_EQ(s.data->HasKey(game::keys::kNewGamePlus), c.plus);
        EXPECT_EQ(game::GlobalDataPreferences::GetFloat(game::keys::kTotalRunTime), 0.f);
        EXPECT_TRUE(s.HasLog("Save files reset to the shipped ones."));
        EXPECT_TRUE(s.HasLog("User current progress reseted."));
        EXPECT_TRUE(s.HasLog("Total run time reseted."));
        EXPECT_FALSE(s.data->DataExistOnDisk() && s.data->HasKey(game::keys::kPlayerEnergy));
    }
}

// With a save on disk: Ok asks about the lost progress; No restores the panels and forgets the answer; Ok, Ok
// starts the game, the saved values gone and the new game's keys kept.
TEST(MainMenuNewGame, ASaveAsksOnceMoreAndNoGoesBack) {
    NewGameScene s;
    s.SaveOnDisk();
    s.data->LoadGameplayObjectsFromDisk();
    s.button->fadeWait = 0.f;
    s.difficulties->SetActive(false);
    s.dialog->SetActive(true);
    s.button->LoadTheScene(kOk);
    EXPECT_TRUE(s.Asking("NEW GAME"));
    EXPECT_TRUE(s.button->confirmed());
    s.box->OnNo_Clicked();
    EXPECT_FALSE(s.button->confirmed());
    EXPECT_TRUE(s.difficulties->activeSelf());
    EXPECT_FALSE(s.dialog->activeSelf());
    s.StepSeconds(1.f);
    EXPECT_TRUE(s.loaded.empty());

    s.button->LoadTheScene(kOk);
    s.box->OnOk_Clicked();
    ASSERT_TRUE(s.StepUntil([&] { return !s.loaded.empty(); }, 200));
    EXPECT_FALSE(s.data->HasKey(game::keys::kPlayerEnergy));
    EXPECT_EQ(s.data->GetInt(game::keys::kGameDifficultyMode), 3);
    EXPECT_FALSE(s.data->DataExistOnDisk());
}

// The easy button's notice: without a save its Ok starts the game; with one, Ok asks about the progress, and
// the New Game Plus title names it.
TEST(MainMenuNewGame, TheEasyNoticeComesFirst) {
    for (bool saved : {false, true}) {
        NewGameScene s;
        if (saved) s.SaveOnDisk();
        s.button->newGamePlus = saved;
        s.difficulties->SetActive(true);
        s.button->ShowDialog();
        EXPECT_TRUE(s.Asking("EASY"));
        EXPECT_FALSE(s.difficulties->activeSelf());
        EXPECT_FALSE(s.dialog->activeSelf());
        s.box->OnOk_Clicked();
        EXPECT_EQ(s.Asking("NEW GAME +"), saved);
        if (saved) s.box->OnOk_Clicked();
        ASSERT_TRUE(s.StepUntil([&] { return !s.loaded.empty(); }, 200)) << saved;
    }
}

// Without resetting the save files the memory is cleared alone; the play time starts again all the same. A
// second Ok while the game is on its way does nothing.
TEST(MainMenuNewGame, KeepingTheFilesStillResetsThePlayTime) {
    NewGameScene s;
    s.SaveOnDisk();
    s.button->resetSavedGame = false;
    game::GlobalDataPreferences::SetFloat(game::keys::kTotalRunTime, 99.f);
    s.button->LoadTheScene(kOk);
    s.button->LoadTheScene(kOk);
    ASSERT_TRUE(s.StepUntil([&] { return !s.loaded.empty(); }, 200));
    s.StepSeconds(2.f);
    EXPECT_EQ(s.loaded, std::vector<std::string>{"Level"});
    EXPECT_FALSE(s.HasLog("Save files reset to the shipped ones."));
    EXPECT_TRUE(s.data->DataExistOnDisk());
    EXPECT_EQ(game::GlobalDataPreferences::GetFloat(game::keys::kTotalRunTime), 0.f);
}

// A button without its box warns and switches off; a first level outside the build list leaves the menu as it
// was, with the fade taken back.
TEST(MainMenuNewGame, MissingBoxOrLevel) {
    {
        NewGameScene s(false);
        s.button->ShowDialog();
        EXPECT_TRUE(
            s.HasLog("No MessageBox component found in ths gameObject, please provide one! Disabling "
                     "component!"));
        EXPECT_FALSE(s.button->enabled());
    }
    NewGameScene s;
    s.button->sceneName = "Type the scene name here.";
    s.button->LoadTheScene(kOk);
    s.StepSeconds(3.f);
    EXPECT_TRUE(s.loaded.empty());
    EXPECT_TRUE(s.HasLog("the first level 'Type the scene name here.' is not in the build list"));
    EXPECT_TRUE(s.button->isReady());
    EXPECT_TRUE(game::ScreenFadeManager::Ins->fadingToAlpha());
}

// Continue with a save loads it and goes to its room; without one it warns and stays.
TEST(MainMenuContinue, ResumesTheSaveOrWarns) {
    for (bool saved : {true, false}) {
        MenuScene s;
        if (saved) s.SaveOnDisk();
        auto& o = s.world().Create("Continue");
        auto& status = s.world().Create("Status").AddComponent<engine::UILabel>();
        auto& other = s.world().Create("NewGame");
        auto& c = o.AddComponent<game::MainMenuContinue>();
        c.statusLabel = &status;
        c.hideOnContinue1 = &other;
        c.ContinueGame();
        s.Step(2);
        EXPECT_EQ(status.text, "Checking Data...");
        s.StepSeconds(2.f);
        if (saved) {
            EXPECT_EQ(s.loaded, std::vector<std::string>{"Level"});
            EXPECT_EQ(s.data->GetInt(game::keys::kPlayerEnergy), 42);
        } else {
            EXPECT_TRUE(s.HasLog("No save data found, skipping continue."));
            EXPECT_TRUE(s.loaded.empty());
            EXPECT_TRUE(other.activeSelf());
        }
    }
    MenuScene s(false);
    auto& c = s.world().Create("Continue").AddComponent<game::MainMenuContinue>();
    c.ContinueGame();
    s.Step(5);
    EXPECT_TRUE(
        s.HasLog("GameDataManager not found in this scene, please add it from the Managers folders, no "
                 "action taken."));
}

// The achievements page reads the global file again and reports through the manager, when there is one.
TEST(MainMenuAchievements, ReloadsTheGlobalDataAndReportsThroughTheManager) {
    for (bool manager : {true, false}) {
        MenuScene s;
        game::GlobalDataPreferences::SetInt("room_visits", 1);
        ASSERT_TRUE(game::GlobalDataPreferences::Flush());
        game::GlobalDataPreferences::SetInt("not_on_disk", 1);
        game::AchievementsManager* achievements = nullptr;
        if (manager)
            achievements = &s.world().Create("Achievements").AddComponent<game::AchievementsManager>();
        auto& page = s.world().Create("Page").AddComponent<game::MainMenuAchievements>();
        s.Step();
        page.UpdateTrophies();
        EXPECT_TRUE(s.HasLog("Global Data loaded."));
        EXPECT_FALSE(game::GlobalDataPreferences::HasKey("not_on_disk"));
        EXPECT_TRUE(game::GlobalDataPreferences::HasKey("room_visits"));
        s.Step();
        if (achievements) {
            EXPECT_TRUE(achievements->isBusy);
        }
        s.Step(2);
        if (achievements) {
            EXPECT_FALSE(achievements->isBusy);
        }
    }
}

// Page switches copy the New Game Plus flag into the difficulty buttons; Tab hovers the back button; the web
// page opens only with an address.
TEST(MainMenuPages, ToggleBackButtonAndWebsite) {
    NewGameScene s;
    auto& o = s.world().Create("PlusPage");
    auto& toggle = o.AddComponent<game::MainMenuToggleObjects>();
    toggle.newGamePlus = true;
    toggle.newGameButtons = {s.button, {}};
    toggle.menuObjects = {s.difficulties};
    toggle.objectsToHide = {s.dialog};
    s.difficulties->SetActive(false);
    toggle.ToggleObjects();
    EXPECT_TRUE(s.button->newGamePlus);
    EXPECT_TRUE(s.difficulties->activeSelf());
    EXPECT_FALSE(s.dialog->activeSelf());

    auto& back = o.AddComponent<game::MainMenuBackButtonGamepad>();
    back.backButton = s.difficulties;
    s.Step();
    EXPECT_NE(engine::UICamera::hoveredObject(), s.difficulties);
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    EXPECT_EQ(engine::UICamera::hoveredObject(), s.difficulties);

    auto& web = o.AddComponent<game::MainMenuOpenWebsite>();
    web.OpenWebSite();
    EXPECT_FALSE(s.HasLog("Open URL:"));
    web.url = "https://example.org/nightward";
    web.OpenWebSite();
    EXPECT_TRUE(s.HasLog("Open URL: https://example.org/nightward"));
}
