#pragma once
#include <memory>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

// Base of images that materials and video players draw into or read (textures, render targets).
// Shader kernels sample any texture through Texel.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
  public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Texel at integer coordinates inside the image, RGBA floats; transparent black unless overridden.
    virtual Color Texel(int /*x*/, int /*y*/) const { return Color(0, 0, 0, 0); }
    // Texel with this texture's wrap mode applied to out-of-range coordinates.
    Color Fetch(int x, int y) const;
    // Sample at normalized coordinates (0,0 is the bottom-left corner), with this texture's filter and wrap.
    Color Sample(float u, float v) const;
    Vec2 texelSize() const;
};

}  // namespace engine
