/*
 * Runs a cut scene inside the live level as several routines side by side. Once the event manager
 * is there, OnDataReady either settles a cut already played or prepares clips, sound sources and
 * the total time. A trigger, an interact press or the set-up itself then starts StartInteraction,
 * which marks the cut as solved, starts the actors and subtitles, waits cutDuration_ and applies
 * the consequences. The solved flag outlasts the run, busy_ blocks a second start, and isTalking
 * lets several cuts settle which one writes the shared subtitle label.
 */
#include "game/cutscenes/InteractiveCutRealTime.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEventManager.h"
#include "game/cutscenes/CutSceneSteps.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/player/PlayerAnimations.h"

namespace game {

REGISTER_COMPONENT(InteractiveCutRealTime,
                   .Field("interactionAnimation", &InteractiveCutRealTime::interactionAnimation)
                       .Field("cutTrigger", &InteractiveCutRealTime::cutTrigger)
                       .Field("note", &InteractiveCutRealTime::note)
                       .Field("flashlightRequired", &InteractiveCutRealTime::flashlightRequired)
                       .Field("startDelay", &InteractiveCutRealTime::startDelay)
                       .Field("characters", &InteractiveCutRealTime::characters)
                       .Field("subtitles", &InteractiveCutRealTime::subtitles)
                       .Field("subtitleRadius", &InteractiveCutRealTime::subtitleRadius)
                       .With(ConditionSet::SpawnFields<InteractiveCutRealTime>)
                       .Field("achievementsToComplete", &InteractiveCutRealTime::achievementsToComplete)
                       .Field("achievementsToFail", &InteractiveCutRealTime::achievementsToFail)
                       .Field("nextScene", &InteractiveCutRealTime::nextScene)
                       .Field("alertTarget", &InteractiveCutRealTime::alertTarget)
                       .With(CutObjectLists::Fields<InteractiveCutRealTime>));

void InteractiveCutRealTimeCharacterAnimation::ClampTimes() {
    if (playSpeed < 0.f) playSpeed = 0.f;
    if (blendTime < 0.f) blendTime = 0.f;
    if (playDuration < 0.f) playDuration = 0.f;
}

void InteractiveCutRealTimeCharacterAnimation::Reflect(
    engine::FieldList<InteractiveCutRealTimeCharacterAnimation>& f) {
    using Step = InteractiveCutRealTimeCharacterAnimation;
    // The lambdas choose the value written by looking at isSerialized. A step with playSpeed 0 is
    // written as 1 while the flag is false, but keeps its 0 once the flag is true.
    f.Field("audioToPlay", &Step::audioToPlay)
        .Field("audioVolume", &Step::audioVolume)
        .Field("animationToPlay", &Step::animationToPlay)
        .FieldWrittenAs("playSpeed", &Step::playSpeed,
                        [](const Step& s) { return s.isSerialized ? s.playSpeed : 1.f; })
        .FieldWrittenAs("blendTime", &Step::blendTime,
                        [](const Step& s) { return s.isSerialized ? s.blendTime : 0.3f; })
        .FieldWrittenAs("playDuration", &Step::playDuration,
                        [](const Step& s) { return s.isSerialized ? s.playDuration : 3.f; })
        .FieldWrittenAs("isSerialized", &Step::isSerialized, [](const Step&) { return true; });
}

void InteractiveCutRealTimeCharacter::Reflect(engine::FieldList<InteractiveCutRealTimeCharacter>& f) {
    f.Field("isPlayer", &InteractiveCutRealTimeCharacter::isPlayer)
        .Field("animationComponent", &InteractiveCutRealTimeCharacter::animationComponent)
        .Field("animations", &InteractiveCutRealTimeCharacter::animations)
        .Field("audioSource", &InteractiveCutRealTimeCharacter::audioSource);
}

void InteractiveCutRealTime::Awake() {
    // This name is the key for the solved flag, so renaming the object makes the cut use another
    // record.
    entityName = gameObject().name;
    // Clamped before PrepareCharacters adds the durations up: steps of 3 and -1 count as 3 s, not
    // 2.
    for (auto& actor : characters)
        for (auto& step : actor.animations)
            step.ClampTimes();
}

void InteractiveCutRealTime::Start() {
    readyWait_.OnEventManager(*this, &InteractiveCutRealTime::OnDataReady);
}

void InteractiveCutRealTime::OnDataReady() {
    readyWait_.Finish(*this, &InteractiveCutRealTime::OnDataReady);
    playerInteractionTransform_ = InteractionTrigger::FindPlayerInteractionTransform(world());
    EntityStateHelper::GetOrCreateEntityState(entityName);
    if (EntityStateHelper::IsSolved(entityName)) {
        SwitchAfterCut();
        // With ready_ false, OnDisable returns before it clears the shared label, so a cut already
        // played does not wipe another cut's line.
        ready_ = false;
        SetEnabled(false);
        if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
        return;
    }
    SwitchBeforeCut();
    // Clips, sources and cutDuration_ must be in place before the ON_START case below can start
    // the routine that uses them.
    PreparePlayerClips();
    PrepareCharacters();
    // MayStart cannot be used here because ready_ is still false; the solved case has already
    // returned above.
    if (cutTrigger == CutRealTimeTrigger::ON_START && gameObject().activeInHierarchy() && CheckConditions())
        StartRoutine(StartInteraction());
    // The list is taken once, at set-up, and its entries are tested before use in
    // IsNearestTalkingCut.
    allRealTimeCuts_.clear();
    for (InteractiveCutRealTime* cut : world().FindObjectsOfType<InteractiveCutRealTime>())
        allRealTimeCuts_.emplace_back(cut);
    ready_ = true;
}

// Looks on the player's root object first, then among its children. The result is null when no
// interaction transform was found.
engine::Animation* InteractiveCutRealTime::PlayerAnimation() const {
    if (!playerInteractionTransform_) return nullptr;
    engine::SceneObject& player = playerInteractionTransform_->root().gameObject();
    if (auto* animation = player.GetComponent<engine::Animation>()) return animation;
    return player.GetComponentInChildren<engine::Animation>(true);
}

void InteractiveCutRealTime::PreparePlayerClips() {
    engine::Animation* animation = PlayerAnimation();
    if (!animation) return;
    auto* rig = playerInteractionTransform_->root().gameObject().GetComponent<PlayerAnimations>();
    for (const auto& actor : characters) {
        if (!actor.isPlayer) continue;
        for (const auto& step : actor.animations) {
            // A clip whose name the component already knows is skipped, together with its layer
            // and mixing set-up. Of two different clips with the same name, only the first is
            // added.
            if (!step.animationToPlay || animation->GetClip(step.animationToPlay->name)) continue;
            animation->AddClip(step.animationToPlay, step.animationToPlay->name);
            engine::AnimationState* state = animation->GetState(step.animationToPlay->name);
            if (!state) continue;
            // Without a rig or a bone the clip still gets its layer, just no mixing transform.
            if (rig && rig->cutsceneBone) state->AddMixingTransform(rig->cutsceneBone->transform(), true);
            state->layer = 3;
        }
    }
}

// Fills in each actor's component and sound source and adds up the cut's length. The length is a
// sum, not the longest actor: two actors with one 3 s clip each give 6 s.
void InteractiveCutRealTime::PrepareCharacters() {
    cutDuration_ = 0.f;
    for (auto& actor : characters) {
        // For the player the authored component is replaced, even by null; the steps still count
        // towards the length then.
        if (actor.isPlayer) actor.animationComponent = PlayerAnimation();
        if (actor.animationComponent) {
            engine::SceneObject& object = actor.animationComponent->gameObject();
            engine::AudioSource* source = object.GetComponent<engine::AudioSource>();
            if (!source) source = &object.AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            if (!actor.isPlayer) InteractionActions::PrepareAudioSource(*source);
            actor.audioSource = source;
        }
        // Every step with a clip counts, over all actors, although they play side by side.
        for (const auto& step : actor.animations)
            if (step.animationToPlay) cutDuration_ += step.playDuration;
    }
}

// The entry test for ON_ENTER. Conditions are asked only when the cut is ready, idle and unsolved.
bool InteractiveCutRealTime::MayStart() const {
    return ready_ && !busy_ && !EntityStateHelper::IsSolved(entityName) && CheckConditions();
}

void InteractiveCutRealTime::OnTriggerEnter(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other)) return;
    if (cutTrigger == CutRealTimeTrigger::ON_INTERACT) {
        trigger_.Enter(*this, &InteractiveCutRealTime::OnPlayerInteract, interactionAnimation, &transform());
    } else if (cutTrigger == CutRealTimeTrigger::ON_ENTER && MayStart()) {
        // A cut already running (its start delay included) is not started again.
        StartRoutine(StartInteraction());
    }
}

