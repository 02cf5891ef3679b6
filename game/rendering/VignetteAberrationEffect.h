#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/CameraHooks.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace game {

// Image effect of the main camera: darkened, blurred corners (the vignette stage, while blur or intensity is
// not 0) and colour fringes toward the edges (the aberration stage, while chromaticAberration is not 0). The
// shaders are the scene's, else the game's own; each builds its hidden material on first use.
class VignetteAberrationEffect : public engine::Component, public engine::ImageEffect {
  public:
    float intensity = 0.f;
    float chromaticAberration = 2.5f;
    float blur = 1.f;
    float blurSpread = 1.f;  // in 1/512 of the image
    std::shared_ptr<engine::Shader> vignetteShader, separableBlurShader, chromAberrationShader;

    void OnEnable() override;
    void OnDestroy() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    static engine::Material& Built(std::shared_ptr<engine::Material>& material,
                                   const std::shared_ptr<engine::Shader>& shader);
    // The corner blur of the source at half size (pooled; the caller releases it).
    std::shared_ptr<engine::RenderTexture> BlurredCorners(engine::RenderTexture& source);
    std::shared_ptr<engine::Material> vignette_, separableBlur_, chromAberration_;
};

}  // namespace game
