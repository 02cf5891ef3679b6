/*
 * Turns the trigger contacts of a swung weapon into damage on enemies or impact effects on
 * surfaces. SetIsPlayerSlashing opens and closes the hit window, and UpdateMeleeData stores the
 * multipliers and directions that later contacts read, so it has to run before the contacts it is
 * meant for. OnTriggerEnter sorts a contact by tag, lets RegisterHit drop repeats and packs the
 * outcome into a HitInfo.
 */
#include "game/player/PlayerMelee.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/HitInfo.h"

namespace game {

REGISTER_COMPONENT(PlayerMelee, .Field("weapon", &PlayerMelee::weapon)
                                    .Field("weaponType", &PlayerMelee::weaponType)
                                    .Field("databaseName", &PlayerMelee::databaseName)
                                    .Field("staminaMultiplier", &PlayerMelee::staminaMultiplier)
                                    .Field("damage", &PlayerMelee::damage)
                                    .Field("pushForce", &PlayerMelee::pushForce)
                                    .Field("hitForce", &PlayerMelee::hitForce)
                                    .Field("aimSound", &PlayerMelee::aimSound)
                                    .Field("attackSound", &PlayerMelee::attackSound)
                                    .With(WeaponImpacts::RegisterFields<PlayerMelee>));

void PlayerMelee::Awake() {
    ReportMissingImpacts("PlayerMelee '" + name() + "'");
}

void PlayerMelee::Start() {
    meleeTransform = &transform();
    if (!GetComponent<engine::BoxCollider>())
        engine::Log::Warning("PlayerMelee '" + name() +
                             "' needs a BoxCollider, please add one. Using the trigger it has!");
    isReady = true;
}

void PlayerMelee::UpdateMeleeData(float damageMult, float pushMult, const engine::Vec3& camPosition,
                                  const engine::Vec3& camForward, const engine::Vec3& plPosition,
                                  const engine::Vec3& plForward) {
    damageMultiplier = damageMult;
    pushMultiplier = pushMult;
    cameraPosition = camPosition;
    cameraForward = camForward;
    playerPosition = plPosition;
    playerForward = plForward;
}

// The hit list is emptied on opening and on closing, so the next swing can hit the same target
// again. Passing true in mid-swing also forgets the hits so far.
void PlayerMelee::SetIsPlayerSlashing(bool value) {
    isSlashing = value;
    hitObjects.clear();
}

bool PlayerMelee::RegisterHit(int64_t instanceId) {
    if (std::find(hitObjects.begin(), hitObjects.end(), instanceId) != hitObjects.end()) return false;
    hitObjects.push_back(instanceId);
    return true;
}

int PlayerMelee::HitDamage() const {
    // A single-precision product rounds the multiplier's own error away, so 1.3 x 10 gives 13.
    const float product = damageMultiplier * static_cast<float>(damage);
    // The cast drops the fraction: 1.25 x 10 is 12.5 and gives 12.
    return static_cast<int>(product);
}

void PlayerMelee::OnTriggerEnter(engine::Collider& other) {
    if (!isReady || !isSlashing) return;
    lastHitTag = other.gameObject().tag;
    if (lastHitTag == "Player") return;
    bool enemy = IsEnemyTag(lastHitTag);
    const SurfaceKind* surface = enemy ? nullptr : FindSurface(lastHitTag);
    // From here on surface is set whenever the target is no enemy, which the dereference for
    // SpawnImpact relies on.
    if (!enemy && !surface) return;
    engine::SceneObject& root = other.transform().root().gameObject();
    // Registering comes after the tag checks, so ignored contacts take no entry in the list.
    if (!RegisterHit(enemy ? root.GetInstanceID() : other.GetInstanceID())) return;
    engine::Vec3 position = meleeTransform ? meleeTransform->position() : transform().position();
    engine::Quat towardCamera = engine::LookRotation(-cameraForward);
    HitInfo info(HitDamage(), true, false, !enemy, position, towardCamera, hitForce,
                 pushForce * pushMultiplier, playerForward, other.GetComponent<engine::Rigidbody>());
    if (enemy) {
        // An enemy gets the HitInfo as a message on its root; the surface sound, effect and forces
        // below are skipped.
        root.SendMessage("ApplyDamage", info);
        return;
    }
    PlayImpactSound(0, lastHitTag, position);
    SpawnImpact(*surface, position, towardCamera);
    ApplyHitForces(info);
}

}  // namespace game
