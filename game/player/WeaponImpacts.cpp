/*
 * Answers a weapon hit from two static tables: a tag finds its surface row, and that row's index
 * finds the slot holding the effect and sound members. Sounds, effects and pushes are separate
 * calls, so a weapon chooses which of them a hit gets. Tags outside the surface table and unset
 * clips or templates are passed over without an error.
 */
#include "game/player/WeaponImpacts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/HitInfo.h"

namespace game {

using W = WeaponImpacts;

// Row order is a contract, as kSurfaces refers to these rows by number. A new row belongs at the
// end, with the array size raised; inserting one earlier would shift the effects of all later
// surfaces.
const std::array<W::Slot, 11> W::kSlots = {{
    {"meatImpact", &W::meatImpact, "meatImpactSound", &W::meatImpactSound},
    {"concreteImpact", &W::concreteImpact, "concreteImpactSound", &W::concreteImpactSound},
    {"woodImpact", &W::woodImpact, "woodImpactSound", &W::woodImpactSound},
    {"waterImpact", &W::waterImpact, "waterImpactSound", &W::waterImpactSound},
    {"liquidImpact", &W::liquidImpact, "liquidImpactSound", &W::liquidImpactSound},
    {"metalImpact", &W::metalImpact, "metalImpactSound", &W::metalImpactSound},
    {"glassImpact", &W::glassImpact, "glassImpactSound", &W::glassImpactSound},
    {"clothImpact", &W::clothImpact, "clothImpactSound", &W::clothImpactSound},
    {"dirtImpact", &W::dirtImpact, "dirtImpactSound", &W::dirtImpactSound},
    {"snowImpact", &W::snowImpact, "snowImpactSound", &W::snowImpactSound},
    {"plasticImpact", &W::plasticImpact, "plasticImpactSound", &W::plasticImpactSound},
}};

// "NPC" and "Meat" share slot 0 and differ only in the push. "Wood" holds 2, which picks
// woodImpact and woodImpactSound.
const std::array<SurfaceKind, 12> W::kSurfaces = {{
    {"NPC", 0, true, false},
    {"Meat", 0, true, true},
    {"Metal", 5, true, true},
    {"Wood", 2, true, true},
    {"Liquid", 4, false, true},
    {"Water", 3, false, true},
    {"Concrete", 1, true, true},
    {"Glass", 6, true, true},
    {"Cloth", 7, true, true},
    {"Dirt", 8, true, true},
    {"Snow", 9, true, true},
    {"Plastic", 10, true, true},
}};

const SurfaceKind* WeaponImpacts::FindSurface(const std::string& tag) {
    for (const auto& s : kSurfaces)
        if (tag == s.tag) return &s;
    return nullptr;
}

// Whole, case-sensitive matches. None of these tags has a row in kSurfaces, so FindSurface gives
// null for them.
bool WeaponImpacts::IsEnemyTag(const std::string& tag) {
    return tag == "Enemy" || tag == "EnemyHead" || tag == "EnemyChest" || tag == "Boss" ||
           tag == "BossHead" || tag == "BossChest";
}

void WeaponImpacts::PlayImpactSound(int index, const std::string& tag, const engine::Vec3& position) const {
    if (index > 0) return;
    const SurfaceKind* surface = FindSurface(tag);
    if (!surface) return;
    if (const Clip& clip = this->*kSlots[surface->impact].sound)
        engine::AudioSource::PlayClipAtPoint(clip, position);
}

void WeaponImpacts::SpawnImpact(const SurfaceKind& surface, const engine::Vec3& position,
                                const engine::Quat& normalRotation) {
    // Without a template lastImpact keeps the instance from an earlier hit, so it does not prove
    // that this call created one.
    const Template& effect = this->*kSlots[surface.impact].effect;
    if (!effect) return;
    lastImpact =
        &effect->Instantiate(world(), position, surface.normalRotation ? normalRotation : engine::Identity());
}

void WeaponImpacts::ApplyHitForces(const HitInfo& hitInfo) {
    engine::Rigidbody* body = hitInfo.hitRigidbody.get();
    if (!body || !body->gameObject().activeInHierarchy()) return;
    // Both pushes act at the hit point: a hitForce of 100 gives an explosion force of 50 and a
    // directional force of 100 along hitDirection.
    body->AddExplosionForce(hitInfo.hitForce * 0.5f, hitInfo.hitPoint, 0.f, 2.f, engine::ForceMode::Force);
    body->AddForceAtPosition(hitInfo.hitDirection * hitInfo.hitForce, hitInfo.hitPoint,
                             engine::ForceMode::Force);
}

void WeaponImpacts::PlayOnOwnSource(const Clip& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // The pitch is updated even when there is no clip to play.
    source->pitch = engine::Time::timeScale();
    if (clip) source->PlayOneShot(clip);
}

// Only the effect templates are checked; an unset sound is not reported.
void WeaponImpacts::ReportMissingImpacts(const std::string& owner) const {
    for (const auto& s : kSlots)
        if (!(this->*s.effect))
            engine::Log::Warning(owner + " " + s.effectName +
                                 " cannot be null, please add one. Its impacts will not be shown!");
}

}  // namespace game
