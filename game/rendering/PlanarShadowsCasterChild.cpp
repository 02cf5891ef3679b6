/*
 * Hands a child's renderers to the caster on the root of its hierarchy. Start launches a routine
 * that finds the caster, waits until it is ready and then registers the renderers one by one.
 */
#include "game/rendering/PlanarShadowsCasterChild.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/rendering/PlanarShadowsCaster.h"

namespace game {

REGISTER_COMPONENT(PlanarShadowsCasterChild,
                   .Field("childRenderers", &PlanarShadowsCasterChild::childRenderers)
                       .Field("rootCaster", &PlanarShadowsCasterChild::rootCaster)
                       .Field("isRegistered", &PlanarShadowsCasterChild::isRegistered));

void PlanarShadowsCasterChild::Start() {
    StartRoutine(Register());
}

engine::Routine PlanarShadowsCasterChild::Register() {
    isRegistered = false;
    rootCaster = transform().root().gameObject().GetComponent<PlanarShadowsCaster>();
    co_await engine::NextFrame{};
    if (!rootCaster) {
        engine::Log::Warning("You've added a PlanarShadowsCasterChild to " + name() +
                             ", but it's root object doesn't contain a PlanarShadowsCaster component");
        SetEnabled(false);
        co_return;
    }
    // Also ends when the caster goes away, as the wait could otherwise last forever; the next line
    // then leaves with isRegistered still false.
    co_await engine::Until{[this] { return !rootCaster || rootCaster->IsReady(); }};
    if (!rootCaster) co_return;
    // Empty references are skipped, and isRegistered turns true even if the list is empty.
    for (const auto& r : childRenderers)
        if (r) rootCaster->RegisterChildRenderer(*r);
    isRegistered = true;
}

}  // namespace game
