/*
 * Plays the character's sounds through four audio sources that Awake creates on its bones. Voice,
 * cloth and melee clips share the head source as one-shots, while breath and heartbeat are set as
 * the clip of their own source, so isPlaying tells whether they still run. Pitch is set on the
 * source, not on the one-shot, so a method that sets none plays at the pitch left by an earlier
 * call. Start looks up the sibling components and then raises OnReady.
 */
#include "game/player/PlayerSounds.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/player/PlayerClothes.h"
#include "game/player/PlayerController.h"

namespace game {

REGISTER_COMPONENT(PlayerSounds, .Field("footBone", &PlayerSounds::footBone)
                                     .Field("headBone", &PlayerSounds::headBone)
                                     .Field("heartBone", &PlayerSounds::heartBone)
                                     .Field("breathBone", &PlayerSounds::breathBone)
                                     .Field("footStepClip", &PlayerSounds::footStepClip)
                                     .Field("footStepOverrideClip", &PlayerSounds::footStepOverrideClip)
                                     .Field("breathClip", &PlayerSounds::breathClip)
                                     .Field("exhaustedBreathClip", &PlayerSounds::exhaustedBreathClip)
                                     .Field("grabbedClip", &PlayerSounds::grabbedClip)
                                     .Field("dodgeClip", &PlayerSounds::dodgeClip)
                                     .Field("grabFreeClip", &PlayerSounds::grabFreeClip)
                                     .Field("adrenalineClip", &PlayerSounds::adrenalineClip)
                                     .Field("heartbeatClip", &PlayerSounds::heartbeatClip)
                                     .Field("clothClips", &PlayerSounds::clothClips)
                                     .Field("meleeClips", &PlayerSounds::meleeClips)
                                     .Field("shockClips", &PlayerSounds::shockClips)
                                     .Field("painClips", &PlayerSounds::painClips)
                                     .Field("hurtClips", &PlayerSounds::hurtClips)
                                     .Field("deathClips", &PlayerSounds::deathClips)
                                     .Field("crazyClips", &PlayerSounds::crazyClips)
                                     .Message("PlayWalkSound", &PlayerSounds::PlayWalkSound)
                                     .Message("PlayTurnSound", &PlayerSounds::PlayTurnSound)
                                     .Message("PlayRunSound", &PlayerSounds::PlayRunSound)
                                     .Message("PlayClothSounds", &PlayerSounds::PlayClothSounds)
                                     .Message("PlayCrazySounds", &PlayerSounds::PlayCrazySounds));

PlayerSounds::PlayerSounds() = default;
PlayerSounds::~PlayerSounds() = default;

namespace {

// The random pitch is scaled by the time scale: a draw of 0.9 at half speed gives 0.45.
float Pitch(float min, float max) {
    return engine::Random::Range(min, max) * engine::Time::timeScale();
}

}  // namespace

// Without a bone the source hangs on the component's own transform. The local position is zeroed
// so the sound comes from the bone itself.
engine::Ref<engine::AudioSource> PlayerSounds::CreateSource(const char* name,
                                                            const engine::Ref<engine::SceneObject>& bone) {
    engine::SceneObject& o = world().Create(name);
    o.hideFlags = engine::HideFlags::HideInHierarchy;
    o.transform().SetParent(bone ? &bone->transform() : &transform(), false);
    o.transform().SetLocalPosition(engine::Vec3(0.f));
    auto& source = o.AddComponent<engine::AudioSource>();
    source.loop = false;
    // The upper bound is exclusive, as the index draw in PlayRandom needs, so priorities run from
    // 3 to 7.
    source.priority = engine::Random::Range(3, 8);
    source.volume = 1.f;
    source.playOnAwake = false;
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    source.minDistance = 15.f;
    return &source;
}

void PlayerSounds::Awake() {
    Ins = this;
    headSource = CreateSource("_audioSourceHead", headBone);
    heartSource = CreateSource("_audioSourceHeart", heartBone);
    footSource = CreateSource("_audioSourceFoots", footBone);
    breathSource = CreateSource("_audioSourceBreath", breathBone);
    footSource->clip = footStepClip;
    // PlayHeartBeatSounds starts this source only when it has a clip, so the clip is set here.
    heartSource->clip = heartbeatClip;
}

void PlayerSounds::Start() {
    controller = GetComponent<PlayerController>();
    clothes = GetComponent<PlayerClothes>();
    // Set before the event, so a handler that asks isReady() gets true.
    isReady_ = true;
    OnReady.Raise();
}

void PlayerSounds::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void PlayerSounds::OneShot(engine::AudioSource* source, const Clip& clip, float volumeScale) {
    // Some callers pass the source and clip unchecked; either one missing means silence.
    if (source && clip) source->PlayOneShot(clip, volumeScale);
}

int PlayerSounds::PlayRandom(const std::vector<Clip>& clips, float pitchMin, float pitchMax) {
    if (!headSource) return -1;
    headSource->pitch = Pitch(pitchMin, pitchMax);
    // The pitch has already changed at this point, even if nothing is played.
    if (clips.empty()) return -1;
    int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    if (!clips[index]) return -1;
    OneShot(headSource.get(), clips[index]);
    return index;
}

void PlayerSounds::PlayFootStep(float pitchMin, float volume) {
    if (!footSource) return;
    footSource->pitch = Pitch(pitchMin, 1.f);
    footSource->volume = volume;
    // The clip is read from the fields at this moment, so a changed step clip or override counts
    // from the next step.
    OneShot(footSource.get(), footStepOverrideClip ? footStepOverrideClip : footStepClip);
}

void PlayerSounds::PlayWalkSound() {
    float magnitude = controller ? controller->GetTargetDirectionMagnitude() : 0.f;
    // A magnitude of 0.7 gives a volume of 0.56; without a controller the lower limit 0.4 applies.
    PlayFootStep(0.8f, engine::Clamp(magnitude * 0.8f, 0.4f, 0.8f));
}

void PlayerSounds::PlayTurnSound() {
    float magnitude = controller ? controller->GetTargetDirectionMagnitude() : 0.f;
    // Half as loud as walking: 0.7 gives 0.28, and a magnitude of zero gives 0.2.
    PlayFootStep(0.8f, engine::Clamp(magnitude * 0.4f, 0.2f, 0.4f));
}

void PlayerSounds::PlayRunSound() {
    PlayFootStep(0.8f, 1.f);
}

void PlayerSounds::PlayClothSounds() {
    if (!clothes || clothClips.empty() || !headSource) return;
    headSource->pitch = Pitch(0.9f, 1.1f);
    int index = engine::Random::Range(0, 2);
    // The draw is 0 or 1. For another outfit a draw of 1 becomes 3, which is silent when the list
    // holds fewer than four clips.
    if (clothes->currentClothes != ZavuClothes::Inspector) index += 2;
    if (index < static_cast<int>(clothClips.size()) && clothClips[index])
        OneShot(headSource.get(), clothClips[index], index < 2 ? 0.4f : 0.2f);
}

void PlayerSounds::PlayCrazySounds() {
    int index = PlayRandom(crazyClips, 0.95f, 1.15f);
    if (index >= 0) lastCrazyIndex = index;
}

void PlayerSounds::PlayShockSounds() {
    int index = PlayRandom(shockClips, 0.95f, 1.1f);
    if (index >= 0) lastShockIndex = index;
}

void PlayerSounds::PlayPainSounds() {
    PlayRandom(painClips, 0.95f, 1.1f);
}

void PlayerSounds::PlayHurtSounds() {
    PlayRandom(hurtClips, 0.95f, 1.1f);
}

void PlayerSounds::PlayDeathSounds() {
    PlayRandom(deathClips, 0.95f, 1.1f);
}

void PlayerSounds::PlayMeleeSounds(int index) {
    // An index the list has no clip for is ignored, and the pitch then stays as it was.
    if (!headSource || index < 0 || index >= static_cast<int>(meleeClips.size()) || !meleeClips[index])
        return;
    headSource->pitch = Pitch(0.9f, 1.05f);
    OneShot(headSource.get(), meleeClips[index]);
}

void PlayerSounds::PlayPlayerGrabbedSounds() {
    OneShot(headSource.get(), grabbedClip);
}

void PlayerSounds::PlayGrabFreeSounds() {
    OneShot(headSource.get(), grabFreeClip);
}

void PlayerSounds::PlayDodgeSounds() {
    OneShot(headSource.get(), dodgeClip);
}

void PlayerSounds::PlayAdrenalineSound() {
    OneShot(headSource.get(), adrenalineClip);
}

void PlayerSounds::PlayTiredSounds(bool play, bool exhausted) {
    // A false play doesn't stop a breath, it only starts none. A running breath is left to end
    // before the exhausted clip can replace it.
    if (!play || !breathSource || breathSource->isPlaying()) return;
    breathSource->clip = exhausted ? exhaustedBreathClip : breathClip;
    if (!breathSource->clip) return;
    breathSource->pitch = Pitch(0.98f, 1.02f);
    breathSource->Play();
}

void PlayerSounds::PlayHeartBeatSounds(bool play, float maximum, float value) {
    if (!heartSource) return;
    if (!play) {
        heartSource->volume = 1.f;
        heartSource->Stop();
        return;
    }
    // With value 40 of 100, r is 0.4: the pitch factor is 1.3 and the volume 0.9. A zero maximum
    // counts as r = 0, which gives a factor of 1.5 at full volume.
    float r = maximum != 0.f ? value / maximum : 0.f;
    heartSource->pitch = (1.f + (1.f - r) * 0.5f) * engine::Time::timeScale();
    heartSource->volume = 1.f - 0.25f * r;
    // Repeated calls adjust pitch and volume but don't restart a beat that is playing.
    if (heartSource->isActiveAndEnabled() && !heartSource->isPlaying() && heartSource->clip)
        heartSource->Play();
}

}  // namespace game
