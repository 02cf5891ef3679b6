/*
 * Chooses the render state in force and looks after its per-frame records, screen image and pool
 * of temporary textures. A temporary is taken, used and returned, then stays pooled for reuse
 * until the end of a frame or a scene change drops it. BeginFrame advances the counter against
 * which leaks and idle time are measured.
 */
#include "engine/render/RenderState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

RenderState& RenderState::Current() {
    if (World* w = World::Current()) return w->GetSystem<RenderSystem>().state();
    static RenderState standalone;  // no world: benchmarks and bare kernel tests
    return standalone;
}

std::shared_ptr<RenderTexture> RenderState::ScreenImage() {
    // A changed screen size makes a new image without copying the old contents; holders of the old
    // image keep it alive.
    if (!screenImage_ || screenImage_->width() != screen.width || screenImage_->height() != screen.height) {
        screenImage_ = RenderTexture::New(screen.width, screen.height, 24, RenderTextureFormat::Default);
        screenImage_->name = "screen";
    }
    return screenImage_;
}

std::shared_ptr<RenderTexture> RenderState::TakeTemporary(int w, int h, int depth, RenderTextureFormat f,
                                                          FilterMode filter, int aa, bool internal) {
    if (w < 1 || h < 1) {
        Log::Warning("RenderTexture.GetTemporary: size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is invalid, using at least 1x1");
        w = std::max(w, 1);
        h = std::max(h, 1);
    }
    // Makes 0 and 1 samples the same request, so both match the same pooled textures.
    aa = std::max(aa, 1);
    for (auto& t : pool_) {
        auto& rt = *t.texture;
        // Size, depth, format and sample count must match exactly. The filter is left out because
        // it can simply be set on reuse.
        if (t.inUse || rt.width() != w || rt.height() != h || rt.depth != depth || rt.format != f ||
            rt.antiAliasing != aa)
            continue;
        t.inUse = true;
        t.internal = internal;
        t.reported = false;
        t.takenFrame = frame;
        rt.filterMode = filter;
        // Restores the pixels if the last user released them; otherwise the old contents remain,
        // so callers must not expect a cleared image.
        rt.Create();
        return t.texture;
    }
    Temporary t;
    t.texture = RenderTexture::New(w, h, depth, f);
    t.texture->name =
        "TempBuffer " + std::to_string(pool_.size()) + " " + std::to_string(w) + "x" + std::to_string(h);
    t.texture->temporary_ = true;
    t.texture->filterMode = filter;
    t.texture->antiAliasing = aa;
    t.inUse = true;
    t.internal = internal;
    t.takenFrame = frame;
    pool_.push_back(t);
    return t.texture;
}

// Matches by address and keeps the texture in the pool. A second release warns and restarts the
// idle time; null is ignored.
void RenderState::ReturnTemporary(RenderTexture* rt) {
    if (!rt) return;
    for (auto& t : pool_) {
        if (t.texture.get() != rt) continue;
        if (!t.inUse) Log::Warning("RenderTexture.ReleaseTemporary: '" + rt->name + "' was already released");
        t.inUse = false;
        t.lastUsedFrame = frame;
        return;
    }
    Log::Warning("RenderTexture.ReleaseTemporary: '" + rt->name + "' is not a temporary texture");
}

int RenderState::temporariesInUse() const {
    return int(std::count_if(pool_.begin(), pool_.end(), [](const Temporary& t) { return t.inUse; }));
}

void RenderState::BeginFrame() {
    ++frame;
    journal.clear();
    renders.clear();
}

namespace {

// The text in when follows the message directly, so it is either empty or starts with a space.
void ReportTemporary(const std::shared_ptr<RenderTexture>& t, long taken, const char* when) {
    Log::Warning("Temporary render texture " + std::to_string(t->width()) + "x" +
                 std::to_string(t->height()) + " taken in frame " + std::to_string(taken) +
                 " was not released" + when);
}

}  // namespace

void RenderState::BeforeSceneUnload() {
    for (auto& t : pool_)
        t.outBeforeUnload = t.inUse;
}

void RenderState::AfterSceneLoad() {
    for (auto& t : pool_) {
        // Only textures out both before the unload and now are reported; setting the flag keeps
        // EndFrame from reporting them again.
        if (!t.inUse || !t.outBeforeUnload || t.reported) continue;
        t.reported = true;
        ReportTemporary(t.texture, t.takenFrame, " when the scene changed");
    }
    std::erase_if(pool_, [](const Temporary& t) { return !t.inUse; });
}

void RenderState::EndFrame() {
    constexpr long kDropAfterFrames = 30;
    for (auto& t : pool_) {
        // A texture taken in frame 10 passes the end of frame 10 and is reported once at the end
        // of frame 11.
        if (!t.inUse || t.reported || t.takenFrame >= frame) continue;
        t.reported = true;
        ReportTemporary(t.texture, t.takenFrame, "");
    }
    // A texture returned in frame 10 survives through frame 40 and is dropped at the end of 41.
    // Those in use stay, however old.
    std::erase_if(pool_,
                  [&](const Temporary& t) { return !t.inUse && frame - t.lastUsedFrame > kDropAfterFrames; });
}

}  // namespace engine
