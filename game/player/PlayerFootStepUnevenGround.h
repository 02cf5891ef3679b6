#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerAnimations;
class PlayerIK;

// A trigger volume over stairs or a slope: tells the character's animations whether it climbs or descends,
// and can switch on the leg solvers.
class PlayerFootStepUnevenGround : public engine::Component {
  public:
    bool detectSlope = true;
    bool enableLegIK = false;
    bool isPlayerInside = false;

    bool isReady() const { return isReady_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    float CharacterHeight() const;

    engine::Ref<engine::Transform> characterRoot_;
    engine::Ref<PlayerIK> ik_;
    engine::Ref<PlayerAnimations> animations_;
    float lastHeight_ = 0.f;
    bool isReady_ = false;
};

}  // namespace game