void InteractiveCutRealTime::OnTriggerStay(engine::Collider& other) {
    if (cutTrigger != CutRealTimeTrigger::ON_INTERACT || !InteractionTrigger::IsPlayer(other)) return;
    // Facing is worked out anew on each call, so a player who turns on the spot inside the zone is
    // noticed.
    const bool facing = InteractionTrigger::IsPlayerFacing(playerInteractionTransform_.get(), &transform());
    trigger_.Stay(*this, &InteractiveCutRealTime::OnPlayerInteract, facing, false, interactionAnimation,
                  &transform());
}

void InteractiveCutRealTime::OnTriggerExit(engine::Collider& other) {
    if (cutTrigger != CutRealTimeTrigger::ON_INTERACT || !InteractionTrigger::IsPlayer(other)) return;
    trigger_.Exit(*this, &InteractiveCutRealTime::OnPlayerInteract, interactionAnimation, &transform());
}

void InteractiveCutRealTime::OnPlayerInteract(const std::string&, const std::string&) {
    if (!ready_ || busy_) return;
    // A press starts either the flashlight routine or the cut, not both.
    if (InteractionActions::FlashlightNeeded(flashlightRequired))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, busy_));
    else
        StartRoutine(StartInteraction());
}

engine::Routine InteractiveCutRealTime::StartInteraction() {
    busy_ = true;  // stays set: the cut does not start again in this level
    co_await engine::Seconds{startDelay};
    // Set before the actors start, so a cut broken off half-way counts as played. One broken off
    // during startDelay is still unsolved.
    EntityStateHelper::SetSolved(entityName, true);
    engine::Log::Info(gameObject().name + ": the cut plays");
    for (size_t i = 0; i < characters.size(); ++i)
        StartRoutine(CharacterRoutine(i));
    if (!subtitles.empty()) StartRoutine(SubtitlesRoutine());
    // This waits for the summed time, not for the routines. With a 6 s sum and 10 s of subtitles,
    // the consequences come while lines are still running.
    co_await engine::Seconds{cutDuration_};
    EntityStateHelper::SetSolved(entityName, true);
    InteractionActions::AddNote(gameObject(), note);
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    engine::Log::Info(gameObject().name + ": the cut has played");
    // When a next scene is named, the alert and the object lists below are skipped.
    if (!nextScene.empty()) {
        CutSceneSteps::LoadNextScene(world(), nextScene);
        co_return;
    }
    if (alertTarget) InteractionActions::AlertObjects({alertTarget}, transform().position());
    // The on-cut lists come last and win: an object in both enableAfterCut and disableOnCut ends
    // up off.
    SwitchAfterCut();
    SwitchOnCut();
}

