#include "game/cutscenes/CutSceneSteps.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/util/PreferenceKeys.h"

namespace game {

void CutSceneSteps::LoadNextScene(engine::World& world, const std::string& sceneName) {
    if (GameDataManager* data = GameDataManager::Ins.get()) {
        data->SetString(keys::kSetCameraPosRot, "");
        data->DeleteKey(keys::kCurrentDoorName);
        data->DisplayLoadingTextObject();
    }
    world.scenes().LoadScene(sceneName);
}

}  // namespace game
