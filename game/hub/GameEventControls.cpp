/*
 * Turns keys, gamepad buttons and HUD button messages into the player's actions, and decides frame
 * by frame which HUD elements show. The shared flags live in the hub's state_: the toggles write
 * them and the updaters later in the same Update read them, so a key press shows on the HUD in the
 * frame it is made. Update does nothing until the hub is ready, and OnHubReady must have found the
 * player before interaction, hiding and attacks can pass. Interactions run as routines that may
 * first turn the character and then raise the hub's event.
 */
#include "game/hub/GameEventControls.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/HudWidgets.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SimpleConsole.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/touch/TouchScreenTap.h"
#include "game/ui/DynamicHudFlashlightSwitch.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/DynamicHudOptionsButton.h"

namespace game {

REGISTER_COMPONENT(GameEventControls, .Message("TogglePause", &GameEventControls::TogglePause)
                                          .Message("ToggleOptions", &GameEventControls::ToggleOptions)
                                          .Message("ToggleInventory", &GameEventControls::ToggleInventory)
                                          .Message("ToggleFlashlight", &GameEventControls::ToggleFlashlight)
                                          .Message("ToggleReload", &GameEventControls::ToggleReload)
                                          .Message("ToggleAim", &GameEventControls::ToggleAim)
                                          .Message("ToggleRunOnHUD", &GameEventControls::ToggleRunOnHUD));

namespace {

using engine::Input;
using engine::KeyCode;

// Seconds from the grab to the end of the red flash's curve in UpdateGrabFlash.
constexpr float kGrabFlashLength = 0.6f;
// Far below a frame: the summed frame times of a turn carry float rounding, which must not add a frame.
constexpr float kTurnEndSlack = 1e-4f;

// Keys typed into the open console window are not game input.
bool GameInput() {
    return !SimpleConsole::isOpen;
}
// True only in the frame the key or button goes down, so a held key does not flip a toggle back
// and forth.
bool Pressed(KeyCode key, const char* button) {
    return GameInput() && (Input::GetKeyDown(key) || Input::GetButtonDown(button));
}

// Finds the component that sits on the same scene object as a toggle. The result is null both for
// a toggle that is not set and for an object without the component, so callers test it once.
template <class C>
C* OnObjectOf(const engine::Ref<engine::UIToggle>& toggle) {
    return toggle ? toggle->gameObject().GetComponent<C>() : nullptr;
}

}  // namespace

void GameEventControls::Awake() {
    hub_ = gameObject().GetComponent<GameEventManager>();
    if (!hub_)
        engine::Log::Warning("GameEventControls on '" + gameObject().name + "' without a GameEventManager.");
}

// Without a tagged player the references stay empty: State then answers Normal, and the checks
// that need a player's component test for it themselves.
void GameEventControls::OnHubReady() {
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerStates = player->GetComponent<PlayerStates>();
        playerWeapons = player->GetComponent<PlayerWeapons>();
        playerController = player->GetComponent<PlayerController>();
        playerHealth = player->GetComponent<PlayerHealth>();
    }
}

// Normal as the fallback lets the HUD updaters run without a player. It also means that a Normal
// answer does not prove there is one, which is why CanInteract tests playerStates as well.
PlayerState GameEventControls::State() const {
    return playerStates ? playerStates->playerState : PlayerState::Normal;
}

bool GameEventControls::InNormalOrInteracting() const {
    const PlayerState s = State();
    return s == PlayerState::Normal || s == PlayerState::Interacting;
}

// Looked up on first need and again on later calls while still empty, so the player may appear
// after this component.
engine::Transform* GameEventControls::GetPlayerTransform() {
    if (!playerTransform_ && PlayerStates::Ins) playerTransform_ = &PlayerStates::Ins->transform();
    return playerTransform_.get();
}

void GameEventControls::SetPlayerControlEnabled(bool enabled) {
    if (playerController) playerController->SetEnabled(enabled);
}

// ---- Per frame ----

