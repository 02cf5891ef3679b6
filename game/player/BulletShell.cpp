/*
 * Plays a collision sound with a cooldown in game time.
 */
#include "game/player/BulletShell.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace game {

REGISTER_COMPONENT(BulletShell, .Field("audioSource", &BulletShell::audioSource)
                                    .Field("soundInterval", &BulletShell::soundInterval));

void BulletShell::OnCollisionEnter(engine::Collision&) {
    auto now = static_cast<float>(engine::Time::time);
    if (now <= nextSoundTime) return;
    // After a hit at 10.0 with an interval of 0.25, contacts up to and including 10.25 are silent.
    nextSoundTime = now + soundInterval;
    if (!audioSource) return;
    // Slowed game time lowers the pitch to match.
    audioSource->pitch = engine::Time::timeScale();
    audioSource->Play();
}

}  // namespace game
