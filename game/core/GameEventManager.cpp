#include "game/core/GameEventManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "game/core/GameDataManager.h"
#include "game/core/InteractionTexts.h"
#include "game/core/LevelManager.h"
#include "game/core/NM.h"
#include "game/core/SimpleConsole.h"
#include "game/interaction/InteractInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/rendering/PostEffectsManager.h"
#include "game/ui/DynamicHudFlashlightSwitch.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/TouchScreenControl.h"
#include "game/ui/TouchScreenTap.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(GameEventManager,
                   .Field("moveTouchControl", &GameEventManager::moveTouchControl)
                       .Field("lookTouchControl", &GameEventManager::lookTouchControl)
                       .Field("touchScreenTap", &GameEventManager::touchScreenTap)
                       .Field("videoSubtitleLabel", &GameEventManager::videoSubtitleLabel)
                       .Field("subtitleLabel", &GameEventManager::subtitleLabel)
                       .Field("interactMessageLabel", &GameEventManager::interactMessageLabel)
                       .Field("levelTitleLabel", &GameEventManager::levelTitleLabel)
                       .Field("pauseLabel", &GameEventManager::pauseLabel)
                       .Field("pistolCrosshair", &GameEventManager::pistolCrosshair)
                       .Field("shotgunCrosshair", &GameEventManager::shotgunCrosshair)
                       .Field("meleeCrosshair", &GameEventManager::meleeCrosshair)
                       .Field("interactIcon", &GameEventManager::interactIcon)
                       .Field("hideIcon", &GameEventManager::hideIcon)
                       .Field("noteAddedIcon", &GameEventManager::noteAddedIcon)
                       .Field("optionsToggle", &GameEventManager::optionsToggle)
                       .Field("flashlightToggle", &GameEventManager::flashlightToggle)
                       .Field("inventoryToggle", &GameEventManager::inventoryToggle)
                       .Field("reloadToggle", &GameEventManager::reloadToggle)
                       .Field("runToggle", &GameEventManager::runToggle)
                       .Field("aimToggle", &GameEventManager::aimToggle)
                       .Field("struggleIndicator", &GameEventManager::struggleIndicator)
                       .Field("flashlightOnIcon", &GameEventManager::flashlightOnIcon)
                       .Field("flashlightOffIcon", &GameEventManager::flashlightOffIcon)
                       .Field("buttonSound", &GameEventManager::buttonSound)
                       .Field("pauseSound", &GameEventManager::pauseSound)
                       .Field("noteAddedSound", &GameEventManager::noteAddedSound));

namespace {

constexpr float kGrabFlashLength = 0.6f;
// Far below a frame: the summed frame times of a turn carry float rounding, which must not add a frame.
constexpr float kTurnEndSlack = 1e-4f;

// HUD elements are shown and hidden through their objects, and only touched when the state differs.
template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (!widget) return;
    engine::SceneObject& o = widget->gameObject();
    if (o.activeSelf() != shown) o.SetActive(shown);
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
bool IsOn(const engine::Ref<engine::UIToggle>& toggle) {
    return toggle && toggle->value();
}
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
// Label anchor points, as fractions of the label size.
const engine::Vec2 kBottomCentre{0.5f, 0.f};
const engine::Vec2 kTopLeft{0.f, 1.f};

void Place(const engine::Ref<engine::UILabel>& label, const engine::Vec2& pivot, float x, float y) {
    if (!label) return;
    label->pivot = pivot;
    label->transform().SetLocalPosition(engine::Vec3(x, y, 0.f));
}

int GameLanguage() {
    return GameDataManager::Ins ? GameDataManager::Ins->gameLanguage : 0;
}

}  // namespace

// ---- Becoming ready ----

void GameEventManager::Awake() {
    Ins = this;
}

void GameEventManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void GameEventManager::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins), GameDataManager::Ins && GameDataManager::Ins->IsReady(),
                   GameDataManager::OnReady, &GameEventManager::OnDataReady);
}

