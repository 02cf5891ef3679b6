/*
 * Aims a bone chain by repeatedly measuring the turn between the aim axis and a goal and spreading
 * it over the bones. LateUpdate runs Solve when updateSelf is set; otherwise an owner calls Solve
 * itself. The goal is fixed before the first bone moves, while the axis and the aim position are
 * read again for each bone, since earlier turns move them.
 */
#include "engine/ik/AimSolver.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/AngleLimit.h"

namespace engine {

REGISTER_COMPONENT(AimSolver, .Field("bones", &AimSolver::bones)
                                  .Field("boneWeights", &AimSolver::boneWeights)
                                  .Field("aimTransform", &AimSolver::aimTransform)
                                  .Field("axis", &AimSolver::axis)
                                  .Field("target", &AimSolver::target)
                                  .Field("targetPosition", &AimSolver::targetPosition)
                                  .Field("weight", &AimSolver::weight)
                                  .Field("iterations", &AimSolver::iterations)
                                  .Range(0, AimSolver::kMaxIterations)
                                  .Field("tolerance", &AimSolver::tolerance)
                                  .Range(0, 180)
                                  .Field("updateSelf", &AimSolver::updateSelf));

Vec3 AimSolver::AimAxis() const {
    return aimTransform ? aimTransform->rotation() * Normalized(axis) : vec3::zero;
}

float AimSolver::BoneWeight(size_t index) const {
    return index < boneWeights.size() ? Clamp01(boneWeights[index]) : 1.f;
}

void AimSolver::LateUpdate() {
    if (updateSelf) Solve();
}

void AimSolver::Solve() {
    // Copied before the early returns, so targetPosition follows the target even at weight 0.
    if (target) targetPosition = target->position();
    const float w = Clamp01(weight);
    if (!aimTransform || w <= 0.f || bones.empty()) return;
    const Vec3 start = aimTransform->position();
    const Vec3 toTarget = targetPosition - start;
    const float distance = Magnitude(toTarget);
    // Too near, there is no direction to aim along. The negated test also turns away a NaN
    // distance.
    if (distance < kEpsilon || !(distance < 1e30f)) return;
    // With a partial weight the goal lies between the animated aim and the target, at the target's distance.
    const Vec3 goal = start + (w >= 1.f ? toTarget : Slerp(AimAxis() * distance, toTarget, w));

    int moving = 0;  // bones that take part
    // Missing and zero-weight bones are left out, so the last bone taking part divides by 1.
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i] && BoneWeight(i) > 0.f) ++moving;

    for (int pass = 0, passes = std::min(iterations, kMaxIterations); pass < passes; ++pass) {
        int left = moving;
        for (size_t i = 0; i < bones.size(); ++i) {
            Transform* bone = bones[i].get();
            const float bw = BoneWeight(i);
            if (!bone || bw <= 0.f) continue;
            // The turn still missing is shared among the bones left: a bone takes its weight of its share.
            const Quat turn = FromToRotation(AimAxis(), goal - aimTransform->position());
            // With three bones of weight 1 the fractions are 1/3, 1/2 and 1, an equal third of the
            // turn each; at weight 0.5 they are 1/6, 1/4 and 1/2.
            bone->SetRotation(Slerp(Identity(), turn, bw / static_cast<float>(left--)) * bone->rotation());
            // Limiting here, before the next bone measures its turn, lets the later bones make up
            // what this one could not.
            if (auto* limit = bone->gameObject().GetComponent<AngleLimit>(); limit && limit->enabled())
                limit->Apply();
        }
        // Measured against the blended goal, not the target itself, when the weight is partial.
        if (Angle(AimAxis(), goal - aimTransform->position()) <= tolerance) break;
    }
}

}  // namespace engine
