/*
 * Runs one lever of a riddle, from its set-up to the flip of its linked switches. Start sets the
 * switch up at once or waits for the riddle's ready event. While the player is at the switch, Stay
 * keeps the prompt and records in linkedObjectAnimating whether a linked object moves;
 * ToggleSequence later decides by that flag. An accepted use flips the linked switches first and
 * then has the riddle check its solution. The riddle in turn drives the switch's objects through
 * the animation methods.
 */
#include "game/interaction/InteractiveRiddleSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveRiddle.h"
#include "game/interaction/InteractiveRiddleObject.h"

namespace game {

REGISTER_COMPONENT(InteractiveRiddleSwitch,
                   .Field("interactionAnimation", &InteractiveRiddleSwitch::interactionAnimation)
                       .Field("riddle", &InteractiveRiddleSwitch::riddle)
                       .Field("switchState", &InteractiveRiddleSwitch::switchState)
                       .Field("switchMode", &InteractiveRiddleSwitch::switchMode)
                       .Field("flashlightRequired", &InteractiveRiddleSwitch::flashlightRequired)
                       .Field("showBlockedWhileAnimating",
                              &InteractiveRiddleSwitch::showBlockedWhileAnimating)
                       .Field("blockedSwitchText", &InteractiveRiddleSwitch::blockedSwitchText)
                       .Field("riddleSolvedText", &InteractiveRiddleSwitch::riddleSolvedText)
                       .Field("switchSound", &InteractiveRiddleSwitch::switchSound)
                       .Field("riddleObjects", &InteractiveRiddleSwitch::riddleObjects)
                       .Field("pressObjects", &InteractiveRiddleSwitch::pressObjects)
                       .Field("linkedSwitches", &InteractiveRiddleSwitch::linkedSwitches));

void InteractiveRiddleSwitch::Awake() {
    interactionTarget = &transform();
}

// The riddle may become ready before or after this runs, and both orders lead to OnDataReady. A
// switch without a riddle returns early and keeps isReady false.
void InteractiveRiddleSwitch::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    if (!riddle) {
        engine::Log::Warning("Riddle switch " + gameObject().name + " has no riddle; it stays unused.");
        return;
    }
    // An event raised before the switch subscribed would be missed, so the flag is asked first.
    // The waitingOn_ test keeps a repeated Start from subscribing twice.
    if (riddle->isReady()) {
        OnDataReady();
    } else if (!waitingOn_) {
        waitingOn_ = riddle;
        riddle->OnReady.Add(this, &InteractiveRiddleSwitch::OnDataReady);
    }
}

// waitingOn_ is null when Start calls this directly; otherwise the subscription ends here, as one
// set-up is enough.
void InteractiveRiddleSwitch::OnDataReady() {
    if (waitingOn_) waitingOn_->OnReady.Remove(this, &InteractiveRiddleSwitch::OnDataReady);
    waitingOn_ = nullptr;
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    // With a solved riddle the objects are left alone, since an idle clip started here would
    // replace the solved look.
    if (RiddleSolved()) {
        interactionAnimation = InteractionAnimation::None;
    } else {
        for (auto& o : riddleObjects)
            if (o) o->PlayIdleAnimation(switchState);
    }
    isReady = true;
}

// A switch destroyed while it still waits must leave the event, or the riddle would call a dead
// object.
void InteractiveRiddleSwitch::OnDestroy() {
    if (waitingOn_) waitingOn_->OnReady.Remove(this, &InteractiveRiddleSwitch::OnDataReady);
}

bool InteractiveRiddleSwitch::RiddleSolved() const {
    return riddle && riddle->solved;
}

// ---- What the riddle asks ----

void InteractiveRiddleSwitch::PlaySolvedAnimation() {
    for (auto& o : riddleObjects)
        if (o) o->PlaySolvedAnimation(switchState);
}

// One playing object is enough for true, and a switch without objects answers false. Empty slots
// are skipped, as in the other loops over objects.
bool InteractiveRiddleSwitch::IsRiddleObjectPlayingAnySolvingAnim() const {
    for (auto& o : riddleObjects)
        if (o && o->IsPlayingAnySolvingAnim()) return true;
    return false;
}

bool InteractiveRiddleSwitch::IsRiddleObjectPlayingAnyTransition() const {
    for (auto& o : riddleObjects)
        if (o && o->IsPlayingAnyTransition()) return true;
    return false;
}

