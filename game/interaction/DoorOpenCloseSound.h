#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Two clips kept on a door object; it plays nothing by itself.
class DoorOpenCloseSound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> openSound;
    std::shared_ptr<engine::AudioClip> closeSound;

    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
};

}  // namespace game
