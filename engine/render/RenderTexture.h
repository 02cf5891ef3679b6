#pragma once
#include <memory>
#include <vector>

#include "engine/texture/Texture.h"

namespace engine {

enum class RenderTextureFormat {
    Default,
    ARGB32,
    R8,
    RGB565,
    ARGBHalf,
    ARGBFloat,
    RHalf,
    RFloat,
    DefaultHDR,
    Depth,
    Shadowmap
};

// True for the formats that store 8 bits per channel; their pixels are clamped to [0, 1] when written.
bool IsLowPrecision(RenderTextureFormat format);
// True for the formats that hold depth (0 near to 1 far in every channel) instead of colour.
bool IsDepthFormat(RenderTextureFormat format);

// A render target held on the CPU as an RGBA float image.
class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    static std::shared_ptr<RenderTexture> New(int width, int height, int depth = 0,
                                              RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const override { return width_; }
    int height() const override { return height_; }
    Color Texel(int x, int y) const override { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    int depth = 0;  // depth buffer bits: 0, 16 or 24
    RenderTextureFormat format = RenderTextureFormat::Default;
    int antiAliasing = 1;
    bool isPowerOfTwo = false;
    bool useMipMap = false;

    // Resizes a texture that is not created; the image is cleared.
    void SetSize(int width, int height);
    bool Create();
    void Release();  // frees the image; it is created again on next use
    bool IsCreated() const { return created_; }
    void DiscardContents() {}
    void MarkRestoreExpected() {}
    bool isTemporary() const { return temporary_; }

    void SetPixel(int x, int y, const Color& c);
    void Clear(const Color& c);
    Color* data();
    const std::vector<Color>& pixels() const { return pixels_; }
    // Stores a kernel result, clamping for the low-precision formats.
    Color Store(const Color& c) const;

    // The target that clears and blits with no destination write to (null: the screen).
    static RenderTexture* active();
    static void SetActive(RenderTexture* rt);

    // Temporary textures from a pool; each must come back with ReleaseTemporary. One still out at the end
    // of the frame after the one it was taken in is reported as leaked.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default,
        FilterMode filter = FilterMode::Bilinear, int antiAliasing = 1);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    static void ReleaseTemporary(RenderTexture* rt);

  private:
    friend class RenderState;
    void EnsureCreated();
    int width_, height_;
    std::vector<Color> pixels_;
    bool created_ = false;
    bool temporary_ = false;
};

}  // namespace engine