// The state comes from the caller and switchState is not changed, so the objects can show a state
// the switch itself does not hold.
void InteractiveRiddleSwitch::FastforwardTransitionAnimations(RiddleState state) {
    for (auto& o : riddleObjects)
        if (o) o->FastforwardTransitionAnimations(state);
}

void InteractiveRiddleSwitch::PlayStateAnimationOnObjects() {
    for (auto& o : riddleObjects)
        if (o) o->PlayStateAnimation(switchState);
}

// Looks at the linked switches' objects, so this switch's own count only when it is in its own
// list. Transitions-only objects are left out because nothing brings their animState back to IDLE;
// they would block the switch after their first move.
bool InteractiveRiddleSwitch::IsAnyLinkedObjectAnimating() const {
    for (auto& linked : linkedSwitches) {
        if (!linked) continue;
        for (auto& o : linked->riddleObjects)
            if (o && o->objectType == RiddleObjectType::FULL && o->animState != RiddleAnimState::IDLE)
                return true;
    }
    return false;
}

bool InteractiveRiddleSwitch::ModeAllowsUse() const {
    switch (switchMode) {
        case SwitchMode::FREE:
            return true;
        case SwitchMode::ONLY_FROM_STATE_1:
            return switchState == RiddleState::STATE_1;
        case SwitchMode::ONLY_FROM_STATE_2:
            return switchState == RiddleState::STATE_2;
    }
    return false;
}

// ---- Trigger and use ----

// Turning away once, or a solved riddle, drops the lever animation for the rest of the scene. While a linked
// object moves the prompt is withdrawn, unless the switch refuses with its text.
void InteractiveRiddleSwitch::Stay() {
    const bool facing = IsPlayerFacing();
    // The prompt is given the animation before it is dropped below, so the change to None shows
    // from the next call on.
    StayPrompt(facing, false, interactionAnimation, interactionTarget.get());
    if (!facing || RiddleSolved()) {
        interactionAnimation = InteractionAnimation::None;
        return;
    }
    // Refreshed only while the player faces an unsolved switch; ToggleSequence uses this stored
    // value and does not look again.
    linkedObjectAnimating = IsAnyLinkedObjectAnimating();
    if (linkedObjectAnimating && !showBlockedWhileAnimating)
        StayPrompt(false, false, interactionAnimation, interactionTarget.get());
}

void InteractiveRiddleSwitch::Interact(const std::string&, const std::string&) {
    // The flashlight comes first, so without a needed one the player gets neither the solved nor
    // the blocked text.
    if (InteractionActions::FlashlightNeeded(flashlightRequired))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, busy));
    else
        StartRoutine(ToggleSequence());
}

// switchSound accompanies the answers in text; an accepted flip does not pass through here.
void InteractiveRiddleSwitch::Show(const LocalizedTextObject& text) {
    engine::AudioSource::PlayClipAtPoint(switchSound, transform().position());
    if (auto* hub = gameEventManager.get()) hub->DisplayInteractMessage(text.LocalizedText(), false);
}

// The order of the branches matters: solved beats moving objects, and those beat the switch mode.
// busy is held from the first step to the last, across the waits for a key press.
engine::Routine InteractiveRiddleSwitch::ToggleSequence() {
    busy = true;
    co_await engine::NextFrame{};
    if (RiddleSolved()) {
        Show(riddleSolvedText);
        co_await InteractInput::WaitForInteractPress();
    } else if (linkedObjectAnimating) {
        // Without the blocked text this use simply ends, with no flip and no sound.
        if (showBlockedWhileAnimating) {
            Show(blockedSwitchText);
            co_await InteractInput::WaitForInteractPress();
        }
    } else if (ModeAllowsUse()) {
        // The press objects play before the flip and so get the old state. With a switch in
        // STATE_1 that is linked to itself, they play the state 1 transition, while its riddle
        // objects then move to state 2.
        for (auto& o : pressObjects)
            if (o) o->PlayStateAnimation(switchState);
        for (auto& linked : linkedSwitches) {
            if (!linked) continue;
            linked->switchState = Flipped(linked->switchState);
            linked->PlayStateAnimationOnObjects();
        }
        co_await engine::NextFrame{};
        // Asked after the whole loop, so the riddle sees the new states of the linked switches
        // together and not a half-flipped set.
        if (riddle) riddle->UpdateSolution();
    } else {
        Show(blockedSwitchText);
        co_await InteractInput::WaitForInteractPress();
    }
    co_await engine::NextFrame{};
    if (auto* hub = gameEventManager.get()) hub->ClearInteractMessage(false);
    busy = false;
}

}  // namespace game
