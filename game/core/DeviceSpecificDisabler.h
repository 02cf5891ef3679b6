#pragma once
#include "engine/core/Component.h"

namespace game {

// Switches its own object off when enabled, when disableOnAndroid is set.
class DeviceSpecificDisabler : public engine::Component {
  public:
    bool disableOnAndroid = false;

    void OnEnable() override;
};

}  // namespace game
