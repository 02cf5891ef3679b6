/*
 * Reports to the character's animations whether the ground under it rises or falls while it is
 * inside this trigger. Start looks up the player's components, the trigger callbacks open and
 * close the measuring, and Update compares the character's height with that of the frame before.
 */
#include "game/player/PlayerFootStepUnevenGround.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ik/Grounder.h"
#include "engine/ik/LimbSolver.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerIK.h"

namespace game {

REGISTER_COMPONENT(PlayerFootStepUnevenGround,
                   .Field("detectSlope", &PlayerFootStepUnevenGround::detectSlope)
                       .Field("enableLegIK", &PlayerFootStepUnevenGround::enableLegIK));

void PlayerFootStepUnevenGround::Start() {
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        animations_ = player->GetComponent<PlayerAnimations>();
        characterRoot_ = &player->transform();
        ik_ = player->GetComponent<PlayerIK>();
    }
    // The solvers are only switched on here; leaving the trigger does not switch them off.
    if (enableLegIK && ik_) {
        if (ik_->grounder) {
            ik_->grounder->weight = 1.f;
            ik_->grounder->SetEnabled(true);
        }
        if (ik_->firstLimbIK) ik_->firstLimbIK->SetEnabled(true);
        if (ik_->secondLimbIK) ik_->secondLimbIK->SetEnabled(true);
    }
    isReady_ = true;
}

float PlayerFootStepUnevenGround::CharacterHeight() const {
    return characterRoot_ ? characterRoot_->position().y : 0.f;
}

void PlayerFootStepUnevenGround::OnTriggerEnter(engine::Collider& other) {
    if (!isReady_ || other.gameObject().tag != "Player") return;
    isPlayerInside = true;
    // The entry height is the baseline for the first Update, so an old height from an earlier
    // visit cannot decide the slope.
    lastHeight_ = CharacterHeight();
}

void PlayerFootStepUnevenGround::Update() {
    if (!isReady_ || !isPlayerInside || !detectSlope || !animations_) return;
    const float h = CharacterHeight();
    // A rise from 1.00 to 1.02 gives StairsUp; an equal or lower height gives StairsDown.
    animations_->groundSlope = h > lastHeight_ ? GroundSlope::StairsUp : GroundSlope::StairsDown;
    lastHeight_ = h;
}

void PlayerFootStepUnevenGround::OnTriggerExit(engine::Collider& other) {
    if (!isReady_ || other.gameObject().tag != "Player") return;
    isPlayerInside = false;
    if (animations_) animations_->groundSlope = GroundSlope::Flat;
}

}  // namespace game