void GameEventManager::OnDataReady() {
    GameDataManager::OnReady.Remove(this, &GameEventManager::OnDataReady);
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerStates = player->GetComponent<PlayerStates>();
        playerWeapons = player->GetComponent<PlayerWeapons>();
        playerController = player->GetComponent<PlayerController>();
    }
    mainCamera = engine::Camera::main();
    if (!mainCamera) {
        engine::Log::Warning(
            "No valid mainCamera found, please make sure your main camera is tagged as MainCamera. Disabling "
            "gameObject!");
        SetEnabled(false);
    }
    SetShown(interactIcon, false);
    SetShown(hideIcon, false);
    SetShown(noteAddedIcon, false);
    SetText(interactMessageLabel, "");
    if (runToggle && GameDataManager::Ins) {
        const std::string& key = runToggle->gameObject().name;
        if (GameDataManager::Ins->HasKey(key))
            runToggle->SetValue(GameDataManager::Ins->GetBool(key));
        else
            GameDataManager::Ins->SetBool(key, runToggle->value());
    }
    isRunning = IsOn(runToggle);
    isReady_ = true;
    OnReady.Raise();
}

// ---- Per frame ----

void GameEventManager::Update() {
    if (!isReady_ || isPlayerDead) return;
    frameTime = engine::Time::deltaTime;
    UpdateInteraction();
    if (isPlayerGrabbed) UpdateGrabFlash();
}

bool GameEventManager::InteractPressed() const {
    if (SimpleConsole::isOpen) return false;
    return (touchScreenTap && touchScreenTap->isTapUp()) || engine::Input::GetKeyDown(engine::KeyCode::E) ||
           engine::Input::GetButtonDown("Interact Android");
}

bool GameEventManager::InventoryToggleOn() const {
    return IsOn(inventoryToggle);
}

bool GameEventManager::CanInteract() const {
    return canInteract && !isDisplayingMessage && !isAiming && !isOptionsOn && !isGamePaused &&
           !InventoryToggleOn() && playerStates && playerStates->playerState == PlayerState::Normal;
}

bool GameEventManager::CanHide() const {
    if (!canHide || isDisplayingMessage || isAiming || isOptionsOn || isGamePaused || InventoryToggleOn())
        return false;
    if (!playerStates || playerStates->GetSpotted()) return false;
    return playerStates->playerState == PlayerState::Normal ||
           playerStates->playerState == PlayerState::Hiding;
}

void GameEventManager::UpdateInteraction() {
    // The cool-down runs on the frame time scaled once more by the time scale.
    interactionCoolDown -= frameTime * engine::Time::timeScale();
    if (!(interactionCoolDown < 0.f) || !InteractPressed()) return;
    if (CanInteract() && OnPlayerInteractEvent.HasHandlers()) StartRoutine(PlayerInteractRoutine());
    if (CanHide() && OnPlayerHideEvent.HasHandlers()) OnPlayerHideEvent.Raise();
}

// ---- Pending interaction ----

void GameEventManager::SetPlayerInteraction(bool value, InteractionAnimation animation,
                                            engine::SceneObject* target) {
    canInteract = value;
    pInteractionAnimation = animation;
    interactionTarget = target;
}

void GameEventManager::SetPlayerInteraction(bool value, bool useItem, InteractionAnimation animation,
                                            engine::SceneObject* target) {
    SetPlayerInteraction(value, animation, target);
    canUseItem = useItem;
}

void GameEventManager::SetPlayerHide(bool value) {
    if (isPlayerDead || isAiming || isOptionsOn || isGamePaused) return;
    canHide = value;
}

void GameEventManager::OnPlayerUseHudItem(const std::string& itemName, const std::string& itemTitle) {
    StartRoutine(HudItemInteractRoutine(itemName, itemTitle));
}

engine::Transform* GameEventManager::GetPlayerTransform() {
    if (!playerTransform_ && PlayerStates::Ins) playerTransform_ = &PlayerStates::Ins->transform();
    return playerTransform_.get();
}

