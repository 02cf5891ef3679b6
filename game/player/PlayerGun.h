#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/player/AfterFrameOrder.h"
#include "game/player/PlayerGunBulletData.h"
#include "game/player/WeaponImpacts.h"
#include "game/player/Weapons.h"

namespace game {

class BoneOffsetFollow;
class PlayerStates;

// One firearm in the character's hand: its settings, clip and spare cartridges, sounds, the hand offset while
// aiming, and the fire sequence of one shot.
class PlayerGun : public WeaponImpacts {
  public:
    uint32_t hitLayers = engine::LayerMask::Everything;
    Weapons weapon = Weapons::DesertEagle;
    WeaponType weaponType = WeaponType::Pistol;
    engine::Ref<engine::Transform> handOffsetTarget;
    std::string databaseName;
    std::string ammoDatabaseName;
    int clipSize = 9;
    int currentClipSize = 9;
    int spareAmmo = 99;
    int unlockAmmo = 16;
    int maxAmmo = 99;
    std::vector<PlayerGunBulletData> bulletData = {{0.125f, 5.f}, {0.075f, 10.f}, {0.05f, 15.f}};
    int damage = 10;
    float pushForce = 1.f;
    float hitForce = 850.f;
    int pellets = 1;
    float spreadAngle = 2.f;
    float fireDelay = 0.05f;
    float flashDelay = 0.f;
    float flashDuration = 0.1f;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> shellEjectPoint;
    Clip aimSound, fireSound, emptySound, reloadStartSound, reloadLoopSound, reloadEndSound;
    Template muzzleFlash;
    Template bulletShell;  // optional; carries a rigid body
    engine::Ref<BoneOffsetFollow> handOffsetter;

    // The last cast's hit; kept by handle, since a surface is pushed one frame later.
    struct StoredHit {
        engine::Vec3 point{0, 0, 0};
        engine::Vec3 normal{0, 1, 0};
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Rigidbody> rigidbody;
    };

    engine::Ref<PlayerStates> player;
    std::string lastHitTag;
    engine::Vec3 cameraPosition{0, 0, 0}, cameraForward{0, 0, 1}, playerPosition{0, 0, 0},
        playerForward{0, 0, 1};
    engine::Vec3 shotOrigin{0, 0, 0}, shotDirection{0, 0, 1};
    StoredHit hit;
    bool isReady = false;
    engine::Ref<engine::Rigidbody> lastShell;

    void UpdateWeaponData(const engine::Vec3& cameraPosition, const engine::Vec3& cameraForward,
                          const engine::Vec3& playerPosition, const engine::Vec3& playerForward);
    engine::Routine FireTheWeapon() { return FireRoutine(); }

    void PlayWeaponAimSound() { PlayOnOwnSource(aimSound); }
    void PlayWeaponAttackSound() { PlayOnOwnSource(fireSound); }
    void PlayWeaponTickSound() { PlayOnOwnSource(emptySound); }
    void PlayWeaponReloadSound(int step);
    void WeaponReload() {}  // reloading is done by the weapon manager's steps

    engine::Vec3 GetSpreadDirection(const engine::Vec3& direction) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    int LateUpdateOrder() const override { return AfterFrameOrder::Guns; }

  private:
    engine::Routine FireRoutine();
    void FireEffects();
    // The three enemy-only sphere casts, then the exact ray; fills hit and returns whether one was accepted.
    bool CastPellet();
    void ReleaseHandOffset();
};

}  // namespace game
