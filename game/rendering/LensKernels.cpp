/*
 * Computes the passes of four image shaders on the CPU. Each pass reads its uniforms from the
 * PassContext, then gives ForEachPixel a function that returns one destination pixel. Passes that
 * share a function are told apart inside it by c.pass, which follows the order of the pass lists
 * in Register. The source is read by whole texels, while the blurred and bloom textures are read
 * with Sample. Without a source a pass returns before it draws.
 */
#include "game/rendering/LensKernels.h"

#include <algorithm>

#include "engine/render/Kernel.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageTexels.h"

namespace game {

namespace {

using engine::Color;
using engine::PassContext;
using engine::Vec3;

// The whole-texel offset of an offset in image units on a source of that size.
int Texels(float offset, int size) {
    // Offsets under half a texel vanish: on 100 texels 0.004 gives 0, while 0.006 gives 1.
    return ImageTexels::Round(offset * float(size));
}

int BelowTexel(int x, int n, int size) {
    // The same centre mapping as ImageTexels::Under, but returned as an index so that taps can be
    // placed around it. With n equal to size it gives x itself.
    return std::min(size - 1, (2 * x + 1) * size / (2 * n));
}

void DownSamplePass(PassContext& c) {
    const engine::Texture* src = c.source;
    const int w = c.destination.width(), h = c.destination.height();
    // The 2 x 2 block starts at the pixel's scaled corner, so halving an image averages all its
    // texels, while a stronger reduction skips some.
    c.ForEachPixel([&](int x, int y, float, float) { return ImageTexels::DownSampled(*src, x, y, w, h); });
}

void AberrationPass(PassContext& c) {
    const engine::Texture* src = c.source;
    const float amount = c.Float("_ChromaticAberration");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const int cx = BelowTexel(x, w, src->width()), cy = BelowTexel(y, h, src->height());
        // The amount counts source texels, not image units, and the shift grows from 0 at the
        // centre to the full amount at the edges: amount 4 at u = 0.75 shifts by 2.
        const int ox = ImageTexels::Round(amount * (2.f * u - 1.f)),
                  oy = ImageTexels::Round(amount * (2.f * v - 1.f));
        // Green and alpha keep the unshifted texel; only red and blue are replaced below.
        Color s = ImageTexels::Clamped(*src, cx, cy);
        s.r = ImageTexels::Clamped(*src, cx + ox, cy + oy).r;
        s.b = ImageTexels::Clamped(*src, cx - ox, cy - oy).b;
        return s;
    });
}

void ChromaticAberrationPasses(PassContext& c) {
    if (!c.source) return;
    if (c.pass == 0)
        DownSamplePass(c);
    else
        AberrationPass(c);
}

void SeparableBlurPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Vec4 offsets = c.Vector("offsets");
    const int ox = Texels(offsets.x, src->width()), oy = Texels(offsets.y, src->height());
    const int w = c.destination.width(), h = c.destination.height();
    // The weights sum to 1, so an even area keeps its brightness.
    constexpr float kWeights[5] = {1.f / 16.f, 4.f / 16.f, 6.f / 16.f, 4.f / 16.f, 1.f / 16.f};
    c.ForEachPixel([&](int x, int y, float, float) {
        const int cx = BelowTexel(x, w, src->width()), cy = BelowTexel(y, h, src->height());
        Color sum(0.f);
        // When both offsets round to 0, all five taps land on the centre texel and the pass
        // changes nothing but the size.
        for (int k = -2; k <= 2; ++k)
            sum += ImageTexels::Clamped(*src, cx + k * ox, cy + k * oy) * kWeights[k + 2];
        return sum;
    });
}

void VignettePass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Texture* blurred = c.TextureOf("_VignetteTex");
    const float intensity = c.Float("_Intensity"), blur = c.Float("_Blur");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const Color s = ImageTexels::Under(*src, x, y, w, h);
        const float dx = 2.f * u - 1.f, dy = 2.f * v - 1.f;
        // Half the squared distance makes m 0 at the centre, 0.5 in the middle of an edge and 1 in
        // a corner.
        const float m = std::clamp((dx * dx + dy * dy) * 0.5f, 0.f, 1.f);
        Vec3 rgb(s.r, s.g, s.b);
        // Without a blurred texture only this mix is skipped; the darkening still applies.
        if (blurred) {
            const Color b = blurred->Sample(u, v);
            rgb += (Vec3(b.r, b.g, b.b) - rgb) * std::clamp(blur * m, 0.f, 1.f);
        }
        rgb *= 1.f - std::clamp(intensity * m, 0.f, 1.f);
        return Color(rgb.x, rgb.y, rgb.z, s.a);
    });
}

