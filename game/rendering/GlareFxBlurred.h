#pragma once
#include <memory>

#include "game/rendering/ImageEffectBase.h"

namespace engine {
class Texture;
}

namespace game {

// Glare over a blurred quarter-size copy of the image: a four-tap down-sample, a number of cone blur steps
// between two quarter images, then the glare pass over the original image. `shader` is the glare shader.
class GlareFxBlurred : public ImageEffectBase {
  public:
    static constexpr const char* kMissingGlareShader = "No glare shader assigned!";
    static constexpr const char* kMissingBlurShader = "No blur shader assigned!";

    float intensity = 5.f;   // 0 to 10
    float threshold = 0.5f;  // 0 to 1
    std::shared_ptr<engine::Texture> lensDirtTexture;
    std::shared_ptr<engine::Shader> blurShader;
    bool simpleMode = false;  // the glare straight from the image; sets blurIterations to 0 for good
    int blurIterations = 0;

    // One blur step from source into destination: four taps at (+-0.75, +-0.75) source texels.
    void FourTapCone(engine::RenderTexture& source, engine::RenderTexture& destination);

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    engine::Material& blurMaterial();
    std::shared_ptr<engine::Material> blurMaterial_;
};

// The blurred glare as the phones ship it: no blur steps unless set.
class glareFxCheapMobile : public GlareFxBlurred {};

// The blurred glare with two blur steps.
class glareFxCheapSM20 : public GlareFxBlurred {
  public:
    glareFxCheapSM20() { blurIterations = 2; }
};

}  // namespace game
