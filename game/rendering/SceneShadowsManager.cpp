/*
 * Each Update renders the casters from the current light into a pooled square texture, optionally
 * blurs that into a smaller one, and publishes the result and the light's values as shader
 * globals. The textures live until the next Update, which returns them before taking new ones.
 * Bind sets the global texture and remembers it in bound_, so the release step can tell whether a
 * texture is still published. Callers of the setters only store values; drawing happens in Update.
 */
#include "game/rendering/SceneShadowsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/texture/Texture.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(SceneShadowsManager,
                   .Field("emptyShadowTexture", &SceneShadowsManager::emptyShadowTexture)
                       .Field("blurShader", &SceneShadowsManager::blurShader)
                       .Field("replacementShader", &SceneShadowsManager::replacementShader)
                       .Field("lightType", &SceneShadowsManager::lightType)
                       .Field("renderShadows", &SceneShadowsManager::renderShadows)
                       .Field("blurBuffer", &SceneShadowsManager::blurBuffer)
                       .Field("blurSpread", &SceneShadowsManager::blurSpread)
                       .Field("shadowStrength", &SceneShadowsManager::shadowStrength)
                       .Field("nearClip", &SceneShadowsManager::nearClip)
                       .Field("farClip", &SceneShadowsManager::farClip)
                       .Field("fieldOfView", &SceneShadowsManager::fieldOfView)
                       .Field("shadowBufferSize", &SceneShadowsManager::shadowBufferSize)
                       .Field("casterLayers", &SceneShadowsManager::casterLayers)
                       .Field("currentLight", &SceneShadowsManager::currentLight));

engine::Mat4 SceneShadowsManager::BiasMatrix() {
    engine::Mat4 m(1.f);
    m[0][0] = m[1][1] = m[2][2] = 0.5f;
    m[3][0] = m[3][1] = m[3][2] = 0.5f;
    return m;
}

void SceneShadowsManager::Awake() {
    if (!engine::SystemInfo::supportsDepthTextures()) {
        engine::Log::Warning("Warning the hardware doesn't support RenderTextures.");
        SetEnabled(false);
        return;
    }
    // Reached only with depth-texture support; otherwise this manager never becomes Ins and light
    // zones don't find it there.
    Ins = this;
    Bind(emptyShadowTexture);
}

void SceneShadowsManager::OnEnable() {
    // A shader assigned in the scene wins; the lookup by name only fills a gap.
    if (!blurShader) blurShader = engine::Shader::Find(ImageEffectKernels::kLodBlur);
    if (!replacementShader) replacementShader = engine::Shader::Find(ImageEffectKernels::kBlackSilhouette);
}

// The shadow camera renders only when asked: on its own it would draw over the held shadow texture.
void SceneShadowsManager::Start() {
    shadowCamera = GetComponent<engine::Camera>();
    if (shadowCamera) shadowCamera->SetEnabled(false);
    biasMatrix = BiasMatrix();
    Bind(emptyShadowTexture);
}

void SceneShadowsManager::Bind(std::shared_ptr<engine::Texture> texture) {
    bound_ = std::move(texture);
    engine::Shader::SetGlobalTexture("_ShadowLightTex", bound_);
}

// Last frame's textures go back to the pool at the start of every update, drawn or not.
void SceneShadowsManager::ReleaseTextures() {
    if (shadowCamera && shadowCamera->targetTexture == shadowTexture_) shadowCamera->targetTexture = nullptr;
    // The empty texture replaces a pooled one before the release, so receivers don't sample a
    // texture that the pool may already have given to another user.
    if (bound_ && (bound_ == shadowTexture_ || bound_ == blurredTexture_)) Bind(emptyShadowTexture);
    if (shadowTexture_) engine::RenderTexture::ReleaseTemporary(shadowTexture_);
    if (blurredTexture_) engine::RenderTexture::ReleaseTemporary(blurredTexture_);
    shadowTexture_.reset();
    blurredTexture_.reset();
}

void SceneShadowsManager::Update() {
    // Runs before the early return below, so turning shadows off or losing the light also gives
    // the textures back.
    ReleaseTextures();
    engine::Transform* light = currentLight.get();
    if (!renderShadows || !light || !shadowCamera) {
        Bind(emptyShadowTexture);
        return;
    }
    // The floor of 1 keeps a zero or negative size from reaching the texture request.
    const int side = std::max(1, shadowBufferSize);
    shadowTexture_ = engine::RenderTexture::GetTemporary(side, side, 0, engine::RenderTextureFormat::ARGB32);
    shadowCamera->targetTexture = shadowTexture_;
    // The shadow camera sits on this same object, so moving the transform places the camera at the
    // light.
    transform().SetPositionAndRotation(light->position(), engine::LookRotation(light->forward()));
    const engine::Vec3 p = transform().position();
    // Inverted for the shader: a strength of 0.7 is sent as 0.3, and full strength as 0.
    engine::Shader::SetGlobalFloat("_ShadowIntensity", 1.f - shadowStrength);
    engine::Shader::SetGlobalVector("_ShadowLightPos", engine::Vec4(p, 0.f));
    engine::Shader::SetGlobalFloat("_ShadowClipNear", nearClip);
    engine::Shader::SetGlobalFloat("_ShadowClipFar", farClip);

    engine::Camera& cam = *shadowCamera;
    cam.orthographic = lightType == ShadowLightType::Orthographic;
    cam.fieldOfView = fieldOfView;
    cam.farClipPlane = farClip;
    cam.cullingMask = casterLayers;
    cam.RenderWithShader(replacementShader, "RenderType");
    cam.cullingMask = engine::LayerMask::Nothing;
    // Read after the projection type, field of view and far plane are set, so receivers project
    // with the values the casters were drawn with. The product applies from right to left: world
    // to camera, camera to clip, clip to texture coordinates.
    engine::Shader::SetGlobalMatrix("_ShadowLightVP",
                                    biasMatrix * cam.projectionMatrix() * cam.worldToCameraMatrix());

    if (!blurBuffer || !blurShader) {
        Bind(shadowTexture_);
        return;
    }
    // Half the side, so 2048 blurs into 1024; a side of 1 would halve to 0 and is held at 1.
    blurredTexture_ = engine::RenderTexture::GetTemporary(std::max(1, side / 2), std::max(1, side / 2), 0,
                                                          engine::RenderTextureFormat::ARGB32);
    // The material is kept between frames and rebuilt only when the blur shader has been swapped.
    if (!blurMaterial_ || blurMaterial_->shader != blurShader)
        blurMaterial_ = engine::Material::New(blurShader);
    blurMaterial_->SetVector("_BlurOffsets", engine::Vec4(blurSpread, blurSpread, 0.f, 0.f));
    engine::Graphics::Blit(*shadowTexture_, *blurredTexture_, *blurMaterial_);
    Bind(blurredTexture_);
}

void SceneShadowsManager::OnDestroy() {
    ReleaseTextures();
    blurMaterial_.reset();
}

void SceneShadowsManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

// Also turns rendering on. The size is read in each Update, so a change needs no rebuilding here.
void SceneShadowsManager::SetShadowBuffer(int size) {
    renderShadows = true;
    shadowBufferSize = size;
    isReady = true;
}

void SceneShadowsManager::SetBlurBuffer(bool blur) {
    blurBuffer = blur;
}

void SceneShadowsManager::SetProjectiveLightProperties(engine::Transform* light, float strength, float near,
                                                       float far, float fov, ShadowLightType type) {
    currentLight = light;
    shadowStrength = strength;
    nearClip = near;
    farClip = far;
    fieldOfView = fov;
    lightType = type;
}

}  // namespace game
