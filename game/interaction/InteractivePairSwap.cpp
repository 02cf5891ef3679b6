/*
 * Runs a puzzle in which two selected objects trade slots until their ids match the solution. The
 * order of swapObjects is the slot order, so a visible exchange is followed by one in the list.
 * Objects report a finished slide through SwapObjects; SwapRoutine then sets the targets, Update
 * moves the pair frame by frame, and the routine waits on pairMoving. Setup is left to the
 * data-ready callback, because the solved state comes from the entity record. The flags busy,
 * interfaceOpen and swapping decide whether the puzzle can be opened or closed.
 */
#include "game/interaction/InteractivePairSwap.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractivePairSwapObject.h"

namespace game {

// Runtime state such as currentIds and slotPositions is not registered; OnDataReady rebuilds it
// from the two object lists.
REGISTER_COMPONENT(InteractivePairSwap,
                   .Field("interactionAnimation", &InteractivePairSwap::interactionAnimation)
                       .Field("note", &InteractivePairSwap::note)
                       .Field("flashlightRequired", &InteractivePairSwap::flashlightRequired)
                       .Field("interfaceObject", &InteractivePairSwap::interfaceObject)
                       .Field("solutionOrder", &InteractivePairSwap::solutionOrder)
                       .Field("swapObjects", &InteractivePairSwap::swapObjects)
                       .Field("pairSpeed", &InteractivePairSwap::pairSpeed)
                       .Field("openSound", &InteractivePairSwap::openSound)
                       .Field("swapSound", &InteractivePairSwap::swapSound)
                       .Field("selectSound", &InteractivePairSwap::selectSound)
                       .Field("unselectSound", &InteractivePairSwap::unselectSound)
                       .Field("solvedSound", &InteractivePairSwap::solvedSound)
                       .Field("placedText", &InteractivePairSwap::placedText)
                       .Field("objectsToEnable", &InteractivePairSwap::objectsToEnable)
                       .Field("objectsToDisable", &InteractivePairSwap::objectsToDisable)
                       .Field("spawnTarget", &InteractivePairSwap::spawnTarget)
                       .Message("CloseInteraction", &InteractivePairSwap::CloseInteraction));

// The object's name becomes the key of the entity record, so it must be set before OnDataReady
// looks the record up.
void InteractivePairSwap::Awake() {
    entityName = gameObject().name;
    interactionTarget = &transform();
}

void InteractivePairSwap::Start() {
    ready_.OnDataManager(*this, &InteractivePairSwap::OnDataReady);
}

void InteractivePairSwap::OnDataReady() {
    ready_.Finish(*this, &InteractivePairSwap::OnDataReady);
    const bool setUp = CheckSetUp();
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    EntityStateHelper::GetOrCreateEntityState(entityName);
    // One id per solution entry, which lets SwapRoutine index solutionOrder with the same k.
    currentIds.assign(solutionOrder.size(), 0);
    // The scene positions are taken before PlaceInSolutionOrder rearranges the list, since
    // afterwards index k would no longer name the object standing in slot k.
    slotPositions.clear();
    for (size_t k = 0; k < solutionOrder.size() && k < swapObjects.size(); ++k)
        slotPositions.push_back(swapObjects[k] ? swapObjects[k]->transform().position() : engine::Vec3{});
    if (setUp) {
        interfaceObject->SetActive(true);  // its widgets wake up while hidden
        interfaceObject->SetActive(false);
    }
    if (IsSolved()) {
        solved = true;
        Apply(true);
        PlaceInSolutionOrder();
    } else {
        Apply(false);
        for (size_t k = 0; k < currentIds.size() && k < swapObjects.size(); ++k)
            currentIds[k] = swapObjects[k] ? swapObjects[k]->objectId : 0;
    }
    isReady = true;
}

// A missing piece is warned about and switches the puzzle off; a puzzle switched off is never offered.
bool InteractivePairSwap::CheckSetUp() {
    const char* problem = nullptr;
    if (!gameObject().GetComponent<engine::Collider>())
        problem = "Please add a Collider to this gameObject, disabling gameObject!";
    else if (!engine::Camera::main())
        problem =
            "No valid mainCamera found, please make sure your main camera is tagged as MainCamera. Disabling "
            "gameObject!";
    else if (!interfaceObject)
        problem =
            "This component requires a main object that will act as the interface, disabling gameObject!";
    if (problem) {
        engine::Log::Warning(problem);
        SetEnabled(false);
        return false;
    }
    // Set only after the checks have passed; Interact opens nothing without it.
    mainCamera_ = engine::Camera::main();
    return true;
}

// Slot k takes the object of the solution's entry k, whatever order the scene put them in.
void InteractivePairSwap::PlaceInSolutionOrder() {
    for (size_t k = 0; k < solutionOrder.size() && k < swapObjects.size(); ++k) {
        if (!solutionOrder[k]) continue;
        const int id = solutionOrder[k]->objectId;
        // The search starts at k so that slots already filled stay untouched. Scene ids 3, 1, 2
        // with solution 1, 2, 3 become 1, 3, 2 at k = 0 and 1, 2, 3 at k = 1.
        for (size_t j = k; j < swapObjects.size(); ++j) {
            if (swapObjects[j] && swapObjects[j]->objectId == id) {
                std::swap(swapObjects[j], swapObjects[k]);
                break;
            }
        }
    }
    // slotPositions is as long as the shorter of the two lists, so j is in range for both.
    for (size_t j = 0; j < slotPositions.size(); ++j) {
        if (swapObjects[j]) {
            swapObjects[j]->transform().SetPosition(slotPositions[j]);
            swapObjects[j]->moveTarget = slotPositions[j];
        }
        currentIds[j] = solutionOrder[j] ? solutionOrder[j]->objectId : 0;
    }
}

// Serves both the start of a scene and the moment of solving, so SpawnMe is also sent when a scene
// starts already solved.
void InteractivePairSwap::Apply(bool isSolved) {
    InteractionActions::SetActive(objectsToEnable, isSolved);
    InteractionActions::SetActive(objectsToDisable, !isSolved);
    if (isSolved && spawnTarget) spawnTarget->SendMessage("SpawnMe");
}

// A missing flashlight is reported first, even on a solved puzzle. Otherwise the interface takes
// the place of the main camera until CloseInteraction switches the camera back on.
void InteractivePairSwap::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(flashlightRequired)) {
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, busy));
        return;
    }
    if (solved) {
        StartRoutine(AlreadySolvedRoutine());
        return;
    }
    if (!interfaceObject || !mainCamera_) return;
    busy = true;
    interfaceOpen = true;
    interfaceObject->SetActive(true);
    mainCamera_->SetEnabled(false);
    Show("");
    Play(openSound);
}

