/*
 * Reads the limb's pose, finds the joint position and both rotations with the TwoBone functions,
 * and writes them back if they are finite.
 */
#include "engine/ik/LimbSolver.h"

#include "engine/core/Registry.h"
#include "engine/ik/TwoBone.h"

namespace engine {

REGISTER_COMPONENT(LimbSolver, .Field("root", &LimbSolver::root)
                                   .Field("middle", &LimbSolver::middle)
                                   .Field("end", &LimbSolver::end)
                                   .Field("target", &LimbSolver::target)
                                   .Field("targetPosition", &LimbSolver::targetPosition)
                                   .Field("weight", &LimbSolver::weight));

void LimbSolver::LateUpdate() {
    // Without a target nothing is solved here; Grounder writes targetPosition and calls Solve
    // itself.
    if (!target) return;
    targetPosition = target->position();
    Solve();
}

void LimbSolver::Solve() {
    const float w = Clamp01(weight);
    if (!root || !middle || !end || w <= 0.f) return;
    const Vec3 pRoot = root->position();
    const Vec3 pMiddle = middle->position();
    const Vec3 pEnd = end->position();
    const Vec3 goal = Lerp(pEnd, targetPosition, w);
    // Bone lengths are measured from the current pose, so scaled limbs need no setup.
    const Vec3 joint = SolveTwoBoneJoint(pRoot, goal, Distance(pMiddle, pRoot), Distance(pEnd, pMiddle),
                                         TwoBoneBend(pRoot, pMiddle, pEnd));
    const TwoBoneRotations r = SolveTwoBone(*root, *middle, *end, joint, goal);
    // Checked before either bone is written, so a failed solve can't leave the limb half turned.
    if (!IsFinite(joint) || !r.finite()) return;
    // The root goes first: turning it carries a middle bone parented below it, whose world
    // rotation is then set outright.
    root->SetRotation(r.root);
    middle->SetRotation(r.middle);
}

}  // namespace engine
