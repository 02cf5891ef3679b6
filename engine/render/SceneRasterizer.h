#pragma once
#include <memory>
#include <string>

namespace engine {

class Camera;
class RenderTexture;
class Shader;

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
};

}  // namespace engine
