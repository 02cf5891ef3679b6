#pragma once
#include <memory>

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
    engine::Ref<engine::SceneObject> headBone;
    std::shared_ptr<engine::AudioClip> grabbedClip;
    engine::Ref<engine::AudioSource> headSource;  // created when the component is created

    void PlayPlayerGrabbedSounds();

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
