#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/CameraHooks.h"

namespace engine {
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace engine

namespace game {

// Image effect of the main camera that leaves blurred, noisy trails of the dark parts of the image: a blur of
// the frame feeds a low-resolution trail kept across frames, laid over the image. The shaders default to the
// game's own "Hidden/GhostShadow*" kernels when the scene sets none.
class GhostShadowEffect : public engine::Component, public engine::ImageEffect {
  public:
    bool renderPostEffect = false;  // off: the image passes through and the effect disables itself
    float coloredShadows = 0.5f;
    int downScale = 2;  // divisor of the screen size for the trail
    float blurSpread = 1.f;
    float blurStrength = 1.f;
    float motionBlurRate = 2.f;  // trail rate per second
    float noiseStrength = 20.f;
    engine::Vec4 noiseParams{0.1f, 0.1f, 0.01f, -0.01f};
    std::shared_ptr<engine::Texture> noiseNormalMap;
    std::shared_ptr<engine::Shader> motionBlurShader, compositeShader, blurShader;

    // The trail and its ping-pong partner, kept from the effect's start to its destruction.
    std::shared_ptr<engine::RenderTexture> bufferMotion, bufferMotion2;

    float shadowsEffectOpacity() const { return shadowsEffectOpacity_; }
    void SetShadowsEffectOpacity(float value) { shadowsEffectOpacity_ = value; }
    // This instance's materials (made at the effect's start; null before).
    const engine::Material* MaterialMotionBlur() const { return motionBlur_.get(); }
    const engine::Material* MaterialComposite() const { return composite_.get(); }
    const engine::Material* MaterialBlur() const { return blur_.get(); }

    // The effect's start: the trail textures at the screen size over downScale, cleared, and the material
    // values, copied once.
    void Start() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
    void OnDestroy() override;

  private:
    void StartEffect();

    float shadowsEffectOpacity_ = 1.f;
    std::shared_ptr<engine::Material> motionBlur_, composite_, blur_;
};

}  // namespace game
