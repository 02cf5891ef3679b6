#pragma once

namespace game {

// Projection of a scene light's shadow camera.
enum class ShadowLightType { Perspective = 0, Orthographic = 1 };

}  // namespace game
