#pragma once
#include <memory>

#include "game/rendering/ImageEffectBase.h"

namespace engine {
class Texture;
}

namespace game {

// Image effect of the main camera: lens dirt and colour fringes, each with its own switch.
class DirtLensChromaticAberration : public ImageEffectBase {
  public:
    bool lensDirtEnabled = true;
    std::shared_ptr<engine::Texture> lensDirtTexture;
    float dirtIntensity = 1.f;
    bool chromaticAberrationEnabled = true;
    float chromaticAberrationOffset = 1.f;

    // "_DirtIntensity" for an intensity: e^intensity - 1.
    static float DirtIntensityValue(float intensity);

    // Applies the two switches; the effect is enabled exactly when at least one is on.
    void UpdateFXState();

    void Awake() override;
    void OnEnable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
