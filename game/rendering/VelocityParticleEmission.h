#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace game {

// Emits one particle of a child particle object every interval while its character controller moves.
class VelocityParticleEmission : public engine::Component {
  public:
    static constexpr float kMinSqrSpeed = 0.01f;  // squared metres per second

    std::shared_ptr<engine::ObjectTemplate> particleTemplate;
    float emitInterval = 0.1f;  // seconds

    void OnEnable() override;

    engine::SceneObject* particleObject() const { return particles_.get(); }

  private:
    engine::Routine Emit();
    bool running_ = false;
    engine::Ref<engine::SceneObject> particles_;
    engine::Ref<engine::CharacterController> controller_;
};

}  // namespace game
