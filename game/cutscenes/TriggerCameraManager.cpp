/*
 * Keeps one view active among a group of cameras. Awake publishes the instance that other
 * components reach through Ins. The parent must be set before a switch can turn the group off;
 * SwitchTo then changes camera, companion objects and listener together.
 */
#include "game/cutscenes/TriggerCameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/cutscenes/AutoDisableObjects.h"

namespace game {

REGISTER_COMPONENT(TriggerCameraManager,
                   .Field("audioListener", &TriggerCameraManager::audioListener)
                       .Field("cameraParent", &TriggerCameraManager::cameraParent)
                       .Message("DisableCameras", &TriggerCameraManager::DisableCameras));

void TriggerCameraManager::Awake() {
    Ins = this;
}

void TriggerCameraManager::Start() {
    // An object found by name replaces the one set in the field; otherwise that one stays.
    if (engine::SceneObject* listener = world().Find(kAudioListenerName)) audioListener = listener;
}

void TriggerCameraManager::OnDestroy() {
    // Ins is cleared only by its current holder, so a manager that awoke later stays registered.
    if (Ins == this) Ins.reset();
}

void TriggerCameraManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void TriggerCameraManager::DisableCameras() {
    if (!cameraParent) {
        engine::Log::Info(
            "Cameras Parent is Null, please dont forget to add the TrggerCameraParent to Cams parent");
        return;
    }
    // Goes through direct children only; a camera nested deeper is left as it is.
    for (engine::Transform* child : cameraParent->transform().children()) {
        if (auto* camera = child->gameObject().GetComponent<engine::Camera>()) camera->SetEnabled(false);
        if (auto* companions = child->gameObject().GetComponent<AutoDisableObjects>())
            companions->DisableObjects();
    }
}

void TriggerCameraManager::SwitchTo(engine::Camera& camera) {
    // Must come first: the chosen camera may belong to the group and would be switched off again.
    DisableCameras();
    camera.SetEnabled(true);
    if (audioListener)
        audioListener->transform().SetPositionAndRotation(camera.transform().position(),
                                                          camera.transform().rotation());
    if (auto* companions = camera.GetComponent<AutoDisableObjects>()) companions->EnableObjects();
}

}  // namespace game
