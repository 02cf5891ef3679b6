/*
 * Defines the quality options as plain data with their defaults, plus a static interface to them.
 * QualityState lives inside the render state, and QualitySettings holds no data itself. Writing
 * the state directly skips the rounding and clamping that the setters apply.
 */
#pragma once
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

struct QualityState {
    std::vector<std::string> names{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    // Index into names, so the default 3 selects "Good".
    int level = 3;
    int antiAliasing = 0;  // 0, 2, 4 or 8 samples
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 40.f;
    // Has no accessor in QualitySettings, like anisotropicFiltering; reached through the state
    // itself.
    int shadowCascades = 1;
    int pixelLightCount = 2;
    int vSyncCount = 0;
    int masterTextureLimit = 0;
    int anisotropicFiltering = 1;
    float lodBias = 1.f;
    bool softParticles = false;
    int targetFrameRate = -1;  // -1: the platform default
};

// Quality options of the current world.
class QualitySettings {
  public:
    static int antiAliasing();
    // The rounded count is also capped by the system's maxAntiAliasing, so reading it back may
    // give less than was asked for.
    static void SetAntiAliasing(int samples);  // rounded to 0, 2, 4 or 8
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality q);
    static ShadowResolution shadowResolution();
    static void SetShadowResolution(ShadowResolution r);
    static float shadowDistance();
    static void SetShadowDistance(float d);
    static int pixelLightCount();
    static void SetPixelLightCount(int n);
    static int vSyncCount();
    static void SetVSyncCount(int n);
    static int masterTextureLimit();
    static void SetMasterTextureLimit(int n);
    static float lodBias();
    static void SetLodBias(float b);
    static bool softParticles();
    static void SetSoftParticles(bool b);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Refers to the list inside the current world's state, not to a copy.
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    static void SetQualityLevel(int level);  // clamped to the named levels
};

}  // namespace engine
