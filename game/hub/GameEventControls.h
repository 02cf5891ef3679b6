#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/HubControls.h"
#include "game/core/InteractionAnimation.h"
#include "game/player/PlayerState.h"

namespace game {

class GameEventManager;
class PlayerController;
class PlayerHealth;
class PlayerStates;
class PlayerWeapons;

// The event hub's per-frame step: it reads the tap zone, the keyboard and the gamepad, turns them into
// interactions, attacks and HUD toggles, and then brings every HUD element into the state the game flags ask
// for. It sits beside GameEventManager, whose flags and HUD references it works on, and holds the HUD
// toggles the scene's buttons run.
class GameEventControls : public HubControls {
  public:
    // Found when the hub is ready.
    engine::Ref<PlayerStates> playerStates;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<PlayerHealth> playerHealth;

    void OnHubReady() override;

    // HUD groups.
    void HideHud(bool allGroups, bool messageLabels, bool pauseLevel) override;
    void ShowHud(bool unpauseLevel) override;
    void ToggleInteractionButtons();
    // The menu pause around a video: HUD hidden and the level paused while on.
    void InteractivePause(bool on);
    // HUD toggles that buttons and code run; a blocked call does nothing.
    void TogglePause();
    void ToggleOptions();
    void ToggleInventory();
    void ToggleFlashlight() override;
    void ToggleReload();
    void ToggleAim() override;
    void ToggleAimGamePad();
    void ToggleRunGamePad();
    void ToggleRunOnHUD();  // the run button's change handler
    void ResetPlayerReload() override;
    void SetPlayerControlEnabled(bool enabled) override;
    void StartHudItemInteraction(const std::string& itemName, const std::string& itemTitle) override;
    // The player's transform, found on first use and kept.
    engine::Transform* GetPlayerTransform();

    // The attack press counts when the player may attack with the weapon in hand.
    bool CanAttack() const;

    engine::Routine PlayerInteractRoutine();
    engine::Routine HudItemInteractRoutine(std::string itemName, std::string itemTitle);

    void Awake() override;
    void Update() override;

  private:
    GameEventManager& hub() const { return *hub_; }
    PlayerState State() const;
    bool InNormalOrInteracting() const;
    bool AimBlocked() const;
    void ApplyAim(bool aiming);
    void CloseHudInventory();
    void ShowCrosshairOf(int weaponType);
    bool CanInteract() const;
    bool CanHide() const;

    void UpdateInteraction();
    void UpdateAttack();
    void TriggerAttack();
    void UpdateToggleInputs();
    void UpdateNoteIconState();
    void UpdateHudState();
    void UpdateAimState();
    void UpdateRunState();
    void UpdateDynamicHudState();
    void UpdateReloadState();
    void UpdateInteractIcons();
    void UpdateSubtitleLabelState();
    void UpdateGrabFlash();
    engine::Routine TurnTowardTarget(InteractionAnimation animation);
    // Logs the player-facing flags that changed since the last frame.
    void LogChanges();

    // The flags LogChanges reports, as last logged.
    struct Flags {
        bool aiming = false, running = false, flashlight = false, inventory = false, paused = false,
             options = false, reloading = false;
    };

    engine::Ref<GameEventManager> hub_;
    Flags logged_;
    engine::Ref<engine::Transform> playerTransform_;
    bool warnedNoEffects_ = false;
};

}  // namespace game
