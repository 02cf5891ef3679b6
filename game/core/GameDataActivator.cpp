/*
 * Switches the target on or off by GameDataManager's answer on whether a save exists, both on
 * enabling and at Start, so a manager that appears between the two is still picked up.
 */
#include "game/core/GameDataActivator.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(GameDataActivator, .Field("targetObject", &GameDataActivator::targetObject));

void GameDataActivator::OnEnable() {
    Apply();
}

void GameDataActivator::Start() {
    Apply();
}

void GameDataActivator::Apply() {
    if (targetObject && GameDataManager::Ins)
        targetObject->SetActive(GameDataManager::Ins->DataExistOnDisk());
}

}  // namespace game
