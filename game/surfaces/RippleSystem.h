#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class RenderTexture;
class Shader;
class Transform;
}  // namespace engine

namespace game {

class PlayerInteractionTransform;

// Edge length of the two simulation textures.
enum class RippleTextureSize : int32_t {
    Size4096 = 4096,
    Size2048 = 2048,
    Size1024 = 1024,
    Size512 = 512,
    Size256 = 256,
    Size128 = 128
};

// A flooded floor that ripples under the player's leading foot (or body) while the player moves in its
// trigger, with small random drops. The wave field lives in two textures stepped in turn, once a frame, by
// the ripple shader; the water material reads the latest as "_RenderTex". The stored option "togglewater"
// switches it; while off, or while the game runs below half speed, nothing is stepped.
class RippleSystem : public engine::Component, public engine::Singleton<RippleSystem> {
  public:
    static constexpr const char* kKeyword = "HIGH_QUALITY_WATER_ON";
    static constexpr const char* kOptionKey = "togglewater";

    engine::Ref<engine::Transform> lightSource;
    engine::Vec3 waterSize{1, 1, 1};
    engine::Vec2 uvOffset{0.5f, 0.5f};
    float randomDropInterval = 0.1f;
    float randomDropSize = 1.1f;
    float footDropSize = 2.f;
    float bodyDropSize = 3.f;
    float damping = 0.99f;
    bool rippleAtFeet = true;
    bool rippleAtBody = false;
    RippleTextureSize textureResolution = RippleTextureSize::Size1024;
    std::shared_ptr<engine::Shader> rippleShader;  // the ripple kernel's when none is given
    engine::Ref<engine::Renderer> waterRenderer;

    // Waits for the game data, then takes the stored option (storing false when there is none).
    engine::Routine UpdateWaterQuality();

    bool isReady() const { return isReady_; }
    bool highQualityWater() const { return highQualityWater_; }
    bool isPlayerInside() const { return isPlayerInside_; }
    long steps() const { return steps_; }
    engine::Material* rippleMaterial() const { return rippleMaterial_.get(); }
    const std::shared_ptr<engine::RenderTexture>& bufferA() const { return bufferA_; }
    const std::shared_ptr<engine::RenderTexture>& bufferB() const { return bufferB_; }
    // Texture coordinates of a world position on the water.
    engine::Vec2 TextureCoordinates(const engine::Vec3& position) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    engine::Routine SetUp();
    engine::Material& GetRippleMaterial();
    engine::Material* WaterMaterial() const;
    void AddDrop(const engine::Vec3& position, float size);
    void AddRandomDrop();

    engine::Ref<PlayerInteractionTransform> playerRig_;
    engine::Ref<engine::Transform> playerTrans_;
    engine::Vec3 lastPosition_{0};
    engine::Quat lastRotation_{1, 0, 0, 0};
    float nextRandomDrop_ = 0.1f;
    bool isPlayerInside_ = false;
    bool highQualityWater_ = false;
    bool isReady_ = false;
    long steps_ = 0;
    std::shared_ptr<engine::RenderTexture> bufferA_, bufferB_;
    std::shared_ptr<engine::Material> rippleMaterial_;
};

}  // namespace game
