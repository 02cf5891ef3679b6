#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class Collider;
class ObjectTemplate;
}  // namespace engine

namespace game {

// A water volume (a trigger): hands the objects that can wade its splash sounds and effects as they enter
// and leave. Its own height is the water's surface.
class WaterParticleSystem : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Template = std::shared_ptr<engine::ObjectTemplate>;

    Clip wadingSound;
    Clip splashInSound;
    Clip splashOutSound;
    Template splashInEffect;
    Template wakeEffect;
    Template trailEffect;
    Template splashOutEffect;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
