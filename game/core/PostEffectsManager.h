#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class FlareLayer;
}  // namespace engine

namespace game {

class ConsoleCommandArgs;
class Desaturate;
class DirtLensChromaticAberration;
class MobileBloom;
class NoiseEffectSimple;
class ShadowMapFlashlight;
class SimpleAA;
class SimpleBlur;
class VignetteAberrationEffect;

// Owns the main camera's image effects and the graphics options: at start it applies this device class's
// defaults and the stored options over them, and registers the console's effect switches. Others reach the
// effects through Ins, which may be absent.
class PostEffectsManager : public engine::Component, public engine::Singleton<PostEffectsManager> {
  public:
    engine::Ref<ShadowMapFlashlight> flashlightShadowMap;
    engine::Ref<Desaturate> desaturate;
    engine::Ref<SimpleAA> simpleAA;
    engine::Ref<NoiseEffectSimple> noise;
    engine::Ref<SimpleBlur> simpleBlur;
    engine::Ref<VignetteAberrationEffect> vignetteAberration;
    engine::Ref<MobileBloom> mobileBloom;
    engine::Ref<DirtLensChromaticAberration> dirtLensAberration;

    engine::Ref<engine::FlareLayer> lensFlare;  // the camera's, looked up at start
    bool blurShadowBuffer = false;
    int defaultDeviceFPS = 60;

    // The menu look: the blur on and the grain standing still while a menu covers the game. False when the
    // scene has no post-effects manager (nothing changes then).
    static bool SetMenuBlur(bool on);

    // This device class's defaults, then the stored options (also the options menu's reset).
    void PlatformSetup();
    // Sets the defaults, then applies the stored options over them, storing those that are missing.
    void SetSupportedEffects(bool renderFlashlightShadows, bool blurShadows, bool ssaa, bool noiseOn,
                             bool bloom, bool lensDirt, bool chromaticAberration, bool hdr, bool vignette,
                             bool msaa, int targetFps);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    engine::Camera* camera();
    void RegisterCommands();
    void ApplyStoredOptions();
    void ApplyFrameRate(int targetFps);
    engine::Routine ApplyShadowPreference();

    std::string FlashlightBias(const ConsoleCommandArgs& args);
    std::string FlashlightNearClip(const ConsoleCommandArgs& args);
    std::string AmbientLight(const ConsoleCommandArgs& args);
    std::string Brightness(const ConsoleCommandArgs& args);
    std::string ToggleDynamicShadows();
};

}  // namespace game
