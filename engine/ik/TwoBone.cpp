/*
 * Solves a two-bone chain in two stages: place the middle joint by triangle geometry, then derive
 * the world rotations that fit it. Nothing is written to the transforms; callers check for finite
 * results and apply them.
 */
#include "engine/ik/TwoBone.h"

#include <cmath>

namespace engine {

Vec3 SolveTwoBoneJoint(const Vec3& root, const Vec3& target, float rootLength, float childLength,
                       const Vec3& bend) {
    Vec3 d = target - root;
    // The margins keep the triangle from going flat, where h would be the root of a value near
    // zero that rounding can make negative.
    const float reach = (rootLength + childLength) * 0.999f;
    const float fold = std::abs(rootLength - childLength) * 1.001f;
    float length = Magnitude(d);
    if (length > reach) {
        d = Normalized(d) * reach;
        length = reach;
    } else if (length < fold) {
        d = Normalized(d) * fold;
        length = fold;
    }
    // Law of cosines: a runs along root to target, h sideways. Lengths 3 and 4 with a target at 5
    // give a = 1.8 and h = 2.4.
    const float a = (rootLength * rootLength + length * length - childLength * childLength) * 0.5f / length;
    const float h = std::sqrt(rootLength * rootLength - a * a);
    // The double cross product keeps the part of bend perpendicular to d.
    const Vec3 side = Cross(d, Cross(bend, d));
    return root + Normalized(d) * a + Normalized(side) * h;
}

Vec3 TwoBoneBend(const Vec3& root, const Vec3& middle, const Vec3& end) {
    const Vec3 reach = end - root;
    return Cross(reach, Cross(reach, end - middle));
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool TwoBoneRotations::finite() const {
    return IsFinite(root) && IsFinite(middle);
}

TwoBoneRotations SolveTwoBone(const Transform& root, const Transform& middle, const Transform& end,
                              const Vec3& joint, const Vec3& target) {
    const Vec3 pRoot = root.position();
    const Vec3 pMiddle = middle.position();
    TwoBoneRotations r;
    const Quat rootTurn = FromToRotation(pMiddle - pRoot, joint - pRoot);
    r.root = rootTurn * root.rotation();
    // The middle bone as it is once the root has turned.
    const Vec3 middleToEnd = rootTurn * (end.position() - pMiddle);
    r.middle = FromToRotation(middleToEnd, target - joint) * (rootTurn * middle.rotation());
    return r;
}

}  // namespace engine
