/*
 * Answers capability queries from a mutable state that belongs to the current RenderState, so a
 * change made through Get() shows in the next query.
 */
#pragma once
#include <set>
#include <string>

#include "engine/render/RenderTexture.h"

namespace engine {

struct SystemInfoState {
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    int maxAntiAliasing = 8;
    // Both sets list exclusions, so an empty set means that nothing is ruled out.
    std::set<RenderTextureFormat> unsupportedFormats;
    std::set<std::string> unsupportedShaders;
};

// What the CPU back end supports; tests may switch features off to see the fallbacks.
class SystemInfo {
  public:
    static SystemInfoState& Get();
    static bool supportsImageEffects() { return Get().supportsImageEffects; }
    static bool supportsRenderTextures() { return Get().supportsRenderTextures; }
    static bool SupportsRenderTextureFormat(RenderTextureFormat f) {
        return Get().unsupportedFormats.count(f) == 0;
    }
    // Follows the Depth format: excluding that format switches depth textures off too.
    static bool supportsDepthTextures() { return SupportsRenderTextureFormat(RenderTextureFormat::Depth); }
    static const char* graphicsDeviceName() { return "CPU"; }
};

}  // namespace engine