engine::Routine InteractivePairSwap::AlreadySolvedRoutine() {
    busy = true;
    co_await engine::NextFrame{};
    Show(placedText);
    // A press is awaited only after this pause, so the text stays up for at least half a second.
    co_await engine::RealSeconds{0.5f};
    co_await InteractInput::WaitForInteractPress();
    if (auto* hub = gameEventManager.get()) hub->ClearInteractMessage(false);
    busy = false;
}

void InteractivePairSwap::CloseInteraction() {
    // Closing in the middle of a swap would hide the objects while SwapRoutine still waits for
    // their movement.
    if (!interfaceOpen || swapping) return;
    swapping = false;
    busy = false;
    interfaceOpen = false;
    if (interfaceObject) interfaceObject->SetActive(false);
    if (mainCamera_) mainCamera_->SetEnabled(true);
    if (auto* hub = gameEventManager.get()) hub->ClearInteractMessage(false);
    Play(openSound);
    InteractionActions::AddNote(gameObject(), note);
}

void InteractivePairSwap::SwapObjects(InteractivePairSwapObject& object) {
    StartRoutine(SwapRoutine(&object));
}

engine::Routine InteractivePairSwap::SwapRoutine(engine::Ref<InteractivePairSwapObject> object) {
    // Raised before the first wait: from here on the close button is ignored and a second object
    // finishing its slide starts no swap of its own.
    swapping = true;
    // Positions are read as targets below, so the objects must have come to rest first.
    co_await engine::While{[this] { return IsAnyObjectMoving(); }};
    auto indexOf = [this](auto&& match) -> int {
        for (size_t k = 0; k < swapObjects.size(); ++k)
            if (swapObjects[k] && match(*swapObjects[k])) return static_cast<int>(k);
        return -1;
    };
    // The slots are searched by id, so ids must be unique among the swapObjects. Without a partner
    // j stays -1, the exchange is skipped and the selected objects just slide back.
    const int i =
        object ? indexOf([&](const InteractivePairSwapObject& o) { return o.objectId == object->objectId; })
               : -1;
    const int j = i < 0 ? -1 : indexOf([&](const InteractivePairSwapObject& o) {
        return o.selected && o.objectId != object->objectId;
    });
    if (j >= 0) {
        Play(swapSound);
        movingA_ = &swapObjects[static_cast<size_t>(i)]->transform();
        movingB_ = &swapObjects[static_cast<size_t>(j)]->transform();
        // Both objects are still slid out, and they trade these slid-out positions. With slots at
        // x = 0 and x = 1 and a slide of 0.25 along z, the first goes from (0, 0, 0.25) to (1, 0,
        // 0.25), and Unselect then brings it to (1, 0, 0). This works out when both objects have
        // the same slide.
        targetA_ = movingB_->position();
        targetB_ = movingA_->position();
        pairMoving = true;
        co_await engine::While{[this] { return pairMoving; }};
        // The list follows only after the glide has ended; i and j stay valid until then.
        std::swap(swapObjects[static_cast<size_t>(i)], swapObjects[static_cast<size_t>(j)]);
    }
    for (auto& o : swapObjects)
        if (o) o->Unselect();
    co_await engine::While{[this] { return IsAnyObjectMoving(); }};
    for (size_t k = 0; k < currentIds.size() && k < swapObjects.size(); ++k) {
        if (!swapObjects[k]) continue;
        currentIds[k] = swapObjects[k]->objectId;
        swapObjects[k]->gameObject().SetActive(false);
        swapObjects[k]->gameObject().SetActive(true);
    }
    // The first wrong slot ends the routine and frees the puzzle for the next swap. An empty
    // solution entry counts as wrong.
    for (size_t k = 0; k < currentIds.size(); ++k) {
        if (!solutionOrder[k] || currentIds[k] != solutionOrder[k]->objectId) {
            solved = false;
            pairMoving = false;
            swapping = false;
            co_return;
        }
    }
    pairMoving = false;
    co_await engine::RealSeconds{0.5f};
    Play(solvedSound);
    // The record is written before the pauses below, so the solution is kept even if the routine
    // does not reach its end.
    SetSolved(true);
    solved = true;
    engine::Log::Info("Pair swap " + gameObject().name + ": solved");
    Apply(true);
    co_await engine::RealSeconds{1.f};
    Show(placedText);
    co_await engine::RealSeconds{0.5f};
    co_await InteractInput::WaitForInteractPress();
    Show("");  // the interface stays open, the HUD hidden
    // Held until the player's press, so the close button works only after the text has been
    // dismissed.
    swapping = false;
}

