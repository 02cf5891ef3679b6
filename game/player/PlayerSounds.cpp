#include "game/player/PlayerSounds.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(PlayerSounds, .Field("headBone", &PlayerSounds::headBone)
                                     .Field("grabbedClip", &PlayerSounds::grabbedClip)
                                     .Field("dodgeClip", &PlayerSounds::dodgeClip)
                                     .Field("grabFreeClip", &PlayerSounds::grabFreeClip)
                                     .Field("meleeClips", &PlayerSounds::meleeClips)
                                     .Field("shockClips", &PlayerSounds::shockClips)
                                     .Field("painClips", &PlayerSounds::painClips)
                                     .Field("deathClips", &PlayerSounds::deathClips));

void PlayerSounds::Awake() {
    Ins = this;
    engine::SceneObject& o = world().Create("_audioSourceHead");
    o.hideFlags = engine::HideFlags::HideInHierarchy;
    o.transform().SetParent(headBone ? &headBone->transform() : &transform(), false);
    o.transform().SetLocalPosition(engine::Vec3(0.f));
    auto& source = o.AddComponent<engine::AudioSource>();
    source.loop = false;
    source.priority = engine::Random::Range(3, 8);
    source.volume = 1.f;
    source.playOnAwake = false;
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    source.minDistance = 15.f;
    headSource = &source;
}

void PlayerSounds::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PlayerSounds::PlayOnHead(const Clip& clip) {
    if (headSource && clip) headSource->PlayOneShot(clip);
}

void PlayerSounds::PlayRandom(const std::vector<Clip>& clips, float minPitch, float maxPitch, int* picked) {
    if (!headSource) return;
    headSource->pitch = engine::Random::Range(minPitch, maxPitch) * engine::Time::timeScale();
    if (clips.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    if (picked) *picked = index;
    if (clips[index]) headSource->PlayOneShot(clips[index]);
}

void PlayerSounds::PlayShockSounds() {
    PlayRandom(shockClips, 0.95f, 1.1f, &lastShock_);
}

void PlayerSounds::PlayPainSounds() {
    PlayRandom(painClips, 0.95f, 1.1f);
}

void PlayerSounds::PlayDeathSounds() {
    PlayRandom(deathClips, 0.95f, 1.1f);
}

void PlayerSounds::PlayMeleeSounds(int index) {
    if (index < 0 || index >= static_cast<int>(meleeClips.size()) || !meleeClips[index]) return;
    if (!headSource) return;
    headSource->pitch = engine::Random::Range(0.9f, 1.05f) * engine::Time::timeScale();
    PlayOnHead(meleeClips[index]);
}

void PlayerSounds::PlayPlayerGrabbedSounds() {
    PlayOnHead(grabbedClip);
}

void PlayerSounds::PlayGrabFreeSounds() {
    PlayOnHead(grabFreeClip);
}

void PlayerSounds::PlayDodgeSounds() {
    PlayOnHead(dodgeClip);
}

}  // namespace game
