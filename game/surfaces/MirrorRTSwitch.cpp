/*
 * Carries a mirror pivot to a target placement, at start when the mode is Immediate, and whenever
 * a collider tagged Player enters the trigger; the entry path does not look at the mode.
 */
#include "game/surfaces/MirrorRTSwitch.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

REGISTER_COMPONENT(MirrorRTSwitch, .Field("switchMode", &MirrorRTSwitch::switchMode)
                                       .Field("mirrorPivot", &MirrorRTSwitch::mirrorPivot)
                                       .Field("targetPlacement", &MirrorRTSwitch::targetPlacement));

void MirrorRTSwitch::Start() {
    if (switchMode == SwitchMode::Immediate) MovePivot();
}

void MirrorRTSwitch::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) MovePivot();
}

void MirrorRTSwitch::MovePivot() {
    // With either reference empty the pivot keeps its present pose.
    if (!mirrorPivot || !targetPlacement) return;
    mirrorPivot->SetPosition(targetPlacement->position());
    mirrorPivot->SetForward(targetPlacement->forward());
}

}  // namespace game
