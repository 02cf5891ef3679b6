/*
 * Compares a set of switches with their wanted states and, when they agree, plays the solving
 * sequence and opens the way. UpdateSolution does the check and starts RiddleSolvedRoutine, which
 * waits for animations and an optional cut before the result shows. A scene that starts solved
 * skips the sequence: OnDataReady puts the switches and objects straight into their final states.
 * Both paths end in OpenTheWay.
 */
#include "game/interaction/InteractiveRiddle.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"
#include "game/core/VideoCut.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveRiddleObject.h"
#include "game/interaction/InteractiveRiddleSwitch.h"

namespace game {

// riddleSwitchs and riddleSolutionStates run in parallel: entry i of one is the wanted state of
// entry i of the other. The solved value read here is replaced from the entity record at the
// start.
REGISTER_COMPONENT(InteractiveRiddle,
                   .Field("note", &InteractiveRiddle::note)
                       .Field("solved", &InteractiveRiddle::solved)
                       .Field("riddleSwitchs", &InteractiveRiddle::riddleSwitchs)
                       .Field("riddleSolutionStates", &InteractiveRiddle::riddleSolutionStates)
                       .Field("riddleObjects", &InteractiveRiddle::riddleObjects)
                       .Field("objectsToEnable", &InteractiveRiddle::objectsToEnable)
                       .Field("objectsToDisable", &InteractiveRiddle::objectsToDisable)
                       .Field("cutToPlay", &InteractiveRiddle::cutToPlay)
                       .Field("spawnTarget", &InteractiveRiddle::spawnTarget)
                       .Field("achievementsToComplete", &InteractiveRiddle::achievementsToComplete)
                       .Field("achievementsToFail", &InteractiveRiddle::achievementsToFail)
                       .Field("shineRenderers", &InteractiveRiddle::shineRenderers)
                       .Field("extraShineRenderers", &InteractiveRiddle::extraShineRenderers));

void InteractiveRiddle::Start() {
    ready_.OnDataManager(*this, &InteractiveRiddle::OnDataReady);
}

void InteractiveRiddle::OnDataReady() {
    ready_.Finish(*this, &InteractiveRiddle::OnDataReady);
    entityName = gameObject().name;
    // A riddle that cannot be checked goes away, and its switches never wake up.
    if (riddleSwitchs.size() != riddleSolutionStates.size()) {
        engine::Log::Warning(
            "Warning, riddleSwitchs and riddleSolutionStates must have the same amount of elements. "
            "Disabling the "
            "riddle!");
        gameObject().SetActive(false);
        return;
    }
    // Without a record the riddle starts unsolved, and UpdateSolution creates one at the first
    // check.
    entity = EM::Ins ? EM::Ins->GetEntityByName(entityName) : nullptr;
    if (entity && entity->solved) {
        InteractionActions::HighlightOff(shineRenderers);
        InteractionActions::HighlightOff(extraShineRenderers);
        if (spawnTarget) spawnTarget->SendMessage("SpawnMe");
        solved = true;
        for (size_t i = 0; i < riddleSwitchs.size(); ++i)
            if (riddleSwitchs[i]) riddleSwitchs[i]->FastforwardTransitionAnimations(riddleSolutionStates[i]);
        OpenTheWay();
    } else {
        solved = false;
        for (auto& o : riddleObjects)
            if (o) o->PlayStateAnimation(RiddleState::STATE_1);
        InteractionActions::SetActive(objectsToDisable, true);
        InteractionActions::SetActive(objectsToEnable, false);
    }
    SetReady();
}

void InteractiveRiddle::SetReady() {
    // Set before the event, so that listeners already find the riddle ready.
    isReady_ = true;
    OnReady.Raise();
}

void InteractiveRiddle::OpenTheWay() {
    for (auto& o : riddleObjects)
        if (o) o->PlayStateAnimation(RiddleState::STATE_2);
    InteractionActions::SetActive(objectsToDisable, false);
    InteractionActions::SetActive(objectsToEnable, true);
}

// The flag checking is cleared only on a mismatch. After a match it stays set, so later calls
// return at once and the solving sequence is not started twice.
void InteractiveRiddle::UpdateSolution() {
    if (checking) return;
    checking = true;
    // The record is kept, so later checks do not add it again.
    if (!entity) entity = EntityStateHelper::GetOrCreateEntityState(entityName);
    // Added by a check whether or not the switches turn out to be right.
    InteractionActions::AddNote(gameObject(), note);
    // An empty switch entry is passed over and cannot keep the riddle unsolved. Of three switches
    // with the second one wrong, the loop leaves at i = 1 without looking at the third.
    for (size_t i = 0; i < riddleSwitchs.size(); ++i) {
        if (riddleSwitchs[i] && riddleSwitchs[i]->switchState != riddleSolutionStates[i]) {
            checking = false;
            return;
        }
    }
    StartRoutine(RiddleSolvedRoutine());
}

engine::Routine InteractiveRiddle::RiddleSolvedRoutine() {
    solved = true;
    InteractionActions::HighlightOff(shineRenderers);
    for (auto& s : riddleSwitchs) {
        // The wait holds its own reference, so a switch that disappears meanwhile ends its wait
        // instead of blocking the riddle.
        engine::Ref<InteractiveRiddleSwitch> sw = s;
        co_await engine::While{[sw] { return sw && sw->IsRiddleObjectPlayingAnyTransition(); }};
    }
    // All solving animations are started before the first is waited for, so they overlap:
    // animations of 2 s and 1 s take about 2 s together, not 3.
    for (auto& s : riddleSwitchs)
        if (s) s->PlaySolvedAnimation();
    for (auto& s : riddleSwitchs) {
        engine::Ref<InteractiveRiddleSwitch> sw = s;
        co_await engine::While{[sw] { return sw && sw->IsRiddleObjectPlayingAnySolvingAnim(); }};
    }
    // The record is written only after the animations; leaving the scene before this point leaves
    // the riddle unsolved there.
    EntityStateHelper::SetSolved(entityName, true);
    engine::Log::Info("Riddle " + gameObject().name + ": solved");
    if (spawnTarget) spawnTarget->SendMessage("SpawnMe");
    if (engine::Ref<VideoCut> cut = cutToPlay) {
        cut->TriggerTheCut();
        // A cut that is switched off or gone cannot end, so it is not waited for.
        if (!cut->isMovieFinished())
            co_await engine::Until{
                [cut] { return !cut || !cut->isActiveAndEnabled() || cut->isMovieFinished(); }};
    }
    // Comes after the cut, so the objects change only when it has ended or can no longer end.
    OpenTheWay();
    // Done only here, so a scene that starts solved does not update the achievements again.
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
}

}  // namespace game
