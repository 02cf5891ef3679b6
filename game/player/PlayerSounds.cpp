#include "game/player/PlayerSounds.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

REGISTER_COMPONENT(PlayerSounds, .Field("headBone", &PlayerSounds::headBone)
                                     .Field("grabbedClip", &PlayerSounds::grabbedClip));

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

void PlayerSounds::PlayPlayerGrabbedSounds() {
    if (headSource && grabbedClip) headSource->PlayOneShot(grabbedClip);
}

}  // namespace game
