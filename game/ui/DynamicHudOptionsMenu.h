#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UILabel;
class UIPanel;
class UISlider;
class UIToggle;
}  // namespace engine

namespace game {

class DynamicHudSwitchObjects;
class OrbitCollision;
class PlayerLookRotations;
class PostEffectsManager;
class TouchScreenControl;

// The options page of the pause panel: its sliders and toggles show the camera, control and graphics options
// stored in the global preferences; a change is applied at once and stored, and the file is written when
// the page is hidden. A reset toggle restores the defaults.
class DynamicHudOptionsMenu : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> inventoryFocusObject;
    engine::Ref<DynamicHudSwitchObjects> resetSwitchObjects;
    engine::Ref<engine::UIPanel> optionsScrollPanel;
    engine::Ref<engine::UISlider> explorationSensitivitySlider, combatSensitivitySlider, cameraDistanceSlider,
        resolutionSlider, frameRateSlider, brightnessSlider, msaaSlider;
    engine::Ref<engine::UILabel> frameRateLabel, resolutionLabel, msaaLabel;
    engine::Ref<engine::UIToggle> shadowsToggle, mirrorsToggle, waterToggle, invertYToggle, stickAnchorToggle,
        assistedAimToggle, characterSnapToggle, chromaticAberrationToggle, bloomToggle, hdrToggle,
        noiseToggle, dirtyFlareToggle, ssaaToggle, vignetteToggle;

    bool isReady() const { return isReady_; }

    // Change handlers: each reads the widget that raised the change and does nothing before the page is
    // ready.
    void ChangeCameraExplorationSensibility();
    void ChangeCameraCombatSensibility();
    void ChangeCameraDistanceExploration();
    void ToggleInvertCameraAxis();
    void ToggleAssistedAimSystem();
    void ToggleCharacterSnap();
    void ToggleLeftStickAnchorSprite();
    void ToggleDeveloperConsole();
    void ToggleBloomFX();
    void ChangeGameBrightness();
    void ToggleNoiseFX();
    void ToggleSSAAFX();
    void ToggleVignettingFX();
    void ToggleChromaticAberration();
    void ToggleDynamicShadows();
    void ToggleMirrorReflection();
    void ToggleHighQualityWater();
    void ChangeMSAALevel();
    // Remembers the slider; the resolution changes when the drag ends.
    void ChangeResolution();
    void ResetToDefault();

    // The multisampling level of a slider position: 0, 2, 4 or 8.
    static int MsaaLevelOf(float sliderValue);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Init();
    void Refresh();
    void ApplyResolution();
    void ShowScale(float scale);
    void ShowFrameRate(float sliderValue);
    void ShowMsaa(int level);
    bool ToggleValue(const engine::Ref<engine::UIToggle>& own) const;
    float SliderValue(const engine::Ref<engine::UISlider>& own) const;

    std::string frameRateBase_, resolutionBase_;
    bool basesTaken_ = false;
    float resolutionValue_ = 0.f;
    bool resolutionStepAttached_ = false;
    engine::Ref<TouchScreenControl> stick_;
    engine::Ref<PostEffectsManager> effects_;
    engine::Ref<PlayerLookRotations> look_;
    engine::Ref<OrbitCollision> orbit_;
    bool isReady_ = false;
};

}  // namespace game
