/*
 * Takes an enemy's body from animated to fallen to gone. Awake collects the bodies, colliders and
 * sound source and hands the body to the animation; after that, messages drive it. ApplyDamage
 * stores the latest hit, OnEnemyDie marks the death and may release the ragdoll, and both can
 * start ApplyForce, which throws the body using that stored hit. Update runs the timers these
 * messages set: while the enemy lives or its shot flash lasts, it handles the flash alone, and
 * afterwards it follows the fade type until the body is destroyed or frozen.
 */
#include "game/enemies/EnemyDieBehavior.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/rendering/GhostShadowEffect.h"

namespace game {

namespace {

constexpr float kForceCooldown = 0.3f;
constexpr float kDeathFlash = 1.f;

// Null renderers and null materials are skipped. A material held by two listed renderers is
// visited twice, so a step that subtracts from it would count twice.
template <class F>
void ForEachBodyMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers, F&& f) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (material) f(*material);
    }
}

}  // namespace

void EnemyDieBehavior::Awake() {
    isDeath = false;
    timeToFadeOutCur = timeToFadeOut;
    if (disableShadowPostProcessOnDie) {
        engine::Camera* camera = engine::Camera::main();
        // Stays null when there is no main camera or the camera lacks the effect; RemoveBody tests
        // for that.
        ghostShadowEffect = camera ? camera->gameObject().GetComponent<GhostShadowEffect>() : nullptr;
    }
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    // The source is created when the object has none. It starts silent, and Fade turns it up when
    // the dissolve begins.
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->volume = 0.f;
    source->spatialBlend = 1.f;
    if (burnSound) source->clip = burnSound;
    audioSource = source;
    enemy = GetComponent<EnemyBehavior>();
    if (!enemy)
        engine::Log::Warning("EnemyDieBehavior on '" + name() +
                             "' has no EnemyBehavior beside it: its body is treated as no shadow's");
    for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true))
        body->WakeUp();
    SetBodiesKinematic(true);  // the animation drives the body while the enemy lives
    colliders.clear();
    for (auto* collider : GetComponentsInChildren<engine::Collider>(true))
        colliders.emplace_back(collider);
}

// Without an EnemyBehavior the body counts as no shadow, so it gets no flash and goes straight to
// its fade once dead.
bool EnemyDieBehavior::IsShadow() const {
    return enemy && enemy->aiType == EnemyBehavior::AIType::Shadow;
}

// Six seconds at most, and just less than the fade for short fades: a fade of 10 gives 6, a fade
// of 4 gives 3.9.
float EnemyDieBehavior::KeepAwakeTime() const {
    return timeToFadeOut <= 6.f ? timeToFadeOut - 0.1f : 6.f;
}

void EnemyDieBehavior::SetBodiesKinematic(bool kinematic) {
    for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->WakeUp();
        body->isKinematic = kinematic;
    }
}

void EnemyDieBehavior::SetCollidersActive(bool active) {
    for (size_t i = 1; i < colliders.size(); ++i)
        if (colliders[i]) colliders[i]->SetEnabled(active);
}

void EnemyDieBehavior::OnEnemyDie(bool ragdoll) {
    // A body that fell at its first hit gets this message again when the enemy finally dies. The
    // second call is dropped, so the first ragdoll choice stands and the fade is not restarted.
    if (isDeath) return;
    isRagdoll = ragdoll;
    disableTime = KeepAwakeTime();
    // Update holds the fade back until this runs out, so a dead shadow glows for a second first.
    if (IsShadow()) timeToFadeShotCur = kDeathFlash;
    if (playerColliderToDisable) playerColliderToDisable->SetEnabled(false);
    isDeath = true;
    if (!ragdoll) return;
    // The animation has to stop before the bodies are released, or it would go on posing the limbs
    // that physics is meant to move.
    if (auto* animation = GetComponent<engine::Animation>()) animation->SetEnabled(false);
    SetBodiesKinematic(false);
    StartRoutine(ApplyForce());
}

