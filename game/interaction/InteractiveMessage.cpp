/*
 * Plays a voiced message as a coroutine. Start waits for the event manager; OnDataReady then works
 * out the length, reads the stored state and may resume or start the message. After that, trigger
 * callbacks, a press or another component lead to PlaySequence, which stops the message if it is
 * already playing. PlaySequence runs the subtitles as a second routine beside the voice, and both
 * share isPlaying, isLooping and isShowingSubtitles with StopPlaying. Messages write to one common
 * subtitle label, so each compares distances to the player before showing or clearing a line.
 */
#include "game/interaction/InteractiveMessage.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIWidget.h"
#include "game/core/EM.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionHelper.h"

namespace game {

REGISTER_COMPONENT(InteractiveMessage,
                   .Field("launchMode", &InteractiveMessage::launchMode)
                       .Field("interactionAnimation", &InteractiveMessage::interactionAnimation)
                       .Field("noteData", &InteractiveMessage::noteData)
                       .Field("needsFlashlight", &InteractiveMessage::needsFlashlight)
                       .Field("showPlaySymbol", &InteractiveMessage::showPlaySymbol)
                       .Field("playOnce", &InteractiveMessage::playOnce)
                       .Field("pitchFollowsTimeScale", &InteractiveMessage::pitchFollowsTimeScale)
                       .Field("playAtLevelStart", &InteractiveMessage::playAtLevelStart)
                       .Field("loop", &InteractiveMessage::loop)
                       .Field("messageAnimation", &InteractiveMessage::messageAnimation)
                       .Field("audioClip", &InteractiveMessage::audioClip)
                       .Field("clickClip", &InteractiveMessage::clickClip)
                       .Field("launchDelay", &InteractiveMessage::launchDelay)
                       .Field("subtitleRange", &InteractiveMessage::subtitleRange)
                       .Field("subtitles", &InteractiveMessage::subtitles)
                       .Field("objectsToEnable", &InteractiveMessage::objectsToEnable)
                       .Field("moreObjectsToEnable", &InteractiveMessage::moreObjectsToEnable)
                       .Field("highlightRenderers", &InteractiveMessage::highlightRenderers)
                       .Field("highlightRenderersAtEnd", &InteractiveMessage::highlightRenderersAtEnd)
                       .Field("messagesToStop", &InteractiveMessage::messagesToStop)
                       .Field("nextMessage", &InteractiveMessage::nextMessage)
                       .Field("interactionHelper", &InteractiveMessage::interactionHelper)
                       .Field("achievementsToUpdate", &InteractiveMessage::achievementsToUpdate)
                       .Field("achievementsToFail", &InteractiveMessage::achievementsToFail)
                       .With(ConditionSet::Fields<InteractiveMessage>));

void InteractiveMessage::Awake() {
    if (subtitleRange == 0.f) subtitleRange = 100.f;
    // The object's name replaces the default and is the key for the solved flag and the state, so
    // messages with the same name ask for the same record.
    entityName = name();
    for (InteractiveMessageSubTitle& s : subtitles)
        s.ClampTimes();
}

void InteractiveMessage::Start() {
    ready_.OnEventManager(*this, &InteractiveMessage::OnDataReady);
}

// Looks the source up on each call. It is null when the object has none, which the callers check.
engine::AudioSource* InteractiveMessage::Source() const {
    return GetComponent<engine::AudioSource>();
}

void InteractiveMessage::OnDataReady() {
    ready_.Finish(*this, &InteractiveMessage::OnDataReady);
    engine::AudioSource* source = Source();
    if (source) InteractionActions::PrepareAudioSource(*source);
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    interactionTarget = &transform();

    // A voice with a length sets the duration; the subtitles count only without one. Two lines
    // with delays of 1 and 0.5 and durations of 3 and 2 then give 6.5 seconds.
    if (audioClip && audioClip->length() > 0.f) {
        if (source) {
            source->clip = audioClip;
            source->loop = loop;
        } else {
            engine::Log::Warning("InteractiveMessage: '" + name() +
                                 "' has a voice but no audio source to play it");
        }
        duration = audioClip->length();
    } else {
        duration = 0.f;
        for (const InteractiveMessageSubTitle& s : subtitles)
            duration += s.m_textDelay + s.m_textDuration;
        if (duration == 0.f) {
            engine::Log::Warning("No audio or text found, disabling gameObject.");
            gameObject().SetActive(false);
        }
    }

    entityState = EntityStateHelper::GetOrCreateEntityState(entityName);
    // Taken once, this message included; messages added to the world later do not take part in
    // this one's nearest-speaker test.
    allMessages.clear();
    for (InteractiveMessage* m : world().FindObjectsOfType<InteractiveMessage>())
        allMessages.push_back(m);
    // Read after the length check, so a message just switched off for having neither voice nor
    // text does not start below.
    const bool active = gameObject().activeInHierarchy();
    const bool startsAtLevelStart = playAtLevelStart || launchMode == LaunchMode::OnLevelStart;
    // A solved message resumes only if its stored state is still 1, it is not playOnce, and it is
    // a level-start kind. For example, OnLevelStart without loop or playAtLevelStart stays silent
    // even with state 1. Its objects and highlights are set either way, so a loaded level matches
    // one where the message was played.
    if (IsSolved()) {
        const bool resumes = playAtLevelStart || (launchMode == LaunchMode::OnLevelStart && loop);
        const bool wasPlaying = EM::Ins && EM::Ins->GetEntityStateByName(entityName) == 1;
        if (!playOnce && resumes && CheckConditions() && active && wasPlaying) OnLaunchMessage();
        EnableObjects();
        InteractionActions::HighlightOff(highlightRenderersAtEnd);
        InteractionActions::HighlightOff(highlightRenderers);
    } else if (startsAtLevelStart && CheckConditions() && active) {
        StartRoutine(PlaySequence(false, false));
    }
    // Set last, because the trigger callbacks ignore the player until isReady holds.
    isReady = true;
    isInitialised = true;
}

bool InteractiveMessage::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}

