#pragma once
#include "game/rendering/DepthTextureMaker.h"

namespace game {

// The depth texture of its camera's view of the objects whose shader has the replacement's "RenderType", with
// "Hidden/Camera-DepthNormalTexture".
class CreateDepthNormalsTexture : public DepthTextureMaker {
  public:
    CreateDepthNormalsTexture()
        : DepthTextureMaker("DepthNormalCamera", "Hidden/Camera-DepthNormalTexture", "RenderType") {}
};

}  // namespace game
