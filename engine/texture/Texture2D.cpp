/*
 * Keeps an image as one array of 8-bit RGBA pixels, row after row, and converts to and from float
 * colours on access. Every path that changes the size also resizes the array, which the index y *
 * width + x relies on. LoadImage raises the version itself, but Resize, SetPixel and SetPixels do
 * not, so Apply has to follow them for a reader that watches the version.
 */
#include "engine/texture/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
// Clamping first keeps the result in a byte: 1.5 is stored as 255 and 0.5, which is 127.5 after
// scaling, as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f));
}
}  // namespace

Texture2D::Texture2D(int width, int height) {
    Resize(width, height);
}

// Clears the old picture even when the size stays the same; a negative side counts as 0.
void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, Pixel{0, 0, 0, 0});
}

Color Texture2D::GetPixel(int x, int y) const {
    // Has to come before the clamps, whose upper bound would be -1 for an empty image.
    if (pixels_.empty()) return Color(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
    return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Unlike a read, a write outside the image is dropped instead of landing on the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (auto& p : pixels_)
        out.emplace_back(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f);
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D '" + name + "': SetPixels needs " + std::to_string(pixels_.size()) +
                   " colours, got " + std::to_string(colors.size()));
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i)
        pixels_[i] = {ToByte(colors[i].r), ToByte(colors[i].g), ToByte(colors[i].b), ToByte(colors[i].a)};
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& png) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load_thread(1);  // rows from the bottom
    // The final 4 asks for four channels whatever the PNG holds, which the i * 4 steps below
    // depend on; n only receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    if (!data) return false;
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = {data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]};
    stbi_image_free(data);
    ++version_;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromPng(const std::vector<uint8_t>& png, std::string name,
                                              const std::string& where) {
    auto t = std::make_shared<Texture2D>();
    t->name = std::move(name);
    if (!t->LoadImage(png)) {
        Log::Error(where + ": not a readable PNG image (" +
                   std::string(stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")");
        return nullptr;
    }
    return t;
}

}  // namespace engine
