/*
 * Drives a drone's volume and pitch from the player's distance to an object, and ends with a
 * stinger once the player is close and looking at it. Awake prepares the values and the audio
 * source, OnEnable requests SetUp through the readiness helper, and SetUp finds the player or
 * destroys an event already solved. Update then chooses between Fire and Ramp and writes the
 * result to the source. isReady_ frames it all: SetUp raises it and Fire lowers it.
 */
#include "game/enemies/FearSystemFearTriggerEvent.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/player/PlayerStates.h"

namespace game {

REGISTER_COMPONENT(FearSystemFearTriggerEvent,
                   .Field("rememberTriggered", &FearSystemFearTriggerEvent::rememberTriggered)
                       .Field("scarePlayer", &FearSystemFearTriggerEvent::scarePlayer)
                       .Field("onlyRise", &FearSystemFearTriggerEvent::onlyRise)
                       .Field("fearObject", &FearSystemFearTriggerEvent::fearObject)
                       .Field("droneSound", &FearSystemFearTriggerEvent::droneSound)
                       .Field("stingerSound", &FearSystemFearTriggerEvent::stingerSound)
                       .Field("triggerDistance", &FearSystemFearTriggerEvent::triggerDistance)
                       .Field("triggerAngle", &FearSystemFearTriggerEvent::triggerAngle)
                       .Field("minVolume", &FearSystemFearTriggerEvent::minVolume)
                       .Field("maxVolume", &FearSystemFearTriggerEvent::maxVolume)
                       .Field("minPitch", &FearSystemFearTriggerEvent::minPitch)
                       .Field("maxPitch", &FearSystemFearTriggerEvent::maxPitch)
                       .Field("updateRate", &FearSystemFearTriggerEvent::updateRate)
                       .Field("preQuestIDs", &FearSystemFearTriggerEvent::preQuestIDs)
                       .Field("preQuestStates", &FearSystemFearTriggerEvent::preQuestStates));

void FearSystemFearTriggerEvent::Awake() {
    // This is the key into the entity store: an object "Scare" under the root "Attic" becomes
    // "Attic_Scare". Two events with equal names share one record, and renaming either object
    // leads to a different record.
    entityName_ = transform().root().gameObject().name + "_" + gameObject().name;
    distanceToFearObject = startDistance = playerAngle = currentVolume = currentPitch = 0.f;
    isPlayerInside_ = isEventRunning = false;
    // A rate of 0 or less would divide by zero: it counts as the highest.
    if (!(updateRate > 0.f) || updateRate > kMaxUpdateRate) updateRate = kMaxUpdateRate;
    // Dividing is possible only because the rate was limited just above; at 30 the wait is about
    // 0.033 seconds.
    nextUpdate = 1.f / updateRate;
    source = GetComponent<engine::AudioSource>();
    if (source) {
        source->clip = droneSound;
        source->mute = false;
        source->bypassEffects = false;
        source->playOnAwake = false;
        source->loop = true;
    }
}

void FearSystemFearTriggerEvent::OnEnable() {
    // Disabling and enabling the component again must not request a second set-up.
    if (setUpStarted_) return;
    setUpStarted_ = true;
    ready_.OnDataManager(*this, &FearSystemFearTriggerEvent::SetUp);
}

void FearSystemFearTriggerEvent::SetUp() {
    ready_.Finish(*this, &FearSystemFearTriggerEvent::SetUp);
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerStates = player->GetComponent<PlayerStates>();
        playerTrans = &player->transform();
    }
    const std::string where = " on '" + gameObject().name + "'";
    // These checks only warn: set-up goes on, and the methods that use the source or the fear
    // object test for them again.
    if (preQuestIDs.size() != preQuestStates.size())
        engine::Log::Warning(
            "preQuestIDs must contain the same exact amount of preQuestStates, please fix it out!");
    if (!GetComponent<engine::Collider>())
        engine::Log::Warning("FearSystemFearTriggerEvent has no collider" + where + ", please add one.");
    if (!source)
        engine::Log::Warning("FearSystemFearTriggerEvent has no audio source" + where + ", please add one.");
    if (!fearObject)
        engine::Log::Warning("FearSystemFearTriggerEvent has no fearObject" + where + ", please add one.");
    // RegisterEntity waits a frame before it touches the store, so the check below does not depend
    // on the record it creates.
    if (rememberTriggered) StartRoutine(RegisterEntity());
    // Tested whatever rememberTriggered says, so a record marked solved through SetSolved also
    // removes the object.
    if (IsEventAlreadyTriggered()) {
        world().Destroy(gameObject());
        // Leaving before isReady_ is raised keeps a solved event idle even if another callback
        // reaches it.
        return;
    }
    isReady_ = true;
}

