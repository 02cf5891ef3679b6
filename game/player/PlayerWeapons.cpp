/*
 * Builds the player's weapon instances from prefabs, keeps one of them mounted, and turns attack
 * and reload calls into sounds, ammo changes, saved clip counts and HUD events. Setup waits for
 * PlayerStates to be ready and then raises its own OnReady. Rounds are counted in two places: the
 * inventory quantity covers loaded plus spare rounds, while each gun splits that total into
 * currentClipSize and spareAmmo. Firing therefore lowers the inventory and the clip together, and
 * reloading only moves rounds between the gun's two counters. SwitchWeapon decides which instance
 * is active, and the attack and reload paths follow the mounted type it sets.
 */
#include "game/player/PlayerWeapons.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/core/SimpleConsole.h"
#include "game/player/BoneOffsetFollow.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerGun.h"
#include "game/player/PlayerMelee.h"
#include "game/player/PlayerStates.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/PreferenceKeys.h"

namespace game {

// Fields and messages are bound by these strings, so renaming one here also means changing
// whatever data or sender uses the old name.
REGISTER_COMPONENT(PlayerWeapons,
                   .Field("weaponsPrefabs", &PlayerWeapons::weaponsPrefabs)
                       .Field("mountedWeapon", &PlayerWeapons::mountedWeapon)
                       .Field("handOffsetter", &PlayerWeapons::handOffsetter)
                       .Field("weaponHandSocket", &PlayerWeapons::weaponHandSocket)
                       .Field("flashlightTrans", &PlayerWeapons::flashlightTrans)
                       .Field("flashlightBehavior", &PlayerWeapons::flashlightBehavior)
                       .Field("shadowMapFlashlight", &PlayerWeapons::shadowMapFlashlight)
                       .Field("faceLight", &PlayerWeapons::faceLight)
                       .Field("noWeaponEquipedAimSound", &PlayerWeapons::noWeaponEquipedAimSound)
                       .Message("StartMelee", &PlayerWeapons::StartMelee)
                       .Message("StopMelee", &PlayerWeapons::StopMelee)
                       .Message("WeaponReloadLaunch", &PlayerWeapons::WeaponReloadLaunch)
                       .Message("WeaponReloadLoop", &PlayerWeapons::WeaponReloadLoop)
                       .Message("WeaponReloadEnd", &PlayerWeapons::WeaponReloadEnd));

namespace {
// Each id belongs to the challenge that the attack breaks: WeaponAttack fails the revolver-only
// one on a melee attack and the pipe-only one on a gun attack.
const char* kFailedByMelee = keys::kRevolverOnlyChallenge;
const char* kFailedByGun = keys::kPipeOnlyChallenge;

IM* Inventory() {
    return IM::Ins.get();
}

// The inventory quantity of an item, 0 when it is not there.
int Quantity(const std::string& item) {
    IM* im = Inventory();
    // A negative count is raised to 0, so the spare ammo sums built on this never start below an
    // empty inventory.
    return im ? std::max(0, im->GetInventoryItemQuantity(item)) : 0;
}

bool Owned(const std::string& item) {
    IM* im = Inventory();
    return im && im->IsItemLeftOnInventoryByName(item);
}

void AddToInventory(const std::string& item, int quantity) {
    IM* im = Inventory();
    if (!im) return;
    // The item is created from the database by name first; an unknown name yields no record, so
    // the inventory stays as it was and only a warning is logged.
    if (auto record = im->CreateItemByName(item, quantity))
        im->AddItemToInventory(*record);
    else
        engine::Log::Warning("Item " + item +
                             " is not in the item database, nothing added to the inventory.");
}

// Replaces the stored quantity instead of adding to it, which is what the ammo caps need.
void OverrideQuantity(const std::string& item, int quantity) {
    if (IM* im = Inventory()) im->OverrideInventoryItemQuantity(item, quantity);
}

void FailChallenge(const char* id) {
    if (AchievementsManager::Ins) AchievementsManager::Ins->FailAchievement(id);
}

void UnlockHud(Weapons weapon) {
    PlayerWeapons::OnHudWeaponUnlocked.Raise(weapon);
}

void RefreshHud(Weapons weapon) {
    PlayerWeapons::OnHudGunStatsChanged.Raise(weapon);
}
}  // namespace

void PlayerWeapons::Awake() {
    Ins = this;
}

void PlayerWeapons::OnApplicationQuit() {
    // Clears the shared pointer only while it still refers to this object, so a later instance
    // that took over in Awake is kept.
    if (Ins == this) Ins.reset();
}

void PlayerWeapons::Start() {
    // Without the data manager there is nowhere to load or store clip counts, so the object is
    // switched off and Init is neither called nor subscribed.
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    // PlayerStates may become ready before or after this Start. If it already is, Init runs at
    // once; otherwise the event triggers it later.
    if (PlayerStates::Ins && PlayerStates::Ins->isReady())
        Init();
    else
        PlayerStates::OnReady.Add(this, &PlayerWeapons::Init);
}

void PlayerWeapons::Init() {
    // Unsubscribing comes before the isReady check, so a repeated call still drops the
    // subscription but does not instantiate the weapons a second time.
    PlayerStates::OnReady.Remove(this, &PlayerWeapons::Init);
    if (isReady) return;
    if (auto* cam = engine::Camera::main()) mainCameraTrans = &cam->transform();
    player = GetComponent<PlayerStates>();
    gameManager = GameDataManager::Ins;

    // With no socket assigned, the weapons are attached to the character's own transform, and the
    // warning below reports it.
    engine::Transform& socket = weaponHandSocket ? *weaponHandSocket : transform();
    if (!weaponHandSocket)
        engine::Log::Warning(
            "PlayerWeapons weaponHandSocket cannot be null, please add one. Weapons are put on the "
            "character!");
    for (const auto& prefab : weaponsPrefabs) {
        if (!prefab) continue;
        listOfGOs.push_back(&prefab->Instantiate(world(), socket.position(), socket.rotation()));
    }
    for (const auto& ref : listOfGOs) {
        engine::SceneObject& go = *ref;
        // An instance carrying both components is filed as a gun only. One with neither stays in
        // listOfGOs alone and can't be found by weapon identity.
        if (auto* gun = go.GetComponent<PlayerGun>())
            listOfGuns.push_back(gun);
        else if (auto* melee = go.GetComponent<PlayerMelee>())
            listOfMelees.push_back(melee);
        go.transform().SetPositionAndRotation(socket.position(), socket.rotation());
        go.transform().SetParent(&socket);
    }
    // Every weapon starts hidden; SwitchWeapon is what activates one.
    for (const auto& gun : listOfGuns)
        gun->gameObject().SetActive(false);
    for (const auto& melee : listOfMelees)
        melee->gameObject().SetActive(false);

    // Only owned guns take their saved clip count; the others keep the values from their prefab
    // until they are unlocked.
    for (const auto& ref : listOfGuns) {
        PlayerGun& gun = *ref;
        if (!Owned(gun.databaseName)) continue;
        gun.currentClipSize = Data() ? Data()->GetInt(ClipKey(gun)) : gun.currentClipSize;
        // The inventory total includes the loaded rounds, so they are subtracted: 20 in the
        // inventory with 6 in the clip leaves 14 spare.
        gun.spareAmmo = Quantity(gun.ammoDatabaseName) - gun.currentClipSize;
    }

    SimpleConsole::AddCommand(
        "prweapons", "Unlocks all weapons with full ammo.",
        [this](const ConsoleCommandArgs& args) { return GetAllWeapons(args); }, this);
    // Raised last, so OnReady listeners find the weapon lists filled and the ammo restored.
    SetReady();
}

void PlayerWeapons::SetReady() {
    isReady = true;
    OnReady.Raise();
}

std::string PlayerWeapons::GetAllWeapons(const ConsoleCommandArgs&) {
    UnlockAllWeapons();
    return "All weapons and ammo unlocked.";
}

// Falls back to the shared instance because gameManager is not set until Init has run. The result
// can be null, so callers check it.
GameDataManager* PlayerWeapons::Data() const {
    return gameManager ? gameManager.get() : GameDataManager::Ins.get();
}

// Init reads and StoreClip writes under this key. It is built from databaseName, so changing that
// name orphans clip counts already saved.
std::string PlayerWeapons::ClipKey(const PlayerGun& gun) {
    return gun.databaseName + "_currentClipSize";
}

void PlayerWeapons::StoreClip(const PlayerGun& gun) const {
    if (auto* data = Data()) data->SetInt(ClipKey(gun), gun.currentClipSize);
}

// An identity of None overrides the stored type, so a leftover type is not reported when nothing
// is mounted.
WeaponType PlayerWeapons::MountedType() const {
    return mountedWeapon == Weapons::None ? WeaponType::None : currentMountedWeaponType;
}

// The type is tested before the pointer is used, because mounting a melee weapon leaves
// currentMountedGun pointing at the previous gun.
PlayerGun* PlayerWeapons::MountedGun() const {
    return IsGunType(MountedType()) ? currentMountedGun.get() : nullptr;
}

// Mirrors MountedGun: mounting a gun leaves the old melee pointer set, and the type check hides
// it.
PlayerMelee* PlayerWeapons::MountedMelee() const {
    return IsMeleeType(MountedType()) ? currentMountedMelee.get() : nullptr;
}

// Not ready and unarmed both give 0. The codes differ from those listed for
// PlayerStates::GetMountedWeapon, where 0 is the pistol and -1 means none, so the two must not be
// mixed.
int PlayerWeapons::GetMountedWeaponType() const {
    if (!isReady) return 0;
    switch (MountedType()) {
        case WeaponType::None:
            return 0;
        case WeaponType::Pistol:
            return 1;
        case WeaponType::Shotgun:
            return 2;
        case WeaponType::Knife:
            return 3;
        case WeaponType::Pipe:
            return 4;
        default:
            return 5;
    }
}

bool PlayerWeapons::IsCurrentWeaponFireable() const {
    return IsGunType(MountedType());
}

bool PlayerWeapons::IsHeavyWeapon() const {
    WeaponType t = MountedType();
    return t == WeaponType::Shotgun || t == WeaponType::Pipe || t == WeaponType::Bat;
}

int PlayerWeapons::GetMountedWeaponCurrentClipSize() const {
    return currentMountedGun ? currentMountedGun->currentClipSize : 0;
}

int PlayerWeapons::GetMountedWeaponClipSize() const {
    return currentMountedGun ? currentMountedGun->clipSize : 0;
}

bool PlayerWeapons::IsThereClipAmmoToBeFired() const {
    return currentMountedGun && currentMountedGun->currentClipSize > 0;
}

bool PlayerWeapons::IsCurrentWeaponClipFull() const {
    return currentMountedGun && currentMountedGun->currentClipSize == currentMountedGun->clipSize;
}

// True from a single spare round on, even when that is too few to fill the clip.
bool PlayerWeapons::IsThereTotalAmmoToFillClip() const {
    return currentMountedGun && currentMountedGun->spareAmmo > 0;
}

// Returns 0 when no melee weapon is in use, and 1 when the type is melee but no component is held.
int PlayerWeapons::GetCurrentMeleeStaminaMultiplier() const {
    if (!isReady || !IsMeleeType(MountedType())) return 0;
    return currentMountedMelee ? currentMountedMelee->staminaMultiplier : 1;
}

PlayerGun* PlayerWeapons::GetWeaponGunByName(Weapons weapon) const {
    for (const auto& gun : listOfGuns)
        if (gun && gun->weapon == weapon) return gun.get();
    return nullptr;
}

// An identity with no instance gives the text "None", not an empty string.
std::string PlayerWeapons::GetWeaponDatabaseName(Weapons weapon) const {
    if (PlayerGun* gun = GetWeaponGunByName(weapon)) return gun->databaseName;
    for (const auto& melee : listOfMelees)
        if (melee && melee->weapon == weapon) return melee->databaseName;
    return "None";
}

Weapons PlayerWeapons::GetWeaponEnum(const std::string& name) {
    // The index is cast straight to the enum, so kWeaponNames must keep the enum's order. The
    // search skips entry 0, and an unmatched name returns None.
    for (size_t i = 1; i < kWeaponNames.size(); ++i)
        if (name == kWeaponNames[i]) return static_cast<Weapons>(i);
    return Weapons::None;
}

// Needs both an instance built from the prefabs and the item in the inventory; an identity without
// an instance counts as not owned.
bool PlayerWeapons::IsWeaponOnInventory(Weapons weapon) const {
    if (PlayerGun* gun = GetWeaponGunByName(weapon)) return Owned(gun->databaseName);
    for (const auto& melee : listOfMelees)
        if (melee && melee->weapon == weapon) return Owned(melee->databaseName);
    return false;
}

void PlayerWeapons::SetAllInstancesActive(bool active) {
    for (const auto& go : listOfGOs)
        if (go) go->SetActive(active);
}

// Records the choice, hides all instances, then activates the matching one. The identity is saved
// by name as soon as it changes, before any instance is looked up.
void PlayerWeapons::SwitchWeapon(Weapons weapon) {
    mountedWeapon = weapon;
    if (auto* data = Data()) data->SetString(keys::kMountedWeapon, WeaponName(weapon));
    SetAllInstancesActive(false);
    if (weapon == Weapons::None) {
        // Both pointers are cleared here because several ammo and sound methods test
        // currentMountedGun directly without looking at the type.
        currentMountedGun.reset();
        currentMountedMelee.reset();
        currentMountedWeaponType = WeaponType::None;
        return;
    }
    if (IsGunIdentity(weapon)) {
        if (PlayerGun* gun = GetWeaponGunByName(weapon)) {
            gun->gameObject().SetActive(true);
            currentMountedGun = gun;
            currentMountedWeaponType = gun->weaponType;
            StoreClip(*gun);
        }
        return;
    }
    for (const auto& melee : listOfMelees) {
        if (!melee || melee->weapon != weapon) continue;
        melee->gameObject().SetActive(true);
        currentMountedMelee = melee;
        currentMountedWeaponType = melee->weaponType;
        return;
    }
}

// Melee is handled first and returns, so the ammo, flash and inventory steps below apply to guns
// only. With no weapon in use, nothing happens and no challenge is failed.
void PlayerWeapons::WeaponAttack(float damageMultiplier, float pushMultiplier) {
    // Aim comes from the main camera when Init found one, otherwise from the character itself.
    engine::Transform& cam = mainCameraTrans ? *mainCameraTrans : transform();
    if (PlayerMelee* melee = MountedMelee()) {
        FailChallenge(kFailedByMelee);
        melee->UpdateMeleeData(damageMultiplier, pushMultiplier, cam.position(), cam.forward(),
                               transform().position(), transform().forward());
        return;
    }
    PlayerGun* gun = MountedGun();
    if (!gun) return;
    FailChallenge(kFailedByGun);
    // The gun receives the current aim and position before its fire routine is started, so the
    // routine doesn't begin with data from the previous shot.
    gun->UpdateWeaponData(cam.position(), cam.forward(), transform().position(), transform().forward());
    StartRoutine(WeaponFlash(gun->flashDelay, gun->flashDuration));
    gun->StartRoutine(gun->FireTheWeapon());
    gun->PlayWeaponAttackSound();
    // Clip and inventory drop by one together while spareAmmo stays put, which keeps the total
    // consistent: clip 6, spare 14, inventory 20 become 5, 14 and 19.
    gun->currentClipSize--;
    if (IM* im = Inventory()) im->RemoveInventoryItemQuantity(gun->ammoDatabaseName, 1);
    StoreClip(*gun);
    UpdateGunUIStats();
}

// Opens the slashing state that StopMelee closes; the damage data itself is passed on by
// WeaponAttack.
void PlayerWeapons::StartMelee() {
    if (!isReady) return;
    if (PlayerMelee* melee = MountedMelee()) {
        melee->SetIsPlayerSlashing(true);
        melee->PlayWeaponAttackSound();
    }
}

void PlayerWeapons::StopMelee() {
    if (!isReady) return;
    if (PlayerMelee* melee = MountedMelee()) melee->SetIsPlayerSlashing(false);
}

void PlayerWeapons::WeaponReloadLaunch() {
    if (PlayerGun* gun = MountedGun()) gun->PlayWeaponReloadSound(1);
}

// Shotguns load one round per loop message, so the number of messages sets how many rounds go in.
// For a pistol this only plays the sound.
void PlayerWeapons::WeaponReloadLoop() {
    PlayerGun* gun = MountedGun();
    if (!gun) return;
    gun->PlayWeaponReloadSound(2);
    if (MountedType() == WeaponType::Shotgun) ReloadShootgunClips();
}

// The pistol clip is filled here in one go, so a reload that stops before this message leaves its
// ammo unchanged. Shotguns have already loaded during the loop.
void PlayerWeapons::WeaponReloadEnd() {
    PlayerGun* gun = MountedGun();
    if (!gun) return;
    gun->PlayWeaponReloadSound(3);
    if (MountedType() == WeaponType::Pistol) ReloadGunClips();
}

void PlayerWeapons::ReloadShootgunClips() {
    PlayerGun* gun = currentMountedGun.get();
    if (!gun) return;
    // Moves one round at most: clip 3 of 8 with 2 spare becomes 4 and 1. The total is unchanged,
    // so the inventory is not touched.
    if (gun->spareAmmo > 0 && gun->currentClipSize < gun->clipSize) {
        gun->spareAmmo--;
        gun->currentClipSize++;
    }
    StoreClip(*gun);
    UpdateGunUIStats();
}

void PlayerWeapons::ReloadGunClips() {
    PlayerGun* gun = currentMountedGun.get();
    if (!gun) return;
    if (gun->spareAmmo > 0 && (gun->spareAmmo >= gun->clipSize || gun->currentClipSize < gun->clipSize)) {
        // Loaded and spare rounds are pooled and the clip is filled from the pool, so no loaded
        // round is lost. For a clip size of 7, 2 loaded and 10 spare become 7 and 5, while 2
        // loaded and 3 spare become 5 and 0.
        int pool = gun->currentClipSize + gun->spareAmmo;
        gun->currentClipSize = std::min(gun->clipSize, pool);
        gun->spareAmmo = pool - gun->currentClipSize;
    }
    StoreClip(*gun);
    UpdateGunUIStats();
}

void PlayerWeapons::WeaponTickSound() {
    if (currentMountedGun) currentMountedGun->PlayWeaponTickSound();
}

void PlayerWeapons::PlayAimSounds() {
    if (noWeaponEquipedAimSound)
        engine::AudioSource::PlayClipAtPoint(noWeaponEquipedAimSound, transform().position());
    if (currentMountedGun)
        currentMountedGun->PlayWeaponAimSound();
    else if (currentMountedMelee)
        currentMountedMelee->PlayWeaponAimSound();
}

void PlayerWeapons::UpdateGunUIStats() {
    if (currentMountedGun) RefreshHud(currentMountedGun->weapon);
}

// Adds the starting ammo for a gun and tells the HUD; the weapon item itself is not added here.
// For a melee weapon only the HUD event is raised.
void PlayerWeapons::UnlockWeapon(const std::string& databaseName) {
    for (const auto& ref : listOfGuns) {
        if (!ref || ref->databaseName != databaseName) continue;
        PlayerGun& gun = *ref;
        AddToInventory(gun.ammoDatabaseName, gun.unlockAmmo);
        StoreClip(gun);
        // Read back after the ammo was added, so rounds held earlier count too: 5 held plus 12
        // unlocked with 6 in the clip gives 11 spare.
        gun.spareAmmo = Quantity(gun.ammoDatabaseName) - gun.currentClipSize;
        UnlockHud(gun.weapon);
    }
    for (const auto& melee : listOfMelees)
        if (melee && melee->databaseName == databaseName) UnlockHud(melee->weapon);
}

// Applies the amount to every gun sharing this ammo name. The inventory is written only when the
// cap is exceeded, so a caller must account for the picked-up rounds there itself.
void PlayerWeapons::AddWeaponAmmo(const std::string& ammoDatabaseName, int amount) {
    for (const auto& ref : listOfGuns) {
        if (!ref || ref->ammoDatabaseName != ammoDatabaseName) continue;
        PlayerGun& gun = *ref;
        gun.spareAmmo += amount;
        // The cap covers loaded and spare rounds together. With a maximum of 50, 6 loaded and 40
        // spare, adding 10 gives 56, so spare is cut to 44 and the inventory set to 50.
        if (gun.currentClipSize + gun.spareAmmo > gun.maxAmmo) {
            gun.spareAmmo = gun.maxAmmo - gun.currentClipSize;
            OverrideQuantity(gun.ammoDatabaseName, gun.maxAmmo);
        }
        RefreshHud(gun.weapon);
    }
}

void PlayerWeapons::UnlockAllWeapons() {
    for (const auto& ref : listOfGuns) {
        if (!ref) continue;
        PlayerGun& gun = *ref;
        // An owned gun keeps its clip as it is and only has its total raised to the maximum: 4
        // loaded of a maximum of 50 leaves 46 spare.
        if (Owned(gun.databaseName)) {
            OverrideQuantity(gun.ammoDatabaseName, gun.maxAmmo);
            gun.spareAmmo = gun.maxAmmo - gun.currentClipSize;
        } else {
            AddToInventory(gun.databaseName, 1);
            AddToInventory(gun.ammoDatabaseName, gun.maxAmmo);
            // The clip is filled before spare is worked out, since spare is the inventory total
            // minus the loaded rounds. StoreClip then saves the new count.
            gun.currentClipSize = gun.clipSize;
            gun.spareAmmo = Quantity(gun.ammoDatabaseName) - gun.currentClipSize;
            StoreClip(gun);
        }
        UnlockHud(gun.weapon);
    }
    for (const auto& melee : listOfMelees) {
        // Melee weapons already owned are skipped entirely, so no second copy is added and no HUD
        // event is raised for them.
        if (!melee || Owned(melee->databaseName)) continue;
        AddToInventory(melee->databaseName, 1);
        UnlockHud(melee->weapon);
    }
}

// Only logs the name; SwitchWeapon is what stores it.
void PlayerWeapons::SaveMountedWeapon() const {
    engine::Log::Info("Mounted Weapon: " + WeaponName(mountedWeapon));
}

engine::Routine PlayerWeapons::WeaponFlash(float initialWait, float duration) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // durations. The lights are left untouched in that case.
    if (!(duration > 0.f)) {
        co_await engine::Seconds{0.f};
        co_return;
    }
    if (initialWait > 0.f) co_await engine::Seconds{initialWait};
    if (flashlightBehavior) flashlightBehavior->isPlayerInTutorial = true;
    if (faceLight) {
        // Intensity and enabled state are saved before anything changes, so the end of the flash
        // can put both back.
        faceLightIntensityBefore = faceLight->intensity;
        flashlightEnabled = faceLight->enabled();
    }
    if (shadowMapFlashlight) shadowMapFlashlight->omniLightOnly = true;
    co_await engine::Seconds{0.f};
    if (faceLight) faceLight->intensity = 1.25f;
    // The raised intensity is held for the flash duration; the light and both flags are reset only
    // after this wait, so the routine has to run to its end to undo them.
    co_await engine::Seconds{duration};
    if (faceLight) {
        faceLight->intensity = faceLightIntensityBefore;
        faceLight->SetEnabled(flashlightEnabled);
    }
    if (shadowMapFlashlight) shadowMapFlashlight->omniLightOnly = false;
    if (flashlightBehavior) flashlightBehavior->isPlayerInTutorial = false;
}

}  // namespace game
