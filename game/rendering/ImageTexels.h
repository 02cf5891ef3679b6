#pragma once
#include "engine/math/Math.h"

namespace engine {
class Texture;
}

namespace game {

// Nearest-texel reads shared by the game's image kernels, so that a plain loop (and a GLSL texelFetch) can
// follow them exactly.
struct ImageTexels {
    // The texel of `t` under the centre of pixel (x, y) of an image of size w x h.
    static engine::Color Under(const engine::Texture& t, int x, int y, int w, int h);
    // The texel at (x, y), clamped to the image.
    static engine::Color Clamped(const engine::Texture& t, int x, int y);
    // The mean of the 2 x 2 texels of `t` from the one at (x, y) scaled from a w x h image (a down-sample).
    static engine::Color DownSampled(const engine::Texture& t, int x, int y, int w, int h);
    // The texel at (x, y), wrapped around the image.
    static engine::Color Wrapped(const engine::Texture& t, int x, int y);
    static float Luminance(const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    // round() as GLSL writes it: sign(v) * floor(|v| + 0.5).
    static int Round(float v);
};

}  // namespace game
