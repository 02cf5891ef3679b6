#pragma once

namespace game {

// The kernels of the glare effects, with their GLSL twins under Shaders/.
// - glare: with g(t) = max(t.rgb - "_threshold", 0), the mean of g over the five source texels from 2 to
//   the left to 2 to the right of the one under the pixel, times "_int" / 5 and, with a "_lensDirt"
//   texture (read with its filter), times 1 + the dirt, added over the pixel of "_OrgTex" (of the source
//   when there is none), whose alpha it keeps;
// - glare blur: the mean of the taps (source texels, read with the source's filter) of a multi-tap blit,
//   the pixel itself without taps.
struct GlareKernels {
    static constexpr const char* kGlare = "Hidden/Glare";
    static constexpr const char* kGlareBlur = "Hidden/GlareBlur";

    // Registers the shaders once.
    static void Register();
};

}  // namespace game
