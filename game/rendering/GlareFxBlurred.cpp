/*
 * Shrinks the camera image to a quarter in each direction, blurs it back and forth between two
 * temporary targets, and runs the glare material on the result while the untouched image is bound
 * as "_OrgTex". Two materials are in play: the inherited one for the glare and a second, owned
 * here, for the down-sample and the blur. Start switches the effect off when a shader is missing,
 * and OnRenderImage tests again because both shaders are public fields. Simple mode skips the
 * quarter images.
 */
#include "game/rendering/GlareFxBlurred.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"

namespace game {

// The inherited shader goes through ShaderFieldOf because &GlareFxBlurred::shader has the type of
// a pointer to a member of ImageEffectBase.
REGISTER_COMPONENT(GlareFxBlurred, .Field("intensity", &GlareFxBlurred::intensity)
                                       .Field("threshold", &GlareFxBlurred::threshold)
                                       .Field("lensDirtTexture", &GlareFxBlurred::lensDirtTexture)
                                       .Field("glareShader", ShaderFieldOf<GlareFxBlurred>())
                                       .Field("blurShader", &GlareFxBlurred::blurShader)
                                       .Field("simpleMode", &GlareFxBlurred::simpleMode)
                                       .Field("blurIterations", &GlareFxBlurred::blurIterations));
REGISTER_COMPONENT(glareFxCheapMobile, .Base<GlareFxBlurred>());
REGISTER_COMPONENT(glareFxCheapSM20, .Base<GlareFxBlurred>());

engine::Material& GlareFxBlurred::blurMaterial() {
    // A changed blurShader makes a new material, so fetch it through this method each time instead
    // of keeping the reference.
    if (!blurMaterial_ || blurMaterial_->shader != blurShader) {
        blurMaterial_ = engine::Material::New(blurShader);
        blurMaterial_->name = name() + " blur (hidden)";
    }
    return *blurMaterial_;
}

void GlareFxBlurred::Start() {
    // Two separate tests, so that both messages appear when both shaders are missing.
    if (!shader) engine::Log::Error(kMissingGlareShader);
    if (!blurShader) engine::Log::Error(kMissingBlurShader);
    if (!shader || !blurShader) SetEnabled(false);
}

void GlareFxBlurred::OnDisable() {
    // The glare material stays until OnDestroy; this one is built again on the next blur.
    blurMaterial_.reset();
}

void GlareFxBlurred::FourTapCone(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Graphics::BlitMultiTap(&source, &destination, &blurMaterial(),
                                   {{-0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}});
}

void GlareFxBlurred::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!shader || !blurShader) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // The clamped values are written back to the public fields, so an out-of-range setting is lost
    // after one frame.
    intensity = std::clamp(intensity, 0.f, 10.f);
    threshold = std::clamp(threshold, 0.f, 1.f);
    engine::Material& glare = material();
    glare.SetFloat("_int", intensity);
    glare.SetTexture("_OrgTex", source);
    glare.SetTexture("_lensDirt", lensDirtTexture);
    glare.SetFloat("_threshold", threshold);
    if (simpleMode) {
        blurIterations = 0;
        engine::Graphics::Blit(source, destination, glare);
        // The material outlives this call, so the link to the camera's image is cut once the blit
        // has read it.
        glare.SetTexture("_OrgTex", nullptr);
        return;
    }
    // 1920 x 1080 gives 480 x 270; the lower bound of 1 keeps a source under four pixels wide or
    // high from asking for an empty target.
    const int qw = std::max(source.width() / 4, 1), qh = std::max(source.height() / 4, 1);
    auto a = engine::RenderTexture::GetTemporary(qw, qh);
    engine::Graphics::BlitMultiTap(&source, a.get(), &blurMaterial(),
                                   {{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}});
    std::shared_ptr<engine::RenderTexture> b;
    auto* last = a.get();
    if (blurIterations >= 1) {
        b = engine::RenderTexture::GetTemporary(qw, qh);
        for (int i = 0; i < blurIterations; ++i) {
            // Even steps read a and write b, odd steps the reverse, and last follows the target
            // just written. Two steps end in a, three in b; with none, last stays on the
            // down-sampled a.
            const bool fromA = i % 2 == 0;
            FourTapCone(fromA ? *a : *b, fromA ? *b : *a);
            last = fromA ? b.get() : a.get();
        }
    }
    engine::Graphics::Blit(*last, destination, glare);
    glare.SetTexture("_OrgTex", nullptr);
    // The temporaries go back only after the final blit, which still reads one of them through
    // last.
    engine::RenderTexture::ReleaseTemporary(a);
    if (b) engine::RenderTexture::ReleaseTemporary(b);
}

}  // namespace game
