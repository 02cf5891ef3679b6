/*
 * Draws a camera's view a second time with a replacement shader and publishes the result as a
 * global texture. OnPreRender creates the texture and hidden camera on demand, Update returns the
 * texture, and OnDisable drops both. All derived types publish under one global name, so the
 * latest to render supplies what shaders read.
 */
#include "game/rendering/DepthTextureMaker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace game {

namespace {

// A replacement shader drawn by its shader file, for the opaque objects.
std::shared_ptr<engine::Shader> DepthMakerShader(const char* name) {
    // The shader is registered only when the lookup fails, so later calls find the same entry.
    if (auto found = engine::Shader::TryFind(name)) return found;
    engine::ShaderDesc desc{name};
    desc.tags["RenderType"] = "Opaque";
    engine::Shader::Register(desc);
    return engine::Shader::TryFind(name);
}

}  // namespace

engine::Camera* DepthTextureMaker::depthCamera() const {
    return depthObject_ ? depthObject_->GetComponent<engine::Camera>() : nullptr;
}

void DepthTextureMaker::GiveBack() {
    // Without a texture this does nothing, so Update and OnDisable can both call it in any order.
    if (texture_) engine::RenderTexture::ReleaseTemporary(texture_);
    texture_.reset();
}

void DepthTextureMaker::Update() {
    GiveBack();
}

void DepthTextureMaker::OnPreRender() {
    if (!camera_) camera_ = GetComponent<engine::Camera>();
    engine::Camera* camera = camera_.get();
    if (!camera) return;
    // A second render before the next update reuses the texture already taken.
    if (!texture_)
        texture_ = engine::RenderTexture::GetTemporary(camera->pixelWidth(), camera->pixelHeight(), 16);
    if (!depthObject_) {
        engine::SceneObject& o = world().Create(objectName_);
        o.hideFlags = engine::HideFlags::HideAndDontSave;
        // Disabled, so that it draws only through the explicit RenderWithShader call below.
        o.AddComponent<engine::Camera>().SetEnabled(false);
        depthObject_ = &o;
    }
    engine::Camera& depth = *depthCamera();
    // The copy must come first, as it would overwrite the settings below. It is repeated on each
    // render to follow changes in the source camera.
    depth.CopyFrom(*camera);
    depth.depthTextureMode = engine::DepthTextureMode::None;  // the copy makes no depth textures of its own
    depth.backgroundColor = engine::Color(0, 0, 0, 0);
    depth.clearFlags = engine::CameraClearFlags::SolidColor;
    depth.targetTexture = texture_;
    depth.depth = -2.f;
    depth.RenderWithShader(DepthMakerShader(shaderName_), replacementTag_);
    engine::Shader::SetGlobalTexture(kGlobalName, texture_);
}

void DepthTextureMaker::OnDisable() {
    if (depthObject_) world().Destroy(*depthObject_);
    depthObject_ = nullptr;
    GiveBack();
}

}  // namespace game
