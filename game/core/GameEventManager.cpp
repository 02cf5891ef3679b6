/*
 * Acts as the hub between the player's state, the HUD and the components that drive them. It waits
 * for GameDataManager, restores the run toggle, then sets its own ready flag and raises OnReady.
 * Flags in state_ are shared with callers, while hiding the HUD, toggles and player control are
 * passed on to the HubControls on the same object. Messages follow one cycle: display takes
 * control from the player, a press is awaited, and clearing gives control back. Short sounds are
 * played by temporary objects that remove themselves.
 */
#include "game/core/GameEventManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/core/GameDataManager.h"
#include "game/core/HubControls.h"
#include "game/core/HudWidgets.h"
#include "game/core/InteractionTexts.h"
#include "game/core/LevelManager.h"
#include "game/core/NM.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SimpleConsole.h"
#include "game/rendering/Desaturate.h"
#include "game/touch/TouchScreenControl.h"
#include "game/touch/TouchScreenTap.h"
#include "game/util/ConsoleCommandArgs.h"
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
                       .Field("noteAddedSound", &GameEventManager::noteAddedSound)
                       .Message("ToggleRunOff", &GameEventManager::ToggleRunOff)
                       .Message("ResetReloadEvent", &GameEventManager::ResetReloadEvent));

namespace {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
// Label anchor points, as fractions of the label size.
const engine::Vec2 kBottomCentre{0.5f, 0.f};
const engine::Vec2 kTopLeft{0.f, 1.f};

// Pivot and position belong together, because the position says where the pivot point lands. With
// kBottomCentre at y = -178 the lower edge stays put and longer text grows upwards; with kTopLeft
// it grows down and to the right.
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
    // The newest hub takes over without a check, unlike GameDataManager, which has to claim its
    // place.
    Ins = this;
}

void GameEventManager::OnApplicationQuit() {
    // An older hub that was replaced must not clear the reference to its successor.
    if (Ins == this) Ins.reset();
}

void GameEventManager::Start() {
    // The tap detector's console command; registered here, where the console is known.
    if (TouchScreenTap* tap = touchScreenTap.get()) {
        // The command holds a Ref and not a plain pointer, so once the detector is gone the reply
        // is an empty string.
        engine::Ref<TouchScreenTap> ref = tap;
        SimpleConsole::AddCommand(
            "ttzones", "Toggle On/Off Visualization of touch zones.",
            [ref](const ConsoleCommandArgs&) { return ref ? ref->ToggleTouchZones() : std::string(); }, tap);
    }
    // Passes both the current readiness and the event, so OnDataReady is reached whether the data
    // is ready already or becomes so later.
    StartWhenReady(*this, bool(GameDataManager::Ins), GameDataManager::Ins && GameDataManager::Ins->IsReady(),
                   GameDataManager::OnReady, &GameEventManager::OnDataReady);
}

void GameEventManager::OnDataReady() {
    // OnReady is static and can outlive this hub, so the subscription is dropped as soon as it has
    // served.
    GameDataManager::OnReady.Remove(this, &GameEventManager::OnDataReady);
    // The controls are told before the hub sets its own flag and raises its own event.
    if (HubControls* c = controls()) c->OnHubReady();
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
        // The object's name serves as the key of the stored setting, so renaming the toggle object
        // loses the player's earlier choice.
        const std::string& key = runToggle->gameObject().name;
        // A stored value wins over the toggle. Without one, the toggle's present value is stored,
        // so the key exists from then on.
        if (GameDataManager::Ins->HasKey(key))
            runToggle->SetValue(GameDataManager::Ins->GetBool(key));
        else
            GameDataManager::Ins->SetBool(key, runToggle->value());
    }
    // Read after the stored value has been applied, so the state agrees with the toggle.
    state_.isRunning = IsOn(runToggle);
    isReady_ = true;
    OnReady.Raise();
}

// ---- Input ----

bool GameEventManager::InteractPressed() const {
    // Comes before the inputs are looked at, so an E typed into a console command does not trigger
    // an interaction.
    if (SimpleConsole::isOpen) return false;
    return (touchScreenTap && touchScreenTap->isTapUp()) || engine::Input::GetKeyDown(engine::KeyCode::E) ||
           engine::Input::GetButtonDown("Interact Android");
}

