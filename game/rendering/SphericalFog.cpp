/*
 * Swaps a fog material onto the mesh renderer while enabled and puts the earlier materials back on
 * disable. OnEnable chooses the source of scene depth, then writes the sphere and the look of the
 * fog into the material. There is no per-frame update, so moving or scaling the object, or
 * changing a field, reaches the shader at the next enable. DensityAt works the falloff out on the
 * CPU from the same FogParam layout.
 */
#include "game/rendering/SphericalFog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

REGISTER_COMPONENT(SphericalFog, .Field("useAlphaChannelDepth", &SphericalFog::useAlphaChannelDepth)
                                     .Field("fogBaseColor", &SphericalFog::fogBaseColor)
                                     .Field("fogDenseColor", &SphericalFog::fogDenseColor)
                                     .Field("radiusScale", &SphericalFog::radiusScale)
                                     .Field("innerRatio", &SphericalFog::innerRatio)
                                     .Field("density", &SphericalFog::density)
                                     .Field("colorFalloff", &SphericalFog::colorFalloff)
                                     .Field("fogShader", &SphericalFog::fogShader));

namespace {

// The fog shader drawn by its shader file, among the transparent objects.
std::shared_ptr<engine::Shader> FogDefaultShader() {
    // A shader already registered under this name wins; the description below is only the
    // fallback.
    if (auto found = engine::Shader::TryFind(SphericalFog::kShaderName)) return found;
    engine::ShaderDesc desc{SphericalFog::kShaderName};
    desc.tags["RenderType"] = "Transparent";
    desc.renderQueue = 3000;
    engine::Shader::Register(desc);
    return engine::Shader::TryFind(SphericalFog::kShaderName);
}

}  // namespace

float SphericalFog::DensityAt(const engine::Vec4& fogParam, float inner, float fogDensity,
                              const engine::Vec3& p) {
    const float radius = fogParam.w;
    if (radius <= 0.f) return 0.f;
    const float r = glm::length(p - engine::Vec3(fogParam)) / radius;
    const float start = std::clamp(inner, 0.f, 1.f);
    // These two tests also guard the division: with start at 1, every r has returned by one of
    // them before 1 - start could be 0.
    if (r >= 1.f) return 0.f;
    if (r <= start) return fogDensity;
    return fogDensity * (1.f - r) / (1.f - start);
}

void SphericalFog::OnEnable() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("Volume Fog Object must have a MeshRenderer Component!");
        return;
    }
    renderer_ = renderer;
    // OnDisable drops the material, so a changed fogShader is picked up at the next enable.
    if (!material_) {
        material_ = engine::Material::New(fogShader ? fogShader : FogDefaultShader());
        material_->name = "SphericalFog";
    }
    // Scene depth comes from the camera's depth texture unless the alpha path is asked for; the camera is
    // made to render depth, so every volume of the scene takes it alike.
    engine::Camera* camera = engine::Camera::main();
    bool alphaDepth = useAlphaChannelDepth;
    if (!alphaDepth && !camera) {
        engine::Log::Warning("SphericalFog '" + name() +
                             "': no main camera to render depth, using the alpha depth");
        alphaDepth = true;
    }
    if (alphaDepth) {
        material_->EnableKeyword(kAlphaDepthKeyword);
    } else {
        // The camera is not null here, since the missing case switched to alpha depth above. The
        // flag is or-ed in to keep other depth modes, and OnDisable leaves it set because other
        // volumes may rely on it.
        camera->depthTextureMode |= engine::DepthTextureMode::Depth;
        material_->DisableKeyword(kAlphaDepthKeyword);
    }
    // Saved only when the fog material is not already in front; otherwise the fog would be
    // remembered as the material to restore.
    if (renderer->sharedMaterials.empty() || renderer->sharedMaterials.front() != material_) {
        previous_ = renderer->sharedMaterials;
        renderer->SetSharedMaterial(material_);
    }
    // The mean of the three scales is a diameter, hence the 6: a scale of (4, 4, 4) gives 12 / 6 =
    // 2 as the radius, before radiusScale.
    const engine::Vec3 scale = transform().lossyScale();
    material_->SetVector(
        "FogParam", engine::Vec4(transform().position(), (scale.x + scale.y + scale.z) / 6.f * radiusScale));
    material_->SetColor("_FogBaseColor", fogBaseColor);
    material_->SetColor("_FogDenseColor", fogDenseColor);
    material_->SetFloat("_InnerRatio", innerRatio);
    material_->SetFloat("_Density", density);
    material_->SetFloat("_ColorFalloff", colorFalloff);
}

// The material goes; the renderer takes back what it drew before.
void SphericalFog::OnDisable() {
    // Restores only while the fog material is still in front, so materials set by other code in
    // the meantime stay.
    if (renderer_ && material_ && !renderer_->sharedMaterials.empty() &&
        renderer_->sharedMaterials.front() == material_)
        renderer_->SetSharedMaterials(previous_);
    previous_.clear();
    material_.reset();
}

}  // namespace game
