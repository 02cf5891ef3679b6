#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CommandBuffer.h"

namespace engine {
class Camera;
}

namespace game {

// While enabled, the main camera copies its image after the opaque objects into a temporary and publishes it
// as "_GrabBlurTexture", through a command buffer built once per enabling.
class GrabScreenRT : public engine::Component {
  public:
    static constexpr const char* kBufferName = "Grab screen";
    static constexpr const char* kCopyName = "_ScreenCopyTexture";
    static constexpr const char* kGlobalName = "_GrabBlurTexture";
    static constexpr engine::CameraEvent kEvent = engine::CameraEvent::BeforeImageEffectsOpaque;

    engine::Ref<engine::Camera> targetCamera;

    void OnEnable() override;
    void OnDisable() override;
    const std::shared_ptr<engine::CommandBuffer>& commandBuffer() const { return buffer_; }

  private:
    std::shared_ptr<engine::CommandBuffer> buffer_;
};

}  // namespace game
