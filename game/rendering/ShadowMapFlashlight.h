#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"

namespace game {

// Side of the square depth map in pixels.
enum class ShadowMapSize {
    Size4096 = 4096,
    Size2048 = 2048,
    Size1024 = 1024,
    Size512 = 512,
    Size256 = 256,
    Size128 = 128
};
// Depth-buffer bits of the depth map.
enum class ShadowMapDepth { Bits16 = 16, Bits32 = 32 };

// The flashlight's light, drawn by the level's shaders from global values, with a depth map rendered each
// frame from the lamp when shadows are on.
class ShadowMapFlashlight : public engine::Component, public engine::Singleton<ShadowMapFlashlight> {
  public:
    bool renderShadows = true;
    bool omniLightOnly = false;  // forced omni light (muzzle flash)
    bool renderFlashlight = true;
    engine::Color color{1, 1, 1, 1};
    float lightIntensity = 1.f;
    float omniStrength = 0.05f;
    float intensity = 1.f;    // 0..1 dimming written by the flashlight
    float shadowBias = 0.1f;  // hundredths
    ShadowMapSize depthResolution = ShadowMapSize::Size1024;
    ShadowMapDepth depthBits = ShadowMapDepth::Bits16;
    uint32_t shadowCasters = 1u << engine::LayerMask::Default;  // layers drawn into the depth map
    std::shared_ptr<engine::Texture> lightCookie;
    engine::Ref<engine::Camera> depthCamera;
    std::shared_ptr<engine::Shader> depthShader;
    engine::Mat4 biasMatrix{1.f};
    std::shared_ptr<engine::RenderTexture> depthTexture;
    bool isReady = false;

    // Clip coordinates -1..1 to 0..1.
    static engine::Mat4 BiasMatrix();
    // The values of "_LightIntensity" and "_OmniStrength" for the current state.
    float LightIntensityValue() const;
    float OmniStrengthValue() const;

    void DepthBufferSet(ShadowMapSize size, ShadowMapDepth depth);
    void SetFlashlightShadowBias(float bias);
    // Sets the light's globals and renders the depth map; called just before the main camera renders.
    void UpdateShadows();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine ReleaseAtEndOfFrame();
    void ReleaseDepthTarget();
    std::shared_ptr<engine::RenderTexture> pending_;  // handed back once the frame that samples it is drawn
};

}  // namespace game
