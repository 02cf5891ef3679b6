/*
 * Pins the end of a three-bone chain to a target while it is planted and lets the target trail the
 * animation otherwise. Update decides from the end bone's height whether it is planted, LateUpdate
 * moves the target or leaves it, and Solve bends the chain when the two have drifted apart.
 */
#include "game/player/BoneIK.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ik/TwoBone.h"
#include "game/util/NumberText.h"

namespace game {

using namespace engine;

REGISTER_COMPONENT(BoneIK, .Field("isActive", &BoneIK::isActive)
                               .Field("plantHeight", &BoneIK::plantHeight)
                               .Field("liftHeight", &BoneIK::liftHeight)
                               .Field("followSpeed", &BoneIK::followSpeed)
                               .Field("solveThreshold", &BoneIK::solveThreshold)
                               .Field("rootBone", &BoneIK::rootBone)
                               .Field("middleBone", &BoneIK::middleBone)
                               .Field("endBone", &BoneIK::endBone)
                               .Field("ikTarget", &BoneIK::ikTarget)
                               .Field("hint", &BoneIK::hint));

Vec3 BoneIK::SolveJoint(const Vec3& root, const Vec3& target, float rootLength, float childLength,
                        const Vec3& bend) {
    return SolveTwoBoneJoint(root, target, rootLength, childLength, bend);
}

void BoneIK::Start() {
    if (!ikTarget || !endBone) return;
    // Without a parent the target keeps its world place while the character moves on, which is
    // what holds a planted end still.
    ikTarget->SetParent(nullptr);
    ikTarget->SetPositionAndRotation(endBone->position(), endBone->rotation());
}

void BoneIK::Update() {
    if (!isActive || !endBone) return;
    const float y = endBone->position().y;
    // Needs a height below the limit and a change since the last frame. With both limits at 0.109,
    // going from 0.12 to 0.10 plants, 0.10 to 0.105 stays planted, and 0.105 to 0.12 releases. An
    // unchanged height counts as not planted.
    isPlanted_ = (y < plantHeight && previousEndHeight_ > y) || (y < liftHeight && previousEndHeight_ < y);
    previousEndHeight_ = y;
}

void BoneIK::LateUpdate() {
    if (!isActive || !ikTarget || !endBone) return;
    if (!isPlanted_) {
        // At followSpeed 12 and 60 frames per second t is 0.2, a fifth of the way each frame.
        const float t = followSpeed * Time::deltaTime;
        ikTarget->SetPosition(Slerp(ikTarget->position(), endBone->position(), t));
        ikTarget->SetRotation(Slerp(ikTarget->rotation(), endBone->rotation(), t));
    }
    // Within the threshold the animated pose is close enough and the bones are not touched.
    if (Distance(ikTarget->position(), endBone->position()) > solveThreshold) Solve();
}

void BoneIK::Solve() {
    if (!rootBone || !middleBone || !endBone || !ikTarget) return;
    const Vec3 root = rootBone->position();
    const Vec3 middle = middleBone->position();
    const Vec3 end = endBone->position();
    const Vec3 tip = ikTarget->position();
    // Lengths and bend direction are measured from the current pose on each call, so no bone
    // length has to be stored or kept up to date.
    const float rootLength = Distance(middle, root);
    const float childLength = Distance(end, middle);
    const Vec3 bend = TwoBoneBend(root, middle, end);
    const Vec3 joint = SolveJoint(root, tip, rootLength, childLength, bend);
    const TwoBoneRotations turn = SolveTwoBone(*rootBone, *middleBone, *endBone, joint, tip);
    // Both rotations are checked before either is written, so a failed solve cannot leave a
    // half-turned chain or put non-finite values into the bones.
    if (!IsFinite(joint) || !turn.finite()) {
        // The bones keep their animated pose this frame; the line is printed at most once a second.
        if (Time::realtimeSinceStartup - lastDiagnostic_ >= 1.0) {
            lastDiagnostic_ = Time::realtimeSinceStartup;
            Log::Info("rootRot=" + ToString(turn.root) + " pRoot=" + ToString(root) +
                      " pTip=" + ToString(tip) + " fRootLength=" + text::FormatFloat(rootLength) +
                      " fChildLength=" + text::FormatFloat(childLength) + " vRootDir=" + ToString(bend));
        }
        return;
    }
    rootBone->SetRotation(turn.root);
    middleBone->SetRotation(turn.middle);
}

}  // namespace game
