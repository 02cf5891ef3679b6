/*
 * Starts a new game from a difficulty button, by way of up to two questions. ShowDialog or a
 * button leads to LoadTheScene, which either asks for confirmation through the MessageBox or
 * starts LoadProcess, and the box's answer comes back to LoadTheScene. confirmed_ tells the answer
 * to the lost-progress question from an earlier Ok, and loading_ shuts out further answers while a
 * start is under way.
 */
#include "game/ui/MainMenuNewGame.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/ui/MessageBox.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(MainMenuNewGame, .Field("sceneName", &MainMenuNewGame::sceneName)
                                        .Field("fadeWait", &MainMenuNewGame::fadeWait)
                                        .Field("resetSavedGame", &MainMenuNewGame::resetSavedGame)
                                        .Field("newGamePlus", &MainMenuNewGame::newGamePlus)
                                        .Field("difficulty", &MainMenuNewGame::difficulty)
                                        .Field("panelShownOnCancel", &MainMenuNewGame::panelShownOnCancel)
                                        .Field("panelHiddenOnDialog", &MainMenuNewGame::panelHiddenOnDialog)
                                        .Field("dialogFocus", &MainMenuNewGame::dialogFocus)
                                        .Field("easyText", &MainMenuNewGame::easyText)
                                        .Field("easyModeText", &MainMenuNewGame::easyModeText)
                                        .Field("newGameText", &MainMenuNewGame::newGameText)
                                        .Field("newGamePlusText", &MainMenuNewGame::newGamePlusText)
                                        .Field("progressLostText", &MainMenuNewGame::progressLostText)
                                        .Message("ShowDialog", &MainMenuNewGame::ShowDialog)
                                        .Message("LoadTheScene", &MainMenuNewGame::LoadTheScene));

void MainMenuNewGame::Start() {
    if (LevelManager::Ins) LevelManager::Ins->isPaused = false;
    isReady_ = true;
}

// Needs a MessageBox on the same object; without one no question appears and the component
// disables itself. The hover moves to dialogFocus before the window opens.
void MainMenuNewGame::ShowMessage(const std::string& title, const std::string& text) {
    auto* box = GetComponent<MessageBox>();
    if (!box) {
        engine::Log::Warning(
            "No MessageBox component found in ths gameObject, please provide one! Disabling component!");
        SetEnabled(false);
        return;
    }
    engine::UICamera::SetHoveredObject(dialogFocus.get());
    box->ShowWindow(title, text, MessageType::Info, ButtonLayout::Group3, true);
}

// The Ok to this notice arrives at LoadTheScene with confirmed_ still false, so with a save on
// disk the lost-progress question follows as a second box.
void MainMenuNewGame::ShowDialog() {
    if (panelShownOnCancel) panelShownOnCancel->SetActive(false);
    if (panelHiddenOnDialog) panelHiddenOnDialog->SetActive(false);
    ShowMessage(easyText.LocalizedText(), easyModeText.LocalizedText());
}

void MainMenuNewGame::LoadTheScene(int result) {
    if (loading_) return;  // a new game on its way cannot be asked for again
    // No and Cancel both end here. Clearing confirmed_ makes the next attempt ask about the lost
    // progress again.
    if (result != int(MessageResult::Ok)) {
        confirmed_ = false;
        if (panelHiddenOnDialog) panelHiddenOnDialog->SetActive(false);
        if (panelShownOnCancel) panelShownOnCancel->SetActive(true);
        return;
    }
    // With a manager and no save the first Ok starts the game. With a save, the first Ok sets
    // confirmed_ and asks, and the second starts it. Without a manager the save cannot be checked,
    // so the question is asked as well.
    if (confirmed_ || (GameDataManager::Ins && !GameDataManager::Ins->DataExistOnDisk())) {
        // Set before the routine starts, so a second Ok cannot start another one.
        loading_ = true;
        StartRoutine(LoadProcess());
        return;
    }
    confirmed_ = true;
    ShowMessage((newGamePlus ? newGamePlusText : newGameText).LocalizedText(),
                progressLostText.LocalizedText());
}

engine::Routine MainMenuNewGame::LoadProcess() {
    isReady_ = false;
    // The level starts at normal speed, whatever time scale was in force before.
    engine::Time::SetTimeScale(1.f);
    // The reset ends before the new game's keys are written and before the level loads.
    if (resetSavedGame) {
        co_await ResetProgress();
    } else if (GameDataManager::Ins) {
        GameDataManager::Ins->DeleteGameplayObjectsOnMemory();
    }
    co_await engine::Seconds{0.f};
    co_await engine::Seconds{0.f};
    // The run time lives in the global preferences, apart from the save that was reset above, so
    // it needs its own reset and flush.
    GlobalDataPreferences::SetFloat(keys::kTotalRunTime, 0.f);
    GlobalDataPreferences::Flush();
    engine::Log::Info("Total run time reseted.");
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    // The scene is loaded only after this wait, so fadeWait should cover the length of the fade.
    co_await engine::Seconds{fadeWait};
    if (GameDataManager* data = GameDataManager::Ins.get()) {
        // The New Game Plus key is written only when the flag is set; a normal new game does not
        // touch it here. The difficulty goes both to the stored key and to the manager's field,
        // and the two must stay equal.
        if (newGamePlus) data->SetInt(keys::kNewGamePlus, 1);
        data->SetInt(keys::kGameDifficultyMode, difficulty);
        data->gameDifficulty = difficulty;
        data->DisplayLoadingTextObject();
    }
    // If the scene cannot be loaded, the fade is taken back and loading_ is cleared, so the button
    // works again. On success loading_ stays true, and further answers are ignored while the scene
    // changes.
    if (!world().scenes().CanLoad(sceneName)) {
        engine::Log::Error("MainMenuNewGame: the first level '" + sceneName +
                           "' is not in the build list; the menu stays.");
        if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToAlpha();
        loading_ = false;
        isReady_ = true;
        co_return;
    }
    world().scenes().LoadScene(sceneName);
}

// LoadProcess awaits this routine, which in turn awaits the manager's deletion, so LoadProcess
// goes on only when that has finished. Without a manager it logs a warning and returns, and the
// new game still goes ahead.
engine::Routine MainMenuNewGame::ResetProgress() {
    if (GameDataManager* data = GameDataManager::Ins.get()) {
        co_await data->DeleteGameplayObjectsOnDisk();
    } else {
        engine::Log::Warning(
            "GameManager not found in this scene, please add it from the Managers folders, no action taken.");
    }
    engine::Log::Info("User current progress reseted.");
}

}  // namespace game
