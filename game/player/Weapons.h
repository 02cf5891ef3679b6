#pragma once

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

}  // namespace game