engine::Routine GameEventManager::PlayerInteractRoutine() {
    if (pInteractionAnimation != InteractionAnimation::None) {
        co_await TurnTowardTarget(pInteractionAnimation);
    }
    if (OnPlayerInteractEvent.HasHandlers()) OnPlayerInteractEvent.Raise("", "");
}

engine::Routine GameEventManager::HudItemInteractRoutine(std::string itemName, std::string itemTitle) {
    // A HUD item always animates and turns; the hub keeps the Standing it sets here.
    if (pInteractionAnimation == InteractionAnimation::None)
        pInteractionAnimation = InteractionAnimation::Standing;
    co_await TurnTowardTarget(pInteractionAnimation);
    if (OnPlayerInteractEvent.HasHandlers()) OnPlayerInteractEvent.Raise(itemName, itemTitle);
}

// Puts the character into Interacting and blends its forward toward the target, one step per frame, for
// 0.5 s (Standing) or 0.8 s (any other animation).
engine::Routine GameEventManager::TurnTowardTarget(InteractionAnimation animation) {
    float timer = animation == InteractionAnimation::Standing ? 0.5f : 0.8f;
    if (playerStates) {
        playerStates->interactionAnimation = animation;
        playerStates->playerState = PlayerState::Interacting;
    }
    do {
        const float dt = engine::Time::deltaTime;
        engine::Transform* player = GetPlayerTransform();
        if (interactionTarget && player) {
            engine::Vec3 target = interactionTarget->transform().position();
            engine::Vec3 self = player->position();
            target.y = 0.f;
            self.y = 0.f;
            player->SetForward(engine::Lerp(player->forward(), target - self, 12.f * dt));
        }
        timer -= dt;
        co_await engine::NextFrame{};
    } while (timer > kTurnEndSlack);
}

// ---- Player status ----

void GameEventManager::ResetReloadButtons() {
    isReloading = false;
    if (reloadToggle) reloadToggle->SetValue(false);
}

void GameEventManager::SetDangerFlash(bool on) {
    if (PostEffectsManager::Ins && PostEffectsManager::Ins->desaturate)
        PostEffectsManager::Ins->desaturate->SetFlashDangerEffect(on);
}

void GameEventManager::SetPlayerGrabbed(bool value) {
    if (value) {
        grabFlashPending = true;
        grabFlashTime = 0.f;
    } else {
        SetDangerFlash(false);
    }
    isPlayerGrabbed = value;
}

void GameEventManager::UpdateGrabFlash() {
    if (grabFlashTime < kGrabFlashLength) {
        const float amount = grabFlashTime < 0.3f
                                 ? engine::Lerp(0.f, 1.f, grabFlashTime / kGrabFlashLength * 4.f)
                                 : engine::Lerp(1.f, 0.f, grabFlashTime / kGrabFlashLength);
        engine::Shader::SetGlobalFloat("_FlashDangerAmount", amount);
        grabFlashTime += frameTime;
        if (grabFlashPending) {
            SetDangerFlash(true);
            grabFlashPending = false;
            if (playerStates) playerStates->PlayGrabbedSounds();
        }
    } else {
        SetDangerFlash(false);
    }
}

void GameEventManager::SetIsPlayerDeath(bool value) {
    // The grab flash is stepped only while the player lives: death switches it off.
    if (value && isPlayerGrabbed) SetDangerFlash(false);
    isPlayerDead = value;
}

void GameEventManager::GameOverEvent() {
    StopAllRoutines();
    HideHud(true, false, false);
    SetIsPlayerDeath(true);
}

// ---- Notes and item feedback ----

void GameEventManager::AddNotesToInventory(const std::string& name, const std::string& title,
                                           const std::string& description) {
    if (!NM::Ins) {
        engine::Log::Warning("No note store in the scene; the note " + name + " was not added.");
        return;
    }
    if (NM::Ins->GetNoteByName(name)) return;
    NM::Ins->AddNoteToList(NoteStateData{name, title, description});
    StartRoutine(NoteAddedRoutine());
}

