/*
 * Asks the shared TriggerCameraManager for a new view, either when a collider tagged Player enters
 * or when the "SwitchCamera" message arrives. Both ways run the same checks, so a missing manager
 * or camera leaves the current view in place with a warning.
 */
#include "game/cutscenes/TriggerCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/cutscenes/TriggerCameraManager.h"

namespace game {

REGISTER_COMPONENT(TriggerCamera, .Field("triggerCamera", &TriggerCamera::triggerCamera)
                                      .Message("SwitchCamera", &TriggerCamera::SwitchCamera));

void TriggerCamera::SwitchCamera() {
    if (!TriggerCameraManager::Ins) {
        engine::Log::Warning("TriggerCamera on '" + gameObject().name +
                             "' found no TriggerCameraManager in the level");
        return;
    }
    // Checked here because SwitchTo takes a reference and first switches the group's cameras off.
    if (!triggerCamera) {
        engine::Log::Warning("TriggerCamera on '" + gameObject().name + "' has no camera to switch to");
        return;
    }
    TriggerCameraManager::Ins->SwitchTo(*triggerCamera);
}

void TriggerCamera::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SwitchCamera();
}

}  // namespace game
