/*
 * Sets up the camera's image effects, the shadows and the frame rate in Start(), and lets console
 * commands change them. Setup runs in layers: SetSupportedEffects() puts the platform defaults on
 * the effects, then ApplyStoredOptions() lets stored preferences override them and stores the
 * default for an option that has none yet. The shadow switch comes last, in a routine that waits
 * until the shadow systems are ready. The effect references may be null, and each use tests for
 * that.
 */
#include "game/core/PostEffectsManager.h"

#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "game/core/SimpleConsole.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SceneShadowsManager.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/SimpleBlur.h"
#include "game/rendering/VignetteAberrationEffect.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(PostEffectsManager,
                   .Field("flashlightShadowMap", &PostEffectsManager::flashlightShadowMap)
                       .Field("desaturate", &PostEffectsManager::desaturate)
                       .Field("simpleAA", &PostEffectsManager::simpleAA)
                       .Field("noise", &PostEffectsManager::noise)
                       .Field("simpleBlur", &PostEffectsManager::simpleBlur)
                       .Field("vignetteAberration", &PostEffectsManager::vignetteAberration)
                       .Field("mobileBloom", &PostEffectsManager::mobileBloom)
                       .Field("dirtLensAberration", &PostEffectsManager::dirtLensAberration)
                       .Field("defaultDeviceFPS", &PostEffectsManager::defaultDeviceFPS));

namespace {

constexpr const char* kDynamicShadowsKeyword = "DYNAMIC_SHADOWS_ENABLED";
constexpr const char* kRequiresParam = "This Command requires at least one valid param!";

// The stored switch under key, else the current one, which is then stored.
bool StoredBool(const char* key, bool current) {
    // A stored value wins over the current one. On the first run nothing is stored, so an effect
    // that is off by default stores false and stays off later, even if the default then changes to
    // on.
    if (GlobalDataPreferences::HasKey(key)) return GlobalDataPreferences::GetBool(key);
    GlobalDataPreferences::SetBool(key, current);
    return current;
}

// The first argument as a number: a float as it is, an integer as a float, a word as -1; none without one.
std::optional<float> NumberArgument(const ConsoleCommandArgs& args) {
    if (args.ArgCount() == 0) return std::nullopt;
    const ConsoleParam& p = args.GetArg(0);
    if (p.IsNone()) return std::nullopt;
    if (p.IsFloat()) return p.FloatValue();
    if (p.IsInt()) return static_cast<float>(p.IntValue());
    // The four commands that read a number refuse negative ones, so a word ends in their "not
    // changed" reply.
    return -1.f;
}

std::string OnOff(const std::string& what, bool on) {
    return what + (on ? "ON" : "OFF");
}

// Stores a console switch and writes the file at once.
void StoreSwitch(const char* key, bool on) {
    GlobalDataPreferences::SetBool(key, on);
    GlobalDataPreferences::Flush();
}

}  // namespace

// The newest manager replaces the last one.
void PostEffectsManager::Awake() {
    Ins = this;
}

void PostEffectsManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PostEffectsManager::Start() {
    // Found before PlatformSetup(), whose stored options skip the lens flare while this is null.
    lensFlare = GetComponent<engine::FlareLayer>();
    RegisterCommands();
    PlatformSetup();
}

engine::Camera* PostEffectsManager::camera() {
    return GetComponent<engine::Camera>();
}

// Turning it on blurs the picture and freezes the noise, turning it off undoes both. The result
// tells only whether a manager exists: true comes back even when neither effect is present.
bool PostEffectsManager::SetMenuBlur(bool on) {
    PostEffectsManager* effects = Ins.get();
    if (!effects) return false;
    if (effects->simpleBlur) effects->simpleBlur->SetEnabled(on);
    if (effects->noise) effects->noise->animate = !on;
    return true;
}

