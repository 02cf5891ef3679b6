#pragma once

namespace engine {

class RenderTexture;

// Implemented by components on a camera's object that post-process its image. Each frame the camera hands
// its image through every enabled one, in component order.
class ImageEffect {
  public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

// Implemented by components on a camera's object that want to hear about its renders.
class CameraCallbacks {
  public:
    virtual ~CameraCallbacks() = default;
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

}  // namespace engine