// Plays one actor's steps in order. The loop holds its place in the animations list across the
// waits, so neither that list nor characters may be resized while the cut plays.
engine::Routine InteractiveCutRealTime::CharacterRoutine(size_t index) {
    for (const auto& step : characters[index].animations) {
        InteractiveCutRealTimeCharacter& actor = characters[index];
        if (step.audioToPlay && actor.audioSource)
            actor.audioSource->PlayOneShot(step.audioToPlay, step.audioVolume);
        if (step.animationToPlay && actor.animationComponent) {
            const std::string& clip = step.animationToPlay->name;
            // The speed belongs to the clip's state rather than to the step, so it is set again
            // for each step, before the fade starts.
            if (engine::AnimationState* state = actor.animationComponent->GetState(clip))
                state->speed = step.playSpeed;
            actor.animationComponent->CrossFade(clip, step.blendTime);
            engine::Log::Info(gameObject().name + ": " + actor.animationComponent->gameObject().name +
                              " plays " + clip);
        }
        // Steps without a clip wait too: a sound alone with a playDuration of 2 holds its actor
        // for 2 s, although cutDuration_ leaves it out.
        co_await engine::Seconds{step.playDuration};
    }
    // The player goes back to its own clips; the other actors hold their last one.
    InteractiveCutRealTimeCharacter& actor = characters[index];
    // Only the clip of the last step is stopped, and nothing is when that step has none.
    if (actor.isPlayer && actor.animationComponent && !actor.animations.empty() &&
        actor.animations.back().animationToPlay)
        actor.animationComponent->Stop(actor.animations.back().animationToPlay->name);
}

