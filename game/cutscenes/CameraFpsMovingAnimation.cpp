/*
 * Each frame picks a clip from the character's squared speed, cross-fades to it and sets its
 * playback speed. Missing components or a missing clip skip the frame, and one shared flag limits
 * both cases to a single warning.
 */
#include "game/cutscenes/CameraFpsMovingAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"

namespace game {

REGISTER_COMPONENT(CameraFpsMovingAnimation,
                   .Field("characterController", &CameraFpsMovingAnimation::characterController));

namespace {
// These limits are compared with the squared speed, so 0.6 means about 0.77 units per second.
constexpr float kRunAbove = 0.6f;
constexpr float kRunFullAt = 0.9f;
constexpr float kSlowWalkBelow = 0.1f;
constexpr float kMoveFade = 0.3f;
constexpr float kStopFade = 0.2f;
}  // namespace

void CameraFpsMovingAnimation::Start() {
    if (characterController) characterController->Move(engine::Vec3(0.f));
}

void CameraFpsMovingAnimation::Update() {
    engine::Animation* animation = GetComponent<engine::Animation>();
    if (!animation || !characterController) {
        if (!warned_)
            engine::Log::Warning("CameraFpsMovingAnimation on '" + gameObject().name +
                                 "' needs an animation and a character controller");
        warned_ = true;
        return;
    }
    const float s = engine::SqrMagnitude(characterController->velocity());
    const std::string& clip = s > kRunAbove ? kRunClip : s > 0.f ? kWalkClip : kStopClip;
    // Looked up before any fade, since the state is needed below to set the speed.
    engine::AnimationState* state = animation->GetState(clip);
    if (!state) {
        if (!warned_)
            engine::Log::Warning("CameraFpsMovingAnimation on '" + gameObject().name + "' has no clip " +
                                 clip);
        warned_ = true;
        return;
    }
    if (s > kRunAbove) {
        animation->CrossFade(clip, kMoveFade);
        // A squared speed of 0.7 plays at 0.63; from 0.9 on the rate stays at 0.9.
        state->speed = s >= kRunFullAt ? 0.9f : s * 0.9f;
    } else if (s > 0.f) {
        animation->CrossFade(clip, kMoveFade);
        // A squared speed of 0.3 plays at 0.54, while anything under 0.1 gets a fixed 0.2 so that
        // slow steps still move.
        state->speed = s < kSlowWalkBelow ? 0.2f : s * 0.9f * 2.f;
    } else {
        animation->CrossFade(clip, kStopFade);
    }
}

}  // namespace game