void EnemyDieBehavior::ApplyDamage(const HitInfo& h) {
    // Stored first, because OnEnemyDie below starts ApplyForce, which reads it.
    damageData = h;
    hasDamageData = true;
    disableTime = KeepAwakeTime();
    // The flash lasts longer and starts brighter the better the hit. Hits on a dead shadow do not
    // renew it, since a running flash would keep delaying the fade.
    if (!isDeath && IsShadow()) timeToFadeShotCur = h.isHeadShot ? 0.9f : h.isChestShot ? 0.8f : 0.7f;
    if (canBeRagdollifiedAnyTime) {
        // Cleared so that this path is taken once; later hits reach the branch below and throw the
        // fallen body again.
        canBeRagdollifiedAnyTime = false;
        OnEnemyDie(true);
    } else if (isDeath && isRagdoll) {
        StartRoutine(ApplyForce());
    }
}

// The timer it resets is the one that freezes the body under FadeType::None; the fading types
// follow their own countdown.
void EnemyDieBehavior::KeepItAwake() {
    disableTime = KeepAwakeTime();
}

engine::Routine EnemyDieBehavior::ApplyForce() {
    // Zero still counts as busy, and Update takes the timer below zero to free it. A hit within
    // the cool-down gives neither force nor blood.
    if (forceCooldown >= 0.f) co_return;
    forceCooldown = kForceCooldown;
    engine::Rigidbody* body = damageData.hitRigidbody.get();
    if (hasDamageData && body && body->gameObject().activeInHierarchy()) {
        // With a hitForce of 100 this is 200 of explosion plus an impulse of 20, or 400 and 40
        // when reduceForceOnDeath is set.
        body->AddExplosionForce(damageData.hitForce * (reduceForceOnDeath ? 4.f : 2.f), damageData.hitPoint,
                                1.f, 1.f, engine::ForceMode::Force);
        body->AddForce(damageData.hitDirection * damageData.hitForce * (reduceForceOnDeath ? 0.4f : 0.2f),
                       engine::ForceMode::Impulse);
    }
    co_await engine::NextFrame{};
    // The hit is read again after the wait, so if another one landed in between, the blood appears
    // at the newer point.
    if (hasDamageData && bloodParticle)
        bloodParticleClone =
            &bloodParticle->Instantiate(world(), damageData.hitPoint, damageData.hitRotation);
}

void EnemyDieBehavior::Update() {
    const float frame = engine::Time::deltaTime;
    // Flash and fade run on step and so follow the time scale applied here; the force cool-down
    // and the freeze timer run on frame.
    const float step = frame * engine::Time::timeScale();
    // Counted down to below zero, so that a cool-down that lands on zero does not block every later force.
    if (forceCooldown >= 0.f) forceCooldown -= frame;
    // The flash timer starts at -1 and is set only for shadows, so other bodies pass this test as
    // soon as they are dead.
    if (!isDeath || timeToFadeShotCur >= 0.f) {
        ShotFlash(step);
        return;
    }
    if (disableTime > 0.f) disableTime -= frame;
    timeToFadeOutCur -= step;
    switch (fadeType) {
        case FadeType::ForceDestroy:
            // The timer has to drop below zero: landing exactly on it waits one more frame. With
            // 0.02 left and a step of 0.03, the body goes at once.
            if (timeToFadeOutCur < 0.f) RemoveBody();
            return;
        case FadeType::AlphaFade:
        case FadeType::Dissolve:
            if (timeToFadeOutCur > 0.f) Fade(step);
            if (timeToFadeOutCur < 0.f) RemoveBody();
            return;
        case FadeType::None:
            if (disableTime >= 0.f) return;
            // Freezes the limbs where they lie; disabling the component below then ends its
            // updates, so this runs once.
            SetBodiesKinematic(true);
            if (colliders.size() > 1 && colliders[1]) colliders[1]->gameObject().SetActive(false);
            SetEnabled(false);
            return;
    }
}

