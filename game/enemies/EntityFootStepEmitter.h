#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class AudioClip;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace game {

class EnemyBehavior;
class PlayerSounds;

// A character's side of the foot-step zones: while it is inside one its steps use the zone's clip and the
// zone's effects stay under it at the zone's height. Added by the first zone the character enters.
class EntityFootStepEmitter : public engine::Component {
  public:
    enum CharacterKind { PlayerCharacter = 0, EnemyCharacter = 1 };
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Template = std::shared_ptr<engine::ObjectTemplate>;

    void Awake() override;
    void Update() override;

    void OnFootStepTriggerEnter(const Template& followEffect, const Template& movingEffect,
                                const Clip& stepClip, float effectHeight);
    void OnFootStepTriggerExit();
    void OnEnemyDie(bool dead);  // the effects go; the clips stay as they are

    bool active() const { return active_; }
    CharacterKind characterKind() const { return kind_; }
    engine::SceneObject* followInstance() const { return follow_.get(); }
    engine::SceneObject* movingInstance() const { return moving_.get(); }

  private:
    void Spawn(engine::Ref<engine::SceneObject>& into, const Template& effect, float height);
    void FadeOutEffects();

    bool active_ = false;
    CharacterKind kind_ = EnemyCharacter;
    engine::Ref<EnemyBehavior> enemy_;
    engine::Ref<PlayerSounds> player_;
    std::vector<Clip> savedWalkClips_;
    engine::Ref<engine::SceneObject> follow_;
    engine::Ref<engine::SceneObject> moving_;
    engine::Vec3 lastPosition_{0, 0, 0};
    engine::Quat lastRotation_{1, 0, 0, 0};
    float effectHeight_ = 0.f;
};

}  // namespace game
