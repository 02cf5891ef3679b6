#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/player/Weapons.h"

namespace game {

// One firearm in the character's hand: its identity, ammunition counters and sounds.
class PlayerGun : public engine::Component {
  public:
    Weapons weapon = Weapons::DesertEagle;
    WeaponType weaponType = WeaponType::Pistol;
    std::string databaseName;
    std::string ammoDatabaseName;
    int clipSize = 9;
    int currentClipSize = 9;  // cartridges in the clip
    int spareAmmo = 99;       // cartridges outside it
    std::shared_ptr<engine::AudioClip> emptySound;

    // Plays the empty-clip sound once on the gun's own source, at the time scale's pitch.
    void PlayWeaponTickSound();
};

}  // namespace game
