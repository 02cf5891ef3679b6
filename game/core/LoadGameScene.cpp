/*
 * Runs the same routine for each way of starting a load: Start(), a key press seen in Update(), or
 * a call of LoadTheScene(). The routine waits a frame and then either continues the saved game and
 * ends, or fades, waits loadDelay and loads sceneName. On the second path a missing manager only
 * loses its own step, and the load goes on.
 */
#include "game/core/LoadGameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SoundManager.h"
#include "game/util/GlobalDataPreferences.h"

namespace game {

REGISTER_COMPONENT(LoadGameScene, .Field("sceneName", &LoadGameScene::sceneName)
                                      .Field("loadSound", &LoadGameScene::loadSound)
                                      .Field("continueGame", &LoadGameScene::continueGame)
                                      .Field("loadOnStart", &LoadGameScene::loadOnStart)
                                      .Field("loadOnAnyKey", &LoadGameScene::loadOnAnyKey)
                                      .Field("loadDelay", &LoadGameScene::loadDelay)
                                      .Message("LoadTheScene", &LoadGameScene::LoadTheScene));

namespace {

void Unpause() {
    if (LevelManager::Ins) LevelManager::Ins->isPaused = false;
}

}  // namespace

void LoadGameScene::Start() {
    if (loadOnStart)
        StartRoutine(LoadSceneRoutine());
    else
        isWaitingForKey = true;
}

void LoadGameScene::Update() {
    // Start() leaves isWaitingForKey false when loadOnStart is set, and the routine clears it, so
    // a key pressed during a load starts no second one.
    if (loadOnAnyKey && isWaitingForKey && engine::Input::anyKeyDown()) StartRoutine(LoadSceneRoutine());
}

void LoadGameScene::LoadTheScene() {
    StartRoutine(LoadSceneRoutine());
}

engine::Routine LoadGameScene::LoadSceneRoutine() {
    isWaitingForKey = false;
    co_await engine::NextFrame{};
    GameDataManager* data = GameDataManager::Ins.get();
    if (continueGame) {
        if (!data) {
            engine::Log::Warning(
                "GameManager not found in this scene, please add it from the Managers folders, no action "
                "taken.");
        } else if (data->DataExistOnDisk()) {
            Unpause();
            data->LoadGameplayObjectsFromDisk();
            data->LoadLastSavePoint();
        } else {
            engine::Log::Warning("No save data found, skipping continue.");
        }
        // Continuing ends here even when there is no manager or no save, so sceneName is not
        // loaded as a substitute.
        co_return;
    }
    Unpause();
    // Set before the wait below, which is in Seconds and not in RealSeconds, so that a time scale
    // left by a pause does not stretch it.
    engine::Time::SetTimeScale(1.f);
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    if (loadSound && !loadOnStart) {
        if (SoundManager::Ins)
            engine::AudioSource::PlayClipAtPoint(loadSound, SoundManager::Ins->transform().position());
        else
            engine::Log::Warning("No sound manager in this scene; the load sound of " + gameObject().name +
                                 " is not played.");
    }
    if (sceneName == "MainMenu") GlobalDataPreferences::Flush();
    co_await engine::Seconds{loadDelay};
    engine::Log::Info("Loading scene: " + sceneName);
    // Looked up again and not through data, since that pointer was taken before the wait and its
    // object may be gone by now.
    if (GameDataManager::Ins)
        GameDataManager::Ins->DisplayLoadingTextObject();
    else
        engine::Log::Warning("No data manager in this scene; the loading text is not shown.");
    world().scenes().LoadScene(sceneName);
}

}  // namespace game
