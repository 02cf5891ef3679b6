/*
 * Places a mirror camera opposite the main camera each LateUpdate and publishes its texture and
 * matrix as shader globals. Start publishes the texture once; the matrix follows the camera every
 * frame.
 */
#include "game/surfaces/MirrorRT.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace game {

REGISTER_COMPONENT(MirrorRT, .Field("pivot", &MirrorRT::pivot));

using engine::Vec3;

MirrorRT::Placement MirrorRT::Place(const Vec3& pivotPosition, const Vec3& pivotRight,
                                    const Vec3& pivotForward, const Vec3& eye, const Vec3& look) {
    const Vec3 v = pivotPosition - eye;
    const float dist = glm::length(v);
    Placement out{pivotPosition, Reflect(look, pivotForward)};
    // With the pivot at the origin, right along x and the eye at (1, 2, -3), v is (-1, -2, 3) and
    // reflects to (1, -2, 3). The test avoids dividing by zero when the eye is at the pivot.
    if (dist > 1e-6f) out.position = pivotPosition + glm::normalize(Reflect(v / dist, pivotRight)) * dist;
    // The reflection alone would give height -2 in that example; the eye's own height, 2, replaces
    // it.
    out.position.y = eye.y;
    return out;
}

// Maps clip coordinates from -1..1 to 0..1 for texture lookup: -1 becomes 0 and 1 becomes 1.
// Column 3 holds the offset.
engine::Mat4 MirrorRT::TextureBiasMatrix() {
    engine::Mat4 m(1.f);
    for (int i = 0; i < 3; ++i) {
        m[i][i] = 0.5f;
        m[3][i] = 0.5f;
    }
    return m;
}

void MirrorRT::Start() {
    if (!pivot) {
        engine::Log::Warning("Pivot object is null, disabling object!");
        gameObject().SetActive(false);
        return;
    }
    mirrorCamera_ = GetComponent<engine::Camera>();
    mainCamera_ = engine::Camera::main();
    if (mirrorCamera_) engine::Shader::SetGlobalTexture("_MirrorRTTex", mirrorCamera_->targetTexture);
}

void MirrorRT::LateUpdate() {
    if (!pivot || !mirrorCamera_) return;
    // Retried while empty, so a main camera that appears after Start is still found.
    if (!mainCamera_) mainCamera_ = engine::Camera::main();
    if (!mainCamera_) return;
    const engine::Transform& eye = mainCamera_->transform();
    const Placement p =
        Place(pivot->position(), pivot->right(), pivot->forward(), eye.position(), eye.forward());
    transform().SetPosition(p.position);
    transform().SetForward(p.forward);
    // Built after the camera has been moved, so the matrix matches this frame's view. It applies
    // right to left: world to camera, projection, then bias.
    engine::Shader::SetGlobalMatrix("_MirrorRTVP", TextureBiasMatrix() * mirrorCamera_->projectionMatrix() *
                                                       mirrorCamera_->worldToCameraMatrix());
}

}  // namespace game
