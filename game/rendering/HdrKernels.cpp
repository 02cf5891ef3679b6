/*
 * Implements nine passes behind one entry point, HdrPasses, which chooses the work by pass number
 * and fills every slot of two shaders. The passes are linked through textures: measuring writes
 * the brightness that the final passes take from "_BrightnessValuesTex" to set their exposure, and
 * "_BlurTex" brings them the bloom. The worker functions dereference the source untested and rely
 * on HdrPasses to turn a null one away.
 */
#include "game/rendering/HdrKernels.h"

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
using engine::Vec4;

void HdrDownSample(PassContext& c) {
    const engine::Texture& src = *c.source;
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) { return ImageTexels::DownSampled(src, x, y, w, h); });
}

void HdrMeasure(PassContext& c) {
    const engine::Texture& src = *c.source;
    // The average is taken once per pass, before the pixel loop, at a cost that grows with the
    // source's size.
    float sum = 0.f;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            sum += ImageTexels::Luminance(src.Texel(x, y));
    const float mean = sum / float(src.width() * src.height());
    const Vec4 s = c.Vector("_BrightnessChangeSettings");
    // The share of the gap closed in this step: settings of 0.1 and 0.5 give k = 0.2, so a
    // previous 0.5 and a mean of 1 give 0.6. A y of 0 or less jumps straight to the mean and
    // avoids the division.
    const float k = s.y > 0.f ? std::clamp(s.x / s.y, 0.f, 1.f) : 1.f;
    const engine::Texture* previous = c.TextureOf("_BrightnessValuesTex");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float, float) {
        // Without a previous texture p equals the mean, so the result is the mean whatever k is.
        const float p = previous ? ImageTexels::Under(*previous, x, y, w, h).r : mean;
        const float v = p + (mean - p) * k;
        return Color(v, v, v, 1.f);
    });
}

void HdrFinal(PassContext& c) {
    const engine::Texture& src = *c.source;
    const int pass = c.pass;
    float exposure = 1.f;
    // Pass 4 does not adapt; its exposure stays at 1.
    if (pass != 4) {
        const engine::Texture* values = c.TextureOf("_BrightnessValuesTex");
        if (values) {
            const Vec4 s = c.Vector("_BrightnessCorrectionSettings");
            // The floor avoids a division by zero on a black image.
            const float b = std::max(values->Texel(0, 0).r, 1e-4f);
            // With the default settings a brightness of 0.9 gives 0.45 / 0.9 = 0.5, and 0.05 gives
            // 9, held to 4. std::clamp needs its upper bound not below the lower, hence the inner
            // max.
            const float e = std::clamp(s.x / b, s.y, std::max(s.y, s.z));
            exposure = 1.f + (e - 1.f) * s.w;
        }
    }
    const engine::Texture* bloom = pass != 3 ? c.TextureOf("_BlurTex") : nullptr;
    const Vec4 bs = c.Vector("_BloomSettings");
    // Holding cut at 0.99 or less keeps 1 - cut above zero for the division below. A positive
    // curve makes the power of 0 come out as 0, so channels under the threshold add nothing.
    const float cut = std::clamp((1.f + bs.x) * 0.5f, 0.f, 0.99f), curve = std::max(bs.z, 0.01f);
    const float gain = pass == 4 ? c.Float("_ExposureAdjustment") : 1.f;
    const bool tonemap = pass == 4 && c.Keyword("TONEMAPPING_ENABLED");
    const int w = c.destination.width(), h = c.destination.height();
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const Color s = ImageTexels::Under(src, x, y, w, h);
        Vec3 rgb(s.r, s.g, s.b);
        if (bloom) {
            const Color b = bloom->Sample(u, v);
            // With the default offset of 0 the cut is 0.5, and a bloom channel of 0.75 becomes
            // 0.25 / 0.5 = 0.5.
            const Vec3 over = glm::max(Vec3(b.r, b.g, b.b) - Vec3(cut), Vec3(0.f)) / (1.f - cut);
            rgb += glm::pow(over, Vec3(curve)) * (bs.y * gain);
        }
        rgb *= exposure;
        // Maps 0 to 0 and 1 to about 0.63 and approaches 1 for large values, so bright sums level
        // off.
        if (tonemap) rgb = Vec3(1.f) - glm::exp(-rgb);
        return Color(rgb.x, rgb.y, rgb.z, s.a);
    });
}

void HdrBlur(PassContext& c) {
    const engine::Texture& src = *c.source;
    const int step = ImageTexels::Round(c.Float("_BlurSize"));
    const int w = c.destination.width(), h = c.destination.height();
    const int pass = c.pass;
    // The weights add up to 1, as do those of the two box blurs, so an even area keeps its colour.
    constexpr float kLine[5] = {1.f / 16.f, 4.f / 16.f, 6.f / 16.f, 4.f / 16.f, 1.f / 16.f};
    c.ForEachPixel([&](int x, int y, float, float) {
        const int cx = (2 * x + 1) * src.width() / (2 * w), cy = (2 * y + 1) * src.height() / (2 * h);
        Color sum(0.f);
        if (pass == 5) {
            // These taps start at the centre texel and extend toward higher x and y only, while
            // the 3 x 3 box below is centred.
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    sum += ImageTexels::Clamped(src, cx + i * step, cy + j * step) * 0.25f;
        } else if (pass == 6) {
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    sum += ImageTexels::Clamped(src, cx + i * step, cy + j * step) * (1.f / 9.f);
        } else {
            // Each pass moves along one axis, so running 7 and then 8 covers 5 x 5 positions with
            // ten reads per pixel instead of 25.
            const int dx = pass == 7 ? step : 0, dy = pass == 8 ? step : 0;
            for (int k = -2; k <= 2; ++k)
                sum += ImageTexels::Clamped(src, cx + k * dx, cy + k * dy) * kLine[k + 2];
        }
        return sum;
    });
}

void HdrPasses(PassContext& c) {
    if (!c.source) return;
    if (c.pass == 0)
        HdrDownSample(c);
    else if (c.pass == 1)
        HdrMeasure(c);
    else if (c.pass <= 4)
        HdrFinal(c);
    else
        HdrBlur(c);
}

engine::ShaderDesc HdrShader(const char* name, float exposureAdjustment) {
    // The position in this list is the pass number HdrPasses tests, so the order must match its
    // branches: "box blur", the sixth entry, is pass 5.
    return {name,
            {{"downsample", HdrPasses},
             {"measure", HdrPasses},
             {"bloom and adaptation", HdrPasses},
             {"adaptation", HdrPasses},
             {"bloom", HdrPasses},
             {"box blur", HdrPasses},
             {"wide box blur", HdrPasses},
             {"horizontal blur", HdrPasses},
             {"vertical blur", HdrPasses}},
            {{"_BlurSize", 1.f},
             {"_ExposureAdjustment", exposureAdjustment},
             {"_BloomSettings", Vec4(0.f, 1.f, 0.925f, 0.f)},
             {"_BrightnessCorrectionSettings", Vec4(0.45f, 0.25f, 4.f, 1.f)}}};
}

}  // namespace

void HdrKernels::Register() {
    static const bool registered = [] {
        // The two shaders differ only in name and in the default of "_ExposureAdjustment", which
        // pass 4 alone reads.
        engine::Shader::Register(HdrShader(kMobileHdr, 1.f));
        engine::Shader::Register(HdrShader(kSimpleBloom, 1.75f));
        return true;
    }();
    (void)registered;
}

}  // namespace game