void InteractivePairSwap::Update() {
    if (!isReady || !pairMoving || !movingA_ || !movingB_) return;
    // Each frame covers the share t of the remaining way: at speed 6 and 1/60 s that is a tenth.
    // The cap makes a long frame, such as 0.5 s, land on the target instead of passing it.
    const float t = std::min(1.f, pairSpeed * engine::Time::unscaledDeltaTime);
    movingA_->SetPosition(engine::Lerp(movingA_->position(), targetA_, t));
    movingB_->SetPosition(engine::Lerp(movingB_->position(), targetB_, t));
    // Such steps only creep towards the target, so a small distance counts as arrival and the rest
    // is snapped. Clearing pairMoving lets SwapRoutine go on.
    if (engine::Distance(movingA_->position(), targetA_) < 0.0005f &&
        engine::Distance(movingB_->position(), targetB_) < 0.0005f) {
        pairMoving = false;
        movingA_->SetPosition(targetA_);
        movingB_->SetPosition(targetB_);
    }
}

void InteractivePairSwap::PlaySelectSound() {
    Play(selectSound);
}
void InteractivePairSwap::PlayUnSelectSound() {
    Play(unselectSound);
}

// Two selected objects are a complete pair, so taps are refused until the swap has unselected
// them.
bool InteractivePairSwap::AreMoreThanTwoObjectsSelected() const {
    return std::count_if(swapObjects.begin(), swapObjects.end(),
                         [](const auto& o) { return o && o->selected; }) >= 2;
}

bool InteractivePairSwap::IsAnyObjectMoving() const {
    return std::any_of(swapObjects.begin(), swapObjects.end(), [](const auto& o) { return o && o->moving; });
}

// The asking object is left out by its id; a selected object therefore does not find itself as a
// partner.
bool InteractivePairSwap::IsAnyOtherObjectSelected(int id) const {
    return std::any_of(swapObjects.begin(), swapObjects.end(),
                       [id](const auto& o) { return o && o->selected && o->objectId != id; });
}

void InteractivePairSwap::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform().position());
}

void InteractivePairSwap::Show(const std::string& text) const {
    if (auto* hub = gameEventManager.get()) hub->DisplayInteractMessage(text, false);
}

// The record is found by name alone, so puzzles on objects of the same name share their solved
// state.
bool InteractivePairSwap::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}
void InteractivePairSwap::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}
int InteractivePairSwap::GetState() const {
    return EntityStateHelper::GetState(entityName);
}
void InteractivePairSwap::SetState(int value) {
    EntityStateHelper::SetState(entityName, value);
}

}  // namespace game
