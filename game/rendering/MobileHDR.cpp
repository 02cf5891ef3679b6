/*
 * Applies bloom and brightness adaptation to the camera image. OnRenderImage runs the source
 * through BloomChain, whose callback hands a level to Measure, then blurs the bloom and combines
 * the results in a pass chosen by which effects are on. The measured brightness lasts between
 * frames in two textures that swap roles, so that a measurement can read the previous result while
 * writing the new one. Turning the adaptation off or disabling the component drops both textures,
 * and the next measurement starts afresh.
 */
#include "game/rendering/MobileHDR.h"

#include <limits>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "game/rendering/BloomChain.h"
#include "game/rendering/HdrKernels.h"

namespace game {

REGISTER_COMPONENT(MobileHDR,
                   .Field("bloomEnabled", &MobileHDR::bloomEnabled)
                       .Field("downsampleSteps", &MobileHDR::downsampleSteps)
                       .Field("blurMode", &MobileHDR::blurMode)
                       .Field("blurSize", &MobileHDR::blurSize)
                       .Field("bloomOffset", &MobileHDR::bloomOffset)
                       .Field("bloomStrength", &MobileHDR::bloomStrength)
                       .Field("bloomCurve", &MobileHDR::bloomCurve)
                       .Field("minWidth", &MobileHDR::minWidth)
                       .Field("minHeight", &MobileHDR::minHeight)
                       .Field("textureFormat", &MobileHDR::textureFormat)
                       .Field("brightnessAdaptationEnabled", &MobileHDR::brightnessAdaptationEnabled)
                       .Field("targetBrightness", &MobileHDR::targetBrightness)
                       .Field("adaptationSpeed", &MobileHDR::adaptationSpeed)
                       .Field("minAdaptationStep", &MobileHDR::minAdaptationStep)
                       .Field("adaptationsPerSecond", &MobileHDR::adaptationsPerSecond)
                       .Field("brightnessChangeY", &MobileHDR::brightnessChangeY)
                       .Field("correctionDivisor", &MobileHDR::correctionDivisor)
                       .Field("correctionZ", &MobileHDR::correctionZ)
                       .Field("correctionW", &MobileHDR::correctionW)
                       .Field("hdrShader", ShaderFieldOf<MobileHDR>()));

void MobileHDR::SetBrightnessAdaptationEnabled(bool on) {
    brightnessAdaptationEnabled = on;
    if (!on) DropBrightness();
}

float MobileHDR::TimeBetweenBrightnessAdaptations() const {
    // A rate of 0 or less means never, expressed as an infinite interval.
    return adaptationsPerSecond > 0.f ? 1.f / adaptationsPerSecond : std::numeric_limits<float>::infinity();
}

void MobileHDR::SetTimeBetweenBrightnessAdaptations(float seconds) {
    // 0.5 s becomes a rate of 2. Zero or negative seconds become an infinite rate, whose interval
    // reads back as 0, so only the minimum step then holds a measurement back.
    adaptationsPerSecond = seconds > 0.f ? 1.f / seconds : std::numeric_limits<float>::infinity();
}

void MobileHDR::Start() {
    // The shader has to be registered before the lookup on the next line can find it.
    HdrKernels::Register();
    FindShader(HdrKernels::kMobileHdr, false);
    ImageEffectBase::Start();
}

void MobileHDR::OnDisable() {
    DropMaterial();
    DropBrightness();
}

void MobileHDR::DropBrightness() {
    // measured_ is left alone here; Measure clears it when it finds no texture and makes a new
    // pair.
    brightnessValues_.reset();
    previousBrightness_.reset();
}

void MobileHDR::Measure(engine::RenderTexture& level, engine::Material& m) {
    // Both textures must match the level and the chosen format. A change of either replaces the
    // pair and loses the brightness measured so far.
    if (!brightnessValues_ || brightnessValues_->width() != level.width() ||
        brightnessValues_->height() != level.height() || brightnessValues_->format != textureFormat) {
        for (auto* t : {&brightnessValues_, &previousBrightness_}) {
            *t = engine::RenderTexture::New(level.width(), level.height(), 0, textureFormat);
            (*t)->name = name() + " brightness";
        }
        measured_ = false;
    }
    // Until a measurement has run on a drawn frame, the texture holds no brightness to blend from.
    const bool created = !measured_;
    adaptationTimer += engine::Time::deltaTime;
    // Time gathers over the frames without a measurement: 0.5 s at speed 0.4 gives a step of 0.2.
    const float step = adaptationTimer * adaptationSpeed;
    // Both the interval and the smallest step must be reached. With a slow speed the timer runs on
    // past the interval until the step is large enough.
    const bool due = adaptationsPerSecond > 0.f && adaptationTimer > 1.f / adaptationsPerSecond &&
                     step >= minAdaptationStep;
    // A pair without a measurement does not wait for the timer, even at a rate of 0.
    if (!due && !created) return;
    m.SetVector("_BrightnessChangeSettings",
                engine::Vec4(created ? 10.f : step, brightnessChangeY, 0.f, 0.f));
    // Swapped before the blit, so the pass reads the last result and overwrites the older texture,
    // and never reads the one it draws to.
    std::swap(brightnessValues_, previousBrightness_);
    m.SetTexture("_BrightnessValuesTex", previousBrightness_);
    engine::Graphics::Blit(level, *brightnessValues_, m, 1);
    m.SetTexture("_BrightnessValuesTex", brightnessValues_);
    adaptationTimer = 0.f;
    // When the pass was skipped, swapping back keeps the last real result current. measured_ stays
    // as it was, so a new pair is tried again on the next call, although the timer has restarted.
    if (engine::RenderState::Current().skipUnseenPasses)
        std::swap(brightnessValues_, previousBrightness_);  // nothing was written: keep the last one
    else
        measured_ = true;
}

void MobileHDR::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Past this point at least one effect is on, which the choice of pass below relies on.
    if (!bloomEnabled && !brightnessAdaptationEnabled) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    FindShader(HdrKernels::kMobileHdr, false);
    engine::Material& m = material();
    BloomChain::Settings settings;
    settings.downsampleSteps = downsampleSteps;
    settings.minWidth = minWidth;
    settings.minHeight = minHeight;
    settings.format = textureFormat;
    settings.bloom = bloomEnabled;
    settings.toTheEnd = brightnessAdaptationEnabled;
    auto chain = BloomChain::Run(source, m, settings, [&](engine::RenderTexture& level) {
        if (brightnessAdaptationEnabled) Measure(level, m);
    });
    if (bloomEnabled) BloomChain::Blur(chain.bloom, m, blurMode, blurSize);
    // The measuring is over once Run returns, so the last level can go now; the bloom level is
    // still needed by the final blit.
    engine::RenderTexture::ReleaseTemporary(chain.last);
    if (brightnessAdaptationEnabled) {
        // The divisor is sent as its reciprocal, 4 as 0.25, and a value of 0 or less is sent as 0
        // to avoid the division.
        m.SetVector("_BrightnessCorrectionSettings",
                    engine::Vec4(targetBrightness, correctionDivisor > 0.f ? 1.f / correctionDivisor : 0.f,
                                 correctionZ, correctionW));
        // Bound again because Measure may have swapped the pair back after binding it.
        m.SetTexture("_BrightnessValuesTex", brightnessValues_);
    } else {
        // The material may still hold the texture of an earlier frame with adaptation on.
        m.SetTexture("_BrightnessValuesTex", nullptr);
    }
    // Pass 3 serves adaptation alone, pass 2 both effects and pass 4 bloom alone.
    int pass = 3;
    if (bloomEnabled) {
        m.SetVector("_BloomSettings", engine::Vec4(bloomOffset, bloomStrength, bloomCurve, 0.f));
        m.SetTexture("_BlurTex", chain.bloom);
        pass = brightnessAdaptationEnabled ? 2 : 4;
    }
    engine::Graphics::Blit(source, destination, m, pass);
    // Unbound before the release below, so the material does not keep a texture that has gone back
    // to the pool.
    m.SetTexture("_BlurTex", nullptr);
    if (chain.bloom) engine::RenderTexture::ReleaseTemporary(chain.bloom);
}

}  // namespace game
