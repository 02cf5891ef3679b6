/*
 * Eases an object toward a spot behind an anchor and turns it to the look target; with either
 * reference empty it stays still.
 */
#include "game/cutscenes/SmoothLookFrame.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

REGISTER_COMPONENT(SmoothLookFrame, .Field("lookTarget", &SmoothLookFrame::lookTarget)
                                        .Field("frameAnchor", &SmoothLookFrame::frameAnchor)
                                        .Field("distance", &SmoothLookFrame::distance)
                                        .Field("height", &SmoothLookFrame::height)
                                        .Field("damping", &SmoothLookFrame::damping));

void SmoothLookFrame::FixedUpdate() {
    if (!lookTarget || !frameAnchor) return;
    const engine::Vec3 lookAt = lookTarget->transform().position();
    const engine::Vec3 anchor = frameAnchor->transform().position();
    // With the target at the origin, the anchor at z 5, distance 10 and height 5, this ends at z
    // 15, y 5.
    engine::Vec3 wanted = anchor + engine::Normalized(anchor - lookAt) * distance;
    wanted.y += height;
    engine::Transform& self = transform();
    // Damping 2 with a 0.02 s step covers 4% of the remaining way. LookAt comes after, as it
    // depends on the new position.
    self.SetPosition(engine::Lerp(self.position(), wanted, damping * engine::Time::fixedDeltaTime));
    self.LookAt(lookAt);
}

}  // namespace game
