#pragma once
#include <string>

#include "engine/texture/Texture.h"

namespace engine {

// The texture as a PNG file's bytes: 8 bits per channel with alpha, the top row first; opaque writes every
// alpha as 1 (a picture of the screen).
std::string EncodePng(const Texture& image, bool opaque = false);

}  // namespace engine
