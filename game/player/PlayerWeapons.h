#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/render/Light.h"
#include "engine/routine/Routine.h"
#include "game/player/Weapons.h"

namespace game {

class BoneOffsetFollow;
class ConsoleCommandArgs;
class FlashlightBehavior;
class GameDataManager;
class PlayerGun;
class PlayerMelee;
class PlayerStates;
class ShadowMapFlashlight;

// The character's weapons: the instances in the hand, which one is mounted, attacks, reload steps, the
// ammunition books against the inventory, unlocking and the muzzle-flash light.
class PlayerWeapons : public engine::Component, public engine::Singleton<PlayerWeapons> {
  public:
    static inline engine::Event<> OnReady;
    // The HUD listens: a weapon became owned, or a gun's ammunition changed.
    static inline engine::Event<Weapons> OnHudWeaponUnlocked;
    static inline engine::Event<Weapons> OnHudGunStatsChanged;

    // Settings
    std::vector<std::shared_ptr<engine::ObjectTemplate>> weaponsPrefabs;
    Weapons mountedWeapon = Weapons::DesertEagle;
    engine::Ref<BoneOffsetFollow> handOffsetter;
    engine::Ref<engine::Transform> weaponHandSocket;
    engine::Ref<engine::Transform> flashlightTrans;
    engine::Ref<FlashlightBehavior> flashlightBehavior;
    engine::Ref<ShadowMapFlashlight> shadowMapFlashlight;
    engine::Ref<engine::Light> faceLight;
    std::shared_ptr<engine::AudioClip> noWeaponEquipedAimSound;

    // State. Nothing counts as mounted until the first SwitchWeapon.
    WeaponType currentMountedWeaponType = WeaponType::None;
    engine::Ref<PlayerStates> player;
    engine::Ref<engine::Transform> mainCameraTrans;
    engine::Ref<GameDataManager> gameManager;
    std::vector<engine::Ref<engine::SceneObject>> listOfGOs;
    std::vector<engine::Ref<PlayerGun>> listOfGuns;
    std::vector<engine::Ref<PlayerMelee>> listOfMelees;
    engine::Ref<PlayerGun> currentMountedGun;
    engine::Ref<PlayerMelee> currentMountedMelee;
    float faceLightIntensityBefore = 0.f;
    bool flashlightEnabled = false;

    bool isReady = false;  // set once Init has run; raises OnReady
    bool IsReady() const { return isReady; }
    void Init();
    std::string GetAllWeapons(const ConsoleCommandArgs& args);

    // Queries
    Weapons GetMountedWeapon() const { return mountedWeapon; }
    // 0 while not ready or nothing is mounted; else Pistol 1, Shotgun 2, Knife 3, Pipe 4, Bat and others 5.
    int GetMountedWeaponType() const;
    bool IsCurrentWeaponFireable() const;
    bool IsHeavyWeapon() const;
    static bool IsThisWeaponMelee(Weapons weapon) { return !IsGunIdentity(weapon); }
    bool IsThereAnyMountedGun() const { return static_cast<bool>(currentMountedGun); }
    int GetMountedWeaponCurrentClipSize() const;
    int GetMountedWeaponClipSize() const;
    bool IsThereClipAmmoToBeFired() const;
    bool IsCurrentWeaponClipFull() const;
    bool IsThereTotalAmmoToFillClip() const;
    int GetCurrentMeleeStaminaMultiplier() const;
    PlayerGun* GetWeaponGunByName(Weapons weapon) const;
    std::string GetWeaponDatabaseName(Weapons weapon) const;
    static Weapons GetWeaponEnum(const std::string& name);
    bool IsWeaponOnInventory(Weapons weapon) const;

    // Commands
    void SwitchWeapon(Weapons weapon);
    void WeaponAttack(float damageMultiplier, float pushMultiplier);
    void StartMelee();
    void StopMelee();
    void WeaponReloadLaunch();
    void WeaponReloadLoop();
    void WeaponReloadEnd();
    void ReloadShootgunClips();
    void ReloadGunClips();
    void WeaponTickSound();
    void PlayAimSounds();
    void UpdateGunUIStats();
    void UnlockWeapon(const std::string& databaseName);
    void AddWeaponAmmo(const std::string& ammoDatabaseName, int amount);
    void UnlockAllWeapons();
    void SaveMountedWeapon() const;
    engine::Routine WeaponFlash(float initialWait, float duration);

    static std::string ClipKey(const PlayerGun& gun);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    // The mounted type; None until the first SwitchWeapon and after mounting None.
    WeaponType MountedType() const;
    // The instance of the mounted type, or null: commands never act on a missing weapon.
    PlayerGun* MountedGun() const;
    PlayerMelee* MountedMelee() const;
    GameDataManager* Data() const;
    void StoreClip(const PlayerGun& gun) const;
    void SetAllInstancesActive(bool active);
    void SetReady();
};

}  // namespace game
