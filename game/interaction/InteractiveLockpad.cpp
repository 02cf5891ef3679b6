/*
 * Runs a code lock with its own close-up interface. Interact opens the interface and blanks the
 * main camera, digits arrive through the UpdateSolution message, and the CloseInteraction message
 * restores the view. A matching code marks the pad solved in the entity store and switches the
 * linked objects, and OnDataReady applies the same result again on later loads. Opening and
 * closing share savedCullingMask and interfaceOpen, so each opening must be paired with a close.
 */
#include "game/interaction/InteractiveLockpad.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"

namespace game {

// The two Message entries make these methods callable by name, so the strings must keep matching
// what the senders use.
REGISTER_COMPONENT(InteractiveLockpad,
                   .Field("interactionAnimation", &InteractiveLockpad::interactionAnimation)
                       .Field("note", &InteractiveLockpad::note)
                       .Field("flashlightRequired", &InteractiveLockpad::flashlightRequired)
                       .Field("spawnTarget", &InteractiveLockpad::spawnTarget)
                       .Field("interfaceObject", &InteractiveLockpad::interfaceObject)
                       .Field("solutionCode", &InteractiveLockpad::solutionCode)
                       .Field("openSound", &InteractiveLockpad::openSound)
                       .Field("solvedSound", &InteractiveLockpad::solvedSound)
                       .Field("objectsToEnable", &InteractiveLockpad::objectsToEnable)
                       .Field("objectsToDisable", &InteractiveLockpad::objectsToDisable)
                       .Field("shineRenderers", &InteractiveLockpad::shineRenderers)
                       .Message("UpdateSolution", &InteractiveLockpad::UpdateSolution)
                       .Message("CloseInteraction", &InteractiveLockpad::CloseInteraction));

void InteractiveLockpad::Awake() {
    entityName = gameObject().name;
    interactionTarget = &transform();
    // An audio source already on the object is kept with its own settings; only a newly added one
    // is prepared.
    if (!gameObject().GetComponent<engine::AudioSource>())
        InteractionActions::PrepareAudioSource(gameObject().AddComponent<engine::AudioSource>());
}

void InteractiveLockpad::Start() {
    ready_.OnEventManager(*this, &InteractiveLockpad::OnDataReady);
}

void InteractiveLockpad::OnDataReady() {
    ready_.Finish(*this, &InteractiveLockpad::OnDataReady);
    // A failed check does not end the set-up: the record and the linked objects are still handled,
    // so a pad solved earlier keeps its effect on the level.
    const bool setUp = CheckSetUp();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    EntityStateHelper::GetOrCreateEntityState(entityName);
    // Starts as zeros in the solution's length, which the comparison in UpdateSolution needs,
    // since vectors of different sizes are never equal.
    enteredDigits.assign(solutionCode.size(), 0);
    if (setUp) {
        interfaceObject->SetActive(true);  // its components wake up while hidden
        interfaceObject->SetActive(false);
    }
    if (IsSolved()) {
        solved = true;
        ApplySolved();
    } else {
        // An unsolved pad imposes the starting state itself, whatever the level has set for these
        // objects.
        InteractionActions::SetActive(objectsToEnable, false);
        InteractionActions::SetActive(objectsToDisable, true);
    }
    isReady = true;
}

// Each missing piece is warned about and switches the pad off; a pad switched off is never offered, so
// nothing opens without its cameras and interface.
bool InteractiveLockpad::CheckSetUp() {
    const char* problem = nullptr;
    if (!gameObject().GetComponent<engine::Collider>())
        problem = "Please add a Collider to this gameObject, disabling gameObject!";
    else if (!world().FindWithTag("CameraGUI"))
        problem =
            "No valid guiCamera found, please make sure your GUI camera is tagged as CameraGUI. Disabling "
            "gameObject!";
    else if (!engine::Camera::main())
        problem =
            "No valid mainCamera found, please make sure your main camera is tagged as MainCamera. Disabling "
            "gameObject!";
    else if (!interfaceObject)
        problem =
            "This component requires a main object that will act as the interface, disabling gameObject!";
    // The chain above stops at the first problem, so one warning appears per load even if several
    // pieces are missing. guiCamera_ then stays unset, and StartInteraction refuses to open.
    if (problem) {
        engine::Log::Warning(problem);
        SetEnabled(false);
        return false;
    }
    guiCamera_ = &world().FindWithTag("CameraGUI")->transform();
    return true;
}

void InteractiveLockpad::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(flashlightRequired))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, busy));
    else
        StartInteraction();
}

