/*
 * Registers its object as the camera group in Start, relying on the manager having published
 * itself in Awake, and activates the direct children even when no manager exists.
 */
#include "game/cutscenes/TriggerCameraParent.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/cutscenes/TriggerCameraManager.h"

namespace game {

REGISTER_COMPONENT(TriggerCameraParent, );

void TriggerCameraParent::Start() {
    if (TriggerCameraManager::Ins)
        TriggerCameraManager::Ins->SetCameraParent(gameObject());
    else
        engine::Log::Warning("TriggerCameraParent on '" + gameObject().name +
                             "' found no TriggerCameraManager");
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(true);
}

}  // namespace game
