#pragma once

namespace game {

// How a planar-shadow caster finds the height of the ground its shadow lies on.
enum class PlanarGroundMode { None = 0, CasterHeight = 1, GroundRaycast = 2, SmoothedGroundRaycast = 3 };

// What a caster does once its shadow has faded out inside a light zone.
enum class ShadowsFadeMethod { FadeOut = 0, FadeOutThenIn = 1 };

// The light of a planar-shadow zone; Point and Spot cast alike, an occluder hides the shadow.
enum class PlanarLightKind { Occluder = 0, Directional = 1, Point = 2, Spot = 3 };

}  // namespace game
