#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "game/rendering/ImageEffectBase.h"

namespace game {

// Bloom with an adaptation of the image's overall brightness: the image is halved down to a few pixels,
// whose brightness is measured now and then into a small texture that lasts from frame to frame, and the
// final pass steers the exposure toward `targetBrightness` from it.
class MobileHDR : public ImageEffectBase {
  public:
    bool bloomEnabled = true;
    int downsampleSteps = 4;
    int blurMode = 3;
    float blurSize = 1.f;
    float bloomOffset = 0.f, bloomStrength = 1.f, bloomCurve = 0.925f;
    int minWidth = 5, minHeight = 1;
    engine::RenderTextureFormat textureFormat = engine::RenderTextureFormat::Default;
    bool brightnessAdaptationEnabled = true;
    float targetBrightness = 0.45f;
    float adaptationSpeed = 0.05f;
    float minAdaptationStep = 0.0025f;
    float adaptationsPerSecond = 60.f;
    float brightnessChangeY = 0.025f;
    float correctionDivisor = 4.f, correctionZ = 4.f, correctionW = 1.f;
    float adaptationTimer = 0.f;

    bool BloomEnabled() const { return bloomEnabled; }
    void SetBloomEnabled(bool on) { bloomEnabled = on; }
    bool BrightnessAdaptationEnabled() const { return brightnessAdaptationEnabled; }
    // Switching it off drops the measured brightness; on again, it is measured anew.
    void SetBrightnessAdaptationEnabled(bool on);
    // Seconds between measurements (0 for every frame).
    float TimeBetweenBrightnessAdaptations() const;
    void SetTimeBetweenBrightnessAdaptations(float seconds);

    // The measured brightness, null before the first measurement.
    const std::shared_ptr<engine::RenderTexture>& brightnessValues() const { return brightnessValues_; }

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

  private:
    void Measure(engine::RenderTexture& level, engine::Material& m);
    void DropBrightness();

    // The measured brightness and the one before it: the measurement reads the old one while it writes the
    // new, and the two swap each time.
    std::shared_ptr<engine::RenderTexture> brightnessValues_, previousBrightness_;
    // A measurement ran into them on a drawn frame (on frames no picture is taken of no pass runs).
    bool measured_ = false;
};

}  // namespace game
