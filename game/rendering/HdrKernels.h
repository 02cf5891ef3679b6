#pragma once

namespace game {

// The kernels of the HDR bloom with its brightness adaptation and of the simple bloom (one set of passes,
// two shaders), nearest-texel (see ImageTexels) but for the bloom texture, read with its filter; each with
// its GLSL twin under Shaders/.
// - pass 0: a down-sample, the mean of 2 x 2 source texels;
// - pass 1: the mean luminance m of the whole source, blended into the previous brightness p read from
//   "_BrightnessValuesTex" (m when there is none): p + (m - p) x clamp(x / y, 0, 1) with (x, y) =
//   "_BrightnessChangeSettings".xy (1 when y <= 0), written to every channel, alpha 1;
// - passes 2 and 3: the pixel times the exposure e = clamp(t / max(b, 1e-4), s.y, s.z), moved toward 1 by
//   1 - s.w, where b is the brightness at the first texel of "_BrightnessValuesTex" (e = 1 without it) and
//   s = "_BrightnessCorrectionSettings" (t = s.x, the target brightness);
// - passes 2 and 4 add the bloom k x ((B - c) / (1 - c))^q per channel (not below 0) of "_BlurTex" B, with
//   (o, k, q) = "_BloomSettings".xyz and the threshold c = clamp((1 + o) / 2, 0, 0.99); pass 2 adds it
//   before the exposure; pass 4 scales it by "_ExposureAdjustment", then maps the colour through
//   1 - exp(-colour) under TONEMAPPING_ENABLED;
// - passes 5 and 6: a box blur of 2 x 2 and of 3 x 3 taps, "_BlurSize" source texels apart (rounded);
//   passes 7 and 8: the horizontal and the vertical half of a 5-tap blur (1 4 6 4 1 / 16) likewise.
// Alpha passes through each of them.
struct HdrKernels {
    static constexpr const char* kMobileHdr = "Hidden/MobileHDR";
    static constexpr const char* kSimpleBloom = "Hidden/SimpleBloom";

    // Registers the shaders once.
    static void Register();
};

}  // namespace game