void PostEffectsManager::PlatformSetup() {
    // In the order of the parameters this turns on flashlight shadows, shadow blur, noise, bloom,
    // lens dirt and chromatic aberration, leaves SSAA, HDR, vignette and MSAA off, and aims at 45
    // frames a second. Stored options may already have changed these when the call returns.
    SetSupportedEffects(true, true, false, true, true, true, true, false, false, false, 45);
    if (flashlightShadowMap)
        flashlightShadowMap->DepthBufferSet(ShadowMapSize::Size512, ShadowMapDepth::Bits16);
    if (SceneShadowsManager* shadows = SceneShadowsManager::Ins.get()) {
        shadows->SetShadowBuffer(1024);
        // SetSupportedEffects() has just set blurShadowBuffer, so this test must come after it.
        if (blurShadowBuffer) shadows->SetBlurBuffer(true);
    }
}

// Puts a set of platform defaults on the effects that exist, then hands over to the stored
// options, the frame rate and the shadow routine. targetFps also becomes defaultDeviceFPS, which
// ApplyFrameRate() reads when it stores a first value.
void PostEffectsManager::SetSupportedEffects(bool renderFlashlightShadows, bool blurShadows, bool ssaa,
                                             bool noiseOn, bool bloom, bool lensDirt,
                                             bool chromaticAberration, bool hdr, bool vignette, bool msaa,
                                             int targetFps) {
    blurShadowBuffer = blurShadows;
    defaultDeviceFPS = targetFps;
    if (flashlightShadowMap) flashlightShadowMap->renderShadows = renderFlashlightShadows;
    if (desaturate) desaturate->SetEnabled(true);
    if (simpleAA) simpleAA->SetEnabled(ssaa);
    if (noise) noise->SetEnabled(noiseOn);
    if (mobileBloom) mobileBloom->bloomEnabled = bloom;
    // HDR needs half-float render targets, so a default of on still ends as off where the device
    // lacks them.
    if (engine::Camera* cam = camera())
        cam->allowHDR =
            hdr && engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf);
    engine::QualitySettings::SetAntiAliasing(msaa ? 2 : 0);
    if (dirtLensAberration) {
        // One component handles both effects, so it must run as long as either is on.
        dirtLensAberration->SetEnabled(lensDirt || chromaticAberration);
        dirtLensAberration->lensDirtEnabled = lensDirt;
        dirtLensAberration->chromaticAberrationEnabled = chromaticAberration;
    }
    if (vignetteAberration) vignetteAberration->SetEnabled(vignette);
    // Must follow the defaults, because it takes the state set above as the fallback for an option
    // not stored yet. Called earlier, it would store the state the level came with, and the
    // defaults would then overwrite the stored choices.
    ApplyStoredOptions();
    // Comes after the stored options, since they may have changed the two flags again.
    if (dirtLensAberration) dirtLensAberration->UpdateFXState();
    ApplyFrameRate(targetFps);
    // The flashlight value set above lasts only until this routine applies the stored switch,
    // which then decides for both shadow systems.
    StartRoutine(ApplyShadowPreference());
}

