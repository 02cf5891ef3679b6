/*
 * Converts a texture to 8-bit RGBA rows and has stb_image_write compress them into a string of PNG
 * bytes.
 */
#include "engine/texture/PngImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

std::string EncodePng(const Texture& image, bool opaque) {
    const int w = std::max(1, image.width()), h = std::max(1, image.height());
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    auto byte = [](float v) {
        // Values outside 0 to 1 are clamped and the rest rounded: 0.5 becomes 127.5 and then 128.
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = image.Texel(x, y);
            // Texture row 0 is at the bottom but PNG starts at the top, so with a height of 4, y 0
            // lands in row 3.
            unsigned char* p = &rgba[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
            p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = opaque ? 255 : byte(c.a);
        }
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appends with an explicit size, since the data is binary and may contain zero bytes.
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

}  // namespace engine