engine::Routine GameEventManager::NoteAddedRoutine() {
    if (!noteAddedIcon) co_return;
    co_await engine::Seconds{0.5f};
    SetShown(noteAddedIcon, true);
    PlayHudSound(noteAddedSound, 0.3f);
    co_await engine::Seconds{4.f};
    SetShown(noteAddedIcon, false);
}

std::string GameEventManager::GetInteractiveItemUseError() const {
    return ItemUseErrorText(GameLanguage(), engine::Random::Range(1, 3));
}

void GameEventManager::PlayItemUseError() {
    if (buttonSound) engine::AudioSource::PlayClipAtPoint(buttonSound, transform().position());
}

void GameEventManager::DisplayItemError(const std::string& itemTitle) {
    StartRoutine(DisplayInteractiveItemUseError(itemTitle));
}

engine::Routine GameEventManager::DisplayInteractiveItemUseError(std::string itemTitle) {
    co_await engine::Seconds{0.f};
    PlayItemUseError();
    co_await ShowErrorUntilPress(GetInteractiveItemUseError(itemTitle));
}

std::string GameEventManager::GetInteractiveItemUseError(const std::string& itemTitle) const {
    std::string text = GetInteractiveItemUseError();
    const std::string placeholder = "[item]";
    if (size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), "[339966]" + itemTitle + "[-]");
    return text;
}

void GameEventManager::DisplayFlashlighError() {
    StartRoutine(DisplayInteractiveItemFlashlightError());
}

engine::Routine GameEventManager::DisplayInteractiveItemFlashlightError() {
    co_await engine::Seconds{0.f};
    PlayItemUseError();
    co_await ShowErrorUntilPress(DarknessText(GameLanguage(), engine::Random::Range(1, 4)));
}

engine::Routine GameEventManager::ShowErrorUntilPress(std::string text) {
    DisplayInteractMessage(text, false);
    co_await InteractInput::WaitForInteractPress();
    ClearInteractMessage(false);
}

// ---- The interaction message ----

void GameEventManager::DisplayInteractMessage(const std::string& text, bool topLeft, bool centered) {
    isDisplayingMessage = true;
    SetText(interactMessageLabel, ExpandLineBreaks(text));
    SetText(levelTitleLabel, "");
    HideHud(true, false, true);
    if (playerController) playerController->SetEnabled(false);
    if (centered)
        Place(interactMessageLabel, kBottomCentre, 0.f, -60.f);
    else if (topLeft)
        Place(interactMessageLabel, kTopLeft, -370.f, 270.f);
    else
        Place(interactMessageLabel, kBottomCentre, 0.f, -178.f);
}

void GameEventManager::ClearInteractMessage(bool topLeft) {
    isDisplayingMessage = false;
    SetText(interactMessageLabel, "");
    ShowHud(true);
    hudShownForState = true;
    if (playerController) playerController->SetEnabled(true);
    if (topLeft)
        Place(interactMessageLabel, kTopLeft, -370.f, 290.f);
    else
        Place(interactMessageLabel, kBottomCentre, 0.f, -178.f);
}

// ---- HUD groups ----

void GameEventManager::HideHud(bool allGroups, bool messageLabels, bool pauseLevel) {
    isHudHidden = true;
    SetShown(pistolCrosshair, false);
    SetShown(shotgunCrosshair, false);
    SetShown(meleeCrosshair, false);
    SetShown(aimToggle, false);
    SetShown(runToggle, false);
    if (allGroups) {
        SetShown(optionsToggle, keepOptionsButton);
        keepOptionsButton = false;
        SetShown(flashlightOnIcon, false);
        SetShown(flashlightOffIcon, false);
        SetShown(flashlightToggle, false);
        if (inventoryToggle) {
            inventoryToggle->SetValue(false);
            if (auto* inventory = inventoryToggle->gameObject().GetComponent<DynamicHudInventory>())
                inventory->CloseInventory();
        }
        SetShown(inventoryToggle, false);
        SetShown(reloadToggle, false);
    }
    if (messageLabels) {
        SetShown(interactMessageLabel, false);
        SetShown(levelTitleLabel, false);
    }
    if (pauseLevel) SetLevelPaused(true);
}