void InteractiveMessage::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}

void InteractiveMessage::SetState(int value) {
    EntityStateHelper::SetState(entityName, value);
}

// A press-launched message is only offered here. An OnEnter message plays directly, and only while
// unsolved; PlaySequence marks it solved before the launch delay, so entering again during the
// delay or later does nothing.
void InteractiveMessage::OnTriggerEnter(engine::Collider& other) {
    if (!isReady || !InteractionTrigger::IsPlayer(other)) return;
    if (launchMode == LaunchMode::OnInteract) {
        Offer();
    } else if (launchMode == LaunchMode::OnEnter && !IsSolved() && CheckConditions()) {
        StartRoutine(PlaySequence(false, true));
    }
}

void InteractiveMessage::OnTriggerStay(engine::Collider& other) {
    if (!isReady || launchMode != LaunchMode::OnInteract || !InteractionTrigger::IsPlayer(other)) return;
    Stay();
}

void InteractiveMessage::OnTriggerExit(engine::Collider& other) {
    if (!isReady || !InteractionTrigger::IsPlayer(other)) return;
    if (launchMode == LaunchMode::OnInteract) {
        Leave();
    } else if (launchMode == LaunchMode::OnExit && !IsSolved() && CheckConditions()) {
        StartRoutine(PlaySequence(false, true));
    }
}

void InteractiveMessage::Interact(const std::string&, const std::string&) {
    if (InteractionActions::FlashlightNeeded(needsFlashlight)) {
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
    } else {
        // The first argument marks a press, which is what allows the play and stop marks on the
        // label; the second asks for the click.
        StartRoutine(PlaySequence(true, true));
    }
}

void InteractiveMessage::OnLaunchMessage() {
    // PlaySequence treats a set isPlaying as a request to stop, so the flag has to be cleared
    // first for the message to start.
    isPlaying = false;
    if (CheckConditions() && gameObject().activeInHierarchy()) StartRoutine(PlaySequence(false, true));
}

// Stopping the routines also drops a PlaySequence that is waiting out the voice. A pass cut short
// therefore adds no note, reports no achievements and launches no next message.
void InteractiveMessage::StopPlaying(bool withClick) {
    isPlaying = false;
    isLooping = false;
    if (engine::AudioSource* source = Source()) {
        source->loop = false;
        source->Stop();
    }
    if (messageAnimation) messageAnimation->Stop();
    if (withClick) PlayClick();
    StopAllRoutines();
    isShowingSubtitles = false;  // its subtitle sequence was stopped with the rest
}

