#pragma once

namespace game {

// The ghost shadow's three image kernels, nearest-texel so a plain loop can follow them:
// - blur: the mean of four source texels at +-round(_BlurOffset) around the one under the pixel;
// - trail: the previous trail moves toward the darkness of "_TexToTrail" (its colour, with 1 - luminance as
//   alpha) at the rate "_BlurRate" (clamped to 0..1), read through the noise offset;
// - composite: the image darkened toward the trail's colour, mixed with black by "_ColoredShadows", by the
//   trail's alpha times "_BlurStrength" and "_ShadowsEffectOpacity" (clamped to 0..1).
struct GhostShadowKernels {
    static constexpr const char* kBlur = "Hidden/GhostShadowBlur";
    static constexpr const char* kTrail = "Hidden/GhostShadowTrail";
    static constexpr const char* kComposite = "Hidden/GhostShadowComposite";

    // Registers the three shaders once.
    static void Register();
};

}  // namespace game
