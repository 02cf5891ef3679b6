#pragma once
#include <memory>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

// Base of every image asset (render textures, textures loaded from files or made in code). Kernels sample
// through it, so any texture can feed a material.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
  public:
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Texel at integer coordinates inside the image, RGBA in linear floats.
    virtual Color Texel(int x, int y) const = 0;

    // Texel with this texture's wrap mode applied to out-of-range coordinates.
    Color GetPixel(int x, int y) const;
    // Sample at normalized coordinates (0,0 is the bottom-left corner), with this texture's filter and wrap.
    Color Sample(float u, float v) const;
    Vec2 texelSize() const {
        return {1.f / float(width() > 0 ? width() : 1), 1.f / float(height() > 0 ? height() : 1)};
    }
};

}  // namespace engine
