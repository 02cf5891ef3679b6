/*
 * Runs the ghost shadow as three pixel loops, each registered as a one-pass shader: one softens an
 * image, one pulls a trail image toward the darkness of a new frame, and one lays that trail over
 * the picture. The kernels share no state; each reads its properties from the pass context before
 * its loop and writes no pixel when there is no source. The trail's alpha links the last two: it
 * is written as darkness and read back as the blend weight.
 */
#include "game/rendering/GhostShadowKernels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Kernel.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageTexels.h"

namespace game {

namespace {

void Blur(engine::PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const int o = static_cast<int>(std::lround(c.Float("_BlurOffset")));
    const int w = c.destination.width(), h = c.destination.height();
    const int sw = src->width(), sh = src->height();
    c.ForEachPixel([&](int x, int y, float, float) {
        // Integer form of the source texel under the pixel's centre: with sw = 8 and w = 4, pixel
        // 0 gives 8 / 8 = 1 and pixel 3 gives 7 * 8 / 8 = 7.
        const int cx = std::min(sw - 1, (2 * x + 1) * sw / (2 * w));
        const int cy = std::min(sh - 1, (2 * y + 1) * sh / (2 * h));
        engine::Color sum(0.f);
        // An offset that rounds to 0 puts all four taps on one texel, which makes the pass a plain
        // resize; a negative offset gives the same four taps as a positive one.
        for (int dy : {-o, o})
            for (int dx : {-o, o})
                sum += ImageTexels::Clamped(*src, cx + dx, cy + dy);
        return sum * 0.25f;
    });
}

void Trail(engine::PassContext& c) {
    const engine::Texture* old = c.source;
    const engine::Texture* frame = c.TextureOf("_TexToTrail");
    if (!old || !frame) return;
    // The clamp keeps the step at the end from overshooting its target: 0 leaves the old trail as
    // it is, 1 replaces it at once.
    const float rate = std::clamp(c.Float("_BlurRate"), 0.f, 1.f);
    const float strength = c.Float("_NoiseStrength");
    const engine::Vec4 params = c.Vector("_NoiseParams");
    const float timeScale = c.Float("_timeScale");
    const engine::Texture* noise = c.TextureOf("_NoiseTex");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        int fx = x, fy = y;
        if (noise) {
            const engine::Color n =
                noise->Sample(u * params.x + params.z * timeScale, v * params.y + params.w * timeScale);
            // Maps noise from 0..1 to -1..1, so 0.5 means no shift. At strength 40 a red of 1
            // moves the read by 40 * 0.05 = 2 pixels; below strength 10 such noise rounds to no
            // shift.
            fx += static_cast<int>(std::lround((n.r * 2.f - 1.f) * strength * 0.05f));
            fy += static_cast<int>(std::lround((n.g * 2.f - 1.f) * strength * 0.05f));
        }
        // The shift can leave the image near its border, so the position is brought back into the
        // w x h grid first.
        const engine::Color t =
            ImageTexels::Under(*frame, std::clamp(fx, 0, w - 1), std::clamp(fy, 0, h - 1), w, h);
        // Black gets alpha 1 and white alpha 0; the clamp covers colours whose luminance exceeds
        // 1.
        const engine::Color target(t.r, t.g, t.b, std::clamp(1.f - ImageTexels::Luminance(t), 0.f, 1.f));
        // The old trail is read without the noise shift, so only the newly added part is
        // displaced.
        const engine::Color before = ImageTexels::Under(*old, x, y, w, h);
        return before + (target - before) * rate;
    });
}

void Composite(engine::PassContext& c) {
    const engine::Texture* src = c.source;
    const engine::Texture* trail = c.TextureOf("_MotionBlurTex");
    if (!src) return;
    const float colored = c.Float("_ColoredShadows");
    const float gain = c.Float("_BlurStrength") * c.Float("_ShadowsEffectOpacity");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) {
        const engine::Color s = ImageTexels::Under(*src, x, y, w, h);
        if (!trail) return s;
        const engine::Color t = ImageTexels::Under(*trail, x, y, w, h);
        const engine::Vec3 shade = engine::Vec3(t.r, t.g, t.b) * colored;
        // With alpha 0.6 and gain 0.5, k is 0.3, and a channel of 0.8 over a black shade becomes
        // 0.8 - 0.8 * 0.3 = 0.56.
        const float k = std::clamp(t.a * gain, 0.f, 1.f);
        const engine::Vec3 rgb = engine::Vec3(s.r, s.g, s.b) + (shade - engine::Vec3(s.r, s.g, s.b)) * k;
        return engine::Color(rgb.x, rgb.y, rgb.z, s.a);
    });
}

}  // namespace

void GhostShadowKernels::Register() {
    // A function-local static is initialised once, so later calls register nothing again.
    static const bool registered = [] {
        engine::Shader::Register({kBlur, {{"blur", Blur}}, {{"_BlurOffset", 1.f}}});
        engine::Shader::Register({kTrail, {{"trail", Trail}}, {{"_BlurRate", 0.f}, {"_NoiseStrength", 0.f}}});
        engine::Shader::Register(
            {kComposite,
             {{"composite", Composite}},
             {{"_BlurStrength", 1.f}, {"_ShadowsEffectOpacity", 1.f}, {"_ColoredShadows", 0.f}}});
        return true;
    }();
    (void)registered;
}

}  // namespace game
