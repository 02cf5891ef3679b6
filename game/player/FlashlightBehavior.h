#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace game {

class ShadowMapFlashlight;

// The character's flashlight: on flag, battery power drained by difficulty, dimming in the last 40 units,
// and the lens flare when the lamp faces the view. The HUD flashlight switch turns it on and off.
class FlashlightBehavior : public engine::Component, public engine::Singleton<FlashlightBehavior> {
  public:
    static constexpr float kDimmingPower = 40.f;

    bool unlimitedPower = false;
    float power = 100.f;  // 0..100
    float flareStartAngle = 90.f;
    engine::Ref<engine::SceneObject> viewCamera;
    engine::Ref<ShadowMapFlashlight> shadowMapFlashlight;
    engine::Ref<engine::Light> fillLight;
    engine::Ref<engine::Light> mainLight;
    engine::Ref<engine::Renderer> glowRenderer;
    engine::Ref<engine::Renderer> secondGlowRenderer;
    engine::Ref<engine::LensFlare> lensFlare;
    std::vector<engine::Ref<engine::SceneObject>> flashlightObjects;

    float viewAngle = 0.f;
    float flareLevel = 0.f;
    // While set, power, dimming and flare are frozen and the HUD switch refuses to toggle.
    bool isPlayerInTutorial = false;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { isOn_ = on; }
    void SetFlashlightDischarge(bool enabled) { dischargeEnabled_ = enabled; }
    bool dischargeEnabled() const { return dischargeEnabled_; }
    void EnableLights() { SetLights(true); }
    void DisableLights() { SetLights(false); }
    void SetFlashlightObjectsActive(bool active);

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    void SetLights(bool on);
    void UpdateFlare();
    void UpdateLevels();

    bool isOn_ = false;
    bool dischargeEnabled_ = true;
    bool initialised_ = false;
    bool isEasyMode_ = false;
    bool slowDrain_ = false;
};

}  // namespace game
