#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// One blit as the journal keeps it.
struct BlitRecord {
    long frame = 0;
    std::string source, destination;  // texture names ("" for none, "screen" for the screen)
    int sourceWidth = 0, sourceHeight = 0;
    int destinationWidth = 0, destinationHeight = 0;
    std::string material, shader;       // empty for a plain copy
    int pass = -1;                      // -1: every pass
    std::vector<std::string> keywords;  // the material's enabled keywords
    ShaderValues properties;            // the material's set values
    std::vector<Vec2> taps;
    const RenderTexture* destinationTexture = nullptr;  // for identity checks within the frame only
    const Texture* sourceTexture = nullptr;
};

// One camera render as the render log keeps it.
struct RenderRecord {
    long frame = 0;
    std::string camera;
    std::string target;  // "screen" without a target texture
    int width = 0, height = 0;
    uint32_t cullingMask = 0;
    std::string replacementShader, replacementTag;
    int imageEffects = 0;
};

// Image operations of the CPU back end and the journal that records them.
class Graphics {
  public:
    // Copies src into dst (resampled when the sizes differ). A null dst is the active target or the screen.
    static void Blit(const Texture* src, RenderTexture* dst);
    // Runs one pass of the material's shader (every pass in turn for -1) from src into dst: on the scene
    // rasterizer's device when it has a program for the shader, else through the shader's kernels.
    static void Blit(const Texture* src, RenderTexture* dst, const Material* mat, int pass = -1);
    static void Blit(const Texture& src, RenderTexture& dst) { Blit(&src, &dst); }
    static void Blit(const Texture& src, RenderTexture& dst, const Material& mat, int pass = -1) {
        Blit(&src, &dst, &mat, pass);
    }
    // Pass 0 with the given pixel offsets handed to the kernel; without a material it averages the taps.
    static void BlitMultiTap(const Texture* src, RenderTexture* dst, const Material* mat,
                             std::initializer_list<Vec2> offsets);

    // Blits of the current frame (cleared when a frame begins).
    static const std::vector<BlitRecord>& journal();
    static void ClearJournal();
    // Camera renders of the current frame.
    static const std::vector<RenderRecord>& renders();
    // The image that cameras without a target texture render into (the size of the screen).
    static std::shared_ptr<RenderTexture> screenImage();
};

// Immediate state of the back end.
class GL {
  public:
    // Clears the active render target (or the screen image).
    static void Clear(bool clearDepth, bool clearColor, const Color& background, float depth = 1.f);
    static bool invertCulling();
    static void SetInvertCulling(bool value);
};

}  // namespace engine