// The four taps of the bloom's passes around texel (cx, cy).
Color FourTaps(const engine::Texture& src, int cx, int cy, const engine::Vec4& a, const engine::Vec4& b) {
    const int sw = src.width(), sh = src.height();
    // Offsets are converted with the source's size, so the same vectors reach a different number
    // of texels when the source changes size. Taps past the border repeat the border texel.
    return (ImageTexels::Clamped(src, cx + Texels(a.x, sw), cy + Texels(a.y, sh)) +
            ImageTexels::Clamped(src, cx + Texels(a.z, sw), cy + Texels(a.w, sh)) +
            ImageTexels::Clamped(src, cx + Texels(b.x, sw), cy + Texels(b.y, sh)) +
            ImageTexels::Clamped(src, cx + Texels(b.z, sw), cy + Texels(b.w, sh))) *
           0.25f;
}

void MobileBloomPasses(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const int w = c.destination.width(), h = c.destination.height();
    const engine::Vec4 a = c.Vector("_OffsetsA"), b = c.Vector("_OffsetsB");
    const float brightness = c.Float("_Brightness");
    const int pass = c.pass;
    // The threshold and blur passes share their taps and return early; passes 0 and 3 go on below.
    if (pass == 1 || pass == 2) {
        const engine::Vec4 parameter = c.Vector("_Parameter");
        c.ForEachPixel([&](int x, int y, float, float) {
            const Color t =
                FourTaps(*src, BelowTexel(x, w, src->width()), BelowTexel(y, h, src->height()), a, b);
            if (pass == 2) return t;
            // The threshold is taken off each channel, but the luminance is that of the taps
            // before it: grey 0.8 with z = 0.5 and w = 1.4 gives 0.3 * 1.4 * 0.8 = 0.336.
            const Vec3 bright = glm::max(Vec3(t.r, t.g, t.b) - Vec3(parameter.z), Vec3(0.f)) *
                                (parameter.w * ImageTexels::Luminance(t));
            return Color(bright.x, bright.y, bright.z, t.a);
        });
        return;
    }
    // Pass 3 leaves this null and so applies the brightness alone, as pass 0 does when no bloom
    // texture is set.
    const engine::Texture* bloom = pass == 0 ? c.TextureOf("_Bloom") : nullptr;
    const float exposure = c.Float("_ExposureAdjustment");
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const Color s = ImageTexels::Under(*src, x, y, w, h);
        Vec3 rgb(s.r, s.g, s.b);
        if (bloom) {
            const Color q = bloom->Sample(u, v);
            // The default exposure of 1.75 adds 0.35 times the bloom.
            rgb += Vec3(q.r, q.g, q.b) * (exposure * 0.2f);
        }
        rgb *= brightness;
        return Color(rgb.x, rgb.y, rgb.z, s.a);
    });
}

}  // namespace

void LensKernels::Register() {
    // The initialiser of a function's static runs on the first call only, so repeated calls
    // register nothing more.
    static const bool registered = [] {
        engine::Shader::Register(
            {kChromaticAberration,
             {{"downsample", ChromaticAberrationPasses}, {"aberration", ChromaticAberrationPasses}},
             {{"_ChromaticAberration", 0.f}}});
        engine::Shader::Register({kSeparableBlur, {{"blur", SeparableBlurPass}}});
        engine::Shader::Register({kVignette, {{"vignette", VignettePass}}});
        // MobileBloom blits with these passes by index, 0 to 3, so the order here must match the
        // indices it uses.
        engine::Shader::Register({kMobileBloom,
                                  {{"final", MobileBloomPasses},
                                   {"threshold", MobileBloomPasses},
                                   {"blur", MobileBloomPasses},
                                   {"brightness", MobileBloomPasses}},
                                  {{"_Brightness", 1.f}, {"_ExposureAdjustment", 1.75f}}});
        return true;
    }();
    (void)registered;
}

}  // namespace game
