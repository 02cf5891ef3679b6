/*
 * Supplies the pixel loops of the glare effects: one keeps what is brighter than a threshold,
 * smears it sideways and adds it to the original image, the other averages the taps of a multi-tap
 * blit. In the blurred effect the second runs first, on a small copy, and its result becomes the
 * source of the first. Neither writes a pixel without a source.
 */
#include "game/rendering/GlareKernels.h"

#include "engine/render/Kernel.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageTexels.h"

namespace game {

namespace {

using engine::Color;
using engine::PassContext;
using engine::Vec3;

void GlarePass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Texture* original = c.TextureOf("_OrgTex");
    const engine::Texture* dirt = c.TextureOf("_lensDirt");
    // The factor 0.2 turns the default "_int" of 5 into a gain of 1.
    const float threshold = c.Float("_threshold"), gain = c.Float("_int") * 0.2f;
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        // The source may be smaller than the destination: from 480 to 1920 wide, pixel 5 reads
        // texel 11 * 480 / 3840 = 1.
        const int cx = (2 * x + 1) * src->width() / (2 * w), cy = (2 * y + 1) * src->height() / (2 * h);
        Vec3 glare(0.f);
        for (int k = -2; k <= 2; ++k) {
            const Color t = ImageTexels::Clamped(*src, cx + k, cy);
            // The floor at 0 applies per texel and channel, before the sum, so dark texels can't
            // cancel bright ones: at threshold 0.5, 0.9 adds 0.4 and 0.3 adds nothing.
            glare += glm::max(Vec3(t.r, t.g, t.b) - Vec3(threshold), Vec3(0.f));
        }
        // The 5 is the number of texels summed above and must change with the loop's range.
        glare *= gain / 5.f;
        if (dirt) {
            const Color d = dirt->Sample(u, v);
            glare *= Vec3(1.f) + Vec3(d.r, d.g, d.b);
        }
        const Color o = ImageTexels::Under(original ? *original : *src, x, y, w, h);
        return Color(o.r + glare.x, o.g + glare.y, o.b + glare.z, o.a);
    });
}

void GlareBlurPass(PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const engine::Vec2 ts = src->texelSize();
    // A single tap at the centre stands in for an empty list, which also keeps the division by the
    // tap count from being by zero.
    const std::vector<engine::Vec2> taps =
        c.taps.empty() ? std::vector<engine::Vec2>{engine::Vec2(0)} : c.taps;
    c.ForEachPixel([&](int, int, float u, float v) {
        Color sum(0.f);
        for (const engine::Vec2& t : taps)
            sum += src->Sample(u + t.x * ts.x, v + t.y * ts.y);
        return sum / float(taps.size());
    });
}

}  // namespace

void GlareKernels::Register() {
    static const bool registered = [] {
        engine::Shader::Register({kGlare, {{"glare", GlarePass}}, {{"_int", 5.f}, {"_threshold", 0.5f}}});
        engine::Shader::Register({kGlareBlur, {{"blur", GlareBlurPass}}});
        return true;
    }();
    (void)registered;
}

}  // namespace game
