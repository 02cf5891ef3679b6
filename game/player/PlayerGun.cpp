#include "game/player/PlayerGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_COMPONENT(PlayerGun, .Field("weapon", &PlayerGun::weapon)
                                  .Field("weaponType", &PlayerGun::weaponType)
                                  .Field("databaseName", &PlayerGun::databaseName)
                                  .Field("ammoDatabaseName", &PlayerGun::ammoDatabaseName)
                                  .Field("clipSize", &PlayerGun::clipSize)
                                  .Field("currentClipSize", &PlayerGun::currentClipSize)
                                  .Field("spareAmmo", &PlayerGun::spareAmmo)
                                  .Field("emptySound", &PlayerGun::emptySound));

void PlayerGun::PlayWeaponTickSound() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !emptySound) return;
    source->pitch = engine::Time::timeScale();
    source->PlayOneShot(emptySound);
}

}  // namespace game
