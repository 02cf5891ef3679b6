#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraHooks.h"

namespace game {

// Before its camera culls, publishes the camera's camera-to-world matrix as "_CamToWorld".
class SetCameraMatrix : public engine::Component, public engine::CameraCallbacks {
  public:
    static constexpr const char* kGlobalName = "_CamToWorld";

    void OnPreCull() override;
};

}  // namespace game
