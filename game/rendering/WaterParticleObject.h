#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace game {

// An object that can wade: in water it splashes at the surface, wades with another movement sound, and keeps
// a wake (and, while it moves, a trail) at the surface under it; on leaving it splashes again and lets the
// wake and trail fade out.
class WaterParticleObject : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Template = std::shared_ptr<engine::ObjectTemplate>;

    engine::Ref<engine::AudioSource> movementSource;  // without it: no sound swap and no trail
    float minMoveDistance = 0.1f;                     // metres a frame above which the trail emits

    void Awake() override;
    void Update() override;

    void OnWaterEnter(const Clip& splashInSound, const Clip& wadingSound, const Template& splashInEffect,
                      const Template& wakeEffect, const Template& trailEffect, float waterHeight);
    void OnWaterExit(const Clip& splashOutSound, const Template& splashOutEffect);

    bool isInWater() const { return isInWater_; }
    engine::SceneObject* wakeObject() const { return wake_.get(); }
    engine::SceneObject* trailObject() const { return trail_.get(); }

  private:
    engine::Vec3 SurfacePoint() const;
    void Splash(const Clip& sound, const Template& effect) const;

    Clip dryClip_;
    engine::Ref<engine::SceneObject> wake_;
    engine::Ref<engine::SceneObject> trail_;
    float waterHeight_ = 0.f;
    bool isInWater_ = false;
    bool hasMovementSource_ = false;
    engine::Vec3 lastPosition_{0, 0, 0};
};

}  // namespace game