engine::Routine FearSystemFearTriggerEvent::RegisterEntity() {
    co_await engine::NextFrame();
    entity = EntityStateHelper::GetOrCreateEntityState(entityName_);
}

bool FearSystemFearTriggerEvent::IsEventAlreadyTriggered() const {
    return EntityStateHelper::IsSolved(entityName_);
}
void FearSystemFearTriggerEvent::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName_, value);
}
void FearSystemFearTriggerEvent::SetState(int value) {
    EntityStateHelper::SetState(entityName_, value);
}
bool FearSystemFearTriggerEvent::GetSolved() const {
    return EntityStateHelper::IsSolved(entityName_);
}
int FearSystemFearTriggerEvent::GetState() const {
    return EntityStateHelper::GetState(entityName_);
}

void FearSystemFearTriggerEvent::StartDroneSounds() {
    if (source) source->Play();
}

void FearSystemFearTriggerEvent::StopDroneSounds() {
    if (source) source->Stop();
}

void FearSystemFearTriggerEvent::StartStingerSounds() {
    if (source && stingerSound) source->PlayOneShot(stingerSound);
}

void FearSystemFearTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (isReady_ && other.CompareTag("Player")) isPlayerInside_ = true;
}

void FearSystemFearTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (!isEventRunning || !other.CompareTag("Player")) return;
    isPlayerInside_ = false;
    if (playerStates) playerStates->isInDanger = false;
}

void FearSystemFearTriggerEvent::Update() {
    // Without the object or the player there is nothing to approach.
    if (!isReady_ || !isEventRunning || !fearObject || !playerTrans) return;
    // The vector runs from the player to the object: its length is the distance, and its angle to
    // the player's forward direction says how far the player looks away from it.
    toFearObject = fearObject->position() - playerTrans->position();
    playerAngle = engine::Angle(playerTrans->forward(), toFearObject);
    // This frame's distance: the last frame's would fire a just started event at any distance.
    const float distance = engine::Magnitude(toFearObject);
    // Both limits are strict: with 0.1 and 45, a distance of 0.05 at 30 degrees fires, while
    // exactly 45 degrees still ramps.
    if (distance < triggerDistance && playerAngle < triggerAngle)
        Fire();
    else
        Ramp();
    distanceToFearObject = distance;
    // Fire and Ramp only change the two current values; this is where they reach the source, in
    // the firing frame too.
    if (source) {
        source->volume = currentVolume;
        source->pitch = currentPitch;
    }
}

void FearSystemFearTriggerEvent::Fire() {
    // With this lowered, Update returns early from the next frame on, so the stinger plays once
    // and the source keeps the values set in this frame.
    isReady_ = false;
    // The drone and the stinger share one source, so the stop comes before the stinger is started.
    StopDroneSounds();
    currentVolume = maxVolume;
    currentPitch = 1.f;
    StartStingerSounds();
    if (scarePlayer && playerStates) playerStates->SetPlayerState(PlayerState::Scared);
    if (rememberTriggered) SetSolved(true);
    if (playerStates) playerStates->isInDanger = false;
}

void FearSystemFearTriggerEvent::Ramp() {
    // Counts down in frame time and holds the current values meanwhile. With a rate of 10 and
    // frames of 0.04 seconds, 0.1 falls to 0.06, 0.02 and -0.02, and the fourth call recomputes.
    if (nextUpdate > 0.f) {
        nextUpdate -= engine::Time::deltaTime;
        return;
    }
    nextUpdate = 1.f / updateRate;
    const float distance = engine::Magnitude(toFearObject);
    // Zero at startDistance or beyond, one at the object itself: from a start of 10, a distance of
    // 4 gives 0.6, and volumes of 0.5 to 1 then give 0.8. The test keeps a start of zero out of
    // the division.
    const float t = startDistance > 0.f ? std::clamp(1.f - distance / startDistance, 0.f, 1.f) : 0.f;
    const float volume = engine::Lerp(minVolume, maxVolume, t);
    const float pitch = engine::Lerp(minPitch, maxPitch, t);
    // With onlyRise, backing away keeps the loudest volume and highest pitch reached so far; the
    // two are compared separately.
    if (!onlyRise || volume > currentVolume) currentVolume = volume;
    if (!onlyRise || pitch > currentPitch) currentPitch = pitch;
}

}  // namespace game
