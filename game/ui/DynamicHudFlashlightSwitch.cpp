/*
 * Ties the HUD toggle to the flashlight in three stages: waiting for the player's weapons, a
 * setup, then running. Setup prefers saved values over the scene's, seeds the save where a key is
 * missing, and applies the toggle through the same method that later handles its changes. While
 * running, each update reads the charge from the flashlight, and Serialize copies switch state and
 * charge back, both as a registered save writer and on destruction.
 */
#include "game/ui/DynamicHudFlashlightSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveWriters.h"
#include "game/core/SimpleConsole.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerWeapons.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/PreferenceKeys.h"

namespace game {

constexpr int kSaveOrder = 40;  // in a full save: last

REGISTER_COMPONENT(DynamicHudFlashlightSwitch,
                   .Field("batteryBarOn", &DynamicHudFlashlightSwitch::batteryBarOn)
                       .Field("batteryBarOff", &DynamicHudFlashlightSwitch::batteryBarOff)
                       .Field("switchSound", &DynamicHudFlashlightSwitch::switchSound)
                       .Message("SwitchTheFlashlight", &DynamicHudFlashlightSwitch::SwitchTheFlashlight));

void DynamicHudFlashlightSwitch::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &DynamicHudFlashlightSwitch::Serialize);
    GameDataManager::OnSaveLoaded.Add(this, &DynamicHudFlashlightSwitch::OnSaveLoaded);
}

void DynamicHudFlashlightSwitch::OnApplicationQuit() {
    // Another instance's Awake may have replaced Ins, so it is cleared only while it still points
    // here.
    if (Ins == this) Ins.reset();
}

void DynamicHudFlashlightSwitch::Start() {
    // Begin dereferences GameDataManager::Ins, so without it the object is switched off and setup
    // is not started.
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    if (PlayerWeapons::Ins && PlayerWeapons::Ins->isReady) {
        Begin();
        return;
    }
    // Records that the OnReady handler is attached, so that OnDestroy knows whether it still has
    // to detach it.
    waiting_ = true;
    PlayerWeapons::OnReady.Add(this, &DynamicHudFlashlightSwitch::OnWeaponsReady);
}

void DynamicHudFlashlightSwitch::OnWeaponsReady() {
    PlayerWeapons::OnReady.Remove(this, &DynamicHudFlashlightSwitch::OnWeaponsReady);
    waiting_ = false;
    Begin();
}

void DynamicHudFlashlightSwitch::Begin() {
    // Kept now for OnDestroy, because another scene may be the active one by then.
    sceneName_ = world().scenes().GetActiveScene().name;
    flashlight_ = FlashlightBehavior::Ins;
    toggle_ = gameObject().GetComponent<engine::UIToggle>();
    GameDataManager& data = *GameDataManager::Ins;
    // A saved value wins over the scene's. Where the key is missing, the scene's value is stored
    // instead, so the key exists from here on. Power and unlimited power below follow the same
    // pattern.
    if (toggle_) {
        if (data.HasKey(keys::kFlashlightOn))
            toggle_->Set(data.GetBool(keys::kFlashlightOn), false);
        else
            data.SetBool(keys::kFlashlightOn, toggle_->value());
    }
    if (flashlight_) {
        if (data.HasKey(keys::kFlashlightPower))
            flashlight_->power = data.GetFloat(keys::kFlashlightPower);
        else
            data.SetFloat(keys::kFlashlightPower, flashlight_->power);
        if (data.HasKey(keys::kFlashlightUnlimitedPower))
            flashlight_->unlimitedPower = data.GetBool(keys::kFlashlightUnlimitedPower);
        else
            data.SetBool(keys::kFlashlightUnlimitedPower, flashlight_->unlimitedPower);
    }
    SwitchTheFlashlight();  // not ready yet: no sound
    Update();
    SimpleConsole::AddCommand(
        "tflpower", "Toggle Flashlight Unlimited Power!",
        [this](const ConsoleCommandArgs& a) { return ToggleUnlimitedPowerCommand(a); }, this);
    // Set last: it turns on the switch sound and lets OnDestroy save, and both need the setup
    // above to be complete.
    isReady_ = true;
}

void DynamicHudFlashlightSwitch::SwitchTheFlashlight() {
    if (!toggle_ || !flashlight_) return;
    const bool on = toggle_->value();
    // When a change of the toggle leads here, it already holds the new value, so refusing the
    // switch during the tutorial means putting the old one back.
    if (flashlight_->isPlayerInTutorial) {
        toggle_->Set(!on, false);
        return;
    }
    if (isReady_ && switchSound) {
        engine::SceneObject* player = world().FindWithTag("Player");
        engine::AudioSource::PlayClipAtPoint(
            switchSound, player ? player->transform().position() : transform().position());
    }
    if (on)
        flashlight_->EnableLights();
    else
        flashlight_->DisableLights();
    // Lights, on state, discharge and the visible battery bar all follow the same value of the
    // toggle; changing one without the others would let the HUD and the flashlight disagree.
    flashlight_->SetOn(on);
    flashlight_->SetFlashlightDischarge(on);
    if (batteryBarOn) batteryBarOn->gameObject().SetActive(on);
    if (batteryBarOff) batteryBarOff->gameObject().SetActive(!on);
}

void DynamicHudFlashlightSwitch::Update() {
    if (!flashlight_) return;
    // Power is on a scale of 100 and the bars take a fraction: a power of 45 gives 0.45. Both bars
    // are updated, so the hidden one is already right when the switch reveals it.
    const float charge = flashlight_->power / 100.f;
    if (batteryBarOn) batteryBarOn->SetValue(charge);
    if (batteryBarOff) batteryBarOff->SetValue(charge);
    if (toggle_ && toggle_->activeSprite) {
        engine::UIWidget& mark = *toggle_->activeSprite;
        // Only the tint changes and the alpha is carried over. The limit is exclusive: a power of
        // 5.9 is red, exactly 6 is white.
        const float a = mark.color.a;
        mark.color = flashlight_->power < kLowPower ? engine::Color(1, 0, 0, a) : engine::Color(1, 1, 1, a);
    }
}

std::string DynamicHudFlashlightSwitch::ToggleUnlimitedPowerCommand(const ConsoleCommandArgs&) {
    if (!flashlight_) return "";
    flashlight_->unlimitedPower = !flashlight_->unlimitedPower;
    // Stored at once, because Serialize does not write this key.
    if (GameDataManager::Ins)
        GameDataManager::Ins->SetBool(keys::kFlashlightUnlimitedPower, flashlight_->unlimitedPower);
    return flashlight_->unlimitedPower ? "Flashlight Unlimited Power On!" : "Flashlight Unlimited Power Off!";
}

void DynamicHudFlashlightSwitch::Serialize() {
    if (!GameDataManager::Ins) return;
    if (toggle_) GameDataManager::Ins->SetBool(keys::kFlashlightOn, toggle_->value());
    if (flashlight_) GameDataManager::Ins->SetFloat(keys::kFlashlightPower, flashlight_->power);
}

void DynamicHudFlashlightSwitch::OnDestroy() {
    if (waiting_) PlayerWeapons::OnReady.Remove(this, &DynamicHudFlashlightSwitch::OnWeaponsReady);
    GameDataManager::OnSaveLoaded.Remove(this, &DynamicHudFlashlightSwitch::OnSaveLoaded);
    // Skipped if setup did not finish, or if a save was loaded, since writing now would replace
    // the loaded values with those of the old scene.
    if (isReady_ && !saveLoaded_ && sceneName_ != "MainMenu" && sceneName_ != "EndCredits") Serialize();
}

}  // namespace game