engine::Routine GameEventManager::WaitForInteractPress() {
    // Keys typed into the open console do not count.
    auto pressed = [] {
        // Ins is looked up on each call and not captured, as the hub may go away during the wait.
        // Without a hub any key ends it.
        if (Ins) return Ins->InteractPressed();
        return !SimpleConsole::isOpen && engine::Input::anyKeyDown();
    };
    // A short pause keeps the press that brought up a message from also closing it. It counts real
    // time, so it ends even while the level is paused.
    if (Ins) co_await engine::RealSeconds{0.15f};
    while (!pressed()) {
        co_await engine::NextFrame{};
    }
}

// ---- Pending interaction ----

void GameEventManager::SetPlayerInteraction(bool value, InteractionAnimation animation,
                                            engine::SceneObject* target) {
    // The three values are set as a group, so calling with false also replaces the animation and
    // target of the earlier interaction.
    state_.canInteract = value;
    state_.pInteractionAnimation = animation;
    state_.interactionTarget = target;
}

void GameEventManager::SetPlayerInteraction(bool value, bool useItem, InteractionAnimation animation,
                                            engine::SceneObject* target) {
    // The shorter overload leaves canUseItem as it was; only this one changes it.
    SetPlayerInteraction(value, animation, target);
    state_.canUseItem = useItem;
}

void GameEventManager::SetPlayerHide(bool value) {
    // In these states the call is ignored for both values, so canHide keeps what it had.
    if (state_.isPlayerDead || state_.isAiming || state_.isOptionsOn || state_.isGamePaused) return;
    state_.canHide = value;
}

void GameEventManager::OnPlayerUseHudItem(const std::string& itemName, const std::string& itemTitle) {
    if (HubControls* c = controls()) c->StartHudItemInteraction(itemName, itemTitle);
}

HubControls* GameEventManager::controls() {
    // The lookup is repeated until it succeeds, so controls added later are still found. The
    // warning comes only once, and the result may be null, which callers have to test.
    if (!controls_) controls_ = gameObject().GetComponent<HubControls>();
    if (!controls_ && !warnedNoControls_) {
        warnedNoControls_ = true;
        engine::Log::Warning("No GameEventControls beside the GameEventManager on '" + gameObject().name +
                             "'; the HUD and the player's input are not driven.");
    }
    return controls_.get();
}

// ---- Player status ----

void GameEventManager::ResetReloadButtons() {
    state_.isReloading = false;
    // Silently: the button's own handler would start a reload again.
    if (reloadToggle) reloadToggle->Set(false, false);
}

void GameEventManager::ResetReloadEvent() {
    ResetReloadButtons();
    if (HubControls* c = controls()) c->ResetPlayerReload();
}

void GameEventManager::SetDangerFlash(bool on) {
    if (PostEffectsManager::Ins && PostEffectsManager::Ins->desaturate)
        PostEffectsManager::Ins->desaturate->SetFlashDangerEffect(on);
}

void GameEventManager::SetPlayerGrabbed(bool value) {
    // Taken before the state is overwritten, so the event marks the change from free to grabbed. A
    // repeated true restarts the flash time but raises nothing.
    const bool grabbed = value && !state_.isPlayerGrabbed;
    if (value) {
        state_.grabFlashPending = true;
        state_.grabFlashTime = 0.f;
    } else {
        SetDangerFlash(false);
    }
    state_.isPlayerGrabbed = value;
    // Raised last, so listeners already see isPlayerGrabbed as true.
    if (grabbed) OnPlayerGrabEvent.Raise();
}

void GameEventManager::SetIsPlayerDeath(bool value) {
    // The grab flash is stepped only while the player lives: death switches it off.
    if (value && state_.isPlayerGrabbed) SetDangerFlash(false);
    state_.isPlayerDead = value;
}

void GameEventManager::GameOverEvent() {
    // Stopping the sequences comes first: a message still waiting for a press would otherwise
    // clear itself later, bringing back the HUD and the player's control after the game is over.
    StopAllRoutines();
    // Asks for the component directly and not through controls(), so a hub without controls gets
    // no warning from this line.
    if (HubControls* c = gameObject().GetComponent<HubControls>()) c->StopAllRoutines();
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
    // Notes are told apart by name. Picking up a known one adds nothing and shows neither icon nor
    // sound.
    if (NM::Ins->GetNoteByName(name)) return;
    NM::Ins->AddNoteToList(NoteStateData{name, title, description});
    StartRoutine(NoteAddedRoutine());
}

