#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// An ejected shell: clatters when it touches something, at most once per sound interval.
class BulletShell : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    float soundInterval = 0.25f;
    float nextSoundTime = 0.f;  // game time before which the shell stays silent

    void OnCollisionEnter(engine::Collision& collision) override;
};

}  // namespace game
