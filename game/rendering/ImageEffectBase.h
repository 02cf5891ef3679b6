#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/CameraHooks.h"

namespace engine {
class Material;
class RenderTexture;
class Shader;
}  // namespace engine

namespace game {

// Base of the single-material image effects of the main camera: a shader, a hidden material built from it
// on first use (each effect its own, dropped with the effect) and the support check at start, which switches
// the effect off on a device without image effects or without its shader.
class ImageEffectBase : public engine::Component, public engine::ImageEffect {
  public:
    std::shared_ptr<engine::Shader> shader;

    // The material of this effect, null before its first use.
    const engine::Material* currentMaterial() const { return material_.get(); }
    bool IsSupported() const;

    void Start() override;
    void OnDestroy() override;

  protected:
    // The material, built from the shader the first time.
    engine::Material& material();
    // Finds the shader by name: always, or only when none is set.
    void FindShader(const char* name, bool always);
    void DropMaterial() { material_.reset(); }
    static void SetKeyword(engine::Material& material, const char* keyword, bool on);
    // Draws source into destination through the material (every pass, or the one named), or copies it
    // when there is no shader.
    void BlitThrough(engine::RenderTexture& source, engine::RenderTexture& destination, int pass = -1);

  private:
    std::shared_ptr<engine::Material> material_;
};

// The shader as a member of the effect type T, for T's field table.
template <class T>
constexpr std::shared_ptr<engine::Shader> T::*ShaderFieldOf() {
    return static_cast<std::shared_ptr<engine::Shader> T::*>(&ImageEffectBase::shader);
}

}  // namespace game
