#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
}

namespace game {

// Head bob of a first-person camera: cross-fades its object's run, walk and stop clips by the character's
// speed.
class CameraFpsMovingAnimation : public engine::Component {
  public:
    static inline const std::string kRunClip = "cameraHelperRunAnim";
    static inline const std::string kWalkClip = "cameraHelperWalkAnim";
    static inline const std::string kStopClip = "cameraHelperStopAnim";

    engine::Ref<engine::CharacterController> characterController;

    void Start() override;
    void Update() override;

  private:
    bool warned_ = false;
};

}  // namespace game
