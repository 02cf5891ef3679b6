/*
 * Ties the sliders and toggles of the options page to the stored preferences and to the running
 * camera, look, touch stick and effect components. Start waits until the camera is ready; Init
 * then finds those components and runs Refresh, which carries stored values to the widgets. The
 * message handlers work the other way, from a widget to the game and the preferences, and do
 * nothing until Init has set isReady_. Disabling the page flushes the preferences. ResetToDefault
 * deletes the stored options, sets the defaults and refreshes the page again.
 */
#include "game/ui/DynamicHudOptionsMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostEffectsManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerLookRotations.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SceneShadowsManager.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/VignetteAberrationEffect.h"
#include "game/surfaces/MirrorReflection.h"
#include "game/surfaces/RippleSystem.h"
#include "game/touch/TouchScreenControl.h"
#include "game/ui/DynamicHudSwitchObjects.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/ReadyChain.h"

namespace game {

using M = DynamicHudOptionsMenu;
REGISTER_COMPONENT(DynamicHudOptionsMenu,
                   .Field("inventoryFocusObject", &M::inventoryFocusObject)
                       .Field("resetSwitchObjects", &M::resetSwitchObjects)
                       .Field("optionsScrollPanel", &M::optionsScrollPanel)
                       .Field("explorationSensitivitySlider", &M::explorationSensitivitySlider)
                       .Field("combatSensitivitySlider", &M::combatSensitivitySlider)
                       .Field("cameraDistanceSlider", &M::cameraDistanceSlider)
                       .Field("resolutionSlider", &M::resolutionSlider)
                       .Field("frameRateSlider", &M::frameRateSlider)
                       .Field("brightnessSlider", &M::brightnessSlider)
                       .Field("msaaSlider", &M::msaaSlider)
                       .Field("frameRateLabel", &M::frameRateLabel)
                       .Field("resolutionLabel", &M::resolutionLabel)
                       .Field("msaaLabel", &M::msaaLabel)
                       .Field("shadowsToggle", &M::shadowsToggle)
                       .Field("mirrorsToggle", &M::mirrorsToggle)
                       .Field("waterToggle", &M::waterToggle)
                       .Field("invertYToggle", &M::invertYToggle)
                       .Field("stickAnchorToggle", &M::stickAnchorToggle)
                       .Field("assistedAimToggle", &M::assistedAimToggle)
                       .Field("characterSnapToggle", &M::characterSnapToggle)
                       .Field("chromaticAberrationToggle", &M::chromaticAberrationToggle)
                       .Field("bloomToggle", &M::bloomToggle)
                       .Field("hdrToggle", &M::hdrToggle)
                       .Field("noiseToggle", &M::noiseToggle)
                       .Field("dirtyFlareToggle", &M::dirtyFlareToggle)
                       .Field("ssaaToggle", &M::ssaaToggle)
                       .Field("vignetteToggle", &M::vignetteToggle)
                       .Message("ChangeCameraExplorationSensibility", &M::ChangeCameraExplorationSensibility)
                       .Message("ChangeCameraCombatSensibility", &M::ChangeCameraCombatSensibility)
                       .Message("ChangeCameraDistanceExploration", &M::ChangeCameraDistanceExploration)
                       .Message("ToggleInvertCameraAxis", &M::ToggleInvertCameraAxis)
                       .Message("ToggleAssistedAimSystem", &M::ToggleAssistedAimSystem)
                       .Message("ToggleCharacterSnap", &M::ToggleCharacterSnap)
                       .Message("ToggleLeftStickAnchorSprite", &M::ToggleLeftStickAnchorSprite)
                       .Message("ToggleDeveloperConsole", &M::ToggleDeveloperConsole)
                       .Message("ToggleBloomFX", &M::ToggleBloomFX)
                       .Message("ChangeGameBrightness", &M::ChangeGameBrightness)
                       .Message("ToggleNoiseFX", &M::ToggleNoiseFX)
                       .Message("ToggleSSAAFX", &M::ToggleSSAAFX)
                       .Message("ToggleVignettingFX", &M::ToggleVignettingFX)
                       .Message("ToggleChromaticAberration", &M::ToggleChromaticAberration)
                       .Message("ToggleDynamicShadows", &M::ToggleDynamicShadows)
                       .Message("ToggleMirrorReflection", &M::ToggleMirrorReflection)
                       .Message("ToggleHighQualityWater", &M::ToggleHighQualityWater)
                       .Message("ChangeMSAALevel", &M::ChangeMSAALevel)
                       .Message("ChangeResolution", &M::ChangeResolution)
                       .Message("ResetToDefault", &M::ResetToDefault));

namespace {

using Prefs = GlobalDataPreferences;

// Lower bound for both camera sensibilities: a slider at 0 gives 0.05, so the value never reaches
// zero.
constexpr float kMinSensibility = 0.05f;
// Added to the slider to get the camera distance and taken off again to show it: slider 0 is 1.5,
// slider 0.5 is the default 2.
constexpr float kDistanceOffset = 1.5f;
constexpr float kDefaultSensibility = 0.5f;
constexpr float kDefaultDistance = 2.f;
// ChangeGameBrightness multiplies the slider by 4, so this position stands for a bloom brightness
// of 1.
constexpr float kDefaultBrightnessSlider = 0.25f;
constexpr float kDefaultScreenScale = 0.5f;
constexpr const char* kShadowsKeyword = "DYNAMIC_SHADOWS_ENABLED";

// The keys the reset deletes: every option of the page but the native screen size.
constexpr const char* kResetKeys[] = {keys::kCameraExplorationSensibility,
                                      keys::kCameraCombatSensibility,
                                      keys::kCameraDistanceToPlayerExplo,
                                      keys::kCameraInvertYAxis,
                                      keys::kAssistedAimSystem,
                                      keys::kCharacterSnap,
                                      keys::kLeftStickAnchorSprite,
                                      keys::kEnableDeveloperConsole,
                                      keys::kToggleBloom,
                                      keys::kBloomBrightness,
                                      keys::kToggleNoise,
                                      keys::kToggleSsaa,
                                      keys::kToggleVignetteAberration,
                                      keys::kToggleChromaticAberration,
                                      keys::kToggleHdr,
                                      keys::kToggleDirtyFlare,
                                      keys::kToggleShadows,
                                      MirrorReflection::kOptionKey,
                                      RippleSystem::kOptionKey,
                                      keys::kMsaaLevel,
                                      keys::kGameFps,
                                      keys::kScreenScale};

// Widget references may be empty; this helper and the next two skip such a widget, so callers need
// no check.
void ShowToggle(const engine::Ref<engine::UIToggle>& toggle, bool value) {
    if (toggle) toggle->SetValue(value);
}
void ShowSlider(const engine::Ref<engine::UISlider>& slider, float value) {
    if (slider) slider->SetValue(value);
}
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
// The stored bool shown on a toggle, when the key is present.
void ShowStored(const engine::Ref<engine::UIToggle>& toggle, const char* key) {
    if (Prefs::HasKey(key)) ShowToggle(toggle, Prefs::GetBool(key));
}
// The middle step includes 0.5 itself: 0.5 gives 45, and only a value above it gives 60.
std::string FrameRateSuffix(float sliderValue) {
    if (sliderValue > 0.5f) return " (60)";
    if (sliderValue > 0.f) return " (45)";
    return " (30)";
}
// Same steps as the frame rate: 0 gives half size, 0.3 or 0.5 three quarters, 0.8 full size.
float ScaleOfSlider(float sliderValue) {
    if (sliderValue > 0.5f) return 1.f;
    if (sliderValue > 0.f) return 0.75f;
    return 0.5f;
}
// The way back from ScaleOfSlider, landing on one fixed position per step: a slider left at 0.3 is
// stored as 0.75 and shown at 0.5. Comparing for equality works because 0.5 and 0.75 are exact in
// binary; any other scale is shown as full size.
float SliderOfScale(float scale) {
    if (scale == 0.75f) return 0.5f;
    if (scale == 0.5f) return 0.f;
    return 1.f;
}
// Positions that MsaaLevelOf maps back to the same level: 0.33 * 3 = 0.99 rounds to 1 and gives 2,
// 0.66 * 3 = 1.98 rounds to 2 and gives 4. An unlisted level is shown as off.
float SliderOfMsaa(int level) {
    switch (level) {
        case 8:
            return 1.f;
        case 4:
            return 0.66f;
        case 2:
            return 0.33f;
        default:
            return 0.f;
    }
}

}  // namespace

int DynamicHudOptionsMenu::MsaaLevelOf(float sliderValue) {
    // Half-way positions go to the even neighbour.
    const float n = std::nearbyint(sliderValue * 3.f);
    // Steps 0 to 3 stand for off, 2, 4 and 8 samples: slider 0.4 gives 1.2, so step 1 and level 2;
    // slider 0.5 gives 1.5, so step 2 and level 4. Values outside 0 to 1 end at off or 8.
    if (n < 1.f) return 0;
    if (n == 1.f) return 2;
    if (n == 2.f) return 4;
    return 8;
}

// ---- start and lifecycle ----

void DynamicHudOptionsMenu::Start() {
    // Init needs the data manager and a ready camera; OnReady is the event to wait on when the
    // camera is not ready yet.
    StartWhenReady(*this, static_cast<bool>(GameDataManager::Ins),
                   OrbitCollision::Ins && OrbitCollision::Ins->isReady(), OrbitCollision::OnReady,
                   &DynamicHudOptionsMenu::Init);
}

void DynamicHudOptionsMenu::OnDestroy() {
    // The page can be destroyed before Init has run, and the event must not keep a handler for a
    // destroyed component.
    OrbitCollision::OnReady.Remove(this, &DynamicHudOptionsMenu::Init);
}

void DynamicHudOptionsMenu::Init() {
    // Removed first, so a later raise of the event cannot run Init a second time.
    OrbitCollision::OnReady.Remove(this, &DynamicHudOptionsMenu::Init);
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        look_ = player->GetComponent<PlayerLookRotations>();
    // A missing player or camera leaves the references empty; their users below test them before
    // use.
    if (engine::SceneObject* camera = world().FindWithTag("MainCamera")) {
        orbit_ = camera->GetComponent<OrbitCollision>();
        effects_ = camera->GetComponent<PostEffectsManager>();
    }
    if (GameEventManager::Ins) stick_ = GameEventManager::Ins->moveTouchControl;
    Refresh();
    // Set only after the first Refresh, so a message sent by a widget while it is being filled is
    // ignored and not stored as a choice of the player.
    isReady_ = true;
}

void DynamicHudOptionsMenu::OnEnable() {
    // Before Init there are no components to refresh; Init does the first Refresh itself.
    if (!isReady_) return;
    if (optionsScrollPanel) {
        // Puts the scroll panel back to its starting place, as the clip offset and the position
        // would otherwise stay where the last scrolling left them.
        optionsScrollPanel->clipOffset = {0.f, 25.f};
        optionsScrollPanel->transform().SetLocalPosition({0.f, 40.f, 0.f});
    }
    Refresh();
}

void DynamicHudOptionsMenu::OnDisable() {
    if (!isReady_) return;
    // The handlers only set values and leave the flush to this point, so dragging a slider does
    // not cause one at every step.
    if (!Prefs::Flush())
        engine::Log::Warning("Menu Options data could not be written; they last for this run.");
    engine::Log::Info("Menu Options data saved.");
}

void DynamicHudOptionsMenu::Update() {
    if (!isReady_ || !inventoryFocusObject) return;
    if (engine::Input::GetButtonDown("Inventory Android") || engine::Input::GetKeyDown(engine::KeyCode::Tab))
        engine::UICamera::SetHoveredObject(inventoryFocusObject.get());
}

// ---- refresh ----

void DynamicHudOptionsMenu::ShowFrameRate(float sliderValue) {
    // Built from the saved base text each time, so the new suffix replaces the old one.
    SetText(frameRateLabel, frameRateBase_ + FrameRateSuffix(sliderValue));
}

// The label follows the stored level too, which the slider's own change does not show before the page is
// ready.
void DynamicHudOptionsMenu::ShowMsaa(int level) {
    SetText(msaaLabel, level == 0 ? "MSAA LEVEL OFF" : "MSAA LEVEL (" + std::to_string(level) + "X)");
}

void DynamicHudOptionsMenu::ShowScale(float scale) {
    // The scales in use are 0.5, 0.75 and 1, so the cut to a whole number loses nothing: 0.75
    // shows as 75%.
    SetText(resolutionLabel, resolutionBase_ + " (" + std::to_string(int(scale * 100.f)) + "%)");
}

// An option without a stored key is left as it is, both on its widget and in the game, except for
// the mirrors and the water at the end. Camera, stick and character snap values are also applied
// here; the graphics options are only shown, and their effects are changed by the handlers.
void DynamicHudOptionsMenu::Refresh() {
    // The base texts are taken once, before any suffix is added. Taken again on a later refresh,
    // they would already contain one, and the label would grow to something like " (60) (45)".
    if (!basesTaken_) {
        if (frameRateLabel) frameRateBase_ = frameRateLabel->text;
        if (resolutionLabel) resolutionBase_ = resolutionLabel->text;
        basesTaken_ = true;
    }
    if (Prefs::HasKey(keys::kCameraExplorationSensibility)) {
        const float v = Prefs::GetFloat(keys::kCameraExplorationSensibility);
        if (orbit_) orbit_->cameraSensibilityExplo = v;
        ShowSlider(explorationSensitivitySlider, v);
    }
    if (Prefs::HasKey(keys::kCameraCombatSensibility)) {
        const float v = Prefs::GetFloat(keys::kCameraCombatSensibility);
        if (orbit_) orbit_->cameraSensibilityCombat = v;
        ShowSlider(combatSensitivitySlider, v);
    }
    if (Prefs::HasKey(keys::kCameraDistanceToPlayerExplo)) {
        const float v = Prefs::GetFloat(keys::kCameraDistanceToPlayerExplo);
        if (orbit_) orbit_->distanceOriginal = v;
        // The key holds the full distance, so a stored 2 puts the slider at 0.5.
        ShowSlider(cameraDistanceSlider, v - kDistanceOffset);
    }
    if (Prefs::HasKey(keys::kLeftStickAnchorSprite)) {
        const bool v = Prefs::GetBool(keys::kLeftStickAnchorSprite);
        if (stick_) stick_->SetRenderAnchor(v);
        ShowToggle(stickAnchorToggle, v);
    }
    if (Prefs::HasKey(keys::kCameraInvertYAxis)) {
        ShowToggle(invertYToggle, Prefs::GetBool(keys::kCameraInvertYAxis));
        // The camera takes the value from the toggle just set, so without a toggle its axis is
        // left alone.
        if (orbit_ && invertYToggle) orbit_->invertYAxis = invertYToggle->value();
    }
    if (Prefs::HasKey(keys::kAssistedAimSystem)) {
        const bool v = Prefs::GetBool(keys::kAssistedAimSystem);
        if (orbit_) orbit_->isAutoAimEnabled = v;
        ShowToggle(assistedAimToggle, v);
    }
    if (Prefs::HasKey(keys::kCharacterSnap)) {
        const bool v = Prefs::GetBool(keys::kCharacterSnap);
        if (look_) look_->characterSnap = v;
        ShowToggle(characterSnapToggle, v);
    }
    ShowStored(noiseToggle, keys::kToggleNoise);
    ShowStored(bloomToggle, keys::kToggleBloom);
    ShowStored(hdrToggle, keys::kToggleHdr);
    ShowStored(dirtyFlareToggle, keys::kToggleDirtyFlare);
    ShowStored(chromaticAberrationToggle, keys::kToggleChromaticAberration);
    ShowStored(ssaaToggle, keys::kToggleSsaa);
    ShowStored(vignetteToggle, keys::kToggleVignetteAberration);
    ShowStored(shadowsToggle, keys::kToggleShadows);
    if (Prefs::HasKey(keys::kMsaaLevel)) {
        // The level is stored as a float by ChangeMSAALevel and turned back into a whole number
        // here.
        const int level = int(Prefs::GetFloat(keys::kMsaaLevel));
        ShowSlider(msaaSlider, SliderOfMsaa(level));
        ShowMsaa(level);
    }
    if (Prefs::HasKey(keys::kGameFps)) {
        ShowSlider(frameRateSlider, Prefs::GetFloat(keys::kGameFps));
        // Reads the slider back, so the label agrees with the position the slider really took; the
        // stored number serves when there is no slider.
        ShowFrameRate(frameRateSlider ? frameRateSlider->value() : Prefs::GetFloat(keys::kGameFps));
    }
    if (Prefs::HasKey(keys::kScreenScale)) {
        const float scale = Prefs::GetFloat(keys::kScreenScale);
        // Kept in step with the slider, since ApplyResolution works from this field and not from
        // the widget.
        resolutionValue_ = SliderOfScale(scale);
        ShowSlider(resolutionSlider, resolutionValue_);
        ShowScale(scale);
    }
    if (Prefs::HasKey(keys::kBloomBrightness))
        ShowSlider(brightnessSlider, Prefs::GetFloat(keys::kBloomBrightness));
    // These two options are treated differently from the rest: a missing key is written as off, so
    // after any refresh both keys exist.
    for (const auto& [key, toggle] : {std::pair{MirrorReflection::kOptionKey, mirrorsToggle},
                                      std::pair{RippleSystem::kOptionKey, waterToggle}}) {
        if (Prefs::HasKey(key)) {
            ShowToggle(toggle, Prefs::GetBool(key));
        } else {
            Prefs::SetBool(key, false);
            ShowToggle(toggle, false);
        }
    }
}

// ---- handlers ----

bool DynamicHudOptionsMenu::ToggleValue(const engine::Ref<engine::UIToggle>& own) const {
    // While a toggle is sending its message, that sender's value counts, even if it is not the
    // toggle in the page's field. Otherwise the field is read, and an empty one counts as off.
    if (engine::UIToggle* sender = engine::UIToggle::current.get()) return sender->value();
    return own && own->value();
}

float DynamicHudOptionsMenu::SliderValue(const engine::Ref<engine::UISlider>& own) const {
    // Follows the same rule as ToggleValue, with 0 when there is neither a sender nor an own
    // slider.
    if (engine::UISlider* sender = engine::UISlider::current.get()) return sender->value();
    return own ? own->value() : 0.f;
}

void DynamicHudOptionsMenu::ChangeCameraExplorationSensibility() {
    // Without the camera nothing is stored either, because the clamped value is kept in the camera
    // and stored from there.
    if (!isReady_ || !orbit_) return;
    orbit_->cameraSensibilityExplo =
        std::clamp(SliderValue(explorationSensitivitySlider), kMinSensibility, 1.f);
    Prefs::SetFloat(keys::kCameraExplorationSensibility, orbit_->cameraSensibilityExplo);
}

void DynamicHudOptionsMenu::ChangeCameraCombatSensibility() {
    if (!isReady_ || !orbit_) return;
    orbit_->cameraSensibilityCombat = std::clamp(SliderValue(combatSensitivitySlider), kMinSensibility, 1.f);
    Prefs::SetFloat(keys::kCameraCombatSensibility, orbit_->cameraSensibilityCombat);
}

void DynamicHudOptionsMenu::ChangeCameraDistanceExploration() {
    if (!isReady_) return;
    // Slider 0.5 becomes distance 2, and that sum is what gets stored; Refresh takes the offset
    // off again.
    const float distance = SliderValue(cameraDistanceSlider) + kDistanceOffset;
    // The choice is stored even when the camera is missing. The toggle handlers below do the same
    // with their components, so Refresh can still show the choice later.
    if (orbit_) orbit_->distanceOriginal = distance;
    Prefs::SetFloat(keys::kCameraDistanceToPlayerExplo, distance);
}

void DynamicHudOptionsMenu::ToggleInvertCameraAxis() {
    if (!isReady_) return;
    const bool v = ToggleValue(invertYToggle);
    if (orbit_) orbit_->invertYAxis = v;
    Prefs::SetBool(keys::kCameraInvertYAxis, v);
}

void DynamicHudOptionsMenu::ToggleAssistedAimSystem() {
    if (!isReady_) return;
    const bool v = ToggleValue(assistedAimToggle);
    if (orbit_) orbit_->isAutoAimEnabled = v;
    Prefs::SetBool(keys::kAssistedAimSystem, v);
}

void DynamicHudOptionsMenu::ToggleCharacterSnap() {
    if (!isReady_) return;
    const bool v = ToggleValue(characterSnapToggle);
    if (look_) look_->characterSnap = v;
    Prefs::SetBool(keys::kCharacterSnap, v);
}

void DynamicHudOptionsMenu::ToggleLeftStickAnchorSprite() {
    if (!isReady_) return;
    const bool v = ToggleValue(stickAnchorToggle);
    if (stick_) stick_->SetRenderAnchor(v);
    Prefs::SetBool(keys::kLeftStickAnchorSprite, v);
}

void DynamicHudOptionsMenu::ToggleDeveloperConsole() {
    if (!isReady_) return;
    // The page has no field for this toggle, so an empty reference is passed and only the sending
    // toggle can give true.
    Prefs::SetBool(keys::kEnableDeveloperConsole, ToggleValue({}));
}

void DynamicHudOptionsMenu::ToggleBloomFX() {
    if (!isReady_) return;
    const bool v = ToggleValue(bloomToggle);
    if (effects_ && effects_->mobileBloom) effects_->mobileBloom->bloomEnabled = v;
    Prefs::SetBool(keys::kToggleBloom, v);
}

void DynamicHudOptionsMenu::ChangeGameBrightness() {
    if (!isReady_) return;
    const float v = SliderValue(brightnessSlider);
    // The effect gets four times the slider, 0.25 becoming 1, while the key keeps the plain slider
    // value that Refresh puts straight back on the slider.
    if (effects_ && effects_->mobileBloom) effects_->mobileBloom->brightness = v * 4.f;
    Prefs::SetFloat(keys::kBloomBrightness, v);
}

void DynamicHudOptionsMenu::ToggleNoiseFX() {
    if (!isReady_) return;
    const bool v = ToggleValue(noiseToggle);
    if (effects_ && effects_->noise) effects_->noise->SetEnabled(v);
    Prefs::SetBool(keys::kToggleNoise, v);
}

void DynamicHudOptionsMenu::ToggleSSAAFX() {
    if (!isReady_) return;
    const bool v = ToggleValue(ssaaToggle);
    if (effects_ && effects_->simpleAA) effects_->simpleAA->SetEnabled(v);
    Prefs::SetBool(keys::kToggleSsaa, v);
}

void DynamicHudOptionsMenu::ToggleVignettingFX() {
    if (!isReady_) return;
    const bool v = ToggleValue(vignetteToggle);
    if (effects_ && effects_->vignetteAberration) effects_->vignetteAberration->SetEnabled(v);
    Prefs::SetBool(keys::kToggleVignetteAberration, v);
}

void DynamicHudOptionsMenu::ToggleChromaticAberration() {
    if (!isReady_) return;
    const bool v = ToggleValue(chromaticAberrationToggle);
    if (effects_ && effects_->dirtLensAberration) {
        // The component is not enabled or disabled as a whole, unlike the noise and vignette ones:
        // a single flag changes, and UpdateFXState has to follow it.
        effects_->dirtLensAberration->chromaticAberrationEnabled = v;
        effects_->dirtLensAberration->UpdateFXState();
    }
    Prefs::SetBool(keys::kToggleChromaticAberration, v);
}

void DynamicHudOptionsMenu::ToggleDynamicShadows() {
    if (!isReady_) return;
    const bool v = ToggleValue(shadowsToggle);
    // The scene manager, the flashlight and the global shader keyword each hold their own switch.
    // All must agree, so a missing manager is logged and the other steps still run.
    if (SceneShadowsManager::Ins)
        SceneShadowsManager::Ins->renderShadows = v;
    else
        engine::Log::Warning("SceneShadowsManager.Ins is null???");
    if (ShadowMapFlashlight::Ins) ShadowMapFlashlight::Ins->renderShadows = v;
    if (v)
        engine::Shader::EnableKeyword(kShadowsKeyword);
    else
        engine::Shader::DisableKeyword(kShadowsKeyword);
    Prefs::SetBool(keys::kToggleShadows, v);
}

void DynamicHudOptionsMenu::ToggleMirrorReflection() {
    if (!isReady_) return;
    // The routine below takes no argument, so the new choice is stored before it starts. The water
    // handler keeps the same order.
    Prefs::SetBool(MirrorReflection::kOptionKey, ToggleValue(mirrorsToggle));
    if (MirrorReflection::Ins) StartRoutine(MirrorReflection::Ins->UpdateMirrorReflection());
}

void DynamicHudOptionsMenu::ToggleHighQualityWater() {
    if (!isReady_) return;
    Prefs::SetBool(RippleSystem::kOptionKey, ToggleValue(waterToggle));
    if (RippleSystem::Ins) StartRoutine(RippleSystem::Ins->UpdateWaterQuality());
}

void DynamicHudOptionsMenu::ChangeMSAALevel() {
    if (!isReady_) return;
    const int level = MsaaLevelOf(SliderValue(msaaSlider));
    engine::QualitySettings::SetAntiAliasing(level);
    ShowMsaa(level);
    // Stores the level the quality settings report after the change, not the one asked for, so an
    // adjusted level is what Refresh shows next time.
    Prefs::SetFloat(keys::kMsaaLevel, float(engine::QualitySettings::antiAliasing()));
}

void DynamicHudOptionsMenu::ChangeResolution() {
    if (!isReady_) return;
    // Only remembers the position; the screen is resized when the drag ends, not at every step of
    // it.
    resolutionValue_ = SliderValue(resolutionSlider);
    // The callback is added on the first change and the flag keeps it single; a second copy would
    // resize the screen twice per drag.
    if (!resolutionStepAttached_ && resolutionSlider) {
        // The slider holds this callback and may outlast the page, so the reference is tested
        // before use.
        resolutionSlider->onDragFinished.emplace_back([self = engine::Ref<M>(this)] {
            if (self) self->ApplyResolution();
        });
        resolutionStepAttached_ = true;
    }
}

void DynamicHudOptionsMenu::ApplyResolution() {
    const float scale = ScaleOfSlider(resolutionValue_);
    ShowScale(scale);
    engine::Log::Info((resolutionLabel ? resolutionLabel->text : std::string()) +
                      " | Resolution Slider value: " + text::FormatFloat(resolutionValue_));
    // Scales the stored screen size, not the current one, so repeated changes do not add up: with
    // 1920 by 1080 stored, slider 0.5 gives scale 0.75 and 1440 by 810. Fractions are cut off.
    engine::Screen::SetResolution(int(scale * Prefs::GetFloat(keys::kScreenWidth)),
                                  int(scale * Prefs::GetFloat(keys::kScreenHeight)), true);
    Prefs::SetFloat(keys::kScreenScale, scale);
}

// ---- reset ----

void DynamicHudOptionsMenu::ResetToDefault() {
    // Works only from a toggle that has just been switched on. The sender is kept in a local,
    // because setting other toggles below could change the current one.
    engine::UIToggle* resetToggle = engine::UIToggle::current.get();
    if (!isReady_ || !resetToggle || !resetToggle->value()) return;
    // Deleting comes first, so the defaults set below are not overwritten by old values when
    // Refresh runs.
    for (const char* key : kResetKeys)
        Prefs::DeleteKey(key);

    // Refresh skips options without a key, so the deleted ones have to be given their defaults
    // here, in the running components and on the widgets.
    if (orbit_) {
        orbit_->cameraSensibilityCombat = kDefaultSensibility;
        orbit_->cameraSensibilityExplo = kDefaultSensibility;
        orbit_->distanceOriginal = kDefaultDistance;
        orbit_->isAutoAimEnabled = true;
        orbit_->invertYAxis = false;
    }
    if (look_) look_->characterSnap = true;
    if (stick_) stick_->SetRenderAnchor(false);
    ShowSlider(combatSensitivitySlider, kDefaultSensibility);
    ShowSlider(explorationSensitivitySlider, kDefaultSensibility);
    // The slider shows the distance without its offset: 2 - 1.5 = 0.5.
    ShowSlider(cameraDistanceSlider, kDefaultDistance - kDistanceOffset);
    ShowToggle(characterSnapToggle, true);
    ShowToggle(assistedAimToggle, true);
    ShowToggle(stickAnchorToggle, false);
    ShowToggle(invertYToggle, false);
    ShowSlider(brightnessSlider, kDefaultBrightnessSlider);

    // Without the effects manager 60 is assumed. The positions match FrameRateSuffix: 60 gives 1,
    // 45 gives 0.5, and any other rate gives 0 and is labelled 30.
    const int fps = effects_ ? effects_->defaultDeviceFPS : 60;
    const float fpsSlider = fps == 60 ? 1.f : fps == 45 ? 0.5f : 0.f;
    ShowSlider(frameRateSlider, fpsSlider);
    ShowFrameRate(fpsSlider);

    // This key is written again at once, unlike the other deleted ones, because the screen is set
    // to this scale below. Half size is slider position 0, so field, slider and label are set to
    // match.
    Prefs::SetFloat(keys::kScreenScale, kDefaultScreenScale);
    resolutionValue_ = 0.f;
    ShowSlider(resolutionSlider, 0.f);
    ShowScale(kDefaultScreenScale);
    engine::Screen::SetResolution(int(kDefaultScreenScale * Prefs::GetFloat(keys::kScreenWidth)),
                                  int(kDefaultScreenScale * Prefs::GetFloat(keys::kScreenHeight)), true);

    // With their keys deleted, this refresh stores the mirrors and the water as off before
    // PlatformSetup runs.
    Refresh();
    if (effects_) effects_->PlatformSetup();
    // The platform's graphics defaults are now stored: the page shows them, and the mirrors and the water
    // take their stored off.
    Refresh();
    // Refresh changed only the stored options and the toggles, so running mirrors and water are
    // updated separately, as in their own handlers.
    if (MirrorReflection::Ins) StartRoutine(MirrorReflection::Ins->UpdateMirrorReflection());
    if (RippleSystem::Ins) StartRoutine(RippleSystem::Ins->UpdateWaterQuality());
    // Switches the reset toggle off for the next use. If this sends the message again, the value
    // check at the top ends that call.
    resetToggle->Set(false, true);
    if (resetSwitchObjects) resetSwitchObjects->SwitchObjects();
    engine::Log::Info("All Options have been reset to default!");
}

}  // namespace game
