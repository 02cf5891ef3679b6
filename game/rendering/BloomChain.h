#pragma once
#include <functional>
#include <memory>

#include "engine/render/RenderTexture.h"

namespace engine {
class Material;
}

namespace game {

// The halving chain both HDR blooms run on: from half the source's size down to a smallest size, taking
// the bloom texture at one level of it. Every texture it hands back is a pool temporary the caller releases.
struct BloomChain {
    struct Settings {
        int downsampleSteps = 4;  // the level the bloom texture is taken at (3 is the first halving)
        int minWidth = 5, minHeight = 1;
        engine::RenderTextureFormat format = engine::RenderTextureFormat::Default;
        bool bloom = true;
        bool toTheEnd = true;  // go on to the smallest size even after the bloom texture was taken
    };
    struct Result {
        std::shared_ptr<engine::RenderTexture> last;   // the last level made
        std::shared_ptr<engine::RenderTexture> bloom;  // null without bloom
    };

    // Runs the chain through pass 0 of the material; atSmallest sees the smallest level when the chain
    // reaches it. A smallest size below 1 is taken as 1.
    static Result Run(engine::RenderTexture& source, const engine::Material& material,
                      const Settings& settings,
                      const std::function<void(engine::RenderTexture&)>& atSmallest);
    // Blurs the bloom texture by mode (0 none, 1 pass 5, 2 pass 6, 3 passes 7 then 8) with "_BlurSize" set.
    static void Blur(std::shared_ptr<engine::RenderTexture>& bloom, engine::Material& material, int mode,
                     float blurSize);
};

}  // namespace game
