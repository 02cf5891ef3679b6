#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class Collider;
class ObjectTemplate;
}  // namespace engine

namespace game {

class EntityFootStepEmitter;

// A ground patch with its own steps and look (water, puddles, debris): the player or an enemy inside it steps
// with the zone's clip and carries the zone's effects at `effectHeight`; entering and leaving can sound and
// leave a one-shot effect.
class EntityFootStepEmitterZone : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Template = std::shared_ptr<engine::ObjectTemplate>;

    float effectHeight = 0.83f;  // world height of every effect of the zone
    std::vector<std::string> ignoredTags{"Cartdrige", "Weapon"};
    Clip stepClip;
    Clip enterSound;
    Clip exitSound;
    bool skipEnterEffect = false;
    Template enterEffect;
    Template followEffect;
    Template movingEffect;  // emits only while the character moves or turns
    Template exitEffect;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // The character's emitter (added on its first zone), or null when the collider is not a character or its
    // emitter switched itself off.
    EntityFootStepEmitter* EmitterOf(engine::Collider& other) const;
    void SoundAndEffect(engine::Collider& other, const Clip& sound, const Template& effect) const;
};

}  // namespace game
