#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/WeaponImpacts.h"
#include "game/player/Weapons.h"

namespace game {

// One melee weapon in the character's hand. While the hit window is open, every enemy (by root) and every
// surface (by collider) its trigger touches is hit once.
class PlayerMelee : public WeaponImpacts {
  public:
    Weapons weapon = Weapons::KnifeSmall;
    WeaponType weaponType = WeaponType::Knife;
    std::string databaseName;
    int staminaMultiplier = 1;
    int damage = 10;
    float pushForce = 1.f;
    float hitForce = 850.f;
    Clip aimSound, attackSound;

    engine::Vec3 playerPosition{0, 0, 0}, playerForward{0, 0, 1}, cameraPosition{0, 0, 0},
        cameraForward{0, 0, 1};
    float damageMultiplier = 1.f;
    float pushMultiplier = 1.f;
    std::vector<int64_t> hitObjects;  // instance ids hit in the current window
    bool isSlashing = false;
    engine::Ref<engine::Transform> meleeTransform;
    std::string lastHitTag;
    bool isReady = false;

    void UpdateMeleeData(float damageMultiplier, float pushMultiplier, const engine::Vec3& cameraPosition,
                         const engine::Vec3& cameraForward, const engine::Vec3& playerPosition,
                         const engine::Vec3& playerForward);
    void SetIsPlayerSlashing(bool value);
    void PlayWeaponAttackSound() { PlayOnOwnSource(attackSound); }
    void PlayWeaponAimSound() { PlayOnOwnSource(nullptr); }  // sets the pitch only
    bool RegisterHit(int64_t instanceId);
    // The damage of one hit: the multiplied damage with its fraction dropped.
    int HitDamage() const;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
