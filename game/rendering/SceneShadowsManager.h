#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "game/rendering/ShadowLightType.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;
class Transform;
}  // namespace engine

namespace game {

// The scene's dynamic shadows: the current light's shadow casters drawn from the light into a square
// texture, handed to the receiving shaders as "_ShadowLightTex" with the light's matrix "_ShadowLightVP".
class SceneShadowsManager : public engine::Component, public engine::Singleton<SceneShadowsManager> {
  public:
    std::shared_ptr<engine::Texture> emptyShadowTexture;  // bound whenever no shadow is drawn
    std::shared_ptr<engine::Shader> blurShader, replacementShader;
    engine::Ref<engine::Camera> shadowCamera;  // the camera on this object, taken at start
    ShadowLightType lightType = ShadowLightType::Perspective;
    bool renderShadows = false;
    bool blurBuffer = false;
    float blurSpread = 3.f;
    // The current light's group of four.
    float shadowStrength = 1.f;
    float nearClip = 0.01f;
    float farClip = 5.f;
    float fieldOfView = 90.f;
    int shadowBufferSize = 2048;
    uint32_t casterLayers = 1u << engine::LayerMask::Default;
    engine::Mat4 biasMatrix{1.f};
    engine::Ref<engine::Transform> currentLight;
    bool isReady = false;

    void SetShadowBuffer(int size);
    void SetBlurBuffer(bool blur);
    void SetProjectiveLightProperties(engine::Transform* light, float strength, float near, float far,
                                      float fov, ShadowLightType type);

    // Clip coordinates -1..1 to texture coordinates 0..1.
    static engine::Mat4 BiasMatrix();
    // The texture bound as "_ShadowLightTex" this frame (the empty one when no shadow is drawn).
    const std::shared_ptr<engine::Texture>& boundTexture() const { return bound_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void Bind(std::shared_ptr<engine::Texture> texture);
    void ReleaseTextures();
    std::shared_ptr<engine::RenderTexture> shadowTexture_, blurredTexture_;
    std::shared_ptr<engine::Material> blurMaterial_;
    std::shared_ptr<engine::Texture> bound_;
};

}  // namespace game