engine::Routine GameEventManager::NoteAddedRoutine() {
    // Without an icon the whole feedback is left out, the sound included.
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

// The title is copied into the routine, which goes on after the caller's string may be gone.
engine::Routine GameEventManager::DisplayInteractiveItemUseError(std::string itemTitle) {
    co_await engine::Seconds{0.f};
    PlayItemUseError();
    co_await ShowErrorUntilPress(GetInteractiveItemUseError(itemTitle));
}

std::string GameEventManager::GetInteractiveItemUseError(const std::string& itemTitle) const {
    std::string text = GetInteractiveItemUseError();
    const std::string placeholder = "[item]";
    // With the title "Key", "[item]" becomes "[339966]Key[-]". Only the first placeholder is
    // replaced, and a text without one is returned as it is.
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

// Player control is off from the first step to the last, so the routine has to run to its end;
// whoever stops it midway must restore control and HUD.
engine::Routine GameEventManager::ShowErrorUntilPress(std::string text) {
    DisplayInteractMessage(text, false);
    co_await WaitForInteractPress();
    ClearInteractMessage(false);
}

// ---- The interaction message ----

void GameEventManager::DisplayInteractMessage(const std::string& text, bool topLeft, bool centered) {
    state_.isDisplayingMessage = true;
    // The text is set before the HUD is hidden; the call below passes false for the message
    // labels, so they are not asked to hide.
    SetText(interactMessageLabel, ExpandLineBreaks(text));
    SetText(levelTitleLabel, "");
    HideHud(true, false, true);
    if (HubControls* c = controls()) c->SetPlayerControlEnabled(false);
    // centered is tested first and wins when topLeft is set as well.
    if (centered)
        Place(interactMessageLabel, kBottomCentre, 0.f, -60.f);
    else if (topLeft)
        Place(interactMessageLabel, kTopLeft, -370.f, 270.f);
    else
        Place(interactMessageLabel, kBottomCentre, 0.f, -178.f);
}

void GameEventManager::ClearInteractMessage(bool topLeft) {
    // Undoes what the display did to the text, the HUD, the pause and the player's control. The
    // level title, emptied by the display, is not brought back.
    state_.isDisplayingMessage = false;
    SetText(interactMessageLabel, "");
    ShowHud(true);
    state_.hudShownForState = true;
    if (HubControls* c = controls()) c->SetPlayerControlEnabled(true);
    if (topLeft)
        Place(interactMessageLabel, kTopLeft, -370.f, 290.f);
    else
        Place(interactMessageLabel, kBottomCentre, 0.f, -178.f);
}

// ---- HUD groups and toggles, done by the controls ----

void GameEventManager::HideHud(bool allGroups, bool messageLabels, bool pauseLevel) {
    // Like the three calls that follow, this does nothing without HubControls beyond the one
    // warning that controls() logs.
    if (HubControls* c = controls()) c->HideHud(allGroups, messageLabels, pauseLevel);
}
void GameEventManager::ShowHud(bool unpauseLevel) {
    if (HubControls* c = controls()) c->ShowHud(unpauseLevel);
}
void GameEventManager::ToggleFlashlight() {
    if (HubControls* c = controls()) c->ToggleFlashlight();
}
void GameEventManager::ToggleAim() {
    if (HubControls* c = controls()) c->ToggleAim();
}

void GameEventManager::ToggleRunOff() {
    // Set directly, so running stops even when no toggle is assigned.
    state_.isRunning = false;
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

void GameEventManager::PlayHudSound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    // An early return is needed because the clip's length is read further down.
    if (!clip) {
        if (!warnedNoHudSound_) {
            warnedNoHudSound_ = true;
            engine::Log::Warning("A HUD sound of the GameEventManager is not set; it is not played.");
        }
        return;
    }
    // Each sound gets an object of its own, so sounds can overlap without cutting each other off.
    engine::SceneObject& object = world().Create("audioClipObj");
    object.hideFlags = engine::HideFlags::HideAndDontSave;
    auto& source = object.AddComponent<engine::AudioSource>();
    // Zero makes the sound flat, so its volume does not depend on where the listener stands.
    source.spatialBlend = 0.f;
    source.playOnAwake = false;
    source.PlayOneShot(clip, volume);
    // Removed after the clip's own length in real time, so that the pause does not keep it alive; the
    // object removes itself, so stopping the hub's sequences leaves the removal running.
    source.StartRoutine(RemoveAfter(&object, clip->length()));
}

engine::Routine GameEventManager::RemoveAfter(engine::Ref<engine::SceneObject> object, float realSeconds) {
    co_await engine::RealSeconds{realSeconds};
    // The object may have been destroyed during the wait, for example by a scene change; the Ref
    // is then empty and there is nothing left to remove.
    if (object) object->world().Destroy(*object);
}

}  // namespace game
