#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Material;
class MeshRenderer;
class Shader;
}  // namespace engine

namespace game {

// Turns the sphere mesh on its object (diameter 1 before scaling) into a local volume of fog: when enabled it
// gives the sphere's renderer a fog material with the sphere's centre and radius; the fog shader does the
// rest.
class SphericalFog : public engine::Component {
  public:
    static constexpr const char* kShaderName = "Effects/SphericalFog";
    static constexpr const char* kAlphaDepthKeyword = "USE_ALPHA_CHANNEL_DEPTH";

    bool useAlphaChannelDepth = false;
    engine::Color fogBaseColor{1, 1, 1, 1};
    engine::Color fogDenseColor{1, 1, 1, 1};
    float radiusScale = 1.f;
    float innerRatio = 0.f;
    float density = 0.125f;
    float colorFalloff = 20.f;
    std::shared_ptr<engine::Shader> fogShader;  // the fog shader of that name when not set

    void OnEnable() override;
    void OnDisable() override;

    // The fog material while enabled, else null.
    const std::shared_ptr<engine::Material>& fogMaterial() const { return material_; }

    // The fog's density at a world point, as the shader integrates it: the full density within innerRatio
    // of the radius, falling linearly to nothing at the sphere's surface. fogParam is (centre, radius).
    static float DensityAt(const engine::Vec4& fogParam, float innerRatio, float density,
                           const engine::Vec3& p);

  private:
    std::shared_ptr<engine::Material> material_;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::vector<std::shared_ptr<engine::Material>> previous_;  // the renderer's materials before the fog's
};

}  // namespace game
