#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/texture/Texture.h"

namespace engine {

// An RGBA image with 8 bits per channel, row 0 at the bottom.
class Texture2D : public Texture {
  public:
    using Pixel = std::array<uint8_t, 4>;

    Texture2D() = default;
    Texture2D(int width, int height);  // transparent black

    int width() const override { return width_; }
    int height() const override { return height_; }

    Color GetPixel(int x, int y) const;  // coordinates clamped to the image
    Color Texel(int x, int y) const override { return GetPixel(x, y); }
    void SetPixel(int x, int y, const Color& c);
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);  // row by row from the bottom; must match the size
    const std::vector<Pixel>& pixels() const { return pixels_; }
    void Resize(int width, int height);
    // Marks the pixels changed (for a renderer that uploads them); the count goes up by one.
    void Apply() { ++version_; }
    int version() const { return version_; }

    // Decodes a PNG; false with the image unchanged when the bytes are not one.
    bool LoadImage(const std::vector<uint8_t>& png);
    static std::shared_ptr<Texture2D> FromPng(const std::vector<uint8_t>& png, std::string name,
                                              const std::string& where);

  private:
    int width_ = 0;
    int height_ = 0;
    int version_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