// Marks the message solved even if it has never played, so an enter or exit trigger will not start
// it afterwards. State 0 keeps it from resuming at the next load.
void InteractiveMessage::OnStopMessage() {
    SetSolved(true);
    SetState(0);
    StopPlaying(true);
}

void InteractiveMessage::PlayClick() {
    engine::AudioSource* source = Source();
    if (clickClip && source && source->isActiveAndEnabled()) source->PlayOneShot(clickClip);
}

void InteractiveMessage::SetSubtitle(const std::string& text) {
    if (gameEventManager && gameEventManager->subtitleLabel) gameEventManager->subtitleLabel->text = text;
}

// Compares the label's text rather than a flag, so it tells whether the mark is still there or
// another text has replaced it.
bool InteractiveMessage::ShowsPlayMark() const {
    return gameEventManager && gameEventManager->subtitleLabel &&
           gameEventManager->subtitleLabel->text == kPlayMark;
}

void InteractiveMessage::EnableObjects() {
    for (const auto& o : objectsToEnable)
        if (o) o->SetActive(true);
    for (const auto& o : moreObjectsToEnable)
        if (o) o->SetActive(true);
}

engine::Routine InteractiveMessage::PlaySequence(bool fromInteraction, bool withClick) {
    co_await engine::Seconds{0.f};
    // Tested after the wait, so what counts is whether the message plays now, not when the routine
    // was requested. The stop mark's routine must start after StopPlaying, which would otherwise
    // end it with the rest.
    if (isPlaying) {
        SetState(0);
        StopPlaying(withClick);
        StartRoutine(StopSymbolSequence(fromInteraction));
        co_return;
    }
    // Withdraws the offer and clears isReady, so the trigger callbacks ignore the player from here
    // on.
    if (playOnce) {
        isBusy = true;
        isReady = false;
        Leave();
    }
    InteractionActions::HighlightOff(highlightRenderers);
    // Written before the delay and the voice: from this point the record says the message is
    // playing, which is what OnDataReady looks for when it decides whether to resume.
    SetSolved(true);
    SetState(1);
    if (launchMode != LaunchMode::OnInteract) co_await engine::Seconds{launchDelay};

    isPlaying = true;
    if (messageAnimation) messageAnimation->Play();
    if (withClick) PlayClick();
    // OnStopMessage also marks each of these solved, so they are not merely silenced.
    for (const auto& m : messagesToStop)
        if (m) m->OnStopMessage();

    // A press with the play mark delays the voice by 1.5 seconds: one second with the mark and
    // half a second with an empty label. If another text replaces the mark during the first
    // second, that text stays and the half second is skipped.
    if (fromInteraction && launchMode == LaunchMode::OnInteract && showPlaySymbol) {
        SetSubtitle(kPlayMark);
        co_await engine::Seconds{1.f};
    }
    if (ShowsPlayMark()) {
        SetSubtitle("");
        co_await engine::Seconds{0.5f};
    }
    if (engine::AudioSource* source = Source()) source->loop = loop;
    isLooping = loop;

    // Each pass replays the voice and subtitles, then adds the note and updates the achievements
    // again. The subtitle routine is not awaited: duration alone ends the pass, so beside a
    // 4-second voice the lines need to fit within 4 seconds.
    do {
        if (engine::AudioSource* source = Source(); source && source->clip) source->Play();
        if (messageAnimation) messageAnimation->Play();
        if (!subtitles.empty()) StartRoutine(SubtitleSequence());
        co_await engine::Seconds{duration};
        InteractionActions::AddNote(gameObject(), noteData);
        InteractionActions::UpdateAchievements(achievementsToUpdate, achievementsToFail);
    } while (isLooping);

    // Not reached while isLooping holds. The routine is started on the next message itself, so
    // stopping or disabling this one does not end it. The next message's conditions are not tested
    // on this path.
    if (nextMessage) nextMessage->StartRoutine(nextMessage->PlaySequence(false, true));
    if (interactionHelper) interactionHelper->LaunchInteractionExternally();
    if (messageAnimation) messageAnimation->Stop();
    if (launchMode == LaunchMode::OnInteract) {
        PlayClick();
        isPlaying = false;
    }
    // The record no longer says playing, so a message that ran to its end is not resumed after a
    // load.
    SetState(0);
    EnableObjects();
    SetSubtitle("");
    InteractionActions::HighlightOff(highlightRenderersAtEnd);
}

