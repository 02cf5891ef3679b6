#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

class EnemyBehavior;

// Alternates calm phases with bursts in which a chasing enemy's walk speed, turn rate and acceleration jump
// to random values, each burst announced by a sound.
class EnemyRandomSpeed : public engine::Component {
  public:
    float maxBoostSpeed = 100.f;
    float maxBoostTime = 0.0005f;
    float minPhaseTime = 2.5f;
    float maxPhaseTime = 4.5f;
    std::shared_ptr<engine::AudioClip> effectSound;

    float timer = 2.f;  // the phase timer
    float boostTimer = 0.f;
    float boostSpeed = 0.f;
    float savedWalkSpeed = 0.f;
    float savedAcceleration = 0.f;
    float savedAngularSpeed = 0.f;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<EnemyBehavior> enemy;
    bool isBoosting = false;
    bool isReady = false;

    void Start() override;
    void Update() override;

  private:
    void Restore();
};

}  // namespace game
