/*
 * Runs two nested countdowns while the enemy chases a spotted, unflashed player: timer measures
 * the phase, boostTimer the burst inside a boosting phase. Start saves the walk speed,
 * acceleration and turn rate, and Update does nothing until that has succeeded. Each Update then
 * either starts or continues a burst and returns early, or falls through to Restore, which writes
 * the saved values back.
 */
#include "game/enemies/EnemyRandomSpeed.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyBehavior.h"

namespace game {

REGISTER_COMPONENT(EnemyRandomSpeed, .Field("maxBoostSpeed", &EnemyRandomSpeed::maxBoostSpeed)
                                         .Field("maxBoostTime", &EnemyRandomSpeed::maxBoostTime)
                                         .Field("minPhaseTime", &EnemyRandomSpeed::minPhaseTime)
                                         .Field("maxPhaseTime", &EnemyRandomSpeed::maxPhaseTime)
                                         .Field("effectSound", &EnemyRandomSpeed::effectSound));

namespace {
constexpr float kMinPhaseSpread = 2.f;
constexpr float kLowShare = 0.75f;  // bursts draw between this share of the maximum and the maximum

float Cube(float v) {
    return v * v * v;
}
}  // namespace

void EnemyRandomSpeed::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    enemy = GetComponent<EnemyBehavior>();
    if (!agent || !enemy) return;
    savedWalkSpeed = enemy->walkSpeed;
    savedAcceleration = agent->acceleration;
    savedAngularSpeed = agent->angularSpeed;
    // Keeps the two bounds at least 2 apart. With 3 and 4 the old maximum becomes the minimum,
    // giving 4 to 6; the defaults 2.5 and 4.5 pass unchanged.
    if (maxPhaseTime < minPhaseTime + kMinPhaseSpread) {
        minPhaseTime = maxPhaseTime;
        maxPhaseTime = minPhaseTime + kMinPhaseSpread;
    }
    isReady = true;
}

void EnemyRandomSpeed::Update() {
    if (!isReady || !agent || !enemy) return;
    const float t = engine::Time::deltaTime * engine::Time::timeScale();
    if (enemy->isPlayerSpotted && !enemy->isFlashed && enemy->AICurrentState == AIState::Chase) {
        if (timer > 0.f) {
            // A burst that has run out ends its boosting phase; a calm phase runs its whole time.
            if (isBoosting && boostTimer < 0.f)
                timer = 0.f;
            else
                timer -= t;
        }
        if (timer <= 0.f) {
            timer = engine::Random::Range(minPhaseTime, maxPhaseTime);
            isBoosting = !isBoosting;
        }
        if (isBoosting) {
            // With the default maxBoostTime a burst is shorter than a frame at 60 per second: one
            // Update sets the speeds, the next takes boostTimer below zero, and the third ends the
            // phase and restores.
            if (boostTimer > 0.f) {
                boostTimer -= t;
                return;
            }
            if (effectSound) engine::AudioSource::PlayClipAtPoint(effectSound, agent->transform().position());
            boostTimer = engine::Random::Range(kLowShare * maxBoostTime, maxBoostTime);
            boostSpeed = engine::Random::Range(kLowShare * maxBoostSpeed, maxBoostSpeed);
            // The saved values are cubed, as the levels are tuned for.
            agent->angularSpeed = boostSpeed * Cube(savedAngularSpeed);
            agent->acceleration = boostSpeed * Cube(savedAcceleration);
            enemy->walkSpeed = boostSpeed;
            return;
        }
    }
    // Reached in calm phases and whenever the chase conditions fail, so a flash ends the raised
    // speeds at once. It runs on every such frame, overwriting changes made elsewhere to these
    // three values.
    Restore();
}

void EnemyRandomSpeed::Restore() {
    agent->acceleration = savedAcceleration;
    agent->angularSpeed = savedAngularSpeed;
    enemy->walkSpeed = savedWalkSpeed;
}

}  // namespace game
