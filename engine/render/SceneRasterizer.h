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
// when it is called. Without one, a camera's image is its background. Installed per world in its
// RenderState.
class SceneRasterizer {
  public:
    virtual ~SceneRasterizer() = default;
    // replacement: draw every renderer whose material's shader has the replacement's value of tag (every
    // renderer when tag is empty) with the replacement shader; null draws each with its own material.
    virtual void Draw(Camera& camera, RenderTexture& image, const std::shared_ptr<Shader>& replacement,
                      const std::string& tag) = 0;
    // Runs a pass of the material's shader (every pass in turn for -1) from source into destination as a
    // full-screen draw, with the pixel offsets of a multi-tap blit; false when it has no program for that
    // shader, and the shader's own kernels run instead.
    virtual bool Blit(const Texture* /*source*/, RenderTexture& /*destination*/, const Material& /*material*/,
                      int /*pass*/, const std::vector<Vec2>& /*taps*/) {
        return false;
    }
};

}  // namespace engine
