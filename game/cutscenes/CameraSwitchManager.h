#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// One shot of a camera sequence: its camera, the dummy whose world height is its field of view, and the frame
// at which it begins.
struct CameraSwitchData {
    engine::Ref<engine::Camera> cameraToSwitch;
    engine::Ref<engine::SceneObject> cameraDummyFOV;
    int cameraSwitchFrameTime = 0;
    static void Reflect(engine::FieldList<CameraSwitchData>& f);
};

// Plays a fixed sequence of cameras, cutting at authored frame numbers and driving the current camera's field
// of view from its dummy every frame; the last shot holds.
class CameraSwitchManager : public engine::Component {
  public:
    float framesPerSecond = 30.f;
    float startDelay = 0.f;
    float fovMultiplier = 1.f;
    std::vector<CameraSwitchData> cameras;

    int currentIndex() const { return currentIndex_; }
    bool ready() const { return ready_; }

    void Start() override;
    void Update() override;

  private:
    void ShowCamera(int index, bool on);

    int currentIndex_ = 0;
    float timeToNextSwitch_ = 0.f;
    float delayLeft_ = 0.f;
    bool switching_ = true;
    bool waiting_ = false;
    bool ready_ = false;
};

}  // namespace game