void PostEffectsManager::ApplyStoredOptions() {
    // Each StoredBool() call passes the present state, and an effect missing from the level
    // neither changes nor stores its preference.
    if (simpleAA) simpleAA->SetEnabled(StoredBool(keys::kToggleSsaa, simpleAA->enabled()));
    if (noise) noise->SetEnabled(StoredBool(keys::kToggleNoise, noise->enabled()));
    if (dirtLensAberration) {
        auto& d = *dirtLensAberration;
        d.lensDirtEnabled = StoredBool(keys::kToggleDirtyFlare, d.lensDirtEnabled);
        d.chromaticAberrationEnabled =
            StoredBool(keys::kToggleChromaticAberration, d.chromaticAberrationEnabled);
    }
    // The stored HDR flag is taken as it is, without the support check.
    if (engine::Camera* cam = camera()) cam->allowHDR = StoredBool(keys::kToggleHdr, cam->allowHDR);
    if (mobileBloom) mobileBloom->bloomEnabled = StoredBool(keys::kToggleBloom, mobileBloom->bloomEnabled);
    if (lensFlare) lensFlare->SetEnabled(StoredBool(keys::kToggleLensFlare, lensFlare->enabled()));
    if (vignetteAberration)
        vignetteAberration->SetEnabled(
            StoredBool(keys::kToggleVignetteAberration, vignetteAberration->enabled()));

    // The level is kept as a float and cut back to an int, so 2.0 becomes 2. With nothing stored,
    // the level in force is stored instead.
    if (GlobalDataPreferences::HasKey(keys::kMsaaLevel))
        engine::QualitySettings::SetAntiAliasing(
            static_cast<int>(GlobalDataPreferences::GetFloat(keys::kMsaaLevel)));
    else
        GlobalDataPreferences::SetFloat(keys::kMsaaLevel,
                                        static_cast<float>(engine::QualitySettings::antiAliasing()));

    if (mobileBloom) {
        if (GlobalDataPreferences::HasKey(keys::kBloomBrightness)) {
            // The stored brightness is a quarter of what the bloom uses: 0.5 stored gives 2, and
            // the first-run pair of 0.25 and 1 says the same.
            mobileBloom->brightness = GlobalDataPreferences::GetFloat(keys::kBloomBrightness) * 4.f;
        } else {
            mobileBloom->brightness = 1.f;
            GlobalDataPreferences::SetFloat(keys::kBloomBrightness, 0.25f);
        }
    }

    float ambient = 0.1f;
    if (GlobalDataPreferences::HasKey(keys::kAmbientLight))
        ambient = GlobalDataPreferences::GetFloat(keys::kAmbientLight);
    else
        GlobalDataPreferences::SetFloat(keys::kAmbientLight, ambient);
    engine::RenderSettings::SetAmbientLight(engine::Color(ambient, ambient, ambient, 0.f));
}

void PostEffectsManager::ApplyFrameRate(int targetFps) {
    if (GlobalDataPreferences::HasKey(keys::kGameFps)) {
        const float stored = GlobalDataPreferences::GetFloat(keys::kGameFps);
        // The stored value is a position and not a rate: above 0.5 gives 60, above 0 and up to 0.5
        // gives 45, and anything else gives 30.
        engine::QualitySettings::SetTargetFrameRate(stored > 0.5f ? 60 : stored > 0.f ? 45 : 30);
        return;
    }
    engine::QualitySettings::SetTargetFrameRate(targetFps);
    // The reverse of the mapping above, so 60 is stored as 1 and 45 as 0.5, and both read back
    // unchanged. Any other target is stored as 0, which reads back as 30 on the next run.
    GlobalDataPreferences::SetFloat(keys::kGameFps, defaultDeviceFPS == 60   ? 1.f
                                                    : defaultDeviceFPS == 45 ? 0.5f
                                                                             : 0.f);
}

// Waits for both shadow systems, then applies the stored shadow switch (or stores it on). A level without
// one of them has nothing to wait for there.
engine::Routine PostEffectsManager::ApplyShadowPreference() {
    auto ready = [this] {
        const SceneShadowsManager* scene = SceneShadowsManager::Ins.get();
        return (!scene || scene->isReady) && (!flashlightShadowMap || flashlightShadowMap->isReady);
    };
    while (!ready())
        co_await engine::NextFrame();
    bool on = true;
    if (GlobalDataPreferences::HasKey(keys::kToggleShadows))
        on = GlobalDataPreferences::GetBool(keys::kToggleShadows);
    else
        GlobalDataPreferences::SetBool(keys::kToggleShadows, true);
    // Both systems and the shader keyword take the same value; with the keyword out of step,
    // shaders would handle shadows that are not rendered, or miss ones that are.
    if (SceneShadowsManager* scene = SceneShadowsManager::Ins.get()) scene->renderShadows = on;
    if (flashlightShadowMap) flashlightShadowMap->renderShadows = on;
    if (on)
        engine::Shader::EnableKeyword(kDynamicShadowsKeyword);
    else
        engine::Shader::DisableKeyword(kDynamicShadowsKeyword);
}