void EnemyDieBehavior::ShotFlash(float step) {
    // Every shadow's flash runs out, so a dead one reaches its fade whatever its fade type.
    if (!IsShadow()) return;
    if (timeToFadeShotCur >= 0.f) timeToFadeShotCur -= step;
    if (fadeType != FadeType::Dissolve) return;
    const bool flashing = timeToFadeShotCur > 0.f;
    ForEachBodyMaterial(rendererMaterials, [&](engine::Material& m) {
        // While the flash runs, the glow equals the seconds left, but at least 0.1. After that it
        // burns down from 0.1 at 1 / timeToBurnOut a second, which takes half a second with the
        // default of 5.
        const float blend = flashing
                                ? engine::Clamp(timeToFadeShotCur, 0.1f, 1.f)
                                : engine::Clamp(m.GetFloat("_BlendPower") - step / timeToBurnOut, 0.f, 1.f);
        m.SetFloat("_BlendPower", blend);
    });
}

void EnemyDieBehavior::Fade(float step) {
    timeToFadeOutCur = engine::Clamp(timeToFadeOutCur, 0.f, timeToFadeOut);
    // The share of the whole fade covered by this frame: a step of 0.02 in a 10 s fade gives
    // 0.002. A timeToFadeOut of zero does not reach this division, because Update calls Fade only
    // while time is left.
    const float amount = step / timeToFadeOut;
    if (dissolveSound && audioSource) {
        // The sound is started once, and its volume then falls by the same share as the body
        // fades.
        if (playDissolveSound) {
            playDissolveSound = false;
            audioSource->clip = dissolveSound;
            audioSource->volume = 1.f;
            audioSource->Play();
        }
        audioSource->volume -= amount;
    }
    ForEachBodyMaterial(rendererMaterials, [&](engine::Material& m) {
        if (fadeType == FadeType::AlphaFade) {
            engine::Color c = m.GetColor("_Color");
            c.a = engine::Clamp(c.a - amount, 0.f, 1.f);
            m.SetColor("_Color", c);
        } else {
            m.SetFloat("_DissolvePower", engine::Clamp(m.GetFloat("_DissolvePower") + amount, 0.f, 1.f));
            // Clears the glow a shot flash may have left, so it does not last through the
            // dissolve.
            m.SetFloat("_BlendPower", 0.f);
        }
    });
}

// This destroys the object that owns the component, so callers must return straight afterwards, as
// Update does.
void EnemyDieBehavior::RemoveBody() {
    if (disableShadowPostProcessOnDie && ghostShadowEffect) ghostShadowEffect->renderPostEffect = false;
    engine::Destroy(&gameObject());
}

// The message names are the strings that senders use, such as "OnEnemyDie" in FinalDeath, so
// renaming one here means changing the senders too.
REGISTER_COMPONENT(EnemyDieBehavior,
                   .Field("enemyType", &EnemyDieBehavior::enemyType)
                       .Field("fadeType", &EnemyDieBehavior::fadeType)
                       .Field("disableShadowPostProcessOnDie",
                              &EnemyDieBehavior::disableShadowPostProcessOnDie)
                       .Field("reduceForceOnDeath", &EnemyDieBehavior::reduceForceOnDeath)
                       .Field("canBeRagdollifiedAnyTime", &EnemyDieBehavior::canBeRagdollifiedAnyTime)
                       .Field("bloodParticle", &EnemyDieBehavior::bloodParticle)
                       .Field("burnSound", &EnemyDieBehavior::burnSound)
                       .Field("dissolveSound", &EnemyDieBehavior::dissolveSound)
                       .Field("timeToBurnOut", &EnemyDieBehavior::timeToBurnOut)
                       .Field("timeToFadeOut", &EnemyDieBehavior::timeToFadeOut)
                       .Field("playerColliderToDisable", &EnemyDieBehavior::playerColliderToDisable)
                       .Field("rendererMaterials", &EnemyDieBehavior::rendererMaterials)
                       .Message("OnEnemyDie", &EnemyDieBehavior::OnEnemyDie)
                       .Message("ApplyDamage", &EnemyDieBehavior::ApplyDamage)
                       .Message("KeepItAwake", &EnemyDieBehavior::KeepItAwake));

}  // namespace game
