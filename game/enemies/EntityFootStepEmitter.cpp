/*
 * Swaps a character's step clips and keeps up to two effect instances under it, from an enter call
 * until an exit call. Awake settles whether the character is an enemy or the player, and the later
 * calls test those two references, not the kind. While active, Update repositions the effects and
 * compares the pose with the last one seen. Exit puts the clips back and fades the effects out,
 * whereas death only fades them.
 */
#include "game/enemies/EntityFootStepEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/PlayerSounds.h"
#include "game/rendering/EffectSpawn.h"

namespace game {

REGISTER_COMPONENT(EntityFootStepEmitter, .Message("OnEnemyDie", &EntityFootStepEmitter::OnEnemyDie));

void EntityFootStepEmitter::Awake() {
    if ((enemy_ = GetComponent<EnemyBehavior>())) {
        kind_ = EnemyCharacter;
        // Copied in the order of walkSounds, because the restore on exit pairs the two lists by
        // index.
        for (const auto& s : enemy_->walkSounds)
            savedWalkClips_.push_back(s.audioClip);
    } else if ((player_ = GetComponent<PlayerSounds>())) {
        kind_ = PlayerCharacter;
    } else {
        engine::Log::Info("Unsupported character, disabling component!");
        SetEnabled(false);
    }
}

void EntityFootStepEmitter::OnFootStepTriggerEnter(const Template& followEffect, const Template& movingEffect,
                                                   const Clip& stepClip, float effectHeight) {
    if (enemy_)
        for (auto& s : enemy_->walkSounds)
            s.audioClip = stepClip;
    if (player_) player_->footStepOverrideClip = stepClip;
    Spawn(follow_, followEffect, effectHeight);
    Spawn(moving_, movingEffect, effectHeight);
    active_ = true;
    effectHeight_ = effectHeight;
    // Starting from the present pose keeps the first Update from taking the way here for movement.
    lastPosition_ = transform().position();
    lastRotation_ = transform().rotation();
}

void EntityFootStepEmitter::Spawn(engine::Ref<engine::SceneObject>& into, const Template& effect,
                                  float height) {
    const engine::Vec3 at = transform().position();
    // Only x and z come from the character: at (2, 5, 3) with a height of 0.83 the effect goes to
    // (2, 0.83, 3).
    engine::SceneObject* copy = EffectSpawn::At(world(), effect, {at.x, height, at.z});
    if (!copy) return;
    copy->transform().SetParent(&transform());
    into = copy;
}

void EntityFootStepEmitter::Update() {
    if (!active_) return;
    const engine::Vec3 at = transform().position();
    // The effects are children of the character, so its climbs and drops would carry them along;
    // setting the position again holds them at the zone's height.
    for (auto* effect : {follow_.get(), moving_.get()})
        if (effect) effect->transform().SetPosition({at.x, effectHeight_, at.z});
    // The comparison is exact, so any change counts as moving, and turning on the spot emits too.
    const bool moving = at != lastPosition_ || transform().rotation() != lastRotation_;
    if (moving_) EffectSpawn::SetEmitting(*moving_, moving);
    lastPosition_ = at;
    lastRotation_ = transform().rotation();
}

void EntityFootStepEmitter::OnFootStepTriggerExit() {
    active_ = false;
    if (enemy_)
        for (size_t i = 0; i < enemy_->walkSounds.size() && i < savedWalkClips_.size(); ++i)
            enemy_->walkSounds[i].audioClip = savedWalkClips_[i];
    if (player_) player_->footStepOverrideClip = nullptr;
    FadeOutEffects();
}

void EntityFootStepEmitter::OnEnemyDie(bool) {
    active_ = false;
    FadeOutEffects();
}

void EntityFootStepEmitter::FadeOutEffects() {
    for (auto* effect : {&follow_, &moving_}) {
        // Dropping the reference once the fade is requested means that a second call, such as a
        // death after leaving the zone, finds nothing to fade.
        if (*effect) EffectSpawn::FadeOut(**effect);
        *effect = nullptr;
    }
}

}  // namespace game
