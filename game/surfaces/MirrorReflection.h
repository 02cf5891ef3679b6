#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
class Transform;
}  // namespace engine

namespace game {

// Which local axis of the mirror's transform is the normal of its plane.
enum class MirrorAxis : int32_t { Right = 0, Up = 1, Forward = 2 };

// A planar mirror (a wall mirror, or with the up axis a reflecting floor): each frame the main camera's view
// mirrored in the plane through this object is rendered into a square texture that the materials of
// mirrorRenderers read as "_ReflectionTex". The stored option "togglemirrors" switches it; while off the
// global keyword "MIRROR_REFLECTIONS_ON" is cleared and nothing is rendered. Nothing is rendered either while
// the main camera is switched off (a puzzle's close-up view); the mirror never switches it back on.
class MirrorReflection : public engine::Component, public engine::Singleton<MirrorReflection> {
  public:
    static constexpr const char* kKeyword = "MIRROR_REFLECTIONS_ON";
    static constexpr const char* kOptionKey = "togglemirrors";
    static constexpr int kSkippedLayer = 4;

    engine::Ref<engine::Transform> envBox;  // its position goes to the materials as "_EnvBoxPosition"
    MirrorAxis normalAxis = MirrorAxis::Up;
    float farClipPlane = 0.f;  // 0 or less: the main camera's
    float planeOffset = 0.07f;
    uint32_t reflectionLayers = engine::LayerMask::Everything;
    std::vector<engine::Ref<engine::Renderer>> mirrorRenderers;
    int textureSize = 1024;

    // True while a reflection renders, so that no reflection is rendered from inside another.
    static inline bool isRenderingReflection = false;

    // Waits for the game data, then takes the stored option (storing false when there is none).
    engine::Routine UpdateMirrorReflection();

    bool isReady() const { return isReady_; }
    bool mirrorsEnabled() const { return mirrorsEnabled_; }
    const std::shared_ptr<engine::RenderTexture>& reflectionTexture() const { return texture_; }
    // The reflection camera made for a source camera, or null.
    engine::Camera* ReflectionCameraOf(const engine::Camera& source) const;
    int reflectionCameraCount() const { return int(cameras_.size()); }

    // The reflection in the plane (n, d) with n . x + d = 0.
    static engine::Mat4 BuildReflectionMatrix(const engine::Vec4& plane);
    // The plane through point + normal * offset, facing side * normal, in the space of worldToCamera.
    static engine::Vec4 ClipPlaneInCameraSpace(const engine::Mat4& worldToCamera, const engine::Vec3& point,
                                               const engine::Vec3& normal, float side, float offset);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine SetUp();
    engine::Camera* EnsureReflectionTargets(engine::Camera& source);
    void CopyCameraSettings(const engine::Camera& source, engine::Camera& reflection) const;
    void RenderReflection(engine::Camera& source);
    engine::Vec3 Normal() const;
    void BindMaterials();

    std::shared_ptr<engine::RenderTexture> texture_;
    int createdTextureSize_ = 0;
    std::map<int64_t, engine::Ref<engine::Camera>> cameras_;  // by the source camera's instance id
    engine::Ref<engine::Camera> sourceCamera_;
    bool materialsSet_ = false;
    bool isReady_ = false;
    bool mirrorsEnabled_ = false;
};

}  // namespace game
