/*
 * Draws the camera image with brightness and optional bloom through the passes of one material.
 * With bloom on, the bright parts go to a small temporary (pass 1), are blurred between it and a
 * second one (pass 2), and are added to the full image (pass 0). With bloom off, pass 3 applies
 * the brightness alone. Without a shader the image is copied unchanged.
 */
#include "game/rendering/MobileBloom.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/rendering/LensKernels.h"

namespace game {

REGISTER_COMPONENT(MobileBloom, .Field("bloomEnabled", &MobileBloom::bloomEnabled)
                                    .Field("brightness", &MobileBloom::brightness)
                                    .Field("intensity", &MobileBloom::intensity)
                                    .Field("threshold", &MobileBloom::threshold)
                                    .Field("blurSize", &MobileBloom::blurSize)
                                    .Field("blurIterations", &MobileBloom::blurIterations)
                                    .Field("exposureAdjustment", &MobileBloom::exposureAdjustment)
                                    .Field("bloomShader", ShaderFieldOf<MobileBloom>()));

engine::Vec4 MobileBloom::ParameterValue() const {
    const float t = std::min(threshold, kMaxThreshold);
    // Dividing by 1 - t makes up for the range the threshold removes: intensity 0.7 gives a gain
    // of 0.7 at threshold 0 and 1.4 at 0.5.
    return engine::Vec4(0.f, 0.f, t, intensity / (1.f - t));
}

void MobileBloom::Start() {
    CheckSupport();
}

void MobileBloom::OnEnable() {
    FindShader(LensKernels::kMobileBloom, false);
    CheckSupport();
}

void MobileBloom::CheckSupport() {
    // Both Start and OnEnable come here; after a failure the next call tests again.
    if (isSupported) return;
    isSupported = IsSupported();
    if (!isSupported) SetEnabled(false);
}

void MobileBloom::OnDisable() {
    DropMaterial();
}

void MobileBloom::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!shader) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    engine::Material& m = material();
    // Set before the branch because passes 0 and 3 both use it.
    m.SetFloat("_Brightness", brightness);
    if (!bloomEnabled) {
        engine::Graphics::Blit(source, destination, m, 3);
        return;
    }
    m.SetVector("_Parameter", ParameterValue());
    m.SetFloat("_ExposureAdjustment", exposureAdjustment);
    const float tx = 1.f / float(source.width()), ty = 1.f / float(source.height());
    // Four diagonal taps for the threshold pass, 1.5 source texels out on each axis.
    m.SetVector("_OffsetsA", engine::Vec4(1.5f * tx, 1.5f * ty, -1.5f * tx, 1.5f * ty));
    m.SetVector("_OffsetsB", engine::Vec4(-1.5f * tx, -1.5f * ty, 1.5f * tx, -1.5f * ty));

    // At least one texel, even on a screen under 4 pixels.
    const int qw = std::max(1, engine::Screen::width() / 4), qh = std::max(1, engine::Screen::height() / 4);
    auto q = engine::RenderTexture::GetTemporary(qw, qh, 0, source.format);
    q->wrapMode = engine::TextureWrapMode::Clamp;
    engine::Graphics::Blit(source, *q, m, 1);
    // Four source texels span one texel of q when the source has the screen's size: blurSize 2.5
    // at width 1000 gives 0.01, which is 2.5 of q's 250 texels.
    const float fx = tx * blurSize * 4.f, fy = ty * blurSize * 4.f;
    for (int i = 0; i < blurIterations; ++i) {
        auto t = engine::RenderTexture::GetTemporary(qw, qh, 0, source.format);
        // Each iteration blurs sideways from q to t, then vertically back, so the result is in q
        // whatever the count, even 0.
        m.SetVector("_OffsetsA", engine::Vec4(1.5f * fx, 0.f, -1.5f * fx, 0.f));
        m.SetVector("_OffsetsB", engine::Vec4(0.5f * fx, 0.f, -0.5f * fx, 0.f));
        engine::Graphics::Blit(*q, *t, m, 2);
        m.SetVector("_OffsetsA", engine::Vec4(0.f, 1.5f * fy, 0.f, -1.5f * fy));
        m.SetVector("_OffsetsB", engine::Vec4(0.f, 0.5f * fy, 0.f, -0.5f * fy));
        q->MarkRestoreExpected();
        engine::Graphics::Blit(*t, *q, m, 2);
        engine::RenderTexture::ReleaseTemporary(t);
    }
    m.SetTexture("_Bloom", q);
    engine::Graphics::Blit(source, destination, m, 0);
    // The material is kept after this call, so it must let go of the temporary before that is
    // released.
    m.SetTexture("_Bloom", nullptr);
    engine::RenderTexture::ReleaseTemporary(q);
}

}  // namespace game
