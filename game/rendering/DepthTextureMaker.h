#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraHooks.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace engine

namespace game {

// On a camera: before it renders, a hidden copy of it draws the scene with a replacement shader into a
// texture of its size, published as "_CameraDepthNormalsTexture". The texture is taken for the frame and
// given back at the top of the next update; the hidden camera lives until the component is disabled.
class DepthTextureMaker : public engine::Component, public engine::CameraCallbacks {
  public:
    static constexpr const char* kGlobalName = "_CameraDepthNormalsTexture";

    void Update() override;
    void OnPreRender() override;
    void OnDisable() override;

    // This frame's texture (null once given back) and the hidden camera (null while disabled).
    const std::shared_ptr<engine::RenderTexture>& depthTexture() const { return texture_; }
    engine::Camera* depthCamera() const;

  protected:
    DepthTextureMaker(const char* objectName, const char* shaderName, const char* replacementTag)
        : objectName_(objectName), shaderName_(shaderName), replacementTag_(replacementTag) {}

  private:
    void GiveBack();
    const char* objectName_;
    const char* shaderName_;
    const char* replacementTag_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::SceneObject> depthObject_;
    std::shared_ptr<engine::RenderTexture> texture_;
};

}  // namespace game
