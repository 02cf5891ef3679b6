/*
 * Draws the camera image with a bloom made from it, using one material for the whole job.
 * BloomChain::Run builds the chain from the source, BloomChain::Blur works on its bloom texture,
 * and the last blit combines source and bloom into the destination. The temporary textures that
 * the chain hands back are released within the same call.
 */
#include "game/rendering/SimpleBloom.h"

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/BloomChain.h"
#include "game/rendering/HdrKernels.h"

namespace game {

REGISTER_COMPONENT(SimpleBloom, .Field("bloomEnabled", &SimpleBloom::bloomEnabled)
                                    .Field("downsampleSteps", &SimpleBloom::downsampleSteps)
                                    .Field("blurMode", &SimpleBloom::blurMode)
                                    .Field("blurSize", &SimpleBloom::blurSize)
                                    .Field("bloomOffset", &SimpleBloom::bloomOffset)
                                    .Field("bloomStrength", &SimpleBloom::bloomStrength)
                                    .Field("bloomCurve", &SimpleBloom::bloomCurve)
                                    .Field("minWidth", &SimpleBloom::minWidth)
                                    .Field("minHeight", &SimpleBloom::minHeight)
                                    .Field("exposureAdjustment", &SimpleBloom::exposureAdjustment)
                                    .Field("bloomShader", ShaderFieldOf<SimpleBloom>()));

void SimpleBloom::TonemappingEnabled(bool on) {
    FindShader(HdrKernels::kSimpleBloom, false);
    SetKeyword(material(), "TONEMAPPING_ENABLED", on);
}

void SimpleBloom::Start() {
    // Registration comes before the lookup by name on the next line.
    HdrKernels::Register();
    FindShader(HdrKernels::kSimpleBloom, false);
    ImageEffectBase::Start();
}

void SimpleBloom::OnDisable() {
    DropMaterial();
}

void SimpleBloom::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!bloomEnabled) {
        // The destination still has to be filled when bloom is off, so the source is copied across
        // and no temporary texture is taken.
        engine::Graphics::Blit(source, destination);
        return;
    }
    FindShader(HdrKernels::kSimpleBloom, false);
    engine::Material& m = material();
    BloomChain::Settings settings;
    settings.downsampleSteps = downsampleSteps;
    settings.minWidth = minWidth;
    settings.minHeight = minHeight;
    settings.format = source.format;
    settings.toTheEnd = false;
    auto chain = BloomChain::Run(source, m, settings, nullptr);
    BloomChain::Blur(chain.bloom, m, blurMode, blurSize);
    // Nothing below reads chain.last, so it goes back now; chain.bloom has to live until the final
    // blit has sampled it.
    engine::RenderTexture::ReleaseTemporary(chain.last);
    // Offset, strength and curve travel as x, y and z; the defaults give (-1, 1, 0.925, 0).
    m.SetVector("_BloomSettings", engine::Vec4(bloomOffset, bloomStrength, bloomCurve, 0.f));
    m.SetTexture("_BlurTex", chain.bloom);
    m.SetFloat("_ExposureAdjustment", exposureAdjustment);
    engine::Graphics::Blit(source, destination, m, 4);
    // Unbound before the release, because the material outlives this call and would otherwise keep
    // pointing at a pooled texture.
    m.SetTexture("_BlurTex", nullptr);
    engine::RenderTexture::ReleaseTemporary(chain.bloom);
}

}  // namespace game
