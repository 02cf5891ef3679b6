/*
 * Gives single-material effects their shared plumbing: a support check, a material made on demand
 * and a blit that falls back to a copy. The shader field drives it all, as material() compares it
 * with the shader the material was built from. An effect that overrides Start replaces the support
 * check unless it calls this one.
 */
#include "game/rendering/ImageEffectBase.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"

namespace game {

bool ImageEffectBase::IsSupported() const {
    return engine::SystemInfo::supportsImageEffects() && shader && shader->isSupported();
}

void ImageEffectBase::Start() {
    if (!IsSupported()) SetEnabled(false);
}

void ImageEffectBase::OnDestroy() {
    DropMaterial();
}

engine::Material& ImageEffectBase::material() {
    // A changed shader yields a fresh material, so properties set on the former one must be set
    // again.
    if (!material_ || material_->shader != shader) {
        material_ = engine::Material::New(shader);
        material_->name = name() + " (hidden)";
    }
    return *material_;
}

void ImageEffectBase::BlitThrough(engine::RenderTexture& source, engine::RenderTexture& destination,
                                  int pass) {
    // The test comes first so that material() is never asked to build from a null shader here.
    if (shader)
        engine::Graphics::Blit(source, destination, material(), pass);
    else
        engine::Graphics::Blit(source, destination);
}

void ImageEffectBase::SetKeyword(engine::Material& m, const char* keyword, bool on) {
    if (on)
        m.EnableKeyword(keyword);
    else
        m.DisableKeyword(keyword);
}

void ImageEffectBase::FindShader(const char* shaderName, bool always) {
    if (always || !shader) shader = engine::Shader::Find(shaderName);
}

}  // namespace game
