#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine

namespace game {

// The level's fixed trigger cameras: switches the group's cameras off, one on, and moves the level's audio
// listener ("_AudioListener") to it.
class TriggerCameraManager : public engine::Component, public engine::Singleton<TriggerCameraManager> {
  public:
    static inline const char* kAudioListenerName = "_AudioListener";

    engine::Ref<engine::SceneObject> audioListener;
    engine::Ref<engine::SceneObject> cameraParent;

    void SetCameraParent(engine::SceneObject& parent) { cameraParent = &parent; }
    // Every camera under the parent off, with its companion objects.
    void DisableCameras();
    // The camera on, its companion objects on, the audio listener at its place.
    void SwitchTo(engine::Camera& camera);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
};

}  // namespace game
