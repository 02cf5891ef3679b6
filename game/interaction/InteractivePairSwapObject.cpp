/*
 * Moves one puzzle object between its resting and its slid-out place and turns taps into
 * selections. A tap or Unselect only sets moveTarget and moving; Update does the movement and, on
 * arrival, asks the puzzle for a swap if another object is selected too.
 */
#include "game/interaction/InteractivePairSwapObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/interaction/InteractivePairSwap.h"

namespace game {

REGISTER_COMPONENT(InteractivePairSwapObject,
                   .Field("pairSwap", &InteractivePairSwapObject::pairSwap)
                       .Field("objectId", &InteractivePairSwapObject::objectId)
                       .Field("isCloseButton", &InteractivePairSwapObject::isCloseButton)
                       .Field("selected", &InteractivePairSwapObject::selected)
                       .Field("tintOnStart", &InteractivePairSwapObject::tintOnStart)
                       .Field("tintColor", &InteractivePairSwapObject::tintColor)
                       .Field("moveSpeed", &InteractivePairSwapObject::moveSpeed)
                       .Field("selectDistance", &InteractivePairSwapObject::selectDistance)
                       .Field("selectDirection", &InteractivePairSwapObject::selectDirection)
                       .Message("UpdateInteraction", &InteractivePairSwapObject::UpdateInteraction));

void InteractivePairSwapObject::Awake() {
    startPosition = moveTarget = transform().position();
}

void InteractivePairSwapObject::UpdateInteraction() {
    InteractivePairSwap* puzzle = pairSwap.get();
    if (!puzzle) return;
    // The close button still works on a solved puzzle, but like the objects it waits while a pair
    // glides or two objects are selected.
    if ((puzzle->solved && !isCloseButton) || moving || puzzle->pairMoving ||
        puzzle->AreMoreThanTwoObjectsSelected())
        return;
    if (isCloseButton) {
        puzzle->CloseInteraction();
        return;
    }
    moving = true;
    selected = !selected;
    puzzle->PlaySelectSound();
    const engine::Vec3 slide = selectDirection * selectDistance;
    // The target is relative to the current place, so a tap during a slide would shift the resting
    // place; the check on moving prevents that.
    moveTarget = transform().position() + (selected ? slide : -slide);
    engine::Log::Info((selected ? "Object Selected: " : "Object Unselected: ") + gameObject().name);
}

void InteractivePairSwapObject::Unselect() {
    if (!selected) return;
    // Measured from where the object is now, not from startPosition, because a swap may have
    // brought it to another slot.
    moveTarget = transform().position() - selectDirection * selectDistance;
    selected = false;
    moving = true;
    if (pairSwap) pairSwap->PlayUnSelectSound();
}

void InteractivePairSwapObject::Update() {
    if (!moving) return;
    // Real time: the open puzzle pauses the level.
    const float t = std::min(1.f, moveSpeed * engine::Time::unscaledDeltaTime);
    transform().SetPosition(engine::Lerp(transform().position(), moveTarget, t));
    // With the default speed and distance at 60 frames a second, 0.25 shrinks by a tenth per frame
    // and falls below 0.005 after 38 frames.
    if (engine::Distance(transform().position(), moveTarget) >= 0.005f) return;
    moving = false;
    if (selected && pairSwap && pairSwap->IsAnyOtherObjectSelected(objectId) && !pairSwap->swapping)
        pairSwap->SwapObjects(*this);
}

}  // namespace game
