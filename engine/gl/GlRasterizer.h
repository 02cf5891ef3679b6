#pragma once
#include <memory>
#include <string>

#include "engine/render/SceneRasterizer.h"

namespace engine::gl {

// Draws the mesh renderers a camera sees on the GL device, forward lit: opaque ones front to back, then
// transparent ones (render queue above 2500) back to front, blended. Materials become GLSL programs from
// the shader assets (Shaders/NAME.glsl in the shipped files, else Shaders/Standard.glsl), one variant per
// set of keywords (the material's and the global ones). Blits through a material whose shader has an asset
// run on the device as full-screen passes.
class GlRasterizer : public SceneRasterizer {
  public:
    // A rasterizer on the process's device; null with the reason in error when there is none.
    static std::shared_ptr<GlRasterizer> Create(std::string& error);
    ~GlRasterizer() override;
    // The device it draws on: its renderer and OpenGL version.
    std::string device() const;
    void Draw(Camera& camera, RenderTexture& image, const std::shared_ptr<Shader>& replacement,
              const std::string& tag) override;
    void DrawDepth(Camera& camera, RenderTexture& image, bool normals,
                   const std::shared_ptr<Shader>& replacement, const std::string& tag) override;
    bool Blit(const Texture* source, RenderTexture& destination, const Material& material, int pass,
              const std::vector<Vec2>& taps) override;

  private:
    GlRasterizer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gl
