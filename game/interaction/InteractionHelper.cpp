/*
 * Takes the object from set-up through a single launch to its per-frame pitch update. WaitForReady
 * hands OnDataReady to ready_, which runs it at once or when the hub is ready. Level start, the
 * trigger and an outside request all lead to DelayedActivation, which marks the object solved and
 * plays its effects. The solved mark lives in the entity store under entityName, while isReady and
 * isActive belong to this component and gate Update.
 */
#include "game/interaction/InteractionHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(InteractionHelper,
                   .Field("launchMode", &InteractionHelper::launchMode)
                       .Field("noteData", &InteractionHelper::noteData)
                       .Field("launchDelay", &InteractionHelper::launchDelay)
                       .Field("pitchFollowsTimeScale", &InteractionHelper::pitchFollowsTimeScale)
                       .Field("freeScarePlayer", &InteractionHelper::freeScarePlayer)
                       .Field("playClipAsOneShot", &InteractionHelper::playClipAsOneShot)
                       .Field("audioClip", &InteractionHelper::audioClip)
                       .Field("timedSounds", &InteractionHelper::timedSounds)
                       .Field("highlightRenderers", &InteractionHelper::highlightRenderers)
                       .With(ConditionSet::Fields<InteractionHelper>));

void InteractionHelper::Awake() {
    // Replaces the default name before Start, because every store lookup goes by it.
    entityName = name();
}

void InteractionHelper::Start() {
    WaitForReady();
}

void InteractionHelper::WaitForReady() {
    ready_.OnEventManager(*this, &InteractionHelper::OnDataReady);
}

void InteractionHelper::OnDataReady() {
    ready_.Finish(*this, &InteractionHelper::OnDataReady);
    if (auto* source = GetComponent<engine::AudioSource>()) {
        InteractionActions::PrepareAudioSource(*source);
        // The clip is assigned only for Play, which needs it on the source; PlayOneShot is given
        // the clip directly.
        if (!playClipAsOneShot && audioClip) source->clip = audioClip;
    }
    gameEventManager = GameEventManager::Ins;
    entityState = EntityStateHelper::GetOrCreateEntityState(entityName);
    // Returning here leaves isReady false and skips the level-start launch, so a solved object
    // stays off.
    if (IsSolved()) {
        gameObject().SetActive(false);
        InteractionActions::HighlightOff(highlightRenderers);
        DisableCollider();
        return;
    }
    PrepareSoundSources();
    // The conditions are tested once, at set-up. If they fail, entering the trigger does not retry
    // this mode, and only an outside request can still fire it.
    if (launchMode == LaunchMode::OnLevelStart && CheckConditions()) StartRoutine(DelayedActivation());
    isReady = true;
}

void InteractionHelper::PrepareSoundSources() {
    InteractiveMessageHelperSound::PrepareSoundSources(timedSounds);
}

bool InteractionHelper::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}

void InteractionHelper::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}

void InteractionHelper::OnTriggerEnter(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other) || !gameObject().activeInHierarchy()) return;
    // When the managers are ready by now, this runs OnDataReady before the next line; otherwise it
    // leaves the set-up waiting.
    if (!isReady) WaitForReady();
    if (launchMode == LaunchMode::OnEnter && CheckConditions()) StartRoutine(DelayedActivation());
}

void InteractionHelper::LaunchInteractionExternally() {
    if (gameObject().activeInHierarchy()) StartInteraction();
}

void InteractionHelper::StartInteraction() {
    if (!isReady) WaitForReady();
    if (!IsSolved() && gameObject().activeInHierarchy()) StartRoutine(DelayedActivation());
}

void InteractionHelper::DisableCollider() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

engine::Routine InteractionHelper::DelayedActivation() {
    co_await engine::Seconds{launchDelay};
    // Recorded only once the delay has passed, so a launch that is stopped during the delay leaves
    // the object unsolved.
    SetSolved(true);
    InteractionActions::HighlightOff(highlightRenderers);
    InteractionActions::AddNote(gameObject(), noteData);
    auto* source = GetComponent<engine::AudioSource>();
    if (playClipAsOneShot) {
        if (audioClip && source) source->PlayOneShot(audioClip);
    } else if (source && source->clip) {
        source->Play();
    }
    // Runs as its own routine, so the steps below do not wait for the timed sounds to end.
    StartRoutine(InteractiveMessageHelperSound::SoundSequence(timedSounds, source));
    if (freeScarePlayer && PlayerHealth::Ins) PlayerHealth::Ins->FreeScareThePlayer();
    isActive = true;
    DisableCollider();
}

void InteractionHelper::Update() {
    // Pitch is left alone until the launch has set isActive.
    if (!isReady || !isActive || !pitchFollowsTimeScale) return;
    if (auto* source = GetComponent<engine::AudioSource>())
        InteractionActions::PitchFollowsTimeScale(*source);
}

}  // namespace game
