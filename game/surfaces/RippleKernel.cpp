/*
 * Steps a wave simulation by one pass over an image: StepRipples decodes heights from the source
 * texture, computes the next height of each pixel and encodes it together with the present one for
 * the following step.
 */
#include "game/surfaces/RippleKernel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Kernel.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"

namespace game {

namespace {

void StepRipples(engine::PassContext& c) {
    const engine::Texture* src = c.source;
    if (!src) return;
    const float damping = c.Float("_Damping");
    const bool drop = c.Float("_IsMoving") > 0.5f;
    const engine::Vec4 centre = c.Vector("_Center");
    const float radius = std::max(c.Float("_DropSize"), 0.f) * 0.01f;
    const int sw = src->width(), sh = src->height();
    // Clamping repeats the border texel, so waves bounce off the edges.
    auto height = [&](int x, int y) {
        return RippleKernel::Height(src->Texel(std::clamp(x, 0, sw - 1), std::clamp(y, 0, sh - 1)));
    };
    c.ForEachPixel([&](int x, int y, float u, float v) {
        const int sx = std::min(sw - 1, x * sw / c.destination.width());
        const int sy = std::min(sh - 1, y * sh / c.destination.height());
        const float now = height(sx, sy);
        const float before = RippleKernel::Previous(src->Texel(sx, sy));
        // On still water with one neighbour at 0.2 and damping 0.99 this gives 0.2 * 0.5 * 0.99 =
        // 0.099.
        float next =
            ((height(sx - 1, sy) + height(sx + 1, sy) + height(sx, sy - 1) + height(sx, sy + 1)) * 0.5f -
             before) *
            damping;
        // The cosine falls smoothly from 0.25 deep at the centre through 0.125 at half the radius
        // to 0 at the rim.
        if (drop && radius > 0.f) {
            const float d = glm::length(engine::Vec2(u - centre.x, v - centre.y));
            if (d < radius)
                next -= RippleKernel::kDropDepth * 0.5f * (1.f + std::cos(d / radius * 3.14159265f));
        }
        return RippleKernel::Encode(next, now);
    });
}

}  // namespace

// Each signed value is split over two channels that are never negative, as the target may not
// store negatives: -0.25 becomes 0 and 0.25.
engine::Color RippleKernel::Encode(float height, float previous) {
    return {std::max(height, 0.f), std::max(-height, 0.f), std::max(previous, 0.f), std::max(-previous, 0.f)};
}

void RippleKernel::Register() {
    static const bool once = engine::Shader::Register(
        {kShader, {{"ripples", StepRipples}}, {{"_Damping", 0.99f}, {"_DropSize", 1.f}, {"_IsMoving", 0.f}}});
    (void)once;
}

}  // namespace game