void GameEventControls::Update() {
    // The hub is tested before hub() is used. A dead player stops the whole pass, HUD updaters
    // included; the toggles can still arrive as messages, so they test for death on their own.
    if (!hub_ || !hub_->enabled() || !hub().isReady() || hub().state_.isPlayerDead) return;
    // Stored for the steps below: the interaction cool-down and the grab flash both count with it.
    hub().state_.frameTime = engine::Time::deltaTime;
    // Input steps come before the HUD updaters, which settle what is shown from the flags just
    // written.
    UpdateInteraction();
    UpdateAttack();
    UpdateToggleInputs();
    ToggleAimGamePad();
    ToggleRunGamePad();
    UpdateNoteIconState();
    UpdateHudState();
    UpdateAimState();
    UpdateRunState();
    UpdateDynamicHudState();
    UpdateReloadState();
    UpdateInteractIcons();
    UpdateSubtitleLabelState();
    if (hub().state_.isPlayerGrabbed) UpdateGrabFlash();
    LogChanges();
}

// Compares this frame's flags with the last logged ones, so a flag that goes on and off again
// within one frame leaves no line.
void GameEventControls::LogChanges() {
    const GameEventManager& h = hub();
    const Flags now{h.state_.isAiming,      h.state_.isRunning,    IsOn(h.flashlightToggle),
                    h.state_.isInventoryOn, h.state_.isGamePaused, h.state_.isOptionsOn,
                    h.state_.isReloading};
    auto report = [](bool before, bool after, const char* what) {
        if (before != after) engine::Log::Info(std::string("HUD: ") + what + (after ? " on" : " off"));
    };
    report(logged_.aiming, now.aiming, "aim");
    report(logged_.running, now.running, "run");
    report(logged_.flashlight, now.flashlight, "flashlight");
    report(logged_.inventory, now.inventory, "inventory");
    report(logged_.paused, now.paused, "pause");
    report(logged_.options, now.options, "options");
    report(logged_.reloading, now.reloading, "reload");
    logged_ = now;
}

// Only Normal passes: during a turn the state is Interacting, which keeps a second press from
// starting another routine.
bool GameEventControls::CanInteract() const {
    const GameEventManager& h = hub();
    return h.state_.canInteract && !h.state_.isDisplayingMessage && !h.state_.isAiming &&
           !h.state_.isOptionsOn && !h.state_.isGamePaused && !IsOn(h.inventoryToggle) && playerStates &&
           playerStates->playerState == PlayerState::Normal;
}

bool GameEventControls::CanHide() const {
    const GameEventManager& h = hub();
    if (!h.state_.canHide || h.state_.isDisplayingMessage || h.state_.isAiming || h.state_.isOptionsOn ||
        h.state_.isGamePaused || IsOn(h.inventoryToggle))
        return false;
    // Hiding counts as well as Normal, because the same event lets the player out again. A spotted
    // player can do neither.
    if (!playerStates || playerStates->GetSpotted()) return false;
    return playerStates->playerState == PlayerState::Normal ||
           playerStates->playerState == PlayerState::Hiding;
}

void GameEventControls::UpdateInteraction() {
    GameEventManager& h = hub();
    // The cool-down runs on the frame time scaled once more by the time scale.
    h.state_.interactionCoolDown -= h.state_.frameTime * engine::Time::timeScale();
    // The cool-down must be below zero, not merely at it, and it stands still at a time scale of
    // 0. One press can serve both an interaction and a hide, since the two checks that follow are
    // independent.
    if (!(h.state_.interactionCoolDown < 0.f) || !h.InteractPressed()) return;
    if (CanInteract() && GameEventManager::OnPlayerInteractEvent.HasHandlers())
        StartRoutine(PlayerInteractRoutine());
    if (CanHide() && GameEventManager::OnPlayerHideEvent.HasHandlers())
        GameEventManager::OnPlayerHideEvent.Raise();
}

// A held button or axis attacks once until it is released.
void GameEventControls::UpdateAttack() {
    GameEventManager& h = hub();
    const bool press =
        GameInput() && ((h.touchScreenTap && h.touchScreenTap->isTapUp()) ||
                        Input::GetAxis("Attack Android Nvidia") != 0.f ||
                        Input::GetButton("Attack Android Mobile") || Input::GetKeyDown(KeyCode::Space));
    // The latch closes even if TriggerAttack refuses, so a button held before aiming does not fire
    // once the aim comes up. A running cool-down opens it again, so a button held through the
    // cool-down attacks when that ends.
    if (h.state_.interactionCoolDown < 0.f && press) {
        if (h.state_.attackLatch == 0) {
            h.state_.attackLatch = 1;
            TriggerAttack();
        }
    } else {
        h.state_.attackLatch = 0;
    }
}

