/*
 * Swings a point on a spring behind a bone and turns the bone to look at it. Start waits for the
 * player's states, OnStatesReady puts the spring at rest, and LateUpdate then moves it each frame,
 * with position, velocity and up vector carried over between frames.
 */
#include "game/player/JiggleBone.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/player/PlayerStates.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(JiggleBone, .Field("debugMode", &JiggleBone::debugMode)
                                   .Field("boneAxis", &JiggleBone::boneAxis)
                                   .Field("targetDistance", &JiggleBone::targetDistance)
                                   .Field("updateRate", &JiggleBone::updateRate)
                                   .Field("stiffness", &JiggleBone::stiffness)
                                   .Field("mass", &JiggleBone::mass)
                                   .Field("damping", &JiggleBone::damping)
                                   .Field("gravity", &JiggleBone::gravity)
                                   .Field("squashAndStretch", &JiggleBone::squashAndStretch)
                                   .Field("sideStretch", &JiggleBone::sideStretch)
                                   .Field("frontStretch", &JiggleBone::frontStretch));

void JiggleBone::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    if (PlayerStates::Ins && PlayerStates::Ins->isReady())
        OnStatesReady();
    else
        PlayerStates::OnReady.Add(this, &JiggleBone::OnStatesReady);
}

void JiggleBone::OnDestroy() {
    // The handler may still be waiting if the object goes before the states are ready.
    PlayerStates::OnReady.Remove(this, &JiggleBone::OnStatesReady);
}

void JiggleBone::OnStatesReady() {
    PlayerStates::OnReady.Remove(this, &JiggleBone::OnStatesReady);
    bone_ = &transform();
    SceneObject* player = world().FindWithTag("Player");
    playerStates_ = player ? player->GetComponent<PlayerStates>() : nullptr;
    // Both points start together, so the spring begins with no stretch.
    targetPosition_ = dynamicPosition_ =
        bone_->position() + bone_->TransformDirection(boneAxis) * targetDistance;
    isReady_ = true;
}

void JiggleBone::LateUpdate() {
    if (!isReady_ || !bone_) return;
    if (playerStates_ && !playerStates_->isAlive) {
        SetEnabled(false);
        return;
    }
    if (Time::timeScale() <= 0.1f) {
        // Paused: the spring holds and the bone keeps its look.
        bone_->LookAt(dynamicPosition_, upVector_);
        return;
    }
    forward_ = bone_->TransformDirection(boneAxis * targetDistance);
    upVector_ = bone_->up();
    targetPosition_ = bone_->position() + forward_;

    force_ = (targetPosition_ - dynamicPosition_) * stiffness;
    // Gravity pulls along world y: 0.75 takes 0.075 off the force.
    force_.y -= gravity / 10.f;
    acceleration_ = force_ / mass;
    // With damping 0.75, a quarter of the acceleration reaches the velocity.
    velocity_ += acceleration_ * (1.f - damping);
    // At 60 frames a second and a rate of 40, the step is about 0.67.
    dynamicPosition_ += (velocity_ + force_) * (Time::deltaTime * updateRate);

    bone_->LookAt(dynamicPosition_, upVector_);
    if (squashAndStretch) {
        // The stretch follows the spring's offset. At 0.5, with the default factors, the pointing
        // axis scales to 1.1 and the other two to 0.925.
        const float s = Distance(dynamicPosition_, targetPosition_);
        auto factor = [&](float axis) {
            return axis != 0.f ? 1.f + s * frontStretch : 1.f - s * sideStretch;
        };
        bone_->SetLocalScale({factor(boneAxis.x), factor(boneAxis.y), factor(boneAxis.z)});
    }
}

}  // namespace game
