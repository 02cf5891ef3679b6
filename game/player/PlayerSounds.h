#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace game {

class PlayerClothes;
class PlayerController;

// The character's voice and body sounds, played from four audio sources on its bones. Pitches follow the
// time scale, so slow motion lowers them.
class PlayerSounds : public engine::Component, public engine::Singleton<PlayerSounds> {
  public:
    PlayerSounds();
    ~PlayerSounds() override;  // out of line: the handles below are to declared-only types

    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Event<> OnReady;

    engine::Ref<engine::SceneObject> footBone;
    engine::Ref<engine::SceneObject> headBone;
    engine::Ref<engine::SceneObject> heartBone;
    engine::Ref<engine::SceneObject> breathBone;
    Clip footStepClip;          // replaced by the foot-step zones
    Clip footStepOverrideClip;  // used instead while set
    Clip breathClip;            // medium tired
    Clip exhaustedBreathClip;
    Clip grabbedClip;
    Clip dodgeClip;
    Clip grabFreeClip;
    Clip adrenalineClip;
    Clip heartbeatClip;
    std::vector<Clip> clothClips;  // 0 and 1 for the Inspector outfit, 2 and 3 for the others
    std::vector<Clip> meleeClips;  // by swing index
    std::vector<Clip> shockClips;
    std::vector<Clip> painClips;
    std::vector<Clip> hurtClips;
    std::vector<Clip> deathClips;
    std::vector<Clip> crazyClips;

    // Created when the component is created.
    engine::Ref<engine::AudioSource> headSource;
    engine::Ref<engine::AudioSource> heartSource;
    engine::Ref<engine::AudioSource> footSource;
    engine::Ref<engine::AudioSource> breathSource;

    bool isReady() const { return isReady_; }

    // Called by the character's clip events.
    void PlayWalkSound();
    void PlayTurnSound();
    void PlayRunSound();
    void PlayClothSounds();
    void PlayCrazySounds();

    void PlayShockSounds();
    void PlayPainSounds();
    void PlayHurtSounds();
    void PlayDeathSounds();
    void PlayMeleeSounds(int index);
    void PlayPlayerGrabbedSounds();
    void PlayGrabFreeSounds();
    void PlayDodgeSounds();
    void PlayAdrenalineSound();
    void PlayTiredSounds(bool play, bool exhausted);
    void PlayHeartBeatSounds(bool play, float maximum, float value);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

  private:
    engine::Ref<engine::AudioSource> CreateSource(const char* name,
                                                  const engine::Ref<engine::SceneObject>& bone);
    void PlayFootStep(float pitchMin, float volume);
    // One-shots a random entry of the list on the head source at the random pitch; returns the index, or -1
    // when there was nothing to play.
    int PlayRandom(const std::vector<Clip>& clips, float pitchMin, float pitchMax);
    static void OneShot(engine::AudioSource* source, const Clip& clip, float volumeScale = 1.f);

    engine::Ref<PlayerController> controller;
    engine::Ref<PlayerClothes> clothes;
    int lastShockIndex = 1;
    int lastCrazyIndex = 1;
    bool isReady_ = false;
};

}  // namespace game