// Leaves at once unless a press caused the stop, so a stop from a trigger or a chained message
// shows no mark.
engine::Routine InteractiveMessage::StopSymbolSequence(bool fromInteraction) {
    if (!fromInteraction || launchMode != LaunchMode::OnInteract) co_return;
    co_await engine::Seconds{0.f};
    SetSubtitle(kStopMark);
    co_await engine::Seconds{3.f};
    SetSubtitle("");
}

engine::Routine InteractiveMessage::SubtitleSequence() {
    // Stays set through the pauses between lines, so this message keeps competing for the label
    // until its last line is over.
    isShowingSubtitles = true;
    for (size_t i = 0; i < subtitles.size(); ++i) {
        if (!isPlaying && IsNearestSpeakingMessage()) {
            SetSubtitle("");
            break;
        }
        if (IsNearestSpeakingMessage()) SetSubtitle("");
        co_await engine::Seconds{subtitles[i].m_textDelay};
        // The list is public and may have shrunk during the wait, so the index is tested again
        // before use.
        if (i >= subtitles.size()) break;
        // Compared with a squared distance, which saves a square root. A range of 100 gives 10000:
        // a player 90 units away (8100) gets the line, one at exactly 100 does not.
        const float range = subtitleRange * subtitleRange;
        if (IsNearestSpeakingMessage() && SqrDistanceFromPlayer(*this) < range)
            SetSubtitle(subtitles[i].textMessageLocalized.LocalizedText());
        co_await engine::Seconds{subtitles[i].m_textDuration};
        // Clears only while this message is still the nearest, so it does not wipe a line that a
        // nearer one has written.
        if (IsNearestSpeakingMessage()) SetSubtitle("");
    }
    isShowingSubtitles = false;
}

float InteractiveMessage::SqrDistanceFromPlayer(const InteractiveMessage& message) const {
    // Without a player transform each message counts as being at distance 0, so distance does not
    // hide its subtitles.
    if (!playerInteractionTransform) return 0.f;
    const engine::Vec3 d = message.transform().position() - playerInteractionTransform->position();
    return engine::Dot(d, d);
}

// With this message 30 units away (900) and another speaking one at 20 (400), the other wins and
// this returns false; one at 120 (14400) is over the limit of 10000 and is skipped. With no
// candidate the result is true, leaving subtitleRange to decide. On a tie the earlier entry in the
// list wins.
bool InteractiveMessage::IsNearestSpeakingMessage() const {
    const InteractiveMessage* nearest = nullptr;
    float nearestDistance = 0.f;
    for (const auto& ref : allMessages) {
        const InteractiveMessage* m = ref.get();
        if (!m || !m->isShowingSubtitles || m->subtitles.empty()) continue;
        const float d = SqrDistanceFromPlayer(*m);
        if (d < kSpeakerRange * kSpeakerRange && (!nearest || d < nearestDistance)) {
            nearest = m;
            nearestDistance = d;
        }
    }
    return !nearest || nearest == this;
}

void InteractiveMessage::Update() {
    // Tests isInitialised rather than isReady, because a playOnce message clears isReady when it
    // starts and its pitch must still follow.
    if (!isInitialised || !pitchFollowsTimeScale) return;
    if (engine::AudioSource* source = Source()) InteractionActions::PitchFollowsTimeScale(*source);
}

// The stored state is left alone, so a message disabled while playing keeps its 1 and can resume
// after a load.
void InteractiveMessage::OnDisable() {
    if (!isReady) return;
    if (launchMode == LaunchMode::OnInteract) Leave();
    StopAllRoutines();
    isShowingSubtitles = false;
    if (engine::AudioSource* source = Source()) source->Stop();
    if (messageAnimation) messageAnimation->Stop();
    SetSubtitle("");
}

}  // namespace game
