#pragma once

namespace game {

// The kernels of the vignette with its chromatic aberration and of the bloom, nearest-texel (see
// ImageTexels), each with its GLSL twin under Shaders/. Offsets given in image units are taken in whole
// texels of the pass's source (rounded).
// - chromatic aberration, pass 0: the mean of the 2 x 2 source texels from the one at (x, y) scaled to the
//   source (a down-sample); pass 1: red from the texel round(_ChromaticAberration x (2u - 1, 2v - 1))
//   outward, blue as far inward;
// - separable blur: taps at -2 .. 2 times "offsets".xy, weighted 1 4 6 4 1 / 16;
// - vignette: with m = clamp(|(2u - 1, 2v - 1)|^2 / 2, 0, 1), the pixel mixed toward "_VignetteTex" (read
//   with its filter) by clamp(_Blur x m, 0, 1) (when there is one), then darkened by
//   1 - clamp(_Intensity x m, 0, 1);
// - bloom, pass 1: the mean of the four taps "_OffsetsA".xy, .zw, "_OffsetsB".xy, .zw, less
//   "_Parameter".z (not below 0), times "_Parameter".w and the taps' luminance, so that bright parts glow;
//   pass 2: the mean of those four taps; pass 0: (pixel + "_Bloom" (read with its filter) x
//   "_ExposureAdjustment" / 5) x "_Brightness"; pass 3: pixel x "_Brightness".
// Alpha passes through each of them.
struct LensKernels {
    static constexpr const char* kChromaticAberration = "Hidden/ChromaticAberration";
    static constexpr const char* kSeparableBlur = "Hidden/SeparableBlur";
    static constexpr const char* kVignette = "Hidden/Vignetting";
    static constexpr const char* kMobileBloom = "Hidden/MobileBloom";

    // Registers the shaders once.
    static void Register();
};

}  // namespace game