// An attack needs the aim up and a mounted weapon; type 0 stands for no weapon here.
bool GameEventControls::CanAttack() const {
    const GameEventManager& h = hub();
    return !h.state_.isPlayerGrabbed && !IsOn(h.inventoryToggle) && h.state_.isAiming &&
           !h.state_.isOptionsOn && !h.state_.isGamePaused && State() == PlayerState::Normal &&
           playerWeapons && playerWeapons->GetMountedWeaponType() > 0;
}

void GameEventControls::TriggerAttack() {
    if (!CanAttack() || !GameEventManager::OnPlayerAttackEvent.HasHandlers() || SimpleConsole::isOpen) return;
    // Comes before the event, so the handlers of the attack find the reload event already reset.
    hub().ResetReloadEvent();
    GameEventManager::OnPlayerAttackEvent.Raise();
}

// These calls are the same methods the HUD buttons reach by message. They run in this order, so
// with pause and options pressed in one frame the pause wins and ToggleOptions then refuses.
void GameEventControls::UpdateToggleInputs() {
    if (Pressed(KeyCode::R, "Reload Android")) ToggleReload();
    if (Pressed(KeyCode::F, "Flashlight Android")) ToggleFlashlight();
    if (Pressed(KeyCode::Return, "Pause Android")) TogglePause();
    if (Pressed(KeyCode::Escape, "Options Android")) ToggleOptions();
    if (Pressed(KeyCode::Tab, "Inventory Android")) ToggleInventory();
}

// ---- Interaction ----

engine::Routine GameEventControls::PlayerInteractRoutine() {
    // Without an animation the event is raised in the same step; otherwise it waits until the turn
    // is over.
    if (hub().state_.pInteractionAnimation != InteractionAnimation::None) {
        co_await TurnTowardTarget(hub().state_.pInteractionAnimation);
    }
    // Tested again although the caller did so, because handlers may have gone during the turn.
    if (GameEventManager::OnPlayerInteractEvent.HasHandlers())
        GameEventManager::OnPlayerInteractEvent.Raise("", "");
}