// Every handler holds this manager, so a command acts on the manager that registered it, whatever
// Ins names by then.
void PostEffectsManager::RegisterCommands() {
    using Handler = std::function<std::string(const ConsoleCommandArgs&)>;
    auto add = [this](const char* name, const char* help, Handler handler) {
        SimpleConsole::AddCommand(name, help, std::move(handler), this);
    };
    // A switch flipped by the console: the new state, stored under key when there is one.
    auto toggle = [this, &add](const char* name, const char* help, const char* key, std::string text,
                               std::function<bool(PostEffectsManager&)> flip) {
        // Captured by value, because the handler runs after this function has returned and its
        // locals are gone.
        add(name, help, [this, key, text, flip](const ConsoleCommandArgs&) {
            const bool on = flip(*this);
            if (key) StoreSwitch(key, on);
            return OnOff(text, on);
        });
    };
    auto flipEnabled = [](engine::Component* c) {
        if (!c) return false;
        c->SetEnabled(!c->enabled());
        return c->enabled();
    };

    add("flsmbias", "Flashlight Shadowmap bias, default value: 0.05f. Command not serialized!",
        [this](const ConsoleCommandArgs& a) { return FlashlightBias(a); });
    add("flsmclip", "Flashlight Shadowmap near clip, default value: 0.1f. Command not serialized!",
        [this](const ConsoleCommandArgs& a) { return FlashlightNearClip(a); });
    toggle("tdesat", "Toggle On/Off Desaturate effect.", keys::kToggleDesaturate, "Desaturate ",
           [flipEnabled](PostEffectsManager& m) { return flipEnabled(m.desaturate.get()); });
    toggle("tssaa", "Toggle On/Off SSAA effect.", keys::kToggleSsaa, "SSAA ",
           [flipEnabled](PostEffectsManager& m) { return flipEnabled(m.simpleAA.get()); });
    toggle("tnoise", "Toggle On/Off Noise effect.", keys::kToggleNoise, "Noise ",
           [flipEnabled](PostEffectsManager& m) { return flipEnabled(m.noise.get()); });
    toggle("tvig", "Toggle On/Off Vignetting Aberrration effect.", keys::kToggleVignetteAberration,
           "Vignetting Aberrration  ",
           [flipEnabled](PostEffectsManager& m) { return flipEnabled(m.vignetteAberration.get()); });
    toggle("tbloom", "Toggle On/Off High Dynamic Range Bloom effect.", keys::kToggleBloom, "Bloom ",
           [](PostEffectsManager& m) {
               if (!m.mobileBloom) return false;
               m.mobileBloom->bloomEnabled = !m.mobileBloom->bloomEnabled;
               return m.mobileBloom->bloomEnabled;
           });
    toggle("tcaber", "Toggle On/Off Chromatic Aberration effect.", keys::kToggleChromaticAberration,
           "Chromatic Aberration ", [](PostEffectsManager& m) {
               if (!m.dirtLensAberration) return false;
               auto& d = *m.dirtLensAberration;
               d.chromaticAberrationEnabled = !d.chromaticAberrationEnabled;
               // Follows the flag change here as it does in setup, so the component sees the new
               // value.
               d.UpdateFXState();
               return d.chromaticAberrationEnabled;
           });
    toggle("thdr", "Toggle On/Off High Dynamic Range Lighting.", keys::kToggleHdr,
           "High Dynamic Range Lighting ", [](PostEffectsManager& m) {
               engine::Camera* cam = m.camera();
               if (!cam) return false;
               cam->allowHDR = !cam->allowHDR;
               return cam->allowHDR;
           });
    // The null key means the new state is reported but not stored.
    toggle("tlflare", "Toggle On/Off Lens Flare effect.", nullptr, "Camera Lens Flare ",
           [flipEnabled](PostEffectsManager& m) { return flipEnabled(m.lensFlare.get()); });
    toggle("tdflare", "Toggle On/Off Dirty Flare effect.", keys::kToggleDirtyFlare, "Camera Dirty Flare ",
           [](PostEffectsManager& m) {
               if (!m.dirtLensAberration) return false;
               auto& d = *m.dirtLensAberration;
               d.lensDirtEnabled = !d.lensDirtEnabled;
               d.UpdateFXState();
               return d.lensDirtEnabled;
           });
    add("tdshadows", "Toggle On/Off Dynamic Shadows effect.",
        [this](const ConsoleCommandArgs&) { return ToggleDynamicShadows(); });
    add("galight", "Set the Ambient Lighting level.",
        [this](const ConsoleCommandArgs& a) { return AmbientLight(a); });
    add("gabright", "Set the Brightness level.",
        [this](const ConsoleCommandArgs& a) { return Brightness(a); });
}