void GameEventManager::ShowHud(bool unpauseLevel) {
    isHudHidden = false;
    ToggleInteractionButtons();
    SetShown(flashlightToggle, true);
    const bool lightOn = IsOn(flashlightToggle);
    SetShown(flashlightOnIcon, lightOn);
    SetShown(flashlightOffIcon, !lightOn);
    SetShown(optionsToggle, true);
    SetShown(interactMessageLabel, true);
    SetShown(levelTitleLabel, true);
    if (unpauseLevel) SetLevelPaused(false);
}

void GameEventManager::ToggleAim() {
    if (isPlayerDead || isGamePaused || isOptionsOn || isHudHidden) return;
    if (!playerStates || playerStates->playerState != PlayerState::Normal) return;
    isAiming = !isAiming;
    if (aimToggle) aimToggle->SetValue(isAiming);
    if (isAiming) {
        SetShown(runToggle, false);
        SetShown(interactIcon, false);
        SetShown(hideIcon, false);
    } else {
        SetShown(runToggle, true);
        SetShown(pistolCrosshair, false);
        SetShown(shotgunCrosshair, false);
        SetShown(meleeCrosshair, false);
        SetShown(interactIcon, canInteract);
        SetShown(hideIcon, canHide);
    }
}

void GameEventManager::ToggleFlashlight() {
    if (isPlayerDead || isGamePaused || isOptionsOn || isHudHidden) return;
    if (!flashlightToggle) return;
    flashlightToggle->Set(!flashlightToggle->value(), false);
    if (auto* lightSwitch = flashlightToggle->gameObject().GetComponent<DynamicHudFlashlightSwitch>())
        lightSwitch->SwitchTheFlashlight();
}

void GameEventManager::ToggleRunOff() {
    isRunning = false;
    if (runToggle) runToggle->SetValue(false);
}

void GameEventManager::SetLevelPaused(bool paused) {
    if (LevelManager::Ins) {
        LevelManager::Ins->isPaused = paused;
    } else if (!warnedNoLevelManager_) {
        warnedNoLevelManager_ = true;
        engine::Log::Warning("No LevelManager in the scene; the HUD cannot pause the level.");
    }
}

void GameEventManager::ToggleInteractionButtons() {
    if (isAiming) {
        const int type = playerWeapons ? playerWeapons->GetMountedWeaponType() : 0;
        const bool show = type > 0 && !InventoryToggleOn();
        SetShown(shotgunCrosshair, show && type == 2);
        SetShown(pistolCrosshair, show && type == 1);
        SetShown(meleeCrosshair, show && type > 2);
        SetShown(interactIcon, false);
        SetShown(hideIcon, false);
    } else {
        SetShown(pistolCrosshair, false);
        SetShown(shotgunCrosshair, false);
        SetShown(meleeCrosshair, false);
        SetShown(interactIcon, canInteract);
        SetShown(hideIcon, canHide);
    }
}

void GameEventManager::PlayHudSound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::SceneObject& object = world().Create("audioClipObj");
    object.hideFlags = engine::HideFlags::HideAndDontSave;
    auto& source = object.AddComponent<engine::AudioSource>();
    source.spatialBlend = 0.f;
    source.playOnAwake = false;
    if (clip) source.PlayOneShot(clip, volume);
    // Removed after the clip's own length in real time, so that the pause does not keep it alive; the
    // object removes itself, so stopping the hub's sequences leaves the removal running.
    source.StartRoutine(RemoveAfter(&object, clip ? clip->length() : 0.f));
}

engine::Routine GameEventManager::RemoveAfter(engine::Ref<engine::SceneObject> object, float realSeconds) {
    co_await engine::RealSeconds{realSeconds};
    if (object) object->world().Destroy(*object);
}

}  // namespace game
