#pragma once
#include "engine/math/Math.h"

namespace game {

// The water's wave field on an image: a texel holds the height now as r - g and the height one step before
// as b - a (black is still water). One pass steps it: the mean of the four neighbours twice over, less the
// previous height, times "_Damping". When "_IsMoving" is above 0.5 a drop presses the water down around
// "_Center" (x, y in texture coordinates) within "_DropSize" hundredths of the texture.
struct RippleKernel {
    static constexpr const char* kShader = "Hidden/WaterRipples";
    static constexpr float kDropDepth = 0.25f;

    // Registers the shader once.
    static void Register();

    static float Height(const engine::Color& texel) { return texel.r - texel.g; }
    static float Previous(const engine::Color& texel) { return texel.b - texel.a; }
    static engine::Color Encode(float height, float previous);
};

}  // namespace game
