#pragma once
#include <array>
#include <string>

namespace game {

// Weapon identity; the names are also the strings stored under "mountedWeapon".
enum class Weapons {
    None = 0,
    Magnum = 1,
    DesertEagle = 2,
    ShotgunSmall = 3,
    ShotgunLarge = 4,
    KnifeSmall = 5,
    WoodenBat = 6,
    PipeSmall = 7,
};

// Behaviour class of a weapon: Pistol and Shotgun fire, the others are melee.
enum class WeaponType {
    Pistol = 0,
    Shotgun = 1,
    Knife = 2,
    Pipe = 3,
    Bat = 4,
    None = 5,
};

inline constexpr std::array<const char*, 8> kWeaponNames = {
    "None", "Magnum", "DesertEagle", "ShotgunSmall", "ShotgunLarge", "KnifeSmall", "WoodenBat", "PipeSmall"};

// The enum name of a weapon; "None" for values outside the enum.
inline std::string WeaponName(Weapons weapon) {
    auto i = static_cast<size_t>(weapon);
    return i < kWeaponNames.size() ? kWeaponNames[i] : kWeaponNames[0];
}

// Guns are the identities 1 to 4; every other value, None included, counts as melee.
inline bool IsGunIdentity(Weapons weapon) {
    return weapon >= Weapons::Magnum && weapon <= Weapons::ShotgunLarge;
}

inline bool IsGunType(WeaponType type) {
    return type == WeaponType::Pistol || type == WeaponType::Shotgun;
}

inline bool IsMeleeType(WeaponType type) {
    return type == WeaponType::Knife || type == WeaponType::Pipe || type == WeaponType::Bat;
}

}  // namespace game
