/*
 * Resumes the saved game from the main menu in a routine that first shows a status text, then
 * checks for a data manager and a save, and only then hides the menu and loads. If either check
 * fails, it logs a warning and leaves the menu's objects as they were.
 */
#include "game/ui/MainMenuContinue.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(MainMenuContinue, .Field("statusLabel", &MainMenuContinue::statusLabel)
                                         .Field("hideOnContinue1", &MainMenuContinue::hideOnContinue1)
                                         .Field("hideOnContinue2", &MainMenuContinue::hideOnContinue2)
                                         .Message("ContinueGame", &MainMenuContinue::ContinueGame));

void MainMenuContinue::ContinueGame() {
    StartRoutine(ContinueRoutine());
}

engine::Routine MainMenuContinue::ContinueRoutine() {
    co_await engine::NextFrame{};
    if (statusLabel) statusLabel->text = "Checking Data...";
    // Three frames pass between setting the status text and the checks, so the text can be drawn
    // before the disk work starts.
    for (int i = 0; i < 3; ++i)
        co_await engine::NextFrame{};
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) {
        engine::Log::Warning(
            "GameDataManager not found in this scene, please add it from the Managers folders, no action "
            "taken.");
        co_return;
    }
    if (!data->DataExistOnDisk()) {
        engine::Log::Warning("No save data found, skipping continue.");
        co_return;
    }
    if (hideOnContinue1) hideOnContinue1->SetActive(false);
    if (hideOnContinue2) hideOnContinue2->SetActive(false);
    if (statusLabel) statusLabel->text.clear();
    // The loading text goes up before the two loads, and the saved objects are read before the
    // save point is loaded.
    data->DisplayLoadingTextObject();
    data->LoadGameplayObjectsFromDisk();
    data->LoadLastSavePoint();
    // Last: this ends the routine, and the save point's load runs on the data manager.
    gameObject().SetActive(false);
}

}  // namespace game
