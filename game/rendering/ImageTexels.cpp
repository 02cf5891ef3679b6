/*
 * Maps pixels of one image to whole texels of another in integer arithmetic, and keeps reads
 * inside the texture by clamping or wrapping the coordinates.
 */
#include "game/rendering/ImageTexels.h"

#include <algorithm>
#include <cmath>

#include "engine/texture/Texture.h"

namespace game {

engine::Color ImageTexels::Under(const engine::Texture& t, int x, int y, int w, int h) {
    // The centre (x + 0.5) / w is doubled above and below to stay in integers: x = 1 of w = 2 on 8
    // texels gives 3 * 8 / 4 = 6.
    return Clamped(t, (2 * x + 1) * t.width() / (2 * w), (2 * y + 1) * t.height() / (2 * h));
}

engine::Color ImageTexels::Clamped(const engine::Texture& t, int x, int y) {
    return t.Texel(std::clamp(x, 0, t.width() - 1), std::clamp(y, 0, t.height() - 1));
}

engine::Color ImageTexels::DownSampled(const engine::Texture& t, int x, int y, int w, int h) {
    const int cx = x * t.width() / w, cy = y * t.height() / h;
    return (Clamped(t, cx, cy) + Clamped(t, cx + 1, cy) + Clamped(t, cx, cy + 1) +
            Clamped(t, cx + 1, cy + 1)) *
           0.25f;
}

engine::Color ImageTexels::Wrapped(const engine::Texture& t, int x, int y) {
    const int w = t.width(), h = t.height();
    // A remainder of a negative number is negative in C++, hence the second modulo: -1 on 4 texels
    // gives 3.
    return t.Texel(((x % w) + w) % w, ((y % h) + h) % h);
}

int ImageTexels::Round(float v) {
    const float r = std::floor(std::fabs(v) + 0.5f);
    return static_cast<int>(v < 0.f ? -r : r);
}

}  // namespace game