void InteractiveLockpad::StartInteraction() {
    engine::Camera* camera = engine::Camera::main();
    // Leaves before interfaceOpen is set, so a later CloseInteraction does not restore a mask that
    // was never saved.
    if (!interfaceObject || !guiCamera_ || !camera) return;
    interfaceOpen = true;
    interfaceObject->SetActive(true);
    // Must be saved before the mask is zeroed, which leaves the main camera no layers to draw.
    // Opening twice without a close between would save the 0 and lose the real mask.
    savedCullingMask = camera->cullingMask;
    camera->cullingMask = 0;
    interfaceObject->transform().SetPosition(guiCamera_->position());
    if (auto* hub = GameEventManager::Ins.get()) hub->DisplayInteractMessage("", false);
    InteractionActions::PlayOnce(gameObject(), openSound);
}

void InteractiveLockpad::UpdateSolution(int digit) {
    if (solved) return;
    // The digits form a sliding window: the oldest moves to the end and is overwritten. For the
    // code 4 7 1, pressing 9 4 7 1 gives 009, 094, 947, 471 and solves it, so wrong digits need no
    // reset. The test guards an empty code, where there is nothing to rotate; such a pad is solved
    // by the first digit.
    if (!enteredDigits.empty()) {
        std::rotate(enteredDigits.begin(), enteredDigits.begin() + 1, enteredDigits.end());
        enteredDigits.back() = digit;
    }
    if (enteredDigits != solutionCode) return;
    InteractionActions::PlayOnce(gameObject(), solvedSound);
    // Blocks further digits, so the spawn message is not sent again by later presses. The
    // interface stays open until CloseInteraction is called.
    solved = true;
    SetSolved(true);
    ApplySolved();
    engine::Log::Info("Lock pad " + gameObject().name + ": solved");
}

// Shared by solving and loading, so it holds just the lasting effects; the sound and the log entry
// belong to UpdateSolution. The spawn target is therefore told to spawn on each load of a solved
// pad too.
void InteractiveLockpad::ApplySolved() {
    InteractionActions::HighlightOff(shineRenderers);
    InteractionActions::SetActive(objectsToEnable, true);
    InteractionActions::SetActive(objectsToDisable, false);
    if (spawnTarget) spawnTarget->SendMessage("SpawnMe");
}

// Closing a pad that is not open changes nothing, so the scene camera's mask is never lost.
void InteractiveLockpad::CloseInteraction() {
    if (!interfaceOpen) return;
    interfaceOpen = false;
    if (interfaceObject) interfaceObject->SetActive(false);
    if (engine::Camera* camera = engine::Camera::main()) camera->cullingMask = savedCullingMask;
    if (auto* hub = GameEventManager::Ins.get()) {
        hub->StartInteractionCoolDown();
        hub->ClearInteractMessage(false);
        hub->StartInteractionCoolDown();
    }
    // Added on each real close, whether or not the code was found.
    InteractionActions::AddNote(gameObject(), note);
}

bool InteractiveLockpad::IsSolved() const {
    // Asks the store, while the solved member is this object's own copy, set on load and when the
    // code matches.
    return EntityStateHelper::IsSolved(entityName);
}
void InteractiveLockpad::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}
int InteractiveLockpad::GetState() const {
    return EntityStateHelper::GetState(entityName);
}
void InteractiveLockpad::SetState(int value) {
    EntityStateHelper::SetState(entityName, value);
}

}  // namespace game
