#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/player/HitInfo.h"

namespace engine {
class Collider;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class EnemyBehavior;
class GhostShadowEffect;

// The body of an enemy: a passive ragdoll while it lives, thrown by hits once it falls (or at its first hit,
// for bodies that may fall at any time); a shadow's shot flash; then a fade, a dissolve or a removal, or the
// ragdoll frozen where it lies once nothing has moved it for a while.
class EnemyDieBehavior : public engine::Component {
  public:
    enum class AIType { Shadow = 0, Spectre = 1, Possession = 2, FreeScare = 3 };
    enum class FadeType { None = 0, AlphaFade = 1, Dissolve = 2, ForceDestroy = 3 };

    // ---- settings
    AIType enemyType = AIType::Shadow;  // not read: the enemy's own type counts
    FadeType fadeType = FadeType::None;
    bool disableShadowPostProcessOnDie = false;
    bool reduceForceOnDeath = false;  // as shipped, it doubles the forces
    bool canBeRagdollifiedAnyTime = false;
    bool isDeath = false;
    std::shared_ptr<engine::ObjectTemplate> bloodParticle;
    std::shared_ptr<engine::AudioClip> burnSound, dissolveSound;
    float timeToBurnOut = 5.f;  // seconds for a shadow's glow to burn out
    float timeToFadeOut = 10.f;
    engine::Ref<engine::Collider> playerColliderToDisable;
    std::vector<engine::Ref<engine::Renderer>> rendererMaterials;

    // ---- run-time state
    engine::Ref<EnemyBehavior> enemy;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::SceneObject> bloodParticleClone;
    float disableTime = 6.f;  // the ragdoll freezes when this runs out
    float timeToFadeOutCur = 0.f;
    float timeToFadeShotCur = -1.f;  // a shadow's shot flash
    HitInfo damageData;              // the last hit
    bool hasDamageData = false;
    std::vector<engine::Ref<engine::Collider>> colliders;  // every collider under the object
    bool playDissolveSound = true;
    bool isRagdoll = false;
    engine::Ref<GhostShadowEffect> ghostShadowEffect;
    float forceCooldown = -1.f;

    // ---- messages
    void OnEnemyDie(bool ragdoll);
    void ApplyDamage(const HitInfo& hitInfo);
    // The player pushes the body: it stays simulated a while longer.
    void KeepItAwake();

    // Throws the ragdoll with the last hit, at most once every 0.3 s, and bleeds a frame later.
    engine::Routine ApplyForce();
    // Every collider but the first.
    void SetCollidersActive(bool active);
    // How long a ragdoll nothing moves stays simulated.
    float KeepAwakeTime() const;

    void Awake() override;
    void Update() override;

  private:
    bool IsShadow() const;
    void SetBodiesKinematic(bool kinematic);
    void ShotFlash(float step);
    void Fade(float step);
    void RemoveBody();
};

}  // namespace game
