#pragma once

namespace game {

// The single-material image effects' kernels, nearest-texel (see ImageTexels); each has its GLSL twin under
// Shaders/ with the same formula:
// - desaturate: grey mixed toward the colour by "_Saturation"; ADRENALINE_ENABLED warms the image by
//   "_AdrenalineAmount", FLASH_DANGER_ENABLED reddens it by "_FlashDangerAmount" (both clamped to 0..1);
// - 4-tap blur: the mean of the four texels at +-round("_BlurOffsets".xy) around the one under the pixel;
//   its lower-detail form takes each tap as the mean of the 2 x 2 texels from it;
// - SSAA: the pixel moved toward the mean of its four neighbours by the luminance gradient across them
//   times "_EdgeSize" / 16 (clamped to 0..1);
// - brightness: colour times "_BrightnessAmount";
// - dream: each row shifted sideways by round("_Amplitude" x source width x sin("_DreamTime" x "_Speed" +
//   v x "_Frequency" x 2 pi)) texels;
// - dirt lens: CHROMATIC_ABERRATION_ON takes red and blue from texels shifted outward and inward by
//   round("_ChromaticAberrationOffset" x 2 x (2u - 1)); LENS_DIRT_ON adds "_LensDirtTex" (read with its filter) times
//   "_DirtIntensity" times the pixel's luminance;
// - grain: "_GrainTex" tiled by "_GrainOffsetScale".zw from its offset .xy, added as (grain - 0.5) x 2 x
//   "_Intensity". Alpha passes through each of them.
// The black silhouette is a replacement surface shader (tag "RenderType" "Opaque"): what it draws is opaque
// black; as a blit it blacks out the image.
struct ImageEffectKernels {
    static constexpr const char* kDesaturate = "Hidden/ZK/Desaturate";
    static constexpr const char* kBlur = "Hidden/Common/4Tap Blur";
    static constexpr const char* kLodBlur = "Hidden/Common/4Tap Blur Loded";
    static constexpr const char* kBlackSilhouette = "Hidden/RenderCameraBlackEdgeClip";
    static constexpr const char* kSsaa = "Hidden/SSAA";
    static constexpr const char* kBrightness = "Hidden/ZK/ScreenBrightnessShader";
    static constexpr const char* kDream = "Hidden/ZK/DreamEffectShader";
    static constexpr const char* kDirtLens = "Hidden/DirtLensChromaticAberration";
    static constexpr const char* kGrain = "Hidden/ZK/NoiseGrain";

    // Registers the shaders once.
    static void Register();
};

}  // namespace game
