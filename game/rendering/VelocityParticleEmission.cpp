/*
 * Runs one endless routine that makes the particle object as a child and then checks the
 * controller's speed once per interval.
 */
#include "game/rendering/VelocityParticleEmission.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(VelocityParticleEmission,
                   .Field("particleTemplate", &VelocityParticleEmission::particleTemplate)
                       .Field("emitInterval", &VelocityParticleEmission::emitInterval));

void VelocityParticleEmission::OnEnable() {
    // A second routine would double the emission; running_ is never cleared, so only the first
    // enable starts one.
    if (running_) return;
    running_ = true;
    StartRoutine(Emit());
}

engine::Routine VelocityParticleEmission::Emit() {
    controller_ = GetComponent<engine::CharacterController>();
    if (particleTemplate) particles_ = &particleTemplate->Instantiate(world(), &transform());
    for (;;) {
        // Looked up on each round, so a particle object that has gone gives null.
        engine::ParticleSystem* system =
            particles_ ? particles_->GetComponent<engine::ParticleSystem>() : nullptr;
        // Comparing squares avoids a root: 0.01 means faster than 0.1 metres per second.
        if (controller_ && system && engine::SqrMagnitude(controller_->velocity()) > kMinSqrSpeed)
            system->Emit(1);
        co_await engine::Seconds{emitInterval};
    }
}

}  // namespace game
