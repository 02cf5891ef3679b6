/*
 * Switches a cut's object lists and hands the level over to the next scene.
 */
#include "game/cutscenes/CutSceneSteps.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/interaction/InteractionActions.h"
#include "game/util/PreferenceKeys.h"

namespace game {

void CutObjectLists::SwitchBeforeCut() const {
    // The enable list comes last, so an object in both lists ends up on.
    InteractionActions::SetActive(disableBeforeCut, false);
    InteractionActions::SetActive(enableBeforeCut, true);
}

void CutObjectLists::SwitchOnCut() const {
    // Here the disable list comes last, so an object in both lists ends up off; SwitchAfterCut
    // does the same.
    InteractionActions::SetActive(enableOnCut, true);
    InteractionActions::SetActive(disableOnCut, false);
}

void CutObjectLists::SwitchAfterCut() const {
    InteractionActions::SetActive(enableAfterCut, true);
    InteractionActions::SetActive(disableAfterCut, false);
}

void CutSceneSteps::LoadNextScene(engine::World& world, const std::string& sceneName) {
    // Without a data manager the scene still loads.
    if (GameDataManager* data = GameDataManager::Ins.get()) {
        data->SetString(keys::kSetCameraPosRot, "");
        data->DeleteKey(keys::kCurrentDoorName);
        data->DisplayLoadingTextObject();
    }
    world.scenes().LoadScene(sceneName);
}

}  // namespace game
