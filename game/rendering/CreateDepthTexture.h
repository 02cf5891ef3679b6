#pragma once
#include "game/rendering/DepthTextureMaker.h"

namespace game {

// The depth texture of its camera's view of every object it sees, with "Hidden/Camera-DepthTexture".
class CreateDepthTexture : public DepthTextureMaker {
  public:
    CreateDepthTexture() : DepthTextureMaker("DepthCamera", "Hidden/Camera-DepthTexture", "") {}
};

}  // namespace game
