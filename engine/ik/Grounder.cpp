/*
 * Casts a ray down through each foot, writes the ground height into the leg's targetPosition and
 * calls its Solve.
 */
#include "engine/ik/Grounder.h"

#include "engine/core/Registry.h"
#include "engine/physics/Physics.h"

namespace engine {

REGISTER_COMPONENT(Grounder, .Field("legs", &Grounder::legs)
                                 .Field("layers", &Grounder::layers)
                                 .Field("weight", &Grounder::weight)
                                 .Field("maxStep", &Grounder::maxStep)
                                 .Field("footHeight", &Grounder::footHeight));

void Grounder::LateUpdate() {
    const float w = Clamp01(weight);
    if (w <= 0.f) return;
    for (auto& leg : legs) {
        if (!leg || !leg->enabled() || !leg->end) continue;
        const Vec3 foot = leg->end->position();
        RaycastHit hit;
        // With maxStep 0.5 and a foot at height 1, the ray runs from 1.5 down to 0.5. On a miss
        // the leg is not solved here.
        if (!Physics::Raycast(foot + vec3::up * maxStep, vec3::down, hit, maxStep * 2.f, layers)) continue;
        // The leg's own weight applies again in Solve: 0.5 here and 0.5 there move the foot a
        // quarter of the way.
        leg->targetPosition = Vec3(foot.x, Lerp(foot.y, hit.point.y + footHeight, w), foot.z);
        leg->Solve();
    }
}

}  // namespace engine
