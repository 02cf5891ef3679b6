/*
 * Records one command buffer and attaches it to the main camera, so no method here runs per frame.
 * The buffer pointer doubles as the mark that it is attached: OnEnable builds only when it is
 * null, and OnDisable clears it.
 */
#include "game/rendering/GrabScreenRT.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace game {

REGISTER_COMPONENT(GrabScreenRT, .Field("targetCamera", &GrabScreenRT::targetCamera));

void GrabScreenRT::OnEnable() {
    targetCamera = engine::Camera::main();
    if (buffer_ || !targetCamera) return;
    buffer_ = std::make_shared<engine::CommandBuffer>();
    buffer_->name = kBufferName;
    const int copy = engine::Shader::PropertyToID(kCopyName);
    // The order of the commands matters: the target must exist before the blit fills it, and be
    // filled before it is published.
    buffer_->GetTemporaryRT(copy, -1, -1, 0, engine::FilterMode::Bilinear);
    buffer_->Blit(engine::BuiltinRenderTextureType::CurrentActive, copy);
    buffer_->SetGlobalTexture(kGlobalName, copy);
    buffer_->ReleaseTemporaryRT(copy);
    targetCamera->AddCommandBuffer(kEvent, buffer_);
}

void GrabScreenRT::OnDisable() {
    if (buffer_ && targetCamera) targetCamera->RemoveCommandBuffer(kEvent, buffer_);
    buffer_.reset();
}

}  // namespace game
