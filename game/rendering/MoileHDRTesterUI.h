#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MobileHDR;

// An on-screen panel of toggles and sliders for the first HDR bloom of the scene.
class MoileHDRTesterUI : public engine::Component {
  public:
    engine::Ref<MobileHDR> hdr;  // found on the first pass and kept

    void OnGUI() override;
};

}  // namespace game
