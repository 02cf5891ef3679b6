/*
 * Draws up to two stages, the vignette first and the aberration on top of its result. When both
 * run they are joined by a full-size temporary texture; a single stage draws straight to the
 * destination. The corner blur also needs the aberration material, whose pass 0 makes the
 * half-size copy, while pass 1 draws the fringes. Materials are kept between images, but temporary
 * textures last for one OnRenderImage at most.
 */
#include "game/rendering/VignetteAberrationEffect.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/rendering/LensKernels.h"

namespace game {

REGISTER_COMPONENT(VignetteAberrationEffect,
                   .Field("intensity", &VignetteAberrationEffect::intensity)
                       .Field("chromaticAberration", &VignetteAberrationEffect::chromaticAberration)
                       .Field("blur", &VignetteAberrationEffect::blur)
                       .Field("blurSpread", &VignetteAberrationEffect::blurSpread)
                       .Field("vignetteShader", &VignetteAberrationEffect::vignetteShader)
                       .Field("separableBlurShader", &VignetteAberrationEffect::separableBlurShader)
                       .Field("chromAberrationShader", &VignetteAberrationEffect::chromAberrationShader));

void VignetteAberrationEffect::OnEnable() {
    // Only empty slots are filled, so shaders set on the component take precedence.
    if (!vignetteShader) vignetteShader = engine::Shader::Find(LensKernels::kVignette);
    if (!separableBlurShader) separableBlurShader = engine::Shader::Find(LensKernels::kSeparableBlur);
    if (!chromAberrationShader)
        chromAberrationShader = engine::Shader::Find(LensKernels::kChromaticAberration);
}

void VignetteAberrationEffect::OnDestroy() {
    vignette_.reset();
    separableBlur_.reset();
    chromAberration_.reset();
}

engine::Material& VignetteAberrationEffect::Built(std::shared_ptr<engine::Material>& material,
                                                  const std::shared_ptr<engine::Shader>& shader) {
    // Replaces the caller's pointer in place when the shader has changed. Values set on the old
    // material are lost with it, which is why the callers write theirs before each draw.
    if (!material || material->shader != shader) material = engine::Material::New(shader);
    return *material;
}

std::shared_ptr<engine::RenderTexture> VignetteAberrationEffect::BlurredCorners(
    engine::RenderTexture& source) {
    const int w = source.width(), h = source.height();
    // Integer halving would turn a side of 1 into 0, so each side is kept at 1 or more.
    const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    auto a = engine::RenderTexture::GetTemporary(hw, hh, 0, source.format);
    engine::Graphics::Blit(source, *a, Built(chromAberration_, chromAberrationShader), 0);
    engine::Material& blurMaterial = Built(separableBlur_, separableBlurShader);
    // The blur is split in two passes, vertical here and horizontal below, each reading the result
    // of the one before.
    blurMaterial.SetVector("offsets", engine::Vec4(0.f, blurSpread / 512.f, 0.f, 0.f));
    auto b = engine::RenderTexture::GetTemporary(hw, hh, 0, source.format);
    engine::Graphics::Blit(*a, *b, blurMaterial);
    engine::RenderTexture::ReleaseTemporary(a);
    // Dividing the horizontal step by the aspect makes both steps equally long on screen: at 1920
    // x 1080 and spread 1, each is about 2.1 source pixels.
    const float aspect = float(w) / float(h);
    blurMaterial.SetVector("offsets", engine::Vec4(blurSpread / 512.f / aspect, 0.f, 0.f, 0.f));
    auto c = engine::RenderTexture::GetTemporary(hw, hh, 0, source.format);
    // The vignette pass samples this texture, and clamping keeps samples past one edge from
    // wrapping round to the opposite one.
    c->wrapMode = engine::TextureWrapMode::Clamp;
    engine::Graphics::Blit(*b, *c, blurMaterial);
    engine::RenderTexture::ReleaseTemporary(b);
    return c;
}

void VignetteAberrationEffect::OnRenderImage(engine::RenderTexture& source,
                                             engine::RenderTexture& destination) {
    // Either value alone starts the vignette stage. Intensity by itself needs just the vignette
    // shader, while any blur needs all three, since BlurredCorners uses the other two.
    const bool vignetteStage = blur != 0.f || intensity != 0.f;
    const bool aberrationStage = chromaticAberration != 0.f;
    // Without its shaders a stage has nothing to draw with.
    const bool vignetteRuns =
        vignetteStage && vignetteShader && (blur == 0.f || (separableBlurShader && chromAberrationShader));
    const bool aberrationRuns = aberrationStage && chromAberrationShader;
    if (!vignetteRuns && !aberrationRuns) {
        // With no stage to run, the image still has to reach the destination.
        engine::Graphics::Blit(source, destination);
        return;
    }
    std::shared_ptr<engine::RenderTexture> v, blurred;
    engine::RenderTexture* input = &source;
    if (vignetteRuns) {
        // The extra texture is needed only when the aberration stage has to read the vignette's
        // result; without it the vignette draws to the destination.
        if (aberrationRuns)
            v = engine::RenderTexture::GetTemporary(source.width(), source.height(), 0, source.format);
        if (blur != 0.f) blurred = BlurredCorners(source);
        engine::Material& m = Built(vignette_, vignetteShader);
        m.SetFloat("_Intensity", intensity);
        m.SetFloat("_Blur", blur);
        // Null when blur is 0, as no corner texture was made.
        m.SetTexture("_VignetteTex", blurred);
        engine::Graphics::Blit(source, v ? *v : destination, m, 0);
        if (v) input = v.get();
    }
    if (aberrationRuns) {
        // With no vignette before it, input is the source itself, so the clamp is then set on the
        // caller's texture.
        input->wrapMode = engine::TextureWrapMode::Clamp;
        engine::Material& m = Built(chromAberration_, chromAberrationShader);
        m.SetFloat("_ChromaticAberration", chromaticAberration);
        engine::Graphics::Blit(*input, destination, m, 1);
    }
    // The material outlives this call, so it lets go of the corner texture before that returns to
    // the pool.
    if (vignette_) vignette_->SetTexture("_VignetteTex", nullptr);
    if (blurred) engine::RenderTexture::ReleaseTemporary(blurred);
    if (v) engine::RenderTexture::ReleaseTemporary(v);
}

}  // namespace game
