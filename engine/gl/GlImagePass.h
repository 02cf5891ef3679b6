#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace engine

namespace engine::gl {

class GlResources;

// Full-screen passes of a material's shader on the device. Each uniform of the program reads what the
// shader's kernels would: the material's value, else the global one, else the shader's default, else zero;
// "_MainTex" is the source and "NAME_TexelSize" is (1/w, 1/h, w, h) of that texture, zero without one. The
// built-ins are nw_TargetSize (w, h, 1/w, 1/h of the destination), nw_Taps[8] and nw_TapCount, and
// NW_PASS is defined to the pass's index. The destination's image is drawn over in a target taken from a
// pool (a pixel a pass discards keeps its value) and read back.
class GlImagePass {
  public:
    static constexpr int kMaxTaps = 8;
    static constexpr int kMaxPooled = 8;

    GlImagePass() = default;
    GlImagePass(const GlImagePass&) = delete;
    GlImagePass& operator=(const GlImagePass&) = delete;
    ~GlImagePass();

    // False, with nothing drawn, when a pass has no program (no asset, or one that does not build).
    bool Run(GlResources& resources, const Texture* source, RenderTexture& destination,
             const Material& material, int pass, const std::vector<Vec2>& taps);
    // Targets kept for reuse, one a size, the least recently used dropped past kMaxPooled.
    int pooledTargets() const { return int(pool_.size()); }

  private:
    struct Target {
        unsigned fbo = 0, color = 0;
        int width = 0, height = 0;
        long lastUse = 0;
    };
    Target& Take(int width, int height);
    std::vector<Target> pool_;
    unsigned vao_ = 0;
    long uses_ = 0;
};

}  // namespace engine::gl
