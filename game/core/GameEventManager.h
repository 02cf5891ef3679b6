#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/core/HubState.h"
#include "game/core/InteractionAnimation.h"

namespace game {

class HubControls;
class TouchScreenControl;
class TouchScreenTap;

// The per-scene hub between the player's input and what the player can act on: the static player events,
// the pending interaction, the HUD references and flags, the interaction message, and a few shared services
// (notes, item feedback, the grab warning flash, game over). What reaches the player, its weapons and the HUD
// panels (the per-frame input step, the toggles, the HUD groups) is done by GameEventControls on the same
// object; code below the hub reaches the part it needs through HubControls, and without it those operations
// are skipped with a warning.
class GameEventManager : public engine::Component, public engine::Singleton<GameEventManager> {
  public:
    static inline engine::Event<> OnReady;
    // (itemName, itemTitle): two empty texts after an interact press, or an inventory item used from the HUD.
    static inline engine::Event<const std::string&, const std::string&> OnPlayerInteractEvent;
    static inline engine::Event<> OnPlayerAttackEvent;
    static inline engine::Event<> OnPlayerHideEvent;
    static inline engine::Event<> OnPlayerGrabEvent;  // an enemy grabbed the player
    static inline engine::Event<> OnPlayerReloadEvent;

    // HUD references wired in the scene.
    engine::Ref<TouchScreenControl> moveTouchControl;
    engine::Ref<TouchScreenControl> lookTouchControl;
    engine::Ref<TouchScreenTap> touchScreenTap;
    engine::Ref<engine::UILabel> videoSubtitleLabel;
    engine::Ref<engine::UILabel> subtitleLabel;
    engine::Ref<engine::UILabel> interactMessageLabel;
    engine::Ref<engine::UILabel> levelTitleLabel;
    engine::Ref<engine::UILabel> pauseLabel;
    engine::Ref<engine::UISprite> pistolCrosshair;
    engine::Ref<engine::UISprite> shotgunCrosshair;
    engine::Ref<engine::UISprite> meleeCrosshair;
    engine::Ref<engine::UITexture> interactIcon;
    engine::Ref<engine::UITexture> hideIcon;
    engine::Ref<engine::UITexture> noteAddedIcon;
    engine::Ref<engine::UIToggle> optionsToggle;
    engine::Ref<engine::UIToggle> flashlightToggle;
    engine::Ref<engine::UIToggle> inventoryToggle;
    engine::Ref<engine::UIToggle> reloadToggle;
    engine::Ref<engine::UIToggle> runToggle;  // its object's name is the per-save key of the run setting
    engine::Ref<engine::UIToggle> aimToggle;
    engine::Ref<engine::SceneObject> struggleIndicator;
    engine::Ref<engine::SceneObject> flashlightOnIcon;
    engine::Ref<engine::SceneObject> flashlightOffIcon;
    std::shared_ptr<engine::AudioClip> buttonSound;
    std::shared_ptr<engine::AudioClip> pauseSound;
    std::shared_ptr<engine::AudioClip> noteAddedSound;

    // Found when ready.
    engine::Ref<engine::Camera> mainCamera;

    // The game flags, read-only; see HubState for who writes them.
    const HubState& state() const { return state_; }

    bool isReady() const { return isReady_; }

    // Pending interaction.
    void SetPlayerInteraction(bool canInteract, InteractionAnimation animation, engine::SceneObject* target);
    void SetPlayerInteraction(bool canInteract, bool canUseItem, InteractionAnimation animation,
                              engine::SceneObject* target);
    bool CanPlayerUseInteractItem() const { return state_.canUseItem; }
    void StartInteractionCoolDown() { state_.interactionCoolDown = 0.3f; }
    void SetPlayerHide(bool value);
    void OnPlayerUseHudItem(const std::string& itemName, const std::string& itemTitle);
    bool CanTheCameraBeCentered() const { return true; }

    // Player status.
    // Setting it raises OnPlayerGrabEvent when the player was not held yet (an enemy grabbed them).
    void SetPlayerGrabbed(bool value);
    bool IsPlayerGrabbed() const { return state_.isPlayerGrabbed; }
    void SetIsPlayerDeath(bool value);
    void GameOverEvent();
    bool IsAiming() const { return state_.isAiming; }
    bool IsRunning() const { return state_.isRunning; }
    bool IsDisplayingMessage() const { return state_.isDisplayingMessage; }
    // A cut scene of the player's death plays: the HUD step leaves the HUD alone.
    void SetPlayingCut(bool value) { state_.isPlayingCut = value; }
    // A reload ended or was cancelled: the flag and the reload button go off.
    void ResetReloadButtons();
    // ResetReloadButtons, then the player's reload is reset.
    void ResetReloadEvent();

    // Notes and item feedback.
    void AddNotesToInventory(const std::string& name, const std::string& title,
                             const std::string& description);
    // One of the two "cannot use" texts of the game language, still holding "[item]".
    std::string GetInteractiveItemUseError() const;
    // The same with "[item]" replaced by the item's title in the item colour.
    std::string GetInteractiveItemUseError(const std::string& itemTitle) const;
    void PlayItemUseError();
    void DisplayItemError(const std::string& itemTitle);
    engine::Routine DisplayInteractiveItemUseError(std::string itemTitle);
    void DisplayFlashlighError();
    engine::Routine DisplayInteractiveItemFlashlightError();

    // The interaction message: shown on interactMessageLabel while the HUD is hidden and the level paused.
    void DisplayInteractMessage(const std::string& text, bool topLeft, bool centered = false);
    void ClearInteractMessage(bool topLeft);

    // HUD groups and the toggles code below the hub runs, done by the controls; a blocked toggle does
    // nothing. The other toggles are the controls' own.
    void HideHud(bool allGroups, bool messageLabels, bool pauseLevel);
    void ShowHud(bool unpauseLevel);
    void ToggleFlashlight();
    void ToggleAim();
    void ToggleRunOff();
    void SetOptionsFromHud(bool on) { state_.isOptionsOn = on; }
    void SetInventoryFromHud(bool on) { state_.isInventoryOn = on; }
    // The options button stays shown through the next HUD step.
    void KeepOptionsButton() { state_.keepOptionsButton = true; }
    // Plays a clip once on a temporary non-positional source.
    void PlayHudSound(const std::shared_ptr<engine::AudioClip>& clip, float volume);

    // An interact press this frame: a tap-up of the tap zone, E or the gamepad's interact button. While the
    // console window is open, game input does not count.
    bool InteractPressed() const;
    // Waits for the player to dismiss a message: after 0.15 s of real time, the first interact press of the
    // hub. Without an event hub any key ends it, with no delay.
    static engine::Routine WaitForInteractPress();

    engine::Routine NoteAddedRoutine();

    // The grab warning's danger keyword of the post-effects.
    void SetDangerFlash(bool on);
    // isPaused of the level manager; without one, a warning once.
    void SetLevelPaused(bool paused);
    // The controls on this object, or null with a warning once.
    HubControls* controls();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    friend class GameEventControls;  // the per-frame step writes the flags
    friend struct HubStateAccess;    // tests set flags directly

    void OnDataReady();
    engine::Routine ShowErrorUntilPress(std::string text);
    static engine::Routine RemoveAfter(engine::Ref<engine::SceneObject> object, float realSeconds);

    HubState state_;
    bool isReady_ = false;
    bool warnedNoLevelManager_ = false;
    bool warnedNoControls_ = false;
    bool warnedNoHudSound_ = false;
    engine::Ref<HubControls> controls_;
};

}  // namespace game
