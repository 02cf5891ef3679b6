/*
 * Launches or stops another message when the player crosses a trigger or the level starts. Setup
 * goes from Start through OnDataReady to WaitForTargetReady, which holds everything back until the
 * target is ready. The trigger callbacks and the level start then meet in TryLaunch, which makes
 * the checks and starts two routines side by side: the delayed action and the timed sounds.
 */
#include "game/interaction/InteractiveMessageHelper.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(InteractiveMessageHelper,
                   .Field("launchMode", &InteractiveMessageHelper::launchMode)
                       .Field("messageAction", &InteractiveMessageHelper::messageAction)
                       .Field("onceOnly", &InteractiveMessageHelper::onceOnly)
                       .Field("freeScarePlayer", &InteractiveMessageHelper::freeScarePlayer)
                       .Field("actionDelay", &InteractiveMessageHelper::actionDelay)
                       .Field("targetMessage", &InteractiveMessageHelper::targetMessage)
                       .Field("timedSounds", &InteractiveMessageHelper::timedSounds)
                       .With(ConditionSet::Fields<InteractiveMessageHelper>));

void InteractiveMessageHelper::Awake() {
    // The key of the once-only record, so helpers with the same name ask for the same solved flag.
    entityName = name();
}

void InteractiveMessageHelper::Start() {
    ready_.OnDataManager(*this, &InteractiveMessageHelper::OnDataReady);
}

void InteractiveMessageHelper::OnDataReady() {
    ready_.Finish(*this, &InteractiveMessageHelper::OnDataReady);
    // Without a target isReady stays false, so the trigger callbacks do nothing.
    if (!targetMessage) {
        engine::Log::Warning("InteractiveMessageHelper: '" + name() + "' has no target message");
        return;
    }
    StartRoutine(WaitForTargetReady());
}

bool InteractiveMessageHelper::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}

void InteractiveMessageHelper::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}

engine::Routine InteractiveMessageHelper::WaitForTargetReady() {
    co_await engine::Until{[this] { return targetMessage && targetMessage->isReady; }};
    // Only a once-only helper needs a stored record. If it has already fired, it leaves here
    // before isReady is set and stays inert.
    if (onceOnly) {
        entityState = EntityStateHelper::GetOrCreateEntityState(entityName);
        if (IsSolved()) co_return;
    }
    PrepareSoundSources();
    if (launchMode == LaunchMode::OnLevelStart)
        TryLaunch();
    else
        isReady = true;
}

void InteractiveMessageHelper::PrepareSoundSources() {
    InteractiveMessageHelperSound::PrepareSoundSources(timedSounds);
    // An audio source is added only if at least one entry has a sound; otherwise audioSource stays
    // null.
    const bool anySound = std::any_of(timedSounds.begin(), timedSounds.end(),
                                      [](const auto& s) { return s.soundToPlay != nullptr; });
    if (!anySound) return;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    InteractionActions::PrepareAudioSource(*source);
    audioSource = source;
}

void InteractiveMessageHelper::OnTriggerEnter(engine::Collider& other) {
    if (isReady && launchMode == LaunchMode::OnEnter && InteractionTrigger::IsPlayer(other)) TryLaunch();
}

void InteractiveMessageHelper::OnTriggerExit(engine::Collider& other) {
    if (isReady && launchMode == LaunchMode::OnExit && InteractionTrigger::IsPlayer(other)) TryLaunch();
}

// The checks come before the solved flag is set, so a refused attempt does not use up a once-only
// helper. For example, StopIfPlaying with a silent target returns early, and the next entry tries
// again.
void InteractiveMessageHelper::TryLaunch() {
    InteractiveMessage* target = targetMessage.get();
    if (!target || !target->gameObject().activeInHierarchy() || !CheckConditions()) return;
    if (onceOnly && IsSolved()) return;
    if (messageAction == MessageAction::LaunchIfNotPlaying && target->isPlaying) return;
    if (messageAction == MessageAction::StopIfPlaying && !target->isPlaying) return;
    // Set before the delay starts, so a second entry during actionDelay is refused.
    if (onceOnly) SetSolved(true);
    StartRoutine(DelayedAction());
    StartRoutine(InteractiveMessageHelperSound::SoundSequence(timedSounds, audioSource));
}

engine::Routine InteractiveMessageHelper::DelayedAction() {
    co_await engine::Seconds{actionDelay};
    // The target is fetched again because it may have gone during the delay.
    if (InteractiveMessage* target = targetMessage.get()) {
        if (messageAction == MessageAction::Launch || messageAction == MessageAction::LaunchIfNotPlaying)
            target->OnLaunchMessage();
        else
            target->OnStopMessage();
    }
    // Runs whether or not the target still exists.
    if (freeScarePlayer && PlayerHealth::Ins) PlayerHealth::Ins->FreeScareThePlayer();
}

}  // namespace game
