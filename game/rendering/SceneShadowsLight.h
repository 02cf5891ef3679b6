#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rendering/ShadowLightType.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// A room's trigger zone that makes its light the scene shadows' current light while the player is inside.
class SceneShadowsLight : public engine::Component {
  public:
    ShadowLightType lightType = ShadowLightType::Perspective;
    bool applyOnStart = false;
    bool clearOnExit = true;
    float shadowStrength = 1.f;
    float nearClip = 0.01f;
    float farClip = 5.f;
    float fieldOfView = 90.f;
    engine::Ref<engine::Transform> lightTransform;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // Hands this zone's light to the scene's shadows.
    void MakeCurrent();
};

}  // namespace game
