/*
 * Turns the object to face the target in each Update; the target is checked again there, so one
 * lost after Start leaves the last rotation standing.
 */
#include "game/rendering/SpotLightTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(SpotLightTarget, .Field("target", &SpotLightTarget::target));

void SpotLightTarget::Start() {
    if (target) return;
    engine::Log::Info("No target assigned!");
    SetEnabled(false);
}

void SpotLightTarget::Update() {
    if (target) transform().LookAt(*target);
}

}  // namespace game
