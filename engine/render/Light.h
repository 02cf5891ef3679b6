#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/texture/Texture.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

// A light as state; nothing is lit on the CPU.
class Light : public Component {
  public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.f;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    std::shared_ptr<Texture> cookie;
    uint32_t cullingMask = LayerMask::Everything;
    LightRenderMode renderMode = LightRenderMode::Auto;
};

// A lens flare on a light or object; drawn by cameras with a flare layer.
class LensFlare : public Component {
  public:
    float brightness = 1.f;
    Color color{1, 1, 1, 1};
    float fadeSpeed = 3.f;
    std::string flare;  // name of the flare asset
};

// Marks a camera that draws lens flares.
class FlareLayer : public Component {};

// A camera's own sky material.
class Skybox : public Component {
  public:
    std::shared_ptr<class Material> material;
};

}  // namespace engine
