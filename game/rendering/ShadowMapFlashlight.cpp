/*
 * Publishes the flashlight as shader globals and, with shadows on, renders a depth map from the
 * lamp for the level's shaders to sample. DepthBufferSet has to be called first, since it sets the
 * isReady flag that UpdateShadows tests. Each depth map is borrowed from the pool for one frame:
 * pending_ marks it as still owed, and a routine returns it at the end of the frame.
 */
#include "game/rendering/ShadowMapFlashlight.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/SystemInfo.h"

namespace game {

REGISTER_COMPONENT(ShadowMapFlashlight, .Field("renderShadows", &ShadowMapFlashlight::renderShadows)
                                            .Field("omniLightOnly", &ShadowMapFlashlight::omniLightOnly)
                                            .Field("renderFlashlight", &ShadowMapFlashlight::renderFlashlight)
                                            .Field("color", &ShadowMapFlashlight::color)
                                            .Field("lightIntensity", &ShadowMapFlashlight::lightIntensity)
                                            .Field("omniStrength", &ShadowMapFlashlight::omniStrength)
                                            .Field("intensity", &ShadowMapFlashlight::intensity)
                                            .Field("shadowBias", &ShadowMapFlashlight::shadowBias)
                                            .Field("depthResolution", &ShadowMapFlashlight::depthResolution)
                                            .Field("depthBits", &ShadowMapFlashlight::depthBits)
                                            .Field("shadowCasters", &ShadowMapFlashlight::shadowCasters)
                                            .Field("lightCookie", &ShadowMapFlashlight::lightCookie)
                                            .Field("depthCamera", &ShadowMapFlashlight::depthCamera)
                                            .Field("depthShader", &ShadowMapFlashlight::depthShader));

using engine::Shader;

// Multiplies by 0.5 and then adds 0.5, so -1 maps to 0 and 1 stays 1; column 3 holds the offset.
engine::Mat4 ShadowMapFlashlight::BiasMatrix() {
    engine::Mat4 m(1.f);
    for (int i = 0; i < 3; ++i) {
        m[i][i] = 0.5f;  // glm is column-major: m[column][row]
        m[3][i] = 0.5f;
    }
    return m;
}

float ShadowMapFlashlight::LightIntensityValue() const {
    // Zero with the flashlight off, even in omni-only mode, where the omni strength of 1 gives the
    // light by itself.
    return renderFlashlight ? intensity * lightIntensity : 0.f;
}

float ShadowMapFlashlight::OmniStrengthValue() const {
    if (omniLightOnly) return 1.f;
    // The floor keeps a faint glow while the flashlight is on: intensity 1 with strength 0.05
    // gives 0.05, raised to 0.06. A strength of 0.2 at intensity 0.5 gives 0.1 and passes
    // unchanged.
    return renderFlashlight ? std::max(0.06f, intensity * omniStrength) : 0.f;
}

void ShadowMapFlashlight::Awake() {
    if (!engine::SystemInfo::supportsDepthTextures()) {
        engine::Log::Warning("Warning the hardware doesn't support RenderTextures.");
        SetEnabled(false);
        return;
    }
    Ins = this;
}

void ShadowMapFlashlight::Start() {
    if (depthCamera) depthCamera->nearClipPlane = 0.1f;
    biasMatrix = BiasMatrix();
    Shader::SetGlobalTexture("_LightCookie", lightCookie);
    Shader::SetGlobalFloat("_LightIntensity", intensity);
    Shader::SetGlobalFloat("_Far", depthCamera ? depthCamera->farClipPlane : 0.f);
    // The field is in hundredths, so 0.1 reaches the shader as 0.001. SetFlashlightShadowBias
    // repeats this division and must stay in step.
    Shader::SetGlobalFloat("_Bias", shadowBias / 100.f);
    Shader::SetGlobalTexture("_FlashlightDepth", depthTexture);
}

void ShadowMapFlashlight::OnDestroy() {
    // Covers destruction between a render and the end of its frame, when the texture is still owed
    // to the pool.
    ReleaseDepthTarget();
    depthTexture.reset();
}

void ShadowMapFlashlight::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void ShadowMapFlashlight::DepthBufferSet(ShadowMapSize size, ShadowMapDepth depth) {
    depthResolution = size;
    depthBits = depth;
    isReady = true;
}

void ShadowMapFlashlight::SetFlashlightShadowBias(float bias) {
    shadowBias = bias;
    Shader::SetGlobalFloat("_Bias", bias / 100.f);
}

void ShadowMapFlashlight::UpdateShadows() {
    Shader::SetGlobalFloat("_LightIntensity", LightIntensityValue());
    Shader::SetGlobalFloat("_OmniStrength", OmniStrengthValue());
    Shader::SetGlobalFloat("_RenderShadows", renderShadows ? 1.f : 0.f);
    // The three globals above are set before this test, so switching the light off still sends
    // zeros to the shaders instead of leaving the last values.
    if (!isReady || !(omniLightOnly || renderFlashlight)) return;

    const bool shadows = renderShadows && depthCamera;
    if (shadows) {
        ReleaseDepthTarget();  // a second render in one frame replaces the first
        // The enum values are the numbers themselves: Size1024 gives a side of 1024 and Bits16
        // gives 16 depth bits.
        const int side = int(depthResolution);
        depthTexture = engine::RenderTexture::GetTemporary(side, side, int(depthBits),
                                                           engine::RenderTextureFormat::Shadowmap);
        depthCamera->targetTexture = depthTexture;
        depthCamera->cullingMask = shadowCasters;
        depthCamera->RenderWithShader(depthShader, "RenderType");
        // With an empty mask, any other render of this camera draws no objects into the map.
        depthCamera->cullingMask = engine::LayerMask::Nothing;
    }

    const engine::Transform& t = transform();
    // Negated, so the vector points from the lit scene back towards the lamp.
    Shader::SetGlobalVector("_LightDir", engine::Vec4(-t.forward(), 0.f));
    Shader::SetGlobalVector("_LightPos", engine::Vec4(t.position(), 0.f));
    // Needs only the camera, so the matrix stays up to date while shadows are off.
    if (depthCamera)
        Shader::SetGlobalMatrix(
            "_LightVP", biasMatrix * depthCamera->projectionMatrix() * depthCamera->worldToCameraMatrix());

    if (shadows) {
        Shader::SetGlobalTexture("_FlashlightDepth", depthTexture);
        // From here on ReleaseDepthTarget has something to return. If a frame renders twice, both
        // routines run, but the first clears pending_ and the second finds nothing to do.
        pending_ = depthTexture;
        StartRoutine(ReleaseAtEndOfFrame());
    }
}

engine::Routine ShadowMapFlashlight::ReleaseAtEndOfFrame() {
    co_await engine::EndOfFrame();
    ReleaseDepthTarget();
}

void ShadowMapFlashlight::ReleaseDepthTarget() {
    if (!pending_) return;
    // The camera lets go of the texture before the pool gets it back, so a later render can't
    // write into one that has been reused.
    if (depthCamera && depthCamera->targetTexture == pending_) depthCamera->targetTexture.reset();
    engine::RenderTexture::ReleaseTemporary(pending_);
    pending_.reset();
}

}  // namespace game
