#include "game/rendering/SceneShadowsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/texture/Texture.h"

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

void SceneShadowsManager::Awake() {
    if (!engine::SystemInfo::supportsDepthTextures()) {
        engine::Log::Warning("Warning the hardware doesn't support RenderTextures.");
        SetEnabled(false);
        return;
    }
    Ins = this;
}

void SceneShadowsManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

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
