#pragma once
#include <memory>

#include "game/rendering/ImageEffectBase.h"

namespace engine {
class Texture;
}

namespace game {

// Glare around the bright parts of the image in one pass, through the mobile shader on a phone or tablet
// and the desktop shader elsewhere.
class GlareFxCheap : public ImageEffectBase {
  public:
    static constexpr const char* kMissingShaders =
        "No glare shader assigned, please assing the shaders! Disabling effect!";

    float intensity = 5.f;   // 0 to 10
    float threshold = 0.5f;  // 0 to 1
    std::shared_ptr<engine::Texture> lensDirtTexture;
    std::shared_ptr<engine::Shader> desktopShader, mobileShader;

    // Holds intensity and threshold in their ranges.
    void ClampValues();

    void Start() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
