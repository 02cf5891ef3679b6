#pragma once
#include "engine/core/Component.h"

namespace game {

// Gives the GUI camera (tagged "CameraGUI") one rendering path while this is enabled and another while it is
// disabled: -1 the default, 0 vertex-lit, 1 forward, 2 and 3 the deferred paths.
class GUICameraRenderingPathSwitch : public engine::Component {
  public:
    int pathWhenEnabled = -1;
    int pathWhenDisabled = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(int path);
};

}  // namespace game
