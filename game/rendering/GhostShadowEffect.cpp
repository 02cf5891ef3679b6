/*
 * Builds a trail from blurred camera images and lays it over the picture. StartEffect creates two
 * low-resolution buffers and three materials; each rendered image is then blurred into a temporary
 * texture, worked into the trail in two passes between the buffers, and composited. The trail
 * survives from image to image in bufferMotion, which must therefore hold the newest result when a
 * render ends.
 */
#include "game/rendering/GhostShadowEffect.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Kernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/rendering/GhostShadowKernels.h"

namespace game {

REGISTER_COMPONENT(GhostShadowEffect, .Field("renderPostEffect", &GhostShadowEffect::renderPostEffect)
                                          .Field("coloredShadows", &GhostShadowEffect::coloredShadows)
                                          .Field("downScale", &GhostShadowEffect::downScale)
                                          .Field("blurSpread", &GhostShadowEffect::blurSpread)
                                          .Field("blurStrength", &GhostShadowEffect::blurStrength)
                                          .Field("motionBlurRate", &GhostShadowEffect::motionBlurRate)
                                          .Field("noiseStrength", &GhostShadowEffect::noiseStrength)
                                          .Field("noiseParams", &GhostShadowEffect::noiseParams)
                                          .Field("noiseNormalMap", &GhostShadowEffect::noiseNormalMap)
                                          .Field("motionBlurShader", &GhostShadowEffect::motionBlurShader)
                                          .Field("compositeShader", &GhostShadowEffect::compositeShader)
                                          .Field("blurShader", &GhostShadowEffect::blurShader));

void GhostShadowEffect::Start() {
    StartEffect();
}

// Called from Start, and from OnRenderImage when an image arrives before the buffers exist. Each
// call makes new buffers and materials, so the trail begins empty again.
void GhostShadowEffect::StartEffect() {
    // The kernels are registered before the lookups by name that follow.
    GhostShadowKernels::Register();
    if (!motionBlurShader) motionBlurShader = engine::Shader::Find(GhostShadowKernels::kTrail);
    if (!compositeShader) compositeShader = engine::Shader::Find(GhostShadowKernels::kComposite);
    if (!blurShader) blurShader = engine::Shader::Find(GhostShadowKernels::kBlur);
    // A divisor below 1 would leave no trail to draw into.
    const int divisor = std::max(1, downScale);
    // A 1920 x 1080 screen with downScale 2 gives 960 x 540. The lower limit of 1 keeps a large
    // divisor from rounding a side down to 0.
    const int w = std::max(1, engine::Screen::width() / divisor);
    const int h = std::max(1, engine::Screen::height() / divisor);
    bufferMotion = engine::RenderTexture::New(w, h);
    bufferMotion2 = engine::RenderTexture::New(w, h);
    // Clearing makes each buffer the active target in turn, so the previous target is remembered
    // and put back afterwards.
    engine::RenderTexture* active = engine::RenderTexture::active();
    for (auto* buffer : {bufferMotion.get(), bufferMotion2.get()}) {
        engine::RenderTexture::SetActive(buffer);
        // The first trail pass reads bufferMotion before anything has been drawn into it, so it
        // needs defined contents.
        buffer->Clear(engine::Color(0.f, 0.f, 0.f, 0.f));
    }
    engine::RenderTexture::SetActive(active);

    // Each instance owns its materials, so one destroyed leaves another's intact.
    blur_ = engine::Material::New(blurShader);
    blur_->SetFloat("_BlurOffset", blurSpread);
    motionBlur_ = engine::Material::New(motionBlurShader);
    motionBlur_->SetFloat("_NoiseStrength", noiseStrength);
    motionBlur_->SetFloat("_timeScale", engine::Time::timeScale());
    motionBlur_->SetVector("_NoiseParams", noiseParams);
    motionBlur_->SetTexture("_NoiseTex", noiseNormalMap);
    composite_ = engine::Material::New(compositeShader);
    composite_->SetFloat("_BlurStrength", blurStrength);
    composite_->SetFloat("_ShadowsEffectOpacity", shadowsEffectOpacity_);
    composite_->SetFloat("_ColoredShadows", coloredShadows);
    // Bound once and not again per image, so the composite reads bufferMotion and not its partner.
    composite_->SetTexture("_MotionBlurTex", bufferMotion);
}

void GhostShadowEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!renderPostEffect) {
        // The destination still needs the image in this last render before the component turns
        // itself off. Showing the effect again takes both renderPostEffect and SetEnabled(true).
        engine::Graphics::Blit(source, destination);
        SetEnabled(false);
        return;
    }
    if (!bufferMotion) StartEffect();
    // The blur has the size of the trail but the format of the camera image, and is borrowed only
    // for this render.
    auto bufferBlur =
        engine::RenderTexture::GetTemporary(bufferMotion->width(), bufferMotion->height(), 0, source.format);
    engine::Graphics::Blit(source, *bufferBlur, *blur_);
    motionBlur_->SetTexture("_TexToTrail", bufferBlur);
    // Scaled by the frame time: rate 2 at 60 frames per second gives about 0.033, used by both
    // passes below.
    motionBlur_->SetFloat("_BlurRate", motionBlurRate * engine::Time::deltaTime);
    // Only the buffer about to be written is discarded; bufferMotion still holds the trail of
    // earlier images, which this pass reads.
    bufferMotion2->DiscardContents();
    engine::Graphics::Blit(*bufferMotion, *bufferMotion2, *motionBlur_);
    // The trail is now in bufferMotion2, so the old contents can go. The second pass brings the
    // result back to bufferMotion, where the composite and the next image expect it.
    bufferMotion->DiscardContents();
    engine::Graphics::Blit(*bufferMotion2, *bufferMotion, *motionBlur_);
    // The material outlives this render, so it lets go of the blur texture before that is released
    // for reuse.
    motionBlur_->SetTexture("_TexToTrail", nullptr);
    engine::RenderTexture::ReleaseTemporary(bufferBlur);
    engine::Graphics::Blit(source, destination, *composite_);
}

// Drops this instance's references to its buffers and materials; the shaders and the noise texture
// are left to their shared owners.
void GhostShadowEffect::OnDestroy() {
    bufferMotion.reset();
    bufferMotion2.reset();
    motionBlur_.reset();
    composite_.reset();
    blur_.reset();
}

}  // namespace game
