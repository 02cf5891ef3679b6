#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/rendering/PlanarShadowTypes.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class PlanarShadowsManager;

// On the root of a model whose renderers carry the planar-shadow shader: keeps the model's own copies of
// their materials and feeds them, every frame, the ground height, the light to flatten the model from and a
// shadow opacity that fades when the light changes. Light zones (PlanarShadowsLight) set the zone state.
class PlanarShadowsCaster : public engine::Component {
  public:
    // Material values of the planar-shadow shader.
    static constexpr const char* kGroundOffset = "_GroundOffsetPosition";
    static constexpr const char* kAlpha = "_DirShadowsAlpha";
    static constexpr const char* kIsDirectional = "_IsDirectionalLight";
    static constexpr const char* kDirection = "_DirectionalLightDirection";
    static constexpr const char* kLightPosition = "_LightPosition";
    static constexpr const char* kLightRange = "_LightRange";
    static constexpr const char* kIsLightRange = "_IsLightRange";
    // The matrix that flattens world positions onto the ground, from the values above.
    static constexpr const char* kMatrix = "_PlanarShadowMatrix";

    std::vector<engine::Ref<engine::Renderer>> shadowRenderers;
    std::vector<std::shared_ptr<engine::Material>> shadowMaterials;
    bool initOnStart = true;
    bool insideLightVolume = false;
    bool occluded = false;
    engine::Color shadowColor{0, 0, 0, 1};
    float fadeSpeed = 5.f;
    float currentLightRange = 0.f;
    float shadowAlpha = 0.f;
    float groundHeight = 0.f;
    engine::Vec3 currentLightPosition{0, 5, 0};
    engine::Vec3 currentLightDirection{0, 5, 0};
    bool isDirectionalLight = false;
    bool fadeOut = true;
    bool directionalFadeOutPending = true;
    ShadowsFadeMethod fadeMethod = ShadowsFadeMethod::FadeOut;
    bool isReady = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Builds this caster's material copies and puts them into the renderers' slots.
    void InitBaseCasters();
    // Adds a child's renderer: its materials are copied and its slots take the copies.
    void RegisterChildRenderer(engine::Renderer& renderer);
    bool IsReady() const { return isReady; }

    void SetIsDirectionalLight(bool value) { isDirectionalLight = value; }
    void SetCurrentLightDirection(const engine::Vec3& value) { currentLightDirection = value; }
    void SetCurrentLightPosition(const engine::Vec3& value) { currentLightPosition = value; }
    void SetCurrentLightRange(float value) { currentLightRange = value; }
    void SetFadeOut(bool value) { fadeOut = value; }
    void SetShadowsFadeMethod(ShadowsFadeMethod value) { fadeMethod = value; }
    void IsOccludded(bool value) { occluded = value; }
    void IsInsideLightVolume(bool value) { insideLightVolume = value; }

    // The matrix that projects world points onto the plane y = groundHeight along a light: light.w 0 gives
    // the direction the light shines in, w 1 the light's position. A light at or below the plane's level
    // (or shining upwards) is lifted just above it.
    static engine::Mat4 ProjectionMatrix(float groundHeight, const engine::Vec4& light);

  private:
    void CopyMaterials(engine::Renderer& renderer);
    void SetGroundOffset(const PlanarShadowsManager& manager);
    void FadeToward(float target);
    template <class F>
    void ForEachMaterial(F&& f);
    engine::Ref<PlanarShadowsManager> manager_;
};

}  // namespace game
