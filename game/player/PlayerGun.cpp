/*
 * Runs one firearm: it steers the shared hand offset while aiming and carries out a shot. The
 * camera and player poses are handed in through UpdateWeaponData and read by the fire routine
 * after its delay. A shot then shows its effects, casts each pellet into the stored hit, and
 * either sends damage to an enemy or leaves an impact on a surface. Clip and spare counts are set
 * up here, but firing does not lower them.
 */
#include "game/player/PlayerGun.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BoneOffsetFollow.h"
#include "game/player/HitInfo.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"

namespace game {

REGISTER_COMPONENT(PlayerGun, .Field("hitLayers", &PlayerGun::hitLayers)
                                  .Field("weapon", &PlayerGun::weapon)
                                  .Field("weaponType", &PlayerGun::weaponType)
                                  .Field("handOffsetTarget", &PlayerGun::handOffsetTarget)
                                  .Field("databaseName", &PlayerGun::databaseName)
                                  .Field("ammoDatabaseName", &PlayerGun::ammoDatabaseName)
                                  .Field("clipSize", &PlayerGun::clipSize)
                                  .Field("currentClipSize", &PlayerGun::currentClipSize)
                                  .Field("spareAmmo", &PlayerGun::spareAmmo)
                                  .Field("unlockAmmo", &PlayerGun::unlockAmmo)
                                  .Field("maxAmmo", &PlayerGun::maxAmmo)
                                  .Field("bulletData", &PlayerGun::bulletData)
                                  .Field("damage", &PlayerGun::damage)
                                  .Field("pushForce", &PlayerGun::pushForce)
                                  .Field("hitForce", &PlayerGun::hitForce)
                                  .Field("pellets", &PlayerGun::pellets)
                                  .Field("spreadAngle", &PlayerGun::spreadAngle)
                                  .Field("fireDelay", &PlayerGun::fireDelay)
                                  .Field("flashDelay", &PlayerGun::flashDelay)
                                  .Field("flashDuration", &PlayerGun::flashDuration)
                                  .Field("muzzle", &PlayerGun::muzzle)
                                  .Field("shellEjectPoint", &PlayerGun::shellEjectPoint)
                                  .Field("aimSound", &PlayerGun::aimSound)
                                  .Field("fireSound", &PlayerGun::fireSound)
                                  .Field("emptySound", &PlayerGun::emptySound)
                                  .Field("reloadStartSound", &PlayerGun::reloadStartSound)
                                  .Field("reloadLoopSound", &PlayerGun::reloadLoopSound)
                                  .Field("reloadEndSound", &PlayerGun::reloadEndSound)
                                  .Field("muzzleFlash", &PlayerGun::muzzleFlash)
                                  .Field("bulletShell", &PlayerGun::bulletShell)
                                  .Field("handOffsetter", &PlayerGun::handOffsetter)
                                  .With(WeaponImpacts::RegisterFields<PlayerGun>));

namespace {

// The record's damage and part flags for a target tag; false for tags that take no damage.
bool TargetHit(const std::string& tag, int gunDamage, int& damage, bool& head, bool& chest) {
    damage = gunDamage;
    head = tag == "EnemyHead" || tag == "BossHead";
    chest = tag == "EnemyChest" || tag == "BossChest";
    // This tag still counts as a target, so its root gets the ApplyDamage message, only with a
    // damage of 0.
    if (tag == "Zozaziru") damage = 0;
    return tag == "Zozaziru" || WeaponImpacts::IsEnemyTag(tag);
}
}  // namespace

void PlayerGun::Awake() {
    // The gun starts with a full clip and the unlock amount as spares, whatever the two fields
    // held before.
    currentClipSize = clipSize;
    spareAmmo = unlockAmmo;
    const std::string who = "PlayerGun '" + name() + "'";
    if (!muzzleFlash)
        engine::Log::Warning(who +
                             " muzzleFlash cannot be null, please add one. No muzzle flash will be shown!");
    if (bulletData.size() != 3)
        engine::Log::Warning(who + " needs 3 bulletData entries, it has " +
                             std::to_string(bulletData.size()) + ". Only the entries present are cast!");
    ReportMissingImpacts(who);
    // Only a gun with a hand offset target becomes ready, and LateUpdate does nothing for the
    // others.
    if (handOffsetTarget) {
        // The weapon manager's offsetter replaces the one set in the field; without a manager the
        // field's own is kept.
        if (PlayerWeapons::Ins) handOffsetter = PlayerWeapons::Ins->handOffsetter;
        if (handOffsetter) handOffsetter->target = handOffsetTarget;
        player = PlayerStates::Ins;
        isReady = true;
    }
}

void PlayerGun::OnEnable() {
    if (handOffsetter && handOffsetTarget) {
        handOffsetter->target = handOffsetTarget;
        // Following starts switched off; LateUpdate turns it on once the character is really
        // aiming.
        handOffsetter->isFollowing = false;
    }
}

void PlayerGun::OnDisable() {
    ReleaseHandOffset();
}

void PlayerGun::OnDestroy() {
    ReleaseHandOffset();
}

// Clears the target as well as the flag, so the offsetter does not hold on to the hand target of a
// gun that is disabled or destroyed.
void PlayerGun::ReleaseHandOffset() {
    if (!handOffsetter) return;
    handOffsetter->target.reset();
    handOffsetter->isFollowing = false;
}

void PlayerGun::LateUpdate() {
    if (!isReady || !handOffsetter) return;
    PlayerStates* p = player.get();
    // Worked out anew on each call, so a reload, lowering the gun or leaving the normal state ends
    // the following without a separate event. The last comparison keeps this gun from driving the
    // offsetter while it points at another gun's target.
    handOffsetter->isFollowing = p && p->playerState == PlayerState::Normal && p->isAiming &&
                                 !p->isReloading && handOffsetTarget &&
                                 handOffsetter->target == handOffsetTarget;
}

void PlayerGun::UpdateWeaponData(const engine::Vec3& camPosition, const engine::Vec3& camForward,
                                 const engine::Vec3& plPosition, const engine::Vec3& plForward) {
    cameraPosition = camPosition;
    cameraForward = camForward;
    playerPosition = plPosition;
    playerForward = plForward;
}

void PlayerGun::PlayWeaponReloadSound(int step) {
    // Step 1 is the start and step 2 the loop; any other number plays the end sound.
    PlayOnOwnSource(step == 1 ? reloadStartSound : step == 2 ? reloadLoopSound : reloadEndSound);
}

engine::Vec3 PlayerGun::GetSpreadDirection(const engine::Vec3& direction) const {
    // Pitch and yaw are drawn separately, so with a spread of 2 each lies between -2 and 2 degrees
    // and a corner shot strays a little more than 2 in total.
    float pitch = engine::Random::Range(-spreadAngle, spreadAngle);
    float yaw = engine::Random::Range(-spreadAngle, spreadAngle);
    return engine::Euler(pitch, yaw, 0.f) * direction;
}

void PlayerGun::FireEffects() {
    engine::Transform& m = muzzle ? *muzzle : transform();
    engine::Vec3 e = m.localEulerAngles();
    // A random roll about the muzzle's z axis, set before the flash takes the muzzle's rotation,
    // so that successive flashes look different.
    e.z = static_cast<float>(engine::Random::Range(-360, 360));
    m.SetLocalEulerAngles(e);
    if (muzzleFlash) muzzleFlash->Instantiate(world(), m.position(), m.rotation());
    if (!bulletShell) return;
    engine::Transform& eject = shellEjectPoint ? *shellEjectPoint : transform();
    auto& shell = bulletShell->Instantiate(world(), eject.position(), eject.rotation());
    auto* body = shell.GetComponent<engine::Rigidbody>();
    lastShell = body;
    if (!body) return;
    body->useGravity = true;
    shell.transform().SetRotation(eject.rotation());
    // The push is relative to the shell's own axes, so the shell's rotation is set to that of the
    // eject point first; it flies off along that point's x axis.
    body->AddRelativeForce({5.f, 0.f, 0.f}, engine::ForceMode::Impulse);
}

bool PlayerGun::CastPellet() {
    engine::RaycastHit h;
    bool found = false;
    // With the default data the spheres go from thick and short to thin and long: 0.125 to 5,
    // 0.075 to 10 and 0.05 to 15. This makes near enemies easier to hit. A sphere that meets
    // something other than an enemy is not accepted, and the next one is tried. Entries past the
    // third are ignored.
    for (size_t i = 0; i < bulletData.size() && i < 3 && !found; ++i)
        found = engine::Physics::SphereCast(shotOrigin, bulletData[i].bulletRadius, shotDirection, h,
                                            bulletData[i].bulletDistance, hitLayers) &&
                h.transform && IsEnemyTag(h.transform->gameObject().tag);
    if (!found)
        found = engine::Physics::Raycast(shotOrigin, shotDirection, h, 100.f, hitLayers) && h.transform;
    if (!found) return false;
    // Copied only after a success, so a miss leaves the previous hit in place and callers have to
    // check the result before reading it.
    hit.point = h.point;
    hit.normal = h.normal;
    hit.transform = h.transform;
    hit.rigidbody = h.rigidbody;
    return true;
}

engine::Routine PlayerGun::FireRoutine() {
    co_await engine::Seconds{fireDelay};
    FireEffects();
    // A setting of zero or less would fire no cast at all, so at least one pellet is used.
    if (pellets < 1) pellets = 1;
    // The casts start halfway between camera and player in distance, measured along the view. With
    // the camera 3 units from the player they start 1.5 units ahead of the camera, which keeps
    // them from hitting things right in front of it.
    float reach = engine::Distance(playerPosition, cameraPosition) * 0.5f;
    shotOrigin = cameraPosition + engine::Normalized(cameraForward) * reach;
    for (int i = 0; i < pellets; ++i) {
        shotDirection = GetSpreadDirection(cameraForward);
        // A miss ends this pellet only; the remaining ones are still cast.
        if (!CastPellet()) continue;
        engine::Transform* target = hit.transform.get();
        lastHitTag = target->gameObject().tag;
        shotDirection = engine::Normalized(shotDirection);
        engine::Quat normalRotation = engine::LookRotation(hit.normal);
        int hitDamage = 0;
        bool head = false, chest = false;
        if (TargetHit(lastHitTag, damage, hitDamage, head, chest)) {
            HitInfo info(hitDamage, false, head, chest, hit.point, normalRotation, hitForce, pushForce,
                         shotDirection, hit.rigidbody.get());
            // Sent to the root of the hierarchy, so one receiver there handles hits on the head,
            // the chest and other parts; the flags in the record tell them apart.
            target->root().gameObject().SendMessage("ApplyDamage", info);
            continue;
        }
        const SurfaceKind* surface = FindSurface(lastHitTag);
        // A tag without a surface entry gets neither sound nor mark.
        if (!surface) continue;
        PlayImpactSound(i, lastHitTag, hit.point);
        SpawnImpact(*surface, hit.point, normalRotation);
        // The wait holds up the whole loop, so the pellets after a surface hit are cast later than
        // this one. The body is then fetched again through its handle, as it may have gone in the
        // meantime.
        co_await engine::Seconds{0.f};
        if (!surface->gunPush) continue;
        ApplyHitForces(HitInfo(damage, false, false, true, hit.point, engine::LookRotation(hit.normal),
                               hitForce, pushForce, shotDirection, hit.rigidbody.get()));
    }
}

}  // namespace game