void GameEventControls::StartHudItemInteraction(const std::string& itemName, const std::string& itemTitle) {
    StartRoutine(HudItemInteractRoutine(itemName, itemTitle));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could point at strings already destroyed when the turn ends.
engine::Routine GameEventControls::HudItemInteractRoutine(std::string itemName, std::string itemTitle) {
    // A HUD item always animates and turns; the hub keeps the Standing it sets here.
    if (hub().state_.pInteractionAnimation == InteractionAnimation::None)
        hub().state_.pInteractionAnimation = InteractionAnimation::Standing;
    co_await TurnTowardTarget(hub().state_.pInteractionAnimation);
    if (GameEventManager::OnPlayerInteractEvent.HasHandlers())
        GameEventManager::OnPlayerInteractEvent.Raise(itemName, itemTitle);
}

// Puts the character into Interacting and blends its forward toward the target, one step per frame, for
// 0.5 s (Standing) or 0.8 s (any other animation).
engine::Routine GameEventControls::TurnTowardTarget(InteractionAnimation animation) {
    float timer = animation == InteractionAnimation::Standing ? 0.5f : 0.8f;
    if (playerStates) {
        playerStates->interactionAnimation = animation;
        // The routine leaves the state at Interacting when it ends; it does not go back to Normal
        // by itself.
        playerStates->playerState = PlayerState::Interacting;
    }
    // The body runs before the test, so there is at least one step. At 0.1 s a frame, Standing
    // takes five of them.
    do {
        const float dt = engine::Time::deltaTime;
        engine::Transform* player = GetPlayerTransform();
        // Asked anew each frame, since the target can vanish during the turn; the remaining time
        // is still waited out.
        if (hub().state_.interactionTarget && player) {
            engine::Vec3 target = hub().state_.interactionTarget->transform().position();
            engine::Vec3 self = player->position();
            // Both heights are dropped so the character turns about the vertical axis and does not
            // tilt toward a high or low target.
            target.y = 0.f;
            self.y = 0.f;
            // At 60 frames a second the weight is 12 / 60 = 0.2 per step. The aim vector is not
            // normalized, so a distant target pulls the facing round faster than a near one.
            player->SetForward(engine::Lerp(player->forward(), target - self, 12.f * dt));
        }
        timer -= dt;
        co_await engine::NextFrame{};
    } while (timer > kTurnEndSlack);
}

void GameEventControls::UpdateGrabFlash() {
    GameEventManager& h = hub();
    if (h.state_.grabFlashTime < kGrabFlashLength) {
        // The rise reaches 1 at 0.15 s, as 0.15 / 0.6 * 4 = 1. From 0.3 s the second branch falls
        // from 0.5 toward 0 at 0.6 s.
        const float amount = h.state_.grabFlashTime < 0.3f
                                 ? engine::Lerp(0.f, 1.f, h.state_.grabFlashTime / kGrabFlashLength * 4.f)
                                 : engine::Lerp(1.f, 0.f, h.state_.grabFlashTime / kGrabFlashLength);
        engine::Shader::SetGlobalFloat("_FlashDangerAmount", amount);
        h.state_.grabFlashTime += h.state_.frameTime;
        // Pending marks the first frame of a grab: the flash is switched on and the sounds are
        // played once, after the amount above has been set.
        if (h.state_.grabFlashPending) {
            h.SetDangerFlash(true);
            h.state_.grabFlashPending = false;
            if (playerStates) playerStates->PlayGrabbedSounds();
        }
    } else {
        h.SetDangerFlash(false);
    }
}

// ---- HUD groups ----

void GameEventControls::CloseHudInventory() {
    GameEventManager& h = hub();
    if (!h.inventoryToggle) return;
    h.inventoryToggle->Set(false, false);
    if (auto* inventory = OnObjectOf<DynamicHudInventory>(h.inventoryToggle)) inventory->CloseInventory();
}

// The hidden flag is set in each case, and the updaters read it to keep their own elements away.
// The three arguments widen the effect: the remaining buttons, the message labels, and the pause
// of the level.
void GameEventControls::HideHud(bool allGroups, bool messageLabels, bool pauseLevel) {
    GameEventManager& h = hub();
    h.state_.isHudHidden = true;
    ShowCrosshairOf(0);
    SetShown(h.aimToggle, false);
    SetShown(h.runToggle, false);
    if (allGroups) {
        SetShown(h.optionsToggle, h.state_.keepOptionsButton);
        // The wish to keep the options button holds for one hiding only and is used up here.
        h.state_.keepOptionsButton = false;
        SetShown(h.flashlightOnIcon, false);
        SetShown(h.flashlightOffIcon, false);
        SetShown(h.flashlightToggle, false);
        CloseHudInventory();
        SetShown(h.inventoryToggle, false);
        SetShown(h.reloadToggle, false);
    }
    if (messageLabels) {
        SetShown(h.interactMessageLabel, false);
        SetShown(h.levelTitleLabel, false);
    }
    if (pauseLevel) h.SetLevelPaused(true);
}

// Brings back only part of the HUD. The aim, run, inventory and reload buttons return through
// their updaters, which look at the player's state and weapon first.
void GameEventControls::ShowHud(bool unpauseLevel) {
    GameEventManager& h = hub();
    h.state_.isHudHidden = false;
    // Has to follow the flags above in no special way but must come before the next frame's input,
    // as it picks between crosshair and icons from the current aim.
    ToggleInteractionButtons();
    SetShown(h.flashlightToggle, true);
    const bool lightOn = IsOn(h.flashlightToggle);
    SetShown(h.flashlightOnIcon, lightOn);
    SetShown(h.flashlightOffIcon, !lightOn);
    SetShown(h.optionsToggle, true);
    SetShown(h.interactMessageLabel, true);
    SetShown(h.levelTitleLabel, true);
    if (unpauseLevel) h.SetLevelPaused(false);
}

// Type 2 the shotgun's, type 1 the pistol's, any other weapon the melee crosshair; 0 hides all three.
void GameEventControls::ShowCrosshairOf(int type) {
    GameEventManager& h = hub();
    SetShown(h.shotgunCrosshair, type == 2);
    SetShown(h.pistolCrosshair, type == 1);
    SetShown(h.meleeCrosshair, type > 2);
}

// Crosshair and interaction icons exclude each other: aiming shows the first, otherwise the hub's
// two permissions decide on the icons.
void GameEventControls::ToggleInteractionButtons() {
    GameEventManager& h = hub();
    if (h.state_.isAiming) {
        const int type = playerWeapons ? playerWeapons->GetMountedWeaponType() : 0;
        ShowCrosshairOf(type > 0 && !IsOn(h.inventoryToggle) ? type : 0);
        SetShown(h.interactIcon, false);
        SetShown(h.hideIcon, false);
    } else {
        ShowCrosshairOf(0);
        SetShown(h.interactIcon, h.state_.canInteract);
        SetShown(h.hideIcon, h.state_.canHide);
    }
}

void GameEventControls::InteractivePause(bool on) {
    GameEventManager& h = hub();
    // Open options block both directions, so a call to end the pause is dropped too while they are
    // open.
    if (h.state_.isPlayerDead || h.state_.isOptionsOn) return;
    // Set to the given value and not flipped, so a repeated call with the same argument does not
    // reverse the pause.
    h.state_.isGamePaused = on;
    if (on) {
        HideHud(true, false, true);
        SetPlayerControlEnabled(false);
    } else {
        // A message still on screen keeps the level paused.
        ShowHud(!h.state_.isDisplayingMessage);
        SetPlayerControlEnabled(true);
    }
}

// ---- Toggles ----

bool GameEventControls::AimBlocked() const {
    const GameEventManager& h = hub();
    return h.state_.isPlayerDead || h.state_.isGamePaused || h.state_.isOptionsOn || h.state_.isHudHidden ||
           State() != PlayerState::Normal;
}

// Changes only the HUD and the sound; the callers bring isAiming to the same value first. The
// crosshair for a started aim is put up by UpdateAimState.
void GameEventControls::ApplyAim(bool aiming) {
    GameEventManager& h = hub();
    if (h.aimToggle) h.aimToggle->Set(aiming, false);
    if (aiming) {
        SetShown(h.runToggle, false);
        SetShown(h.interactIcon, false);
        SetShown(h.hideIcon, false);
        if (playerWeapons) playerWeapons->PlayAimSounds();
    } else {
        SetShown(h.runToggle, true);
        ShowCrosshairOf(0);
        SetShown(h.interactIcon, h.state_.canInteract);
        SetShown(h.hideIcon, h.state_.canHide);
    }
}

void GameEventControls::ToggleAim() {
    if (AimBlocked() || !playerStates) return;
    hub().state_.isAiming = !hub().state_.isAiming;
    ApplyAim(hub().state_.isAiming);
}

// Aims while the gamepad's aim input is held.
void GameEventControls::ToggleAimGamePad() {
    // Leaves gamepadAimState as it is, so an input released while aiming was blocked is still
    // noticed afterwards and ends the aim.
    if (AimBlocked()) return;
    GameEventManager& h = hub();
    const bool held = GameInput() &&
                      (Input::GetAxis("Aim Android Nvidia") != 0.f || Input::GetButton("Aim Android Mobile"));
    if (held) {
        // The state goes from 0 (not held) through 1 to 2 (aim applied) within a single call, so
        // ApplyAim and its sound run once per hold and not each frame.
        if (h.state_.gamepadAimState == 0) {
            h.state_.isAiming = true;
            h.state_.gamepadAimState = 1;
        }
        if (h.state_.gamepadAimState == 1) {
            h.state_.gamepadAimState = 2;
            ApplyAim(true);
        } else if (h.state_.gamepadAimState == 2 && !h.state_.isAiming) {
            // Aiming was switched off by another path: stop now, aim again next frame.
            h.state_.gamepadAimState = 0;
            ApplyAim(false);
        }
    } else if (h.state_.gamepadAimState == 2) {
        // Reached only from state 2, so an idle gamepad does not cancel an aim started with the
        // HUD button.
        h.state_.isAiming = false;
        h.state_.gamepadAimState = 0;
        ApplyAim(false);
    }
}

void GameEventControls::ToggleRunGamePad() {
    GameEventManager& h = hub();
    if (!GameInput()) return;
    // Only the press and the release write the flag, so a run switched on from the HUD lasts
    // without a held key.
    if (Input::GetButtonDown("Run Android") || Input::GetKeyDown(KeyCode::LeftShift)) {
        h.state_.isRunning = true;
        if (h.runToggle) h.runToggle->SetValue(true);
    } else if (Input::GetButtonUp("Run Android") || Input::GetKeyUp(KeyCode::LeftShift)) {
        h.state_.isRunning = false;
        if (h.runToggle) h.runToggle->SetValue(false);
    }
}

void GameEventControls::ToggleRunOnHUD() {
    GameEventManager& h = hub();
    if (h.state_.isAiming || h.state_.isPlayerDead || h.state_.isGamePaused || h.state_.isOptionsOn) return;
    // A hiding player has the HUD hidden as well but may still set the run.
    if (h.state_.isHudHidden && State() != PlayerState::Hiding) return;
    // Energy below the critical threshold forces the run off and skips the saving below, so the
    // stored choice survives the injury.
    if (playerHealth && playerHealth->energy < playerHealth->criticalThreshold) {
        h.state_.isRunning = false;
        if (h.runToggle) h.runToggle->SetValue(false);
        return;
    }
    // Reads the toggle's value and does not flip it; the value is stored under the name of the
    // toggle's object.
    const bool on = IsOn(h.runToggle);
    if (h.runToggle && GameDataManager::Ins)
        GameDataManager::Ins->SetBool(h.runToggle->gameObject().name, on);
    h.state_.isRunning = on;
}

void GameEventControls::ToggleFlashlight() {
    GameEventManager& h = hub();
    if (h.state_.isPlayerDead || h.state_.isGamePaused || h.state_.isOptionsOn || h.state_.isHudHidden)
        return;
    if (!h.flashlightToggle) return;
    // The toggle itself holds whether the light is on: ShowHud picks its icon from it and
    // LogChanges reports it. It is therefore changed before the switch component is called.
    h.flashlightToggle->Set(!h.flashlightToggle->value(), false);
    if (auto* lightSwitch = OnObjectOf<DynamicHudFlashlightSwitch>(h.flashlightToggle))
        lightSwitch->SwitchTheFlashlight();
}

void GameEventControls::ToggleReload() {
    GameEventManager& h = hub();
    if (!playerStates || !playerWeapons) return;
    auto setButton = [&](bool on) {
        if (h.reloadToggle) h.reloadToggle->Set(on, false);
    };
    // With nothing to fill, or with the inventory open, the button goes out and no reload is asked
    // for.
    if (playerWeapons->IsCurrentWeaponClipFull() || IsOn(h.inventoryToggle)) {
        setButton(false);
        return;
    }
    if (h.state_.isReloading) {
        setButton(true);
    } else if (!h.state_.isPlayerGrabbed && !h.state_.isOptionsOn && !h.state_.isGamePaused &&
               !h.state_.isPlayerDead && State() == PlayerState::Normal &&
               playerWeapons->IsCurrentWeaponFireable() && playerWeapons->IsThereTotalAmmoToFillClip() &&
               playerStates->CanPlayerReload()) {
        // Set before the event, so a handler that calls back in during the reload finds it already
        // running and does not raise the event twice.
        h.state_.isReloading = true;
        setButton(true);
        if (GameEventManager::OnPlayerReloadEvent.HasHandlers())
            GameEventManager::OnPlayerReloadEvent.Raise();
        return;
    }
    // A gun with spare ammunition keeps the button as it is.
    const int type = playerWeapons->GetMountedWeaponType();
    // A melee weapon or a pistol without spare rounds puts the button out; a pistol with spare
    // rounds whose reload was refused, say during a grab, leaves it alone.
    if (!((type == 1 || type == 2) && playerWeapons->IsThereTotalAmmoToFillClip())) setButton(false);
}

void GameEventControls::ResetPlayerReload() {
    if (playerStates) playerStates->ResetPlayerReloadEvent();
}

void GameEventControls::TogglePause() {
    GameEventManager& h = hub();
    // Pause and options refuse each other, and both close the inventory when they open, so one of
    // the three is up at a time.
    if (h.state_.isPlayingCut || h.state_.isPlayerDead || h.state_.isOptionsOn) return;
    // With the HUD hidden it only unpauses, or pauses a grabbed player.
    if (h.state_.isHudHidden && !h.state_.isGamePaused && !h.state_.isPlayerGrabbed) return;
    h.state_.isGamePaused = !h.state_.isGamePaused;
    // The blur call stands left of the && so that it runs on each toggle; the flag limits only the
    // warning to one.
    if (!PostEffectsManager::SetMenuBlur(h.state_.isGamePaused) && !warnedNoEffects_) {
        warnedNoEffects_ = true;
        engine::Log::Warning("No PostEffectsManager in the scene; the pause shows no blur.");
    }
    h.PlayHudSound(h.pauseSound, 1.f);
    if (h.state_.isGamePaused) {
        // CloseHudInventory does not touch this flag, so it is cleared here beside the call.
        h.state_.isInventoryOn = false;
        CloseHudInventory();
        HideHud(true, true, true);
        SetShown(h.pauseLabel, true);
        SetPlayerControlEnabled(false);
    } else {
        ShowHud(true);
        // Tells UpdateHudState that the HUD is up. If the player is still grabbed, it then hides
        // the HUD again; with the flag left false it would stay on screen through the grab.
        h.state_.hudShownForState = true;
        SetShown(h.pauseLabel, false);
        SetPlayerControlEnabled(true);
    }
}

void GameEventControls::ToggleOptions() {
    GameEventManager& h = hub();
    if (h.state_.isPlayingCut || h.state_.isPlayerDead || h.state_.isGamePaused || h.state_.isPlayerGrabbed)
        return;
    // A hidden HUD does not let the options open, but options already open can still be closed.
    if (h.state_.isHudHidden && !h.state_.isOptionsOn) return;
    h.PlayHudSound(h.buttonSound, 1.f);
    h.state_.isOptionsOn = !h.state_.isOptionsOn;
    if (h.optionsToggle) h.optionsToggle->Set(h.state_.isOptionsOn, false);
    auto* button = OnObjectOf<DynamicHudOptionsButton>(h.optionsToggle);
    if (!h.state_.isOptionsOn) {
        if (button) button->CloseOptions();
        return;
    }
    // The inventory is closed before the options open, so the two panels do not overlap.
    h.state_.isInventoryOn = false;
    CloseHudInventory();
    if (button) button->OpenOptions();
}

void GameEventControls::ToggleInventory() {
    GameEventManager& h = hub();
    if (h.state_.isPlayingCut || h.state_.isPlayerDead || h.state_.isGamePaused || h.state_.isOptionsOn ||
        h.state_.isHudHidden || h.state_.isPlayerGrabbed)
        return;
    h.PlayHudSound(h.buttonSound, 1.f);
    // The flag and the toggle change together, even when the toggle's object carries no inventory
    // component to open.
    h.state_.isInventoryOn = !h.state_.isInventoryOn;
    if (h.inventoryToggle) h.inventoryToggle->Set(h.state_.isInventoryOn, false);
    auto* inventory = OnObjectOf<DynamicHudInventory>(h.inventoryToggle);
    if (!inventory) return;
    if (h.state_.isInventoryOn)
        inventory->SwitchInventory();
    else
        inventory->CloseInventory();
}

// ---- HUD updaters ----

void GameEventControls::UpdateNoteIconState() {
    GameEventManager& h = hub();
    if (!h.noteAddedIcon) return;
    const bool on = !h.state_.isOptionsOn && !h.state_.isGamePaused && !h.state_.isHudHidden;
    // Written only on a change, so the icon is not enabled anew each frame.
    if (h.noteAddedIcon->enabled() != on) h.noteAddedIcon->SetEnabled(on);
}

// The HUD hides while the player hides, struggles, is scared, hurt or dead; the level pause is not touched.
void GameEventControls::UpdateHudState() {
    GameEventManager& h = hub();
    // hudShownForState makes this act on a change of the player's state only. A pause hides the
    // HUD without touching the flag, so a player in Normal does not get it back here in the next
    // frame.
    if (InNormalOrInteracting()) {
        if (!h.state_.hudShownForState) {
            h.state_.hudShownForState = true;
            ShowHud(false);
        }
    } else if (h.state_.hudShownForState) {
        h.state_.hudShownForState = false;
        HideHud(false, false, false);
    }
}

void GameEventControls::UpdateAimState() {
    GameEventManager& h = hub();
    // The button is allowed in Normal and Interacting, the crosshair below in Normal alone. A lit
    // reload button takes away the crosshair but not the aim button.
    SetShown(h.aimToggle, !h.state_.isInventoryOn && !h.state_.isGamePaused && !h.state_.isHudHidden &&
                              InNormalOrInteracting());
    const int type = playerWeapons ? playerWeapons->GetMountedWeaponType() : 0;
    const bool crosshair = h.state_.isAiming && !h.state_.isHudHidden && !IsOn(h.inventoryToggle) &&
                           !IsOn(h.reloadToggle) && type > 0 && State() == PlayerState::Normal;
    ShowCrosshairOf(crosshair ? type : 0);
}

void GameEventControls::UpdateRunState() {
    GameEventManager& h = hub();
    if (h.state_.isInventoryOn || h.state_.isGamePaused || h.state_.isHudHidden || !InNormalOrInteracting()) {
        SetShown(h.runToggle, false);
        return;
    }
    // Away from critical health the button is hidden only by aiming. At critical health the branch
    // below acts while the button is still shown, so hiding it also ends the repetition.
    const bool critical = playerStates && playerStates->IsCritical();
    if (!critical) {
        SetShown(h.runToggle, !h.state_.isAiming);
    } else if (IsShown(h.runToggle)) {
        // No running at critical health.
        h.runToggle->SetValue(false);
        h.state_.isRunning = false;
        SetShown(h.runToggle, false);
    }
}

void GameEventControls::UpdateDynamicHudState() {
    GameEventManager& h = hub();
    if (h.state_.isGamePaused || h.state_.isOptionsOn ||
        (h.state_.isHudHidden && State() != PlayerState::Hiding)) {
        // Closes only what is still shown or on, so the inventory is not closed again on each
        // frame of a pause.
        if (IsShown(h.inventoryToggle) || IsOn(h.inventoryToggle)) {
            CloseHudInventory();
            SetShown(h.inventoryToggle, false);
        }
    } else {
        SetShown(h.inventoryToggle, true);
    }
}

void GameEventControls::UpdateReloadState() {
    GameEventManager& h = hub();
    if (!InNormalOrInteracting()) {
        // Leaving Normal or Interacting breaks off a reload: the events, the flag and the button
        // are reset together, or the button would stay lit with nothing running.
        if (playerStates) playerStates->ResetPlayerAttackReloadEvents();
        h.state_.isReloading = false;
        if (h.reloadToggle) h.reloadToggle->Set(false, false);
    }
    const int type = playerWeapons ? playerWeapons->GetMountedWeaponType() : 0;
    // Only types 1 and 2 have a clip to fill. The button survives the hidden HUD while the player
    // hides, like the inventory button.
    SetShown(h.reloadToggle, (type == 1 || type == 2) && !h.state_.isGamePaused && !h.state_.isOptionsOn &&
                                 (!h.state_.isHudHidden || State() == PlayerState::Hiding));
}

void GameEventControls::UpdateInteractIcons() {
    GameEventManager& h = hub();
    const PlayerState s = State();
    // Goes by the player's state and not by isHudHidden, because the HUD is already hidden during
    // a struggle, just when the indicator is needed.
    SetShown(h.struggleIndicator, !h.state_.isOptionsOn && !h.state_.isGamePaused &&
                                      (s == PlayerState::Struggle || s == PlayerState::Grabbed));
    const bool covered =
        h.state_.isAiming || h.state_.isOptionsOn || h.state_.isGamePaused || IsOn(h.inventoryToggle);
    SetShown(h.interactIcon, !covered && !h.state_.isHudHidden && h.state_.canInteract);
    // Unlike the interact icon it ignores the hidden HUD, since the HUD is hidden while the player
    // hides and the icon offers the way out.
    SetShown(h.hideIcon, !covered && h.state_.canHide);
}

void GameEventControls::UpdateSubtitleLabelState() {
    GameEventManager& h = hub();
    const bool tutorial = FlashlightBehavior::Ins && FlashlightBehavior::Ins->isPlayerInTutorial;
    // The flashlight tutorial overrides only the hidden HUD; a message, a pause, an open panel, a
    // grab or death still takes the subtitles away.
    const bool hidden = (h.state_.isHudHidden && !tutorial) || h.state_.isDisplayingMessage ||
                        h.state_.isGamePaused || IsOn(h.inventoryToggle) || h.state_.isOptionsOn ||
                        h.state_.isPlayerGrabbed || h.state_.isPlayerDead;
    SetShown(h.subtitleLabel, !hidden);
}

}  // namespace game
