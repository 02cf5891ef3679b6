/*
 * Turns any coordinate, inside the image or not, into a colour: Sample scales normalized
 * coordinates to texels, Fetch wraps each axis and the virtual Texel reads the value. An image
 * without area gives transparent black before Texel is reached.
 */
#include "engine/texture/Texture.h"

#include <cmath>

namespace engine {

static int WrapCoord(int i, int n, TextureWrapMode mode) {
    if (n <= 0) return 0;
    switch (mode) {
        case TextureWrapMode::Clamp:
            return i < 0 ? 0 : (i >= n ? n - 1 : i);
        case TextureWrapMode::Mirror: {
            int period = 2 * n;
            // Adding the period makes negative remainders positive: with n = 4, -1 gives m = 7 and
            // texel 0, while 4 gives texel 3.
            int m = ((i % period) + period) % period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default:
            return ((i % n) + n) % n;
    }
}

Color Texture::Fetch(int x, int y) const {
    if (width() <= 0 || height() <= 0) return Color(0, 0, 0, 0);
    return Texel(WrapCoord(x, width(), wrapMode), WrapCoord(y, height(), wrapMode));
}

Color Texture::Sample(float u, float v) const {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return Color(0, 0, 0, 0);
    // Texel centres lie at halves, hence the 0.5: with w = 4, u = 0.375 gives fx = 1, so tx is 0.
    float fx = u * float(w) - 0.5f, fy = v * float(h) - 0.5f;
    if (filterMode == FilterMode::Point) return Fetch(int(std::floor(fx + 0.5f)), int(std::floor(fy + 0.5f)));
    float x0 = std::floor(fx), y0 = std::floor(fy);
    float tx = fx - x0, ty = fy - y0;
    int ix = int(x0), iy = int(y0);
    Color a = Fetch(ix, iy), b = Fetch(ix + 1, iy);
    Color c = Fetch(ix, iy + 1), d = Fetch(ix + 1, iy + 1);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

Vec2 Texture::texelSize() const {
    return {1.f / float(width() > 0 ? width() : 1), 1.f / float(height() > 0 ? height() : 1)};
}

}  // namespace engine