std::string PostEffectsManager::FlashlightBias(const ConsoleCommandArgs& args) {
    const std::optional<float> value = NumberArgument(args);
    if (!value) return "This Command is not serialized and requires at least one valid param!";
    // Written as a negated range so that a value that is not a number fails it as well; both ends,
    // 0 and 0.3, are accepted.
    if (!(*value >= 0.f && *value <= 0.3f))
        return "Flashlight Shadowmap bias not changed, please use small float values between 0f and 0.3f";
    if (flashlightShadowMap) flashlightShadowMap->SetFlashlightShadowBias(*value);
    return "Flashlight Shadowmap default bias value: 0.05f\nFlashlight Shadowmap bias changed to: " +
           text::FormatFloat(*value) + "f";
}

std::string PostEffectsManager::FlashlightNearClip(const ConsoleCommandArgs& args) {
    const std::optional<float> value = NumberArgument(args);
    if (!value) return "This Command is not serialized and requires at least one valid param!";
    if (!(*value >= 0.01f && *value <= 0.5f))
        return "Flashlight Shadowmap near clip not changed, please use very small values between 0.01 and "
               "0.5";
    if (flashlightShadowMap && flashlightShadowMap->depthCamera)
        flashlightShadowMap->depthCamera->nearClipPlane = *value;
    return "Flashlight Shadowmap near clip changed to: " + text::FormatFloat(*value);
}

std::string PostEffectsManager::AmbientLight(const ConsoleCommandArgs& args) {
    const std::optional<float> value = NumberArgument(args);
    if (!value) return kRequiresParam;
    if (!(*value >= 0.f && *value <= 1.f))
        return "Ambient Lighting not changed, please use values between 0.0 and 1.0";
    // Applied at once and stored as typed, so ApplyStoredOptions() sets the same grey on the next
    // run: 0.3 gives 0.3 for red, green and blue.
    engine::RenderSettings::SetAmbientLight(engine::Color(*value, *value, *value, 0.f));
    GlobalDataPreferences::SetFloat(keys::kAmbientLight, *value);
    GlobalDataPreferences::Flush();
    return "Ambient Lighting changed to: " + text::FormatFloat(*value);
}

std::string PostEffectsManager::Brightness(const ConsoleCommandArgs& args) {
    const std::optional<float> value = NumberArgument(args);
    if (!value) return kRequiresParam;
    if (!(*value >= 0.f && *value <= 1.f))
        return "Game Brightness not changed, please use values between 0.0 and 1.0";
    // The same factor of 4 as in ApplyStoredOptions(); the two must change together, or a typed
    // brightness would look different after the next start. Typing 0.25 gives 1.
    if (mobileBloom) mobileBloom->brightness = *value * 4.f;
    GlobalDataPreferences::SetFloat(keys::kBloomBrightness, *value);
    GlobalDataPreferences::Flush();
    return "Game Brightness changed to: " + text::FormatFloat(*value);
}

// Switches the shadow components as a whole (rendering itself stays as the stored option left it).
std::string PostEffectsManager::ToggleDynamicShadows() {
    SceneShadowsManager* scene = SceneShadowsManager::Ins.get();
    bool on = false;
    // The scene shadow manager leads and the flashlight follows its new state, so both end alike:
    // with the first on and the second off, both go off. The flashlight's own state counts only
    // without that manager, and with neither the answer is OFF.
    if (scene) {
        scene->SetEnabled(!scene->enabled());
        on = scene->enabled();
    } else if (flashlightShadowMap) {
        on = !flashlightShadowMap->enabled();
    }
    if (flashlightShadowMap) flashlightShadowMap->SetEnabled(on);
    // The same key that ApplyShadowPreference() reads, so the next setup turns shadow rendering
    // and the keyword on or off with this choice.
    StoreSwitch(keys::kToggleShadows, on);
    return OnOff("Dynamic Shadows ", on);
}

}  // namespace game
