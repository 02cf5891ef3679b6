/*
 * Tracks a target and sends its current and delayed positions to all materials of the listed
 * renderers. Each update pushes the delayed point backwards against the movement, then eases it
 * towards the target.
 */
#include "game/rendering/FakeMotionBlurHelper.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_COMPONENT(FakeMotionBlurHelper, .Field("target", &FakeMotionBlurHelper::target)
                                             .Field("renderers", &FakeMotionBlurHelper::renderers)
                                             .Field("followSpeed", &FakeMotionBlurHelper::followSpeed)
                                             .Field("trailFactor", &FakeMotionBlurHelper::trailFactor));

// The delayed point starts on the target, so the first frames draw no trail from the origin.
void FakeMotionBlurHelper::Start() {
    if (!target) return;
    lastPosition = target->position();
    delayedPosition = lastPosition;
    // Runs one update at once with no movement, so the materials hold valid positions from the
    // start.
    Update();
}

void FakeMotionBlurHelper::Update() {
    if (!target) return;
    const engine::Vec3 current = target->position();
    // Points from the new position back to the old one, which is why adding it moves the delayed
    // point behind the target. For a step from 0 to 0.1 with trailFactor 5 the point goes to -0.5;
    // with t = 0.1 it then eases to -0.44.
    frameDelta = lastPosition - current;
    delayedPosition += frameDelta * trailFactor;
    // The upper limit keeps a long frame from carrying the point past the target: at followSpeed
    // 6, frames of 1/6 second or more land exactly on it.
    const float t = std::clamp(engine::Time::deltaTime * followSpeed, 0.f, 1.f);
    delayedPosition += (current - delayedPosition) * t;
    for (const auto& r : renderers) {
        if (!r) continue;
        for (const auto& m : r->materials()) {
            m->SetVector("_MyPosition", engine::Vec4(current, 1.f));
            m->SetVector("_DelayPosition", engine::Vec4(delayedPosition, 1.f));
        }
    }
    lastPosition = current;
}

}  // namespace game
