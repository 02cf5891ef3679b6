#pragma once
#include "engine/core/Asset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

// Base of images that materials and video players draw into or read (textures, render targets).
class Texture : public Asset {
  public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

}  // namespace engine
