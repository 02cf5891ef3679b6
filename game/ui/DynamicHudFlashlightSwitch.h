#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"

namespace game {

class FlashlightBehavior;
class ConsoleCommandArgs;

// The HUD's flashlight toggle with its two battery bars (one shown while the light is on, one while it is
// off). Switches the flashlight, shows its charge and keeps the switch state and charge with the save.
class DynamicHudFlashlightSwitch : public engine::Component,
                                   public engine::Singleton<DynamicHudFlashlightSwitch> {
  public:
    static constexpr float kLowPower = 6.f;

    engine::Ref<engine::UISlider> batteryBarOn;
    engine::Ref<engine::UISlider> batteryBarOff;
    std::shared_ptr<engine::AudioClip> switchSound;

    bool isReady() const { return isReady_; }
    engine::UIToggle* toggle() const { return toggle_.get(); }

    // The toggle's change handler; also called by the event hub after it flipped the toggle.
    void SwitchTheFlashlight();
    // Writes "FlashlightOn" and "FlashlightPower" into the per-save preferences.
    void Serialize();
    std::string ToggleUnlimitedPowerCommand(const ConsoleCommandArgs& args);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void OnWeaponsReady();
    void OnSaveLoaded() { saveLoaded_ = true; }
    void Begin();

    engine::Ref<FlashlightBehavior> flashlight_;
    engine::Ref<engine::UIToggle> toggle_;
    std::string sceneName_;
    bool isReady_ = false;
    bool waiting_ = false;
    bool saveLoaded_ = false;  // the keys just read from disk must survive this switch's destruction
};

}  // namespace game
