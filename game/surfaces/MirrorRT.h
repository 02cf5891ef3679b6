#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// A wall mirror's own camera: each frame it stands where the main camera's mirror image stands behind the
// pivot (whose forward is the mirror's normal and whose right lies in the mirror) and renders into its
// target texture, shared as the global "_MirrorRTTex"; "_MirrorRTVP" projects world positions into it.
class MirrorRT : public engine::Component {
  public:
    engine::Ref<engine::Transform> pivot;

    struct Placement {
        engine::Vec3 position;
        engine::Vec3 forward;
    };
    // Where the mirror camera stands for a main camera at eye looking along look.
    static Placement Place(const engine::Vec3& pivotPosition, const engine::Vec3& pivotRight,
                           const engine::Vec3& pivotForward, const engine::Vec3& eye,
                           const engine::Vec3& look);
    static engine::Vec3 Reflect(const engine::Vec3& d, const engine::Vec3& n) {
        return d - 2.f * glm::dot(d, n) * n;
    }
    // Maps clip space -1..1 to texture space 0..1.
    static engine::Mat4 TextureBiasMatrix();

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::Camera> mirrorCamera_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
