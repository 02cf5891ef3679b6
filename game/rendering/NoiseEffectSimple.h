#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "game/rendering/ImageEffectBase.h"

namespace engine {
class Texture;
}

namespace game {

// Film-grain image effect. While animate is off the grain keeps its last pattern and stands still. Its
// shader is the scene's noiseShader, else the game's grain; its material lasts while it is enabled.
class NoiseEffectSimple : public ImageEffectBase {
  public:
    bool animate = true;
    float intensity = 0.01f;
    float scale = 0.8f;  // kept within 0.1 .. 50 while animated
    std::shared_ptr<engine::Texture> noiseTexture;

    // "_GrainOffsetScale" of the last animated frame.
    engine::Vec4 grainOffsetScale() const { return grainOffsetScale_; }

    // Disables itself on a device without image effects.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    engine::Vec4 grainOffsetScale_{0.f};
};

}  // namespace game
