/*
 * Swaps the character's foot-step clip while it is inside this trigger. Set-up needs PlayerSounds,
 * so Start either runs Begin at once or waits for the ready event, and an entry that comes earlier
 * is held in a routine until then. The zones know of each other, so leaving one does not take the
 * clip away while another is still occupied.
 */
#include "game/player/PlayerFootStepZone.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/GameDataManager.h"
#include "game/player/PlayerSounds.h"

namespace game {

REGISTER_COMPONENT(PlayerFootStepZone, .Field("defaultFootStepClip", &PlayerFootStepZone::defaultFootStepClip)
                                           .Field("zoneFootStepClip", &PlayerFootStepZone::zoneFootStepClip));

void PlayerFootStepZone::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    if (PlayerSounds::Ins && PlayerSounds::Ins->isReady()) {
        Begin();
        return;
    }
    // Remembers that the handler is registered, so OnDestroy removes it if the event has not come
    // by then.
    waiting_ = true;
    PlayerSounds::OnReady.Add(this, &PlayerFootStepZone::OnSoundsReady);
}

void PlayerFootStepZone::OnDestroy() {
    if (waiting_) PlayerSounds::OnReady.Remove(this, &PlayerFootStepZone::OnSoundsReady);
}

void PlayerFootStepZone::OnSoundsReady() {
    PlayerSounds::OnReady.Remove(this, &PlayerFootStepZone::OnSoundsReady);
    waiting_ = false;
    Begin();
}

void PlayerFootStepZone::Begin() {
    zones_.clear();
    for (PlayerFootStepZone* z : world().FindObjectsOfType<PlayerFootStepZone>())
        zones_.push_back(z);
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        sounds_ = player->GetComponent<PlayerSounds>();
    if (sounds_ && defaultFootStepClip) sounds_->footStepClip = defaultFootStepClip;
    isReady_ = true;
}

void PlayerFootStepZone::OnTriggerEnter(engine::Collider& other) {
    StartRoutine(EnterRoutine(other.gameObject().tag == "Player"));
}

// Takes the tag test's result instead of the collider, because the routine may wait several frames
// and the collider need not last that long.
engine::Routine PlayerFootStepZone::EnterRoutine(bool isPlayer) {
    if (!isPlayer) co_return;
    while (!isReady_)
        co_await engine::NextFrame();
    isPlayerInside = true;
    if (sounds_) sounds_->footStepOverrideClip = zoneFootStepClip;
}

void PlayerFootStepZone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag != "Player" || !isReady_ || !isPlayerInside) return;
    // Cleared before the loop, since the list can hold this zone too and would otherwise find it
    // occupied.
    isPlayerInside = false;
    for (auto& z : zones_)
        if (z && z->isPlayerInside) return;  // the zone entered last keeps its clip
    if (sounds_) sounds_->footStepOverrideClip.reset();
}

}  // namespace game
