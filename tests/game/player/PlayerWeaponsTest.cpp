/*
 * Drives the player's weapon component inside a WeaponsScene and compares three sets of counts
 * that have to agree: the gun's own clip and spare fields, the ammunition quantity in the
 * inventory, and the clip key in the save data. A typical test builds the scene, gives items,
 * mounts a weapon with SwitchWeapon, then calls a method or sends the player object the message an
 * animation event would send. Tests about restoring a save put items and keys in place between
 * Boot and Build, because Build is where the guns read them. The static instance, the HUD event
 * and the console are reached outside the scene object, so a handler added there has to be removed
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/core/SimpleConsole.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/WeaponsScene.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/util/ConsoleCommandArgs.h"
#include "support/SoundingClips.h"

using game::PlayerGun;
using game::Weapons;
using game::WeaponType;

namespace {

// Save key from which the pistol's loaded rounds are restored. It is built on the item name,
// "Heavy Pistol", and not on the enumerator name DesertEagle.
constexpr const char* kPistolClip = "Heavy Pistol_currentClipSize";

// The pistol owned with a given clip and spare, mounted.
PlayerGun& MountPistol(WeaponsScene& s, int clip, int spare) {
    s.Give("Heavy Pistol", 1);
    // The inventory counts loaded and spare rounds together, so a clip of 9 with 4 spare needs 13
    // rounds here.
    s.Give("Pistol Ammo", clip + spare);
    PlayerGun& gun = *s.Gun(Weapons::DesertEagle);
    // The counts are written straight into the gun so that they match the inventory total whatever
    // the gun held before. The scene must already be built, since the gun is dereferenced without
    // a check.
    gun.currentClipSize = clip;
    gun.spareAmmo = spare;
    s.weapons->SwitchWeapon(Weapons::DesertEagle);
    return gun;
}

}  // namespace

// The counts tie together: 4 guns and 3 melee weapons make the 7 instances. The second half calls
// the attack and reload entry points with an empty hand, which must neither crash nor leave a
// trace in the save data.
TEST(PlayerWeapons, InitCreatesEveryTemplateUnderTheSocketSwitchedOffAndMountsNothing) {
    WeaponsScene s;
    s.Build();
    ASSERT_TRUE(s.weapons->isReady);
    EXPECT_EQ(s.weapons->listOfGOs.size(), 7u);
    EXPECT_EQ(s.weapons->listOfGuns.size(), 4u);
    EXPECT_EQ(s.weapons->listOfMelees.size(), 3u);
    for (auto& go : s.weapons->listOfGOs) {
        EXPECT_EQ(go->transform().parent(), s.socket) << go->name;
        EXPECT_FALSE(go->activeSelf()) << go->name;
        EXPECT_NEAR(engine::Distance(go->transform().position(), s.socket->position()), 0.f, 1e-5f);
    }
    // The field already names a weapon although none has been mounted, so it can't be used alone
    // to tell whether something is in the hand. The type code 0 below is what tells it.
    EXPECT_EQ(s.weapons->mountedWeapon, Weapons::DesertEagle) << "the scene value stands";
    EXPECT_EQ(s.weapons->GetMountedWeaponType(), 0) << "nothing is in the hand yet";
    EXPECT_FALSE(s.weapons->IsCurrentWeaponFireable());
    EXPECT_EQ(s.weapons->GetCurrentMeleeStaminaMultiplier(), 0);
    s.weapons->WeaponAttack(1.f, 1.f);
    s.weapons->StartMelee();
    s.weapons->gameObject().SendMessage("WeaponReloadEnd");
    EXPECT_FALSE(s.Data().HasKey("challenge_only_use_the_revolver")) << "no attack without a mounted weapon";
    EXPECT_FALSE(s.Data().HasKey("challenge_only_use_the_pipe"));
}

TEST(PlayerWeapons, WaitsForThePlayerStates) {
    WeaponsScene s;
    s.Build();
    EXPECT_TRUE(s.weapons->isReady);
}

// Ownership decides where the counts come from. The inventory holds 23 rounds and the save says 3
// are loaded, so 23 - 3 = 20 become spare, while the unowned magnum keeps the values it was
// created with.
TEST(PlayerWeapons, RestoresOwnedGunsFromTheSaveAndTheInventory) {
    WeaponsScene s;
    s.Boot();
    s.Give("Heavy Pistol", 1);
    s.Give("Pistol Ammo", 23);
    // The clip key has to be written before Build, because the weapon component reads it while it
    // sets itself up.
    s.Data().SetInt(kPistolClip, 3);
    s.Build({"DesertEagle", "Magnum"});
    PlayerGun& pistol = *s.Gun(Weapons::DesertEagle);
    EXPECT_EQ(pistol.currentClipSize, 3);
    EXPECT_EQ(pistol.spareAmmo, 20);
    PlayerGun& magnum = *s.Gun(Weapons::Magnum);
    EXPECT_EQ(magnum.currentClipSize, magnum.clipSize) << "not owned: as created";
    EXPECT_EQ(magnum.spareAmmo, magnum.unlockAmmo);
}

namespace {

// The single action a row performs between its setup and its checks; the switch in the test body
// maps each value to a call or a message.
enum class Step { Fire, ReloadEnd, ReloadLoop, PickUpTen, Unlock, UnlockAll };

// One row of ammunition bookkeeping: the counts before, one action, and the counts after.
// Reloading moves rounds between clip and spare and leaves the quantity alone, while firing takes
// one round from both the clip and the quantity.
struct BookCase {
    const char* name;
    Weapons gun;
    bool owned;
    int clip, spare;  // before; the inventory holds clip + spare when owned
    Step step;
    int wantClip, wantSpare, wantQuantity, wantStored;  // stored -1: no clip key written
};

// Reloading the pistol moves the smaller of the free clip space and the spare rounds: 3 loaded
// with 20 spare moves 6, giving 9 and 14, but 2 loaded with 4 spare moves just 4. The shotgun
// loads one shell per loop message instead and ignores the end message. The pick-up cap covers
// clip and spare together: 85 + 10 would be 95, but 99 - 9 leaves 90. Unlocking an unowned pistol
// treats its 16 spare rounds as the total, so 9 stay loaded and 7 are spare.
const BookCase kBooks[] = {
    {"FireTheLastOfNineWith14Spare", Weapons::DesertEagle, true, 1, 14, Step::Fire, 0, 14, 14, 0},
    {"PistolReloadEndRefillsTheClip", Weapons::DesertEagle, true, 0, 14, Step::ReloadEnd, 9, 5, 14, 9},
    {"ReloadThreeWith20Spare", Weapons::DesertEagle, true, 3, 20, Step::ReloadEnd, 9, 14, 23, 9},
    {"ReloadTwoWithFourSpare", Weapons::DesertEagle, true, 2, 4, Step::ReloadEnd, 6, 0, 6, 6},
    {"ReloadAFullClipMovesNothing", Weapons::DesertEagle, true, 9, 4, Step::ReloadEnd, 9, 4, 13, 9},
    {"ReloadWithNoSpareMovesNothing", Weapons::DesertEagle, true, 4, 0, Step::ReloadEnd, 4, 0, 4, 4},
    {"ReloadTheLastSpareRound", Weapons::DesertEagle, true, 4, 1, Step::ReloadEnd, 5, 0, 5, 5},
    {"PistolLoopStepLoadsNothing", Weapons::DesertEagle, true, 4, 5, Step::ReloadLoop, 4, 5, 9, -1},
    {"ShotgunLoopLoadsOneShell", Weapons::ShotgunLarge, true, 3, 4, Step::ReloadLoop, 4, 3, 7, 4},
    {"ShotgunLoopWithAFullClipStillStores", Weapons::ShotgunLarge, true, 6, 4, Step::ReloadLoop, 6, 4, 10, 6},
    {"ShotgunLoopLoadsTheLastShell", Weapons::ShotgunLarge, true, 3, 1, Step::ReloadLoop, 4, 0, 4, 4},
    {"ShotgunLoopWithNoShellLoadsNothing", Weapons::ShotgunLarge, true, 3, 0, Step::ReloadLoop, 3, 0, 3, 3},
    {"ShotgunEndStepLoadsNothing", Weapons::ShotgunLarge, true, 3, 4, Step::ReloadEnd, 3, 4, 7, -1},
    {"AmmunitionCappedAtTheMaximum", Weapons::DesertEagle, true, 9, 85, Step::PickUpTen, 9, 90, 99, -1},
    {"AmmunitionBelowTheCapAddsToSpare", Weapons::DesertEagle, true, 9, 20, Step::PickUpTen, 9, 30, 29, -1},
    {"UnlockAnUnownedGun", Weapons::DesertEagle, false, 9, 16, Step::Unlock, 9, 7, 16, 9},
    {"UnlockAllFillsAnOwnedGun", Weapons::DesertEagle, true, 5, 10, Step::UnlockAll, 5, 94, 99, -1},
    {"UnlockAllGivesAnUnownedGun", Weapons::Magnum, false, 2, 3, Step::UnlockAll, 6, 42, 48, 6},
};

class AmmunitionBooks : public ::testing::TestWithParam<BookCase> {};

}  // namespace

// Runs one row from a fresh scene, so no counts or keys carry over between rows. The checks cover
// the gun, the inventory and the save data, since a change made in one place and forgotten in
// another would surface after the next load.
TEST_P(AmmunitionBooks, FollowThePartsExamples) {
    const BookCase& c = GetParam();
    WeaponsScene s;
    s.Build();
    PlayerGun& gun = *s.Gun(c.gun);
    // Unowned rows leave the inventory empty and the gun unmounted, so that the unlock steps have
    // to supply both the items and the counts.
    if (c.owned) {
        s.Give(gun.databaseName, 1);
        s.Give(gun.ammoDatabaseName, c.clip + c.spare);
    }
    // Set after the items are given and before the mount, so the row's numbers are what the action
    // starts from.
    gun.currentClipSize = c.clip;
    gun.spareAmmo = c.spare;
    if (c.owned) s.weapons->SwitchWeapon(c.gun);
    // Clears whatever the setup may have stored. Without this, a row with wantStored -1 could fail
    // on a key the action never wrote, and other rows could pass on a stale one.
    s.Data().DeleteKey(game::PlayerWeapons::ClipKey(gun));
    switch (c.step) {
        case Step::Fire:
            s.weapons->WeaponAttack(1.f, 1.f);
            break;
        case Step::ReloadEnd:
            // Reload messages go to the player's object, not to the weapon component directly, so
            // the row also covers delivery of the message.
            s.player->gameObject().SendMessage("WeaponReloadEnd");
            break;
        case Step::ReloadLoop:
            s.player->gameObject().SendMessage("WeaponReloadLoop");
            break;
        case Step::PickUpTen:
            // Adds to the gun's spare rounds. Below the cap the inventory quantity stays as it
            // was, which is why the row with 20 spare ends at 30 while its quantity remains 29.
            s.weapons->AddWeaponAmmo(gun.ammoDatabaseName, 10);
            break;
        case Step::Unlock:
            s.Give(gun.databaseName, 1);  // the pick-up adds the weapon item first
            s.weapons->UnlockWeapon(gun.databaseName);
            break;
        case Step::UnlockAll:
            EXPECT_EQ(s.weapons->GetAllWeapons(game::ConsoleCommandArgs("")),
                      "All weapons and ammo unlocked.");
            break;
    }
    EXPECT_EQ(gun.currentClipSize, c.wantClip);
    EXPECT_EQ(gun.spareAmmo, c.wantSpare);
    EXPECT_EQ(s.Quantity(gun.ammoDatabaseName), c.wantQuantity);
    const std::string key = game::PlayerWeapons::ClipKey(gun);
    // A missing key and a stored 0 mean different things: firing the last round must store 0. The
    // second branch turns a missing key into -1, which no row with a stored value expects.
    if (c.wantStored < 0)
        EXPECT_FALSE(s.Data().HasKey(key));
    else
        EXPECT_EQ(s.Data().HasKey(key) ? s.Data().GetInt(key) : -1, c.wantStored);
    // Holds for all rows: an emptied gun stays in the inventory, and the unlock rows have gained
    // theirs by now.
    EXPECT_TRUE(s.Inventory().IsItemLeftOnInventoryByName(gun.databaseName));
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(PlayerWeapons, AmmunitionBooks, ::testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Two mounts in a row and the state expected after the second. The two kept flags say whether the
// gun and melee references are still set, which is separate from which instance is visible.
struct SwitchCase {
    const char* name;
    Weapons first, then;
    const char* stored;
    int typeCode;
    WeaponType type;
    bool gunKept, meleeKept;
    const char* activeInstance;  // "" for none
};

// Mounting a gun leaves the melee reference in place and the other way round, but mounting None
// drops the gun. An identity outside the enumeration, here 42, stores "None" and hides the pipe,
// yet the pipe's type and reference stay.
const SwitchCase kSwitches[] = {
    {"PistolThenNothing", Weapons::DesertEagle, Weapons::None, "None", 0, WeaponType::None, false, false, ""},
    {"PistolThenKnife", Weapons::DesertEagle, Weapons::KnifeSmall, "KnifeSmall", 3, WeaponType::Knife, true,
     true, "KnifeSmall"},
    {"KnifeThenShotgun", Weapons::KnifeSmall, Weapons::ShotgunSmall, "ShotgunSmall", 2, WeaponType::Shotgun,
     true, true, "ShotgunSmall"},
    {"PipeThenMagnum", Weapons::PipeSmall, Weapons::Magnum, "Magnum", 1, WeaponType::Pistol, true, true,
     "Magnum"},
    {"NothingThenBat", Weapons::None, Weapons::WoodenBat, "WoodenBat", 5, WeaponType::Bat, false, true,
     "WoodenBat"},
    {"PipeThenAnUnknownIdentity", Weapons::PipeSmall, static_cast<Weapons>(42), "None", 4, WeaponType::Pipe,
     false, true, ""},
};

class SwitchWeapon : public ::testing::TestWithParam<SwitchCase> {};

}  // namespace

// Checks the stored name, the type code, both references and the visible instance together,
// because SwitchWeapon has to update them in one go and they don't all follow the same rule.
TEST_P(SwitchWeapon, MountsOneInstanceAndKeepsTheOtherReference) {
    const SwitchCase& c = GetParam();
    WeaponsScene s;
    s.Build();
    s.weapons->SwitchWeapon(c.first);
    s.weapons->SwitchWeapon(c.then);
    EXPECT_EQ(s.Data().GetString("mountedWeapon").value_or("<missing>"), c.stored);
    EXPECT_EQ(s.weapons->GetMountedWeaponType(), c.typeCode);
    EXPECT_EQ(s.weapons->currentMountedWeaponType, c.type);
    EXPECT_EQ(static_cast<bool>(s.weapons->currentMountedGun), c.gunKept);
    EXPECT_EQ(static_cast<bool>(s.weapons->currentMountedMelee), c.meleeKept);
    // Joins the names of all active instances. If the first weapon were left switched on beside
    // the second, the joined text would match no row; with nothing active it stays empty.
    std::string active;
    for (auto& go : s.weapons->listOfGOs)
        if (go->activeSelf()) active += go->name;
    EXPECT_EQ(active, c.activeInstance);
}

INSTANTIATE_TEST_SUITE_P(PlayerWeapons, SwitchWeapon, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

// Asks the same questions with a loaded gun, an emptied gun and a bat in hand, so that each answer
// is seen to change with the mounted weapon.
TEST(PlayerWeapons, QueriesFollowTheMountedWeapon) {
    WeaponsScene s;
    s.Build();
    PlayerGun& pistol = MountPistol(s, 9, 4);
    EXPECT_TRUE(s.weapons->IsCurrentWeaponFireable());
    EXPECT_FALSE(s.weapons->IsHeavyWeapon());
    EXPECT_TRUE(s.weapons->IsCurrentWeaponClipFull());
    EXPECT_TRUE(s.weapons->IsThereClipAmmoToBeFired());
    EXPECT_TRUE(s.weapons->IsThereTotalAmmoToFillClip());
    EXPECT_EQ(s.weapons->GetMountedWeaponClipSize(), 9);
    EXPECT_EQ(s.weapons->GetCurrentMeleeStaminaMultiplier(), 0) << "a gun costs no swing stamina";
    // Only the gun's fields are emptied; the inventory still holds the 13 rounds given above. The
    // false answers that follow therefore come from the gun's own counts.
    pistol.currentClipSize = 0;
    pistol.spareAmmo = 0;
    EXPECT_FALSE(s.weapons->IsThereClipAmmoToBeFired());
    EXPECT_FALSE(s.weapons->IsThereTotalAmmoToFillClip());
    EXPECT_EQ(s.weapons->GetMountedWeaponCurrentClipSize(), 0);

    // The bat is mounted without being given, and it still counts as not owned further down.
    // Mounting neither requires ownership nor grants it.
    s.weapons->SwitchWeapon(Weapons::WoodenBat);
    EXPECT_TRUE(s.weapons->IsHeavyWeapon());
    EXPECT_FALSE(s.weapons->IsCurrentWeaponFireable());
    EXPECT_EQ(s.weapons->GetCurrentMeleeStaminaMultiplier(), s.Melee(Weapons::WoodenBat)->staminaMultiplier);
    EXPECT_TRUE(s.weapons->IsThereAnyMountedGun()) << "mounting a melee weapon keeps the gun reference";

    EXPECT_EQ(s.weapons->GetWeaponDatabaseName(Weapons::ShotgunLarge), "Large Shotgun");
    EXPECT_EQ(s.weapons->GetWeaponDatabaseName(Weapons::PipeSmall), "Small Pipe");
    EXPECT_EQ(s.weapons->GetWeaponDatabaseName(Weapons::None), "None");
    EXPECT_EQ(s.weapons->GetWeaponGunByName(Weapons::KnifeSmall), nullptr);
    EXPECT_TRUE(s.weapons->IsWeaponOnInventory(Weapons::DesertEagle));
    EXPECT_FALSE(s.weapons->IsWeaponOnInventory(Weapons::WoodenBat));
    // None counts as a melee weapon in this query, so a caller that needs a real melee weapon has
    // to rule out None itself.
    EXPECT_TRUE(game::PlayerWeapons::IsThisWeaponMelee(Weapons::None));
    EXPECT_TRUE(game::PlayerWeapons::IsThisWeaponMelee(Weapons::PipeSmall));
    EXPECT_FALSE(game::PlayerWeapons::IsThisWeaponMelee(Weapons::ShotgunLarge));
}

// The knife comes between the pistol and None because the gun reference survives a melee weapon. A
// reference left over after None would show up as 5 loaded rounds instead of 0.
TEST(PlayerWeapons, WithoutAGunTheClipQueriesReadZero) {
    WeaponsScene s;
    s.Build();
    MountPistol(s, 5, 4);
    s.weapons->SwitchWeapon(Weapons::KnifeSmall);
    s.weapons->SwitchWeapon(Weapons::None);
    EXPECT_EQ(s.weapons->GetMountedWeaponCurrentClipSize(), 0);
    EXPECT_EQ(s.weapons->GetMountedWeaponClipSize(), 0);
    EXPECT_FALSE(s.weapons->IsThereClipAmmoToBeFired());
    EXPECT_FALSE(s.weapons->IsThereTotalAmmoToFillClip());
    EXPECT_FALSE(s.weapons->IsCurrentWeaponClipFull());
    EXPECT_FALSE(s.weapons->IsWeaponOnInventory(Weapons::None));
}

TEST(PlayerWeapons, AmmunitionGoesOnlyToTheGunsThatTakeIt) {
    WeaponsScene s;
    s.Build();
    PlayerGun& pistol = MountPistol(s, 9, 4);
    PlayerGun& magnum = *s.Gun(Weapons::Magnum);
    // Read before the pick-up, so the check compares against this gun's own starting value and not
    // against a fixed number.
    const int magnumSpare = magnum.spareAmmo;
    s.weapons->AddWeaponAmmo(pistol.ammoDatabaseName, 10);
    EXPECT_EQ(pistol.spareAmmo, 14);
    EXPECT_EQ(magnum.spareAmmo, magnumSpare);
}

// An owned gun with no rounds in the inventory must come back with 0 and 0. Falling back to the
// amounts an unowned gun is created with would hand out free ammunition on every load.
TEST(PlayerWeapons, AGunOwnedWithoutAmmunitionIsRestoredEmpty) {
    WeaponsScene s;
    s.Boot();
    s.Give("Heavy Pistol", 1);
    s.Data().SetInt(kPistolClip, 0);
    s.Build({"DesertEagle"});
    PlayerGun& pistol = *s.Gun(Weapons::DesertEagle);
    EXPECT_EQ(pistol.currentClipSize, 0);
    EXPECT_EQ(pistol.spareAmmo, 0);
}

TEST(PlayerWeapons, UntilReadyItReportsNoWeaponTypeOrStaminaCost) {
    WeaponsScene s;
    s.Build();
    MountPistol(s, 9, 4);
    // Cleared after the pistol is mounted, so the 0 below results from the flag and not from an
    // empty hand.
    s.weapons->isReady = false;
    EXPECT_EQ(s.weapons->GetMountedWeaponType(), 0);
    s.Give("Wooden Bat", 1);
    s.weapons->SwitchWeapon(Weapons::WoodenBat);
    EXPECT_EQ(s.weapons->GetCurrentMeleeStaminaMultiplier(), 0);
}

// The instance is static and outlives the component, so quitting has to clear it. The assertion
// beforehand shows that it did point at this scene's component.
TEST(PlayerWeapons, QuittingClearsTheInstance) {
    WeaponsScene s;
    s.Build();
    ASSERT_EQ(game::PlayerWeapons::Ins.get(), s.weapons);
    s.weapons->OnApplicationQuit();
    EXPECT_FALSE(game::PlayerWeapons::Ins);
}

// The reload clip's three events each play their own sound on the gun.
TEST(PlayerWeapons, EachReloadStepPlaysItsOwnSound) {
    WeaponsScene s;
    s.Build();
    PlayerGun& gun = MountPistol(s, 4, 10);
    auto* source = gun.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    const std::pair<const char*, std::string> steps[] = {{"WeaponReloadLaunch", gun.reloadStartSound->name},
                                                         {"WeaponReloadLoop", gun.reloadLoopSound->name},
                                                         {"WeaponReloadEnd", gun.reloadEndSound->name}};
    for (const auto& [message, clip] : steps) {
        // Silences the previous step's clip; otherwise it could still be sounding and be counted
        // with the next one.
        source->Stop();
        s.player->gameObject().SendMessage(message);
        EXPECT_EQ(testing_support::SoundingClips(*source), std::vector<std::string>{clip}) << message;
    }
}

// Aiming always plays the no-weapon clip at the character; a gun adds its own, a melee weapon none.
TEST(PlayerWeapons, AimingPlaysTheNoWeaponClipAndTheGunsOwn) {
    WeaponsScene s;
    s.Build();
    s.weapons->noWeaponEquipedAimSound = engine::AudioClip::Create("no_weapon_aim", 22050, 1, 44100);
    s.Give("Small Knife", 1);
    s.weapons->SwitchWeapon(Weapons::KnifeSmall);
    s.weapons->PlayAimSounds();
    // The character's clip sounds on a separate object found by this name, not on the weapon's own
    // source. That is why the knife's source can be checked for silence.
    auto* shot = s->Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetComponent<engine::AudioSource>()->clip->name, "no_weapon_aim");
    EXPECT_EQ(shot->transform().position(), s.player->transform().position());
    EXPECT_TRUE(
        testing_support::SoundingClips(*s.Melee(Weapons::KnifeSmall)->GetComponent<engine::AudioSource>())
            .empty());

    PlayerGun& gun = MountPistol(s, 4, 10);
    s.weapons->PlayAimSounds();
    EXPECT_EQ(testing_support::SoundingClips(*gun.GetComponent<engine::AudioSource>()),
              std::vector<std::string>{gun.aimSound->name});
}

TEST(PlayerWeapons, UnlockingAMeleeWeaponShowsItOnTheHud) {
    WeaponsScene s;
    s.Build();
    std::vector<Weapons> unlocked;
    // The event is static while the handler writes to a local vector by reference. It has to be
    // removed before the test ends, or a later unlock would write to a destroyed vector.
    auto token = game::PlayerWeapons::OnHudWeaponUnlocked.Add([&](Weapons w) { unlocked.push_back(w); });
    s.weapons->UnlockWeapon(s.Melee(Weapons::WoodenBat)->databaseName);
    // An unknown name must raise no event, so the list below holds the bat alone.
    s.weapons->UnlockWeapon("No Such Weapon");
    game::PlayerWeapons::OnHudWeaponUnlocked.Remove(token);
    EXPECT_EQ(unlocked, std::vector<Weapons>{Weapons::WoodenBat});
}

// Reading a name is exact: a lower-case first letter or a trailing space gives None and not a near
// match.
TEST(PlayerWeapons, WeaponNamesReadBackExactly) {
    const std::pair<const char*, Weapons> names[] = {{"Magnum", Weapons::Magnum},
                                                     {"DesertEagle", Weapons::DesertEagle},
                                                     {"ShotgunSmall", Weapons::ShotgunSmall},
                                                     {"ShotgunLarge", Weapons::ShotgunLarge},
                                                     {"KnifeSmall", Weapons::KnifeSmall},
                                                     {"WoodenBat", Weapons::WoodenBat},
                                                     {"PipeSmall", Weapons::PipeSmall},
                                                     {"None", Weapons::None},
                                                     {"magnum", Weapons::None},
                                                     {"", Weapons::None},
                                                     {"PipeSmall ", Weapons::None}};
    for (auto& [text, weapon] : names) {
        EXPECT_EQ(game::PlayerWeapons::GetWeaponEnum(text), weapon) << '"' << text << '"';
        // Several texts read as None, so the way back from weapon to text is checked for real
        // weapons only.
        if (weapon != Weapons::None) {
            EXPECT_EQ(game::WeaponName(weapon), text);
        }
    }
}

// A stored 0 marks a challenge as failed and a missing key means it is untouched, so a missing key
// is mapped to -1 to keep the two apart.
TEST(PlayerWeapons, AMeleeAttackFailsOnlyTheRevolverChallengeAndAShotOnlyThePipe) {
    WeaponsScene s;
    s.Build();
    s.Give("Small Knife", 1);
    s.weapons->SwitchWeapon(Weapons::KnifeSmall);
    s.weapons->WeaponAttack(2.f, 1.5f);
    EXPECT_EQ(s.Data().HasKey("challenge_only_use_the_revolver")
                  ? s.Data().GetInt("challenge_only_use_the_revolver")
                  : -1,
              0);
    EXPECT_FALSE(s.Data().HasKey("challenge_only_use_the_pipe"));
    game::PlayerMelee& knife = *s.Melee(Weapons::KnifeSmall);
    // The two multipliers differ on purpose of the check: swapped arguments would fail here.
    EXPECT_FLOAT_EQ(knife.damageMultiplier, 2.f);
    EXPECT_FLOAT_EQ(knife.pushMultiplier, 1.5f);
    EXPECT_EQ(knife.cameraPosition, engine::Vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(knife.playerPosition, engine::Vec3(0.f, 1.f, 1.f));

    // A second scene starts with save data of its own, so the revolver key written by the knife
    // can't disturb the check after the shot.
    WeaponsScene g;
    g.Build();
    MountPistol(g, 9, 0);
    g.weapons->WeaponAttack(1.f, 1.f);
    EXPECT_EQ(
        g.Data().HasKey("challenge_only_use_the_pipe") ? g.Data().GetInt("challenge_only_use_the_pipe") : -1,
        0);
    EXPECT_FALSE(g.Data().HasKey("challenge_only_use_the_revolver"));
}

// The pipe reference is still held once the pistol is mounted, so StartMelee has to go by what is
// in the hand and not by whether a melee reference exists.
TEST(PlayerWeapons, MeleeWindowOpensAndClosesOnlyWithAMeleeWeaponInHand) {
    WeaponsScene s;
    s.Build();
    game::PlayerMelee& pipe = *s.Melee(Weapons::PipeSmall);
    s.weapons->SwitchWeapon(Weapons::PipeSmall);
    s.Step();
    s.player->gameObject().SendMessage("StartMelee");
    EXPECT_TRUE(pipe.isSlashing);
    // Filled by hand to show that closing the window empties the list, so hits from one swing
    // don't carry over to the next.
    pipe.hitObjects = {1, 2};
    s.player->gameObject().SendMessage("StopMelee");
    EXPECT_FALSE(pipe.isSlashing);
    EXPECT_TRUE(pipe.hitObjects.empty());
    MountPistol(s, 9, 0);
    s.player->gameObject().SendMessage("StartMelee");
    EXPECT_FALSE(pipe.isSlashing) << "a gun is mounted";
}

TEST(PlayerWeapons, MuzzleFlashLightsTheFaceThenRestoresIt) {
    WeaponsScene s;
    s.Build();
    auto& face = s->Create("FaceLight").AddComponent<engine::Light>();
    face.intensity = 0.4f;
    // The light starts switched off at 0.4, so the end of the flash has to restore two things, the
    // intensity and the disabled state.
    face.SetEnabled(false);
    auto& flashlight = s->Create("Flashlight").AddComponent<game::FlashlightBehavior>();
    auto& shadow = s->Create("ShadowMap").AddComponent<game::ShadowMapFlashlight>();
    s.weapons->faceLight = &face;
    s.weapons->flashlightBehavior = &flashlight;
    s.weapons->shadowMapFlashlight = &shadow;

    s.weapons->StartRoutine(s.weapons->WeaponFlash(0.f, 0.f));
    s.Step(3);
    EXPECT_FLOAT_EQ(face.intensity, 0.4f) << "no flash without a duration";
    EXPECT_FALSE(flashlight.isPlayerInTutorial);

    // The first argument is the delay and the second the duration. At 0.05 s the flash is still
    // waiting, at 0.12 s it is on, and the last step passes 0.37 s, beyond its end at about 0.3 s.
    s.weapons->StartRoutine(s.weapons->WeaponFlash(0.1f, 0.2f));
    s.StepSeconds(0.05f);
    EXPECT_FALSE(flashlight.isPlayerInTutorial) << "waiting the initial delay";
    s.StepSeconds(0.07f);
    EXPECT_TRUE(flashlight.isPlayerInTutorial);
    EXPECT_TRUE(shadow.omniLightOnly);
    s.Step();
    EXPECT_FLOAT_EQ(face.intensity, 1.25f);
    s.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(face.intensity, 0.4f);
    EXPECT_FALSE(face.enabled());
    EXPECT_FALSE(shadow.omniLightOnly);
    EXPECT_FALSE(flashlight.isPlayerInTutorial);
}

// Goes through the registered console command, where the table above calls GetAllWeapons directly.
// Nothing is owned at the start, so the magnum ends with the same 48 rounds as in its table row.
TEST(PlayerWeapons, ConsoleCommandUnlocksEverything) {
    WeaponsScene s;
    s.Build();
    const game::ConsoleCommand* command = game::SimpleConsole::FindCommand("prweapons");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->handler(game::ConsoleCommandArgs("")), "All weapons and ammo unlocked.");
    for (auto w : {Weapons::Magnum, Weapons::DesertEagle, Weapons::ShotgunSmall, Weapons::ShotgunLarge,
                   Weapons::KnifeSmall, Weapons::WoodenBat, Weapons::PipeSmall})
        EXPECT_TRUE(s.weapons->IsWeaponOnInventory(w)) << game::WeaponName(w);
    EXPECT_EQ(s.Quantity("Magnum Ammo"), 48);
}
