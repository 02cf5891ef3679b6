/*
 * Draws the glare in a single blit, with the camera image as both its source and "_OrgTex". Start
 * picks the shader for the platform and builds the material, and OnRenderImage takes an existing
 * material as the sign that this happened; without one it copies the image through.
 */
#include "game/rendering/GlareFxCheap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"

namespace game {

REGISTER_COMPONENT(GlareFxCheap, .Field("intensity", &GlareFxCheap::intensity)
                                     .Field("threshold", &GlareFxCheap::threshold)
                                     .Field("lensDirtTexture", &GlareFxCheap::lensDirtTexture)
                                     .Field("desktopShader", &GlareFxCheap::desktopShader)
                                     .Field("mobileShader", &GlareFxCheap::mobileShader));

void GlareFxCheap::ClampValues() {
    intensity = std::clamp(intensity, 0.f, 10.f);
    threshold = std::clamp(threshold, 0.f, 1.f);
}

void GlareFxCheap::Start() {
    // Both shaders are required, although a given device uses only one of them.
    if (!desktopShader || !mobileShader) {
        engine::Log::Warning(kMissingShaders);
        SetEnabled(false);
        return;
    }
    shader = engine::Platform::isMobile() ? mobileShader : desktopShader;
    // This call builds the material, so it must follow the choice of shader. The dirt texture is
    // bound here and not per frame.
    material().SetTexture("_lensDirt", lensDirtTexture);
}

void GlareFxCheap::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!currentMaterial()) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    ClampValues();
    engine::Material& m = material();
    m.SetFloat("_int", intensity);
    m.SetTexture("_OrgTex", source);
    m.SetFloat("_threshold", threshold);
    engine::Graphics::Blit(source, destination, m);
    m.SetTexture("_OrgTex", nullptr);
}

}  // namespace game