engine::Routine InteractiveCutRealTime::SubtitlesRoutine() {
    for (const auto& line : subtitles) {
        // Must be set before the question below, since cuts that are not talking are left out of
        // the comparison.
        isTalking = true;
        if (IsNearestTalkingCut()) SetLabel("");
        co_await engine::Seconds{line.m_textDelay};
        // Asked again after each wait, because the player may have walked closer to another
        // talking cut.
        if (IsNearestTalkingCut() && playerInteractionTransform_) {
            const engine::Vec3 d = playerInteractionTransform_->position() - transform().position();
            // Squares are compared to avoid a root: radius 5 and distance 4 give 16 < 25, so the
            // line shows. With radius 0 no line is ever written.
            if (glm::dot(d, d) < subtitleRadius * subtitleRadius) {
                SetLabel(line.textMessageLocalized.LocalizedText());
                engine::Log::Info(gameObject().name + ": subtitle \"" +
                                  line.textMessageLocalized.LocalizedText() + "\"");
            }
        }
        co_await engine::Seconds{line.m_textDuration};
        // Only the nearest cut clears the label, so a farther one does not wipe its line.
        if (IsNearestTalkingCut()) SetLabel("");
    }
    isTalking = false;
}

bool InteractiveCutRealTime::IsNearestTalkingCut() const {
    // With no player to measure from, each cut may use the label.
    if (!playerInteractionTransform_) return true;
    const engine::Vec3 player = playerInteractionTransform_->position();
    const InteractiveCutRealTime* nearest = nullptr;
    // Starting at the square of the reach, 10000, leaves out cuts 100 or more away. On equal
    // distances the earlier entry stays the nearest.
    float nearestDistance = kTalkReach * kTalkReach;
    for (const auto& cut : allRealTimeCuts_) {
        if (!cut || !cut->isTalking || cut->subtitles.empty()) continue;
        const engine::Vec3 d = cut->transform().position() - player;
        const float distance = glm::dot(d, d);
        if (distance < nearestDistance) {
            nearest = cut.get();
            nearestDistance = distance;
        }
    }
    // When no talking cut is within reach the answer is true, also for a cut that is itself too
    // far away.
    return !nearest || nearest == this;
}

void InteractiveCutRealTime::SetLabel(const std::string& text) const {
    GameEventManager* hub = GameEventManager::Ins.get();
    if (hub && hub->subtitleLabel) hub->subtitleLabel->text = text;
}

void InteractiveCutRealTime::Update() {
    if (!ready_) return;
    // Repeated every frame so the sounds follow changes of the time scale: at 0.5 they play at
    // half pitch.
    for (auto& actor : characters)
        if (actor.audioSource) actor.audioSource->pitch = engine::Time::timeScale();
}

void InteractiveCutRealTime::OnDisable() {
    if (cutTrigger == CutRealTimeTrigger::ON_INTERACT)
        trigger_.Exit(*this, &InteractiveCutRealTime::OnPlayerInteract, interactionAnimation, &transform());
    // The routines stop before the label is cleared, so none can write a line afterwards.
    StopAllRoutines();
    // A stopped SubtitlesRoutine does not reach its own reset. Left true, the flag would let this
    // cut keep the label from others.
    isTalking = false;
    if (!ready_) return;
    SetLabel("");
    StopCharacters();
}

void InteractiveCutRealTime::StopCharacters() {
    for (auto& actor : characters) {
        if (actor.audioSource) actor.audioSource->Stop();
        if (!actor.animationComponent) continue;
        // The step being played is not recorded, so every clip of the actor is stopped.
        for (const auto& step : actor.animations)
            if (step.animationToPlay) actor.animationComponent->Stop(step.animationToPlay->name);
    }
}

}  // namespace game
