#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace game {

// The character's voice and body sounds, played from audio sources on its bones.
class PlayerSounds : public engine::Component, public engine::Singleton<PlayerSounds> {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::SceneObject> headBone;
    Clip grabbedClip;
    Clip dodgeClip;
    Clip grabFreeClip;
    std::vector<Clip> meleeClips;  // by swing: 0 first, 1 second, 2 third and the struggle escape
    std::vector<Clip> shockClips;
    std::vector<Clip> painClips;
    std::vector<Clip> deathClips;
    engine::Ref<engine::AudioSource> headSource;  // created when the component is created

    void PlayShockSounds();
    void PlayPainSounds();
    void PlayDeathSounds();
    void PlayMeleeSounds(int index);
    void PlayPlayerGrabbedSounds();
    void PlayGrabFreeSounds();
    void PlayDodgeSounds();

    void Awake() override;
    void OnApplicationQuit() override;

  private:
    // One-shots a random entry at a random pitch; an empty list or a missing clip plays nothing.
    void PlayRandom(const std::vector<Clip>& clips, float minPitch, float maxPitch, int* picked = nullptr);
    void PlayOnHead(const Clip& clip);
    int lastShock_ = 1;
};

}  // namespace game
