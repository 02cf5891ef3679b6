/*
 * Implements a render target whose pixels sit in a CPU array, allocated on construction and again
 * on first write after Release. SetPixel and Clear pass colours through Store, which applies the
 * format's range. The active target and the temporary pool belong to the current render state, to
 * which the static methods forward.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderState.h"

namespace engine {

bool IsLowPrecision(RenderTextureFormat f) {
    return f == RenderTextureFormat::Default || f == RenderTextureFormat::ARGB32 ||
           f == RenderTextureFormat::R8 || f == RenderTextureFormat::RGB565;
}

bool IsDepthFormat(RenderTextureFormat f) {
    return f == RenderTextureFormat::Depth || f == RenderTextureFormat::Shadowmap;
}

RenderTexture::RenderTexture(int w, int h, int d, RenderTextureFormat f)
    : depth(d), format(f), width_(std::max(w, 1)), height_(std::max(h, 1)) {
    if (w < 1 || h < 1)
        Log::Warning("RenderTexture: size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is invalid, using at least 1x1");
    wrapMode = TextureWrapMode::Clamp;
    EnsureCreated();
}

std::shared_ptr<RenderTexture> RenderTexture::New(int w, int h, int d, RenderTextureFormat f) {
    return std::make_shared<RenderTexture>(w, h, d, f);
}

void RenderTexture::SetSize(int w, int h) {
    // The constructor already allocates pixels, so Release must come before a change of size;
    // asking for the present size is harmless.
    if (created_ && !pixels_.empty() && (w != width_ || h != height_)) {
        Log::Warning("RenderTexture '" + name + "': cannot resize a created texture, release it first");
        return;
    }
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
}

bool RenderTexture::Create() {
    EnsureCreated();
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    // Clearing alone would keep the vector's capacity, so this asks for the memory back too.
    pixels_.shrink_to_fit();
    created_ = false;
}

void RenderTexture::EnsureCreated() {
    if (created_) return;
    // Starts as transparent black; widening before the multiplication avoids int overflow for
    // large sizes.
    pixels_.assign(size_t(width_) * size_t(height_), Color(0, 0, 0, 0));
    created_ = true;
}

Color RenderTexture::Store(const Color& c) const {
    // For example, 1.5 is stored as 1 in ARGB32 but stays 1.5 in ARGBHalf; alpha is treated the
    // same way.
    return IsLowPrecision(format) ? glm::clamp(c, Color(0), Color(1)) : c;
}

void RenderTexture::SetPixel(int x, int y, const Color& c) {
    EnsureCreated();
    // Writes outside the image are dropped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = Store(c);
}

void RenderTexture::Clear(const Color& c) {
    EnsureCreated();
    std::fill(pixels_.begin(), pixels_.end(), Store(c));
}

// Writes through this pointer bypass Store, so the writer must apply it for low-precision formats.
// Release invalidates the pointer.
Color* RenderTexture::data() {
    EnsureCreated();
    return pixels_.data();
}

RenderTexture* RenderTexture::active() {
    // The state holds the target weakly, so this gives null, meaning the screen, once its last
    // owner is gone.
    return RenderState::Current().active.lock().get();
}

void RenderTexture::SetActive(RenderTexture* rt) {
    auto& s = RenderState::Current();
    if (!rt) {
        s.active.reset();
        return;
    }
    // weak_from_this yields an empty pointer for an object no shared_ptr owns, so such a texture
    // warns and leaves the screen active.
    auto owned = std::static_pointer_cast<RenderTexture>(rt->weak_from_this().lock());
    if (!owned) Log::Warning("RenderTexture.active: '" + rt->name + "' is not held by a shared pointer");
    s.active = owned;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int w, int h, int d, RenderTextureFormat f,
                                                           FilterMode filter, int aa) {
    return RenderState::Current().TakeTemporary(w, h, d, f, filter, aa, false);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    ReleaseTemporary(rt.get());
}

void RenderTexture::ReleaseTemporary(RenderTexture* rt) {
    RenderState::Current().ReturnTemporary(rt);
}

}  // namespace engine
