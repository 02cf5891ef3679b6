/*
 * Groups lighting and fog values with their defaults and gives static access to those of the
 * current world. The named accessors all go through Get.
 */
#pragma once
#include <memory>

#include "engine/math/Math.h"

namespace engine {

class Material;
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsState {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
    float ambientIntensity = 1.f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    std::shared_ptr<Material> skybox;
};

// Scene-wide lighting and fog of the current world.
class RenderSettings {
  public:
    // Returns a reference, so fields without a setter are changed through it; call it again after
    // the current world changes.
    static RenderSettingsState& Get();
    static Color ambientLight() { return Get().ambientLight; }
    static void SetAmbientLight(const Color& c) { Get().ambientLight = c; }
    static bool fog() { return Get().fog; }
    static void SetFog(bool on) { Get().fog = on; }
};

}  // namespace engine
