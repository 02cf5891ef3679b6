/*
 * Shrinks an image step by step through pooled textures and can blur the bloom texture taken on
 * the way. Run holds one chain level at a time and releases it once the next is drawn; Blur then
 * works on the copy Run returned.
 */
#include "game/rendering/BloomChain.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace game {

namespace {

// A separate texture is needed because the chain releases its own level on the next step, and
// because the caller releases both results.
std::shared_ptr<engine::RenderTexture> CopyOf(engine::RenderTexture& level) {
    auto copy = engine::RenderTexture::GetTemporary(level.width(), level.height(), 0, level.format);
    engine::Graphics::Blit(level, *copy);
    return copy;
}

}  // namespace

BloomChain::Result BloomChain::Run(engine::RenderTexture& source, const engine::Material& material,
                                   const Settings& settings,
                                   const std::function<void(engine::RenderTexture&)>& atSmallest) {
    // A minimum of 0 would let the halving reach a texture size of 0.
    const int minW = std::max(settings.minWidth, 1), minH = std::max(settings.minHeight, 1);
    Result r;
    auto level = engine::RenderTexture::GetTemporary(std::max(source.width() / 2, 1),
                                                     std::max(source.height() / 2, 1), 0, settings.format);
    engine::Graphics::Blit(source, *level);
    for (int counter = 3;; ++counter) {
        const int w = level->width(), h = level->height();
        if (w <= minW && h <= minH) {
            if (atSmallest) atSmallest(*level);
            break;
        }
        // Each axis shrinks on its own: above its minimum it is halved, otherwise it takes the
        // minimum.
        auto next = engine::RenderTexture::GetTemporary(w > minW ? w / 2 : minW, h > minH ? h / 2 : minH, 0,
                                                        settings.format);
        engine::Graphics::Blit(*level, *next, material, 0);
        engine::RenderTexture::ReleaseTemporary(level);
        level = next;
        // With a 1920x1080 source the chain starts at 960x540; counter 3 makes 480x270 and counter
        // 4 makes 240x135, the default bloom level. Stopping here skips atSmallest.
        if (counter == settings.downsampleSteps) {
            if (settings.bloom) r.bloom = CopyOf(*level);
            if (!settings.toTheEnd) break;
        }
    }
    // The chain reached its smallest size before the chosen step, so the last level serves as
    // bloom.
    if (settings.bloom && !r.bloom) r.bloom = CopyOf(*level);
    r.last = level;
    return r;
}

void BloomChain::Blur(std::shared_ptr<engine::RenderTexture>& bloom, engine::Material& material, int mode,
                      float blurSize) {
    if (mode <= 0 || !bloom) return;
    material.SetFloat("_BlurSize", blurSize);
    auto t = engine::RenderTexture::GetTemporary(bloom->width(), bloom->height(), 0, bloom->format);
    if (mode >= 3) {
        engine::Graphics::Blit(*bloom, *t, material, 7);
        bloom->DiscardContents();
        engine::Graphics::Blit(*t, *bloom, material, 8);
        engine::RenderTexture::ReleaseTemporary(t);
        return;
    }
    engine::Graphics::Blit(*bloom, *t, material, mode == 1 ? 5 : 6);
    // The old texture goes back to the pool before the caller's pointer is switched to the blurred
    // one.
    engine::RenderTexture::ReleaseTemporary(bloom);
    bloom = t;
}

}  // namespace game
