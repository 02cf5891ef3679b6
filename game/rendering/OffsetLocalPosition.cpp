/*
 * Overwrites the local position with the configured offset once, in Awake, and raises the ready
 * flag only after the move is done.
 */
#include "game/rendering/OffsetLocalPosition.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(OffsetLocalPosition, .Field("positionOffset", &OffsetLocalPosition::positionOffset));

void OffsetLocalPosition::Awake() {
    transform().SetLocalPosition(positionOffset);
    engine::Log::Info("Offsetting the position of " + name() + " completted!");
    ready_ = true;
}

}  // namespace game
