/*
 * Builds the boot scene in code: one tagged object carries the data manager, the stores and the
 * loading text, and the menu variant adds a second object that loads the title screen on start.
 * The menu variant calls the plain one first, since it reads the scene name from
 * GameDataManager::Ins and falls back to "MainMenu" when that is null.
 */
#include "game/BootScene.h"

#include "engine/core/World.h"
#include "game/core/EM.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/core/LoadGameScene.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/NM.h"
#include "game/core/SM.h"

namespace game {

void BuildBootScene(engine::World& world) {
    // The creation hooks run once the object is whole (a second manager then removes it at once).
    world.SuspendAwake();
    engine::SceneObject& manager = world.Create("GameManager");
    manager.tag = "GameManager";
    auto& data = manager.AddComponent<GameDataManager>();
    manager.AddComponent<IM>();
    manager.AddComponent<EM>();
    manager.AddComponent<SM>();
    manager.AddComponent<NM>();
    auto& loading = manager.AddComponent<LoadingTextBehavior>();
    loading.loadingText = LocalizedTextObject("Loading...", "Chargement...", "読み込み中...", "Загрузка...",
                                              "Cargando...", "加载中...", "Wird geladen...");
    // The text starts disabled; the data manager gets its pointer below, before the creation hooks
    // resume.
    loading.SetEnabled(false);
    data.loadingTextObject = &loading;
    world.ResumeAwake();
}

void BuildBootSceneToMenu(engine::World& world) {
    BuildBootScene(world);
    engine::SceneObject& toMenu = world.Create("LoadMainMenu");
    auto& load = toMenu.AddComponent<LoadGameScene>();
    load.sceneName = GameDataManager::Ins ? GameDataManager::Ins->mainMenuSceneName : "MainMenu";
    // Starts by itself with no delay and no key press.
    load.loadOnStart = true;
    load.loadOnAnyKey = false;
    load.loadDelay = 0.f;
}

}  // namespace game
