#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

// Where the middle joint of a two-bone chain goes so that its end reaches target: on the side of `bend`
// (a direction the joint leans toward). A target out of reach is brought to 0.999 of the full length, one
// too close to 1.001 of the length difference. A target on the root of two equal bones has no answer: the
// result is then not finite.
Vec3 SolveTwoBoneJoint(const Vec3& root, const Vec3& target, float rootLength, float childLength,
                       const Vec3& bend);

// The chain's bend direction from its current pose: in the chain's plane, perpendicular to root -> end,
// toward the middle joint.
Vec3 TwoBoneBend(const Vec3& root, const Vec3& middle, const Vec3& end);

// The world rotations that bring the chain's end to target: root turned so the middle reaches joint, then
// the middle turned so the end points from joint at target.
struct TwoBoneRotations {
    Quat root;
    Quat middle;
    bool finite() const;
};
TwoBoneRotations SolveTwoBone(const Transform& root, const Transform& middle, const Transform& end,
                              const Vec3& joint, const Vec3& target);

bool IsFinite(const Vec3& v);
bool IsFinite(const Quat& q);

}  // namespace engine
