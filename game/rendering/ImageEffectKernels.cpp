/*
 * Provides the pixel loops of nine one-pass screen effects and registers each under its own shader
 * name. All but the silhouette follow one pattern: stop without a source, read the properties
 * once, then compute each destination pixel from source texels. Below finds the centre texel for
 * passes that read neighbours or shift the image, WithRgb changes colour while keeping alpha, and
 * the two blurs share FourTapBlur.
 */
#include "game/rendering/ImageEffectKernels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Kernel.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageTexels.h"

namespace game {

namespace {

using engine::Color;
using engine::PassContext;
using engine::Vec3;

// The index of the source texel under pixel x of a destination n wide, from a source of size.
int Below(int x, int n, int size) {
    // Takes the texel under the pixel's centre: from 1920 texels to 480 pixels, pixel 0 reads 1920
    // / 960 = 2 and pixel 479 reads 1918.
    return std::min(size - 1, (2 * x + 1) * size / (2 * n));
}

Color WithRgb(const Color& c, const Vec3& rgb) {
    return Color(rgb.x, rgb.y, rgb.z, c.a);
}

void DesaturatePass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const float saturation = c.Float("_Saturation");
    const bool adrenaline = c.Keyword("ADRENALINE_ENABLED");
    const bool danger = c.Keyword("FLASH_DANGER_ENABLED");
    const float a = std::clamp(c.Float("_AdrenalineAmount"), 0.f, 1.f);
    const float f = std::clamp(c.Float("_FlashDangerAmount"), 0.f, 1.f);
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) {
        const Color s = ImageTexels::Under(*src, x, y, w, h);
        const float lum = ImageTexels::Luminance(s);
        // Saturation 0 gives grey, 1 the source, and more than 1 exaggerates the colour. With
        // luminance 0.4 and saturation 0.5, a red of 0.8 becomes 0.6.
        Vec3 rgb = Vec3(lum) + (Vec3(s.r, s.g, s.b) - Vec3(lum)) * saturation;
        // At full amount this multiplies red by 1.25 and blue by 0.8. It comes before the danger
        // tint, which therefore blends from the already warmed colour.
        if (adrenaline) rgb += (rgb * Vec3(1.25f, 1.05f, 0.8f) - rgb) * a;
        // The red target is built from the source's luminance: 0.4 gives (0.7, 0.08, 0.08). Even
        // at full amount the pixel moves only 70% of the way, so some of the image remains.
        if (danger) rgb += (Vec3(lum * 1.5f + 0.1f, lum * 0.2f, lum * 0.2f) - rgb) * (0.7f * f);
        return WithRgb(s, rgb);
    });
}

// The four taps at +-offsets; with boxed taps each is the mean of the 2 x 2 texels from it.
void FourTapBlur(PassContext& c, bool boxedTaps) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Vec4 offsets = c.Vector("_BlurOffsets");
    // Offsets are rounded to whole texels; with both at 0 the four taps coincide.
    const int ox = ImageTexels::Round(offsets.x), oy = ImageTexels::Round(offsets.y);
    const int w = c.destination.width(), h = c.destination.height();
    // A boxed tap averages the texel and its neighbours at +1 in x and y, which raises the reads
    // per pixel from 4 to 16.
    auto tap = [&](int x, int y) {
        if (!boxedTaps) return ImageTexels::Clamped(*src, x, y);
        return (ImageTexels::Clamped(*src, x, y) + ImageTexels::Clamped(*src, x + 1, y) +
                ImageTexels::Clamped(*src, x, y + 1) + ImageTexels::Clamped(*src, x + 1, y + 1)) *
               0.25f;
    };
    c.ForEachPixel([&](int x, int y, float, float) {
        const int cx = Below(x, w, src->width()), cy = Below(y, h, src->height());
        return (tap(cx - ox, cy - oy) + tap(cx + ox, cy - oy) + tap(cx - ox, cy + oy) +
                tap(cx + ox, cy + oy)) *
               0.25f;
    });
}

void BlurPass(PassContext& c) {
    FourTapBlur(c, false);
}

void LodBlurPass(PassContext& c) {
    FourTapBlur(c, true);
}

void SilhouettePass(PassContext& c) {
    // The source is never read, so this pass needs no null test and writes opaque black
    // everywhere.
    c.ForEachPixel([](int, int, float, float) { return Color(0.f, 0.f, 0.f, 1.f); });
}

void SsaaPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    // The default "_EdgeSize" of 16 makes this factor 1.
    const float edge = c.Float("_EdgeSize") / 16.f;
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) {
        const int cx = Below(x, w, src->width()), cy = Below(y, h, src->height());
        const Color s = ImageTexels::Clamped(*src, cx, cy);
        const Color l = ImageTexels::Clamped(*src, cx - 1, cy), r = ImageTexels::Clamped(*src, cx + 1, cy);
        const Color d = ImageTexels::Clamped(*src, cx, cy - 1), u = ImageTexels::Clamped(*src, cx, cy + 1);
        // The edge strength is the luminance change across the pixel in both directions. With 0.9
        // to the right, 0.4 to the left and no vertical change g is 0.5, so at the default edge
        // size the pixel moves halfway to its neighbours' mean; in an even area it stays as it is.
        const float g = std::fabs(ImageTexels::Luminance(r) - ImageTexels::Luminance(l)) +
                        std::fabs(ImageTexels::Luminance(u) - ImageTexels::Luminance(d));
        const float k = std::clamp(g * edge, 0.f, 1.f);
        // The centre is left out of this mean, so k alone decides how much of the pixel's own
        // colour survives.
        const Color n = (l + r + d + u) * 0.25f;
        return WithRgb(s, Vec3(s.r, s.g, s.b) + (Vec3(n.r, n.g, n.b) - Vec3(s.r, s.g, s.b)) * k);
    });
}

void BrightnessPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const float amount = c.Float("_BrightnessAmount");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) {
        const Color s = ImageTexels::Under(*src, x, y, w, h);
        // An amount of 0 gives black and 1 the source; the result is not clamped, so larger
        // amounts can exceed 1.
        return WithRgb(s, Vec3(s.r, s.g, s.b) * amount);
    });
}

void DreamPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const float phase = c.Float("_DreamTime") * c.Float("_Speed");
    // The constant is two pi, so "_Frequency" counts full waves over the height of the image.
    const float frequency = c.Float("_Frequency") * 6.28318548f;
    // The amplitude is a share of the source's width: 0.05 of 1920 texels is a shift of up to 96.
    const float reach = c.Float("_Amplitude") * float(src->width());
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float v) {
        // The shift depends on v and not on x, so each row slides sideways as a whole.
        const int dx = ImageTexels::Round(reach * std::sin(phase + v * frequency));
        return ImageTexels::Clamped(*src, Below(x, w, src->width()) + dx, Below(y, h, src->height()));
    });
}

void DirtLensPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const bool aberration = c.Keyword("CHROMATIC_ABERRATION_ON");
    // Null when the keyword is off or no texture is set, so one test in the loop covers both
    // cases.
    const engine::Texture* dirt = c.Keyword("LENS_DIRT_ON") ? c.TextureOf("_LensDirtTex") : nullptr;
    const float offset = c.Float("_ChromaticAberrationOffset") * 2.f;
    const float intensity = c.Float("_DirtIntensity");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const int cx = Below(x, w, src->width()), cy = Below(y, h, src->height());
        Color s = ImageTexels::Clamped(*src, cx, cy);
        if (aberration) {
            // The fraction runs from near -1 at the left to near 1 at the right and vanishes in
            // the middle, so the fringes grow toward the sides. With w = 100 and the default
            // offset, pixel 99 gives 2 * 0.99, rounded to 2, and pixel 50 gives 0.
            const int o = ImageTexels::Round(offset * (float(2 * x + 1 - w) / float(w)));
            // Red and blue are read from opposite sides while green and alpha stay in place, which
            // pulls the colours apart.
            s.r = ImageTexels::Clamped(*src, cx + o, cy).r;
            s.b = ImageTexels::Clamped(*src, cx - o, cy).b;
        }
        if (dirt) {
            const Color d = dirt->Sample(u, v);
            // The dirt is weighted by the pixel's luminance after the colour shift, so it shows
            // over bright areas and vanishes over black.
            const float k = intensity * ImageTexels::Luminance(s);
            s = WithRgb(s, Vec3(s.r, s.g, s.b) + Vec3(d.r, d.g, d.b) * k);
        }
        return s;
    });
}

void GrainPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Texture* grain = c.TextureOf("_GrainTex");
    const engine::Vec4 os = c.Vector("_GrainOffsetScale");
    // Grain in 0..1 lies within 0.5 of its midpoint, so the doubling makes "_Intensity" the
    // largest change to a channel: 0.01 by default.
    const float intensity = c.Float("_Intensity") * 2.f;
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const Color s = ImageTexels::Under(*src, x, y, w, h);
        if (!grain) return s;
        // The offset can make the coordinate negative, and floor sends -0.3 to texel -1, where a
        // plain cast would give 0 and make that texel twice as wide.
        const int gx = int(std::floor((u * os.z + os.x) * float(grain->width())));
        const int gy = int(std::floor((v * os.w + os.y) * float(grain->height())));
        const Color g = ImageTexels::Wrapped(*grain, gx, gy);
        return WithRgb(s, Vec3(s.r, s.g, s.b) + (Vec3(g.r, g.g, g.b) - Vec3(0.5f)) * intensity);
    });
}

}  // namespace

void ImageEffectKernels::Register() {
    static const bool registered = [] {
        engine::Shader::Register({kDesaturate, {{"desaturate", DesaturatePass}}, {{"_Saturation", 1.f}}});
        engine::Shader::Register({kBlur, {{"blur", BlurPass}}, {{"_BlurOffsets", engine::Vec4(1, 1, 0, 0)}}});
        // The boxed blur starts with taps 3 texels out, against 1 for the plain blur; materials
        // can override both through "_BlurOffsets".
        engine::Shader::Register(
            {kLodBlur, {{"blur", LodBlurPass}}, {{"_BlurOffsets", engine::Vec4(3, 3, 0, 0)}}});
        engine::Shader::Register(
            {kBlackSilhouette, {{"silhouette", SilhouettePass}}, {}, {{"RenderType", "Opaque"}}});
        engine::Shader::Register({kSsaa, {{"ssaa", SsaaPass}}, {{"_EdgeSize", 16.f}}});
        engine::Shader::Register(
            {kBrightness, {{"brightness", BrightnessPass}}, {{"_BrightnessAmount", 1.f}}});
        engine::Shader::Register(
            {kDream, {{"dream", DreamPass}}, {{"_Speed", 1.f}, {"_Frequency", 5.f}, {"_Amplitude", 0.05f}}});
        engine::Shader::Register({kDirtLens,
                                  {{"lens", DirtLensPass}},
                                  {{"_DirtIntensity", 0.f}, {"_ChromaticAberrationOffset", 1.f}}});
        engine::Shader::Register({kGrain, {{"grain", GrainPass}}, {{"_Intensity", 0.01f}}});
        return true;
    }();
    (void)registered;
}

}  // namespace game
