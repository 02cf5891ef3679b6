/*
 * Shakes by rewriting the camera's view matrix on each SetShakeAmount call; nothing runs per
 * frame, so a shake lasts only as long as callers keep sending changing amounts.
 */
#include "game/cutscenes/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(CameraShake, .Field("shakeX", &CameraShake::shakeX)
                                    .Field("shakeY", &CameraShake::shakeY)
                                    .Field("shakeZ", &CameraShake::shakeZ)
                                    .Message("SetShakeAmount", &CameraShake::SetShakeAmount));

void CameraShake::SetShakeAmount(float amount) {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        if (!warnedNoCamera_)
            engine::Log::Warning("CameraShake on '" + gameObject().name + "' has no camera to shake");
        warnedNoCamera_ = true;
        shakeAmount_ = amount;
        return;
    }
    engine::Vec3 place = transform().position();
    if (amount != shakeAmount_) {
        shakeAmount_ = amount;
        // With amount 0.5 a random value of 0.25 gives -0.25. The same r goes to each chosen axis,
        // so the shake runs along a diagonal.
        const float r = engine::Random::value() * amount * 2.f - amount;
        if (shakeX) place.x += r;
        if (shakeY) place.y += r;
        if (shakeZ) place.z += r;
    }
    // The view keeps its rotation; its translation column is that of a camera standing at the shaken place.
    engine::Mat4 view = camera->worldToCameraMatrix();
    // A view matrix maps a world point p to R * p + t, so the camera's own place lands on the
    // origin only when t is -(R * place).
    const engine::Vec3 moved = -(glm::mat3(view) * place);
    view[3] = engine::Vec4(moved, 1.f);
    camera->SetWorldToCameraMatrix(view);
}

}  // namespace game
