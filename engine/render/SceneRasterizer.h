#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;

// Draws a camera's renderers into its image; the image holds the cleared background (or the previous image)
// when it is called. An image of a depth format holds the depth (see DrawDepth). Without one, a camera's
// image is its background. Installed per world in its RenderState.
class SceneRasterizer {
  public:
    virtual ~SceneRasterizer() = default;
    // replacement: draw every renderer whose material's shader has the replacement's value of tag (every
    // renderer when tag is empty) with the replacement shader; null draws each with its own material.
    virtual void Draw(Camera& camera, RenderTexture& image, const std::shared_ptr<Shader>& replacement,
                      const std::string& tag) = 0;
    // Draws the depth of the opaque renderers the camera sees (render queue up to 2500, filtered by the
    // replacement's tag as Draw does) into image, 0 near to 1 far in every channel; with normals, the
    // view-space normal as 0.5 + n / 2 in rgb and the distance along the view over the far plane in alpha.
    // The image holds the cleared value when it is called.
    virtual void DrawDepth(Camera& /*camera*/, RenderTexture& /*image*/, bool /*normals*/,
                           const std::shared_ptr<Shader>& /*replacement*/, const std::string& /*tag*/) {}
    // Runs a pass of the material's shader (every pass in turn for -1) from source into destination as a
    // full-screen draw, with the pixel offsets of a multi-tap blit; false when it has no program for that
    // shader, and the shader's own kernels run instead.
    virtual bool Blit(const Texture* /*source*/, RenderTexture& /*destination*/, const Material& /*material*/,
                      int /*pass*/, const std::vector<Vec2>& /*taps*/) {
        return false;
    }
};

}  // namespace engine
