/*
 * Pins down the conventions that callers of the math functions rely on: axis directions, the order
 * of Euler turns, angle ranges, clamping, and the answer for zero, parallel or opposite input.
 * Rotations are compared by what they do to vectors, not by their components. Most tests run a
 * table of inputs and expected results through one function, with a trace that names the failing
 * row.
 */
#include "engine/math/Math.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Prints the whole vector with each failing component. A tolerance of 0 turns it into an exact
// comparison.
void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of " << actual.x << "," << actual.y << "," << actual.z;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of " << actual.x << "," << actual.y << "," << actual.z;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z of " << actual.x << "," << actual.y << "," << actual.z;
}

// Two rotations are the same when they move the basis vectors the same way (q and -q alike).
void ExpectSameRotation(const Quat& actual, const Quat& expected, float tolerance = 1e-4f) {
    // The images of three axes fix a rotation completely; forward alone would miss a roll about
    // itself.
    for (const Vec3& v : {vec3::right, vec3::up, vec3::forward})
        ExpectVecNear(actual * v, expected * v, tolerance);
}

// Also false for NaN, since a comparison with NaN does not hold.
bool IsUnitQuat(const Quat& q) {
    return std::abs(glm::length(q) - 1.0f) < 1e-4f;
}

// Euler

struct EulerAxisCase {
    // In degrees, as turns about x, y and z.
    Vec3 angles;
    Vec3 input;
    Vec3 expected;
};

TEST(MathEuler, TurnsTheBasisAsALeftHandedFrame) {
    // Positive yaw turns forward to the right, positive pitch tips it down, and positive roll
    // lifts the right axis up.
    const EulerAxisCase cases[] = {
        {{0, 90, 0}, vec3::forward, vec3::right}, {{0, -90, 0}, vec3::forward, vec3::left},
        {{90, 0, 0}, vec3::forward, vec3::down},  {{-90, 0, 0}, vec3::forward, vec3::up},
        {{0, 0, 90}, vec3::right, vec3::up},      {{0, 180, 0}, vec3::right, vec3::left},
        {{0, 90, 0}, vec3::right, vec3::back},    {{90, 0, 0}, vec3::up, vec3::forward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << "," << c.angles.y << "," << c.angles.z);
        ExpectVecNear(Euler(c.angles) * c.input, c.expected);
    }
}

TEST(MathEuler, RotatesAboutZThenXThenY) {
    // The rightmost factor acts first: 10 about z, then 20 about x, then 30 about y. Euler takes
    // its arguments in x, y, z order all the same.
    const Quat expected = AngleAxis(30, vec3::up) * AngleAxis(20, vec3::right) * AngleAxis(10, vec3::forward);
    ExpectSameRotation(Euler(20, 30, 10), expected);
    // Z first: the roll is applied in the object's own frame, so forward is untouched by it.
    ExpectVecNear(Euler(20, 30, 10) * vec3::forward, Euler(20, 30, 0) * vec3::forward);
}

TEST(MathEuler, AnglesReadBackInRange) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // At a pitch of 90 yaw and roll turn about the same line, so only a combination survives and
    // is reported as yaw with roll 0: 30 - 20 = 10 looking down, 30 + 20 = 50 looking up.
    // Elsewhere negative angles wrap, so -10 reads as 350.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{45, 180, 90}, {45, 180, 90}},     {{0, -0.0f, 0}, {0, 0, 0}},
        {{90, 30, 20}, {90, 10, 0}},  {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectVecNear(EulerAngles(Euler(c.in)), c.out, 1e-3f);
    }
}

// The angles themselves may differ from the input, since a pitch of 135 with no yaw or roll is the
// same rotation as (45, 180, 180). Only the rotation has to survive.
TEST(MathEuler, RoundTripGivesTheSameRotation) {
    // Crowded around 90 and -90, where extracting yaw and roll separately loses precision.
    const float pitches[] = {-90, -89.99f, -89.9f, -60, -1, 0, 0.5f, 30, 89, 89.9f, 89.99f, 90, 135, 270};
    const float yaws[] = {-170, -45, 0, 10, 90, 180, 359};
    const float rolls[] = {-90, 0, 33, 180};
    for (float x : pitches) {
        for (float y : yaws) {
            for (float z : rolls) {
                SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
                const Quat q = Euler(x, y, z);
                const Vec3 back = EulerAngles(q);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(back[i], 0.0f);
                    // The upper bound is strict: adding 360 to a tiny negative angle can round to
                    // exactly 360, which has to read as 0.
                    EXPECT_LT(back[i], 360.0f);
                }
                ExpectSameRotation(Euler(back), q, 2e-4f);
            }
        }
    }
}

// Look and from-to rotations

TEST(MathLookRotation, PointsForwardAndKeepsUpwards) {
    // Lengths vary because only the direction counts. The last vector is nearly vertical, just
    // short of the case where up gives no help.
    const Vec3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -2, 0.5f}, {0.01f, 1, 0}};
    for (const Vec3& f : forwards) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y << "," << f.z);
        const Quat q = LookRotation(f);
        EXPECT_TRUE(IsUnitQuat(q));
        ExpectVecNear(q * vec3::forward, glm::normalize(f));
        // No roll: the right axis stays level and up points upwards.
        EXPECT_NEAR((q * vec3::right).y, 0.0f, 1e-4f);
        // A level right axis alone would also allow an upside-down result; this rules it out.
        EXPECT_GT((q * vec3::up).y, 0.0f);
    }
    ExpectSameRotation(LookRotation(vec3::forward), Identity());
    ExpectSameRotation(LookRotation(vec3::right), Euler(0, 90, 0));
    // With another upwards direction the view stays the same and only the roll changes.
    ExpectVecNear(LookRotation(vec3::forward, vec3::right) * vec3::up, vec3::right);
}

// When forward lies along up their cross product is zero, so no right axis follows from it and
// normalising it would give NaN. The roll is then a free choice, and only the forward direction is
// checked.
TEST(MathLookRotation, ForwardAlongUpStillGivesARotation) {
    const Vec3 forwards[] = {vec3::up, vec3::down, {0, 5, 0}, {0, -0.2f, 0}};
    for (const Vec3& f : forwards) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y << "," << f.z);
        const Quat q = LookRotation(f, vec3::up);
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
        EXPECT_TRUE(IsUnitQuat(q));
        ExpectVecNear(q * vec3::forward, glm::normalize(f));
    }
    // A zero up vector leaves the same gap, and forward must still be respected.
    ExpectVecNear(LookRotation(vec3::forward, vec3::zero) * vec3::forward, vec3::forward);
}

TEST(MathLookRotation, ZeroForwardGivesIdentity) {
    ExpectSameRotation(LookRotation(vec3::zero), Identity());
    // A length of 1e-7 counts as zero; otherwise this would turn to face right.
    ExpectSameRotation(LookRotation(Vec3(1e-7f, 0, 0), vec3::right), Identity());
}

TEST(MathFromToRotation, TurnsFromOntoTo) {
    struct Case {
        Vec3 from;
        Vec3 to;
    };
    // Covers unequal lengths, equal directions, exact opposites and a pair just off opposite,
    // where the cross product is too short to be a good axis.
    const Case cases[] = {
        {vec3::forward, vec3::right}, {vec3::up, {1, 1, 0}},  {{2, 0, 0}, {0, 0, 5}},
        {vec3::forward, vec3::back},  {vec3::up, vec3::down}, {vec3::right, vec3::left},
        {{1, 2, 3}, {-1, -2, -3}},    {{1, 2, 3}, {1, 2, 3}}, {{0, 0, 1}, {1e-4f, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x
                                        << "," << c.to.y << "," << c.to.z);
        const Quat q = FromToRotation(c.from, c.to);
        EXPECT_TRUE(IsUnitQuat(q));
        ExpectVecNear(q * glm::normalize(c.from), glm::normalize(c.to));
    }
}

// Opposite vectors can be joined about any perpendicular axis, so only the angle is fixed.
TEST(MathFromToRotation, OppositeVectorsTurnHalfWay) {
    EXPECT_NEAR(Angle(Identity(), FromToRotation(vec3::forward, vec3::back)), 180.0f, 1e-3f);
    EXPECT_NEAR(Angle(Identity(), FromToRotation(vec3::up, vec3::down)), 180.0f, 1e-3f);
}

TEST(MathFromToRotation, ZeroGivesIdentityAndNanPropagates) {
    ExpectSameRotation(FromToRotation(vec3::zero, vec3::up), Identity());
    ExpectSameRotation(FromToRotation(vec3::up, vec3::zero), Identity());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN must stay visible in the result and not be taken for the zero-length case, which gives
    // the identity.
    EXPECT_TRUE(std::isnan(FromToRotation(Vec3(nan, 0, 0), vec3::up).w));
}

// Quaternion helpers

TEST(MathQuat, AngleBetweenRotations) {
    struct Case {
        Quat a;
        Quat b;
        float degrees;
    };
    // Signs do not matter, as q and -q are one rotation, and 10 against 350 is 20 the short way.
    // The last row needs care in float: the cosine of its half angle, 0.005 degrees, rounds to
    // exactly 1, so an arc cosine of the dot product would give 0.
    const Case cases[] = {
        {Identity(), Euler(0, 90, 0), 90},   {Euler(0, 10, 0), Euler(0, 350, 0), 20},
        {Identity(), Euler(180, 0, 0), 180}, {Euler(30, 40, 50), Euler(30, 40, 50), 0},
        {Identity(), -Identity(), 0},        {Identity(), Euler(0, 0, 0.01f), 0.01f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-3f);
}

TEST(MathQuat, RotateTowardsStepsAndReaches) {
    const Quat to = Euler(0, 90, 0);
    // The step is in degrees, unlike the vector version of this function further down.
    EXPECT_NEAR(Angle(Identity(), RotateTowards(Identity(), to, 30)), 30.0f, 1e-3f);
    ExpectSameRotation(RotateTowards(Identity(), to, 90), to);
    ExpectSameRotation(RotateTowards(Identity(), to, 500), to);
    // There is no angle left to cover here, so a fraction of step over angle would divide by zero.
    ExpectSameRotation(RotateTowards(to, to, 5), to);
}

TEST(MathQuat, SlerpAndLerpClampAndTakeTheShortWay) {
    const Quat a = Identity();
    const Quat b = Euler(0, 90, 0);
    ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Slerp(a, b, -1.0f), a);
    // Going on to twice the way doubles the 90 degrees.
    ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0));
    // Halfway the straight blend and the arc agree by symmetry. At other fractions they differ
    // slightly, so the blend at 0.3 is only checked for unit length.
    ExpectSameRotation(Lerp(a, b, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Lerp(a, b, 3.0f), b);
    // -b is the same rotation as b: the short way still turns 45 degrees.
    ExpectSameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Lerp(a, -b, 0.5f), Euler(0, 45, 0));
    EXPECT_TRUE(IsUnitQuat(Lerp(a, b, 0.3f)));
}

TEST(MathQuat, InverseUndoesAndNormalizeKeepsZeroSafe) {
    const Quat q = Euler(10, 20, 30);
    ExpectSameRotation(Inverse(q) * q, Identity());
    // A zero quaternion cannot be scaled to length 1, and the identity takes the place of NaN.
    ExpectSameRotation(Normalize(Quat(0, 0, 0, 0)), Identity());
    EXPECT_TRUE(IsUnitQuat(Normalize(Quat(2, 0, 2, 0))));
    EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f);
}

// Vectors

TEST(MathVector, AngleBetweenVectors) {
    struct Case {
        Vec3 a;
        Vec3 b;
        float degrees;
    };
    // A vector of no length, or one as short as 1e-6, has no usable direction and gives 0, even
    // where the other is perpendicular. The last row is about 0.001 radians, where the cosine lies
    // within 5e-7 of 1.
    const Case cases[] = {
        {vec3::right, vec3::up, 90},
        {vec3::right, vec3::left, 180},
        {vec3::right, {5, 0, 0}, 0},
        {{1, 1, 0}, vec3::right, 45},
        {vec3::zero, vec3::up, 0},
        {vec3::up, {1e-6f, 0, 0}, 0},
        {{1, 0, 0}, {1, 0.001f, 0}, 0.0572958f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-3f);
    // The sign follows the yaw direction of Euler: seen about up, forward to right is positive.
    EXPECT_NEAR(SignedAngle(vec3::forward, vec3::right, vec3::up), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(vec3::forward, vec3::left, vec3::up), -90.0f, 1e-3f);
}

TEST(MathVector, SlerpInterpolatesDirectionAndLength) {
    struct Case {
        Vec3 a;
        Vec3 b;
        float t;
        Vec3 expected;
    };
    const float h = std::sqrt(2.0f);  // 2 / sqrt(2): a length-2 vector at 45 degrees
    // Direction and length are blended separately: halfway between lengths 1 and 3 is length 2, at
    // 45 degrees. Values of t outside 0 to 1 are clamped. From the zero vector, which has no
    // direction, the result goes straight: a quarter of 4 is 1.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 3}, 0.5f, {h, 0, h}},   {{1, 0, 0}, {0, 0, 3}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 3}, 1, {0, 0, 3}},      {{1, 0, 0}, {0, 0, 3}, 2, {0, 0, 3}},
        {{1, 0, 0}, {0, 0, 3}, -1, {1, 0, 0}},     {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},
        {vec3::zero, {0, 4, 0}, 0.25f, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t);
        ExpectVecNear(Slerp(c.a, c.b, c.t), c.expected);
    }
    // Opposite vectors swing through some perpendicular.
    const Vec3 mid = Slerp(vec3::right, Vec3(-3, 0, 0), 0.5f);
    EXPECT_NEAR(mid.x, 0.0f, 1e-4f);
    // The average of lengths 1 and 3. Which perpendicular is taken is left open.
    EXPECT_NEAR(glm::length(mid), 2.0f, 1e-4f);
}

TEST(MathVector, LerpClamps) {
    ExpectVecNear(Lerp(vec3::zero, Vec3(2, 4, 6), 0.5f), Vec3(1, 2, 3));
    ExpectVecNear(Lerp(vec3::zero, Vec3(2, 4, 6), 1.5f), Vec3(2, 4, 6));
    // 1.5 times the target, where the clamped form above stops at the target itself.
    ExpectVecNear(LerpUnclamped(vec3::zero, Vec3(2, 4, 6), 1.5f), Vec3(3, 6, 9));
    EXPECT_EQ(Lerp(Vec2(0, 0), Vec2(2, 2), -1.0f), Vec2(0, 0));
    EXPECT_EQ(Lerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 4.0f), 20.0f);
}

TEST(MathVector, MoveTowardsReachesTargetExactly) {
    const Vec3 target(3, 0, 4);  // 5 away
    Vec3 v = vec3::zero;
    int steps = 0;
    // Covers the 5 units as 2, 2 and a shortened last step of 1. The exact comparison can only end
    // the loop if that step returns the target itself; the cap of 10 keeps a near miss from
    // looping forever.
    while (v != target && steps < 10) {
        v = MoveTowards(v, target, 2.0f);
        ++steps;
        EXPECT_LE(Distance(vec3::zero, v), 5.0f + 1e-5f);
    }
    EXPECT_EQ(v, target);
    EXPECT_EQ(steps, 3);
    ExpectVecNear(MoveTowards(vec3::zero, target, 1.0f), Vec3(0.6f, 0, 0.8f));

    struct Case {
        float current;
        float target;
        float maxDelta;
        float expected;
    };
    const Case cases[] = {{0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    // Angles go the short way through 0. From 350 a step of 5 gives 355; a step of 30 exceeds the
    // 20 that remain and returns the target as given, 10 and not 370. Half a turn goes upwards.
    const Case angles[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5}, {0, 180, 10, 10}};
    for (const auto& c : angles)
        EXPECT_FLOAT_EQ(MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected);
}

TEST(MathVector, RotateTowardsLimitsTurnAndLength) {
    // A right angle in radians, the unit this overload takes.
    const float quarter = 1.5707964f;
    // Turn and length have separate limits: half of the quarter turn gives 45 degrees, and the
    // length grows from 1 by 0.5.
    ExpectVecNear(RotateTowards(vec3::forward, Vec3(3, 0, 0), quarter / 2, 0.5f),
                  Vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f);
    ExpectVecNear(RotateTowards(vec3::forward, Vec3(3, 0, 0), 10, 10), Vec3(3, 0, 0));
    // Zero has no direction to turn from, so the target's is taken at once and only the length is
    // limited.
    ExpectVecNear(RotateTowards(vec3::zero, Vec3(3, 0, 0), 1, 1), Vec3(1, 0, 0));
}

TEST(MathVector, Helpers) {
    ExpectVecNear(Normalized(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f));
    // Vectors this short give exactly zero and not a unit vector made of rounding noise.
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), vec3::zero);
    EXPECT_EQ(Normalized(Vec2(0, 0)), Vec2(0, 0));
    ExpectVecNear(Project(Vec3(2, 3, 0), Vec3(0, 5, 0)), Vec3(0, 3, 0));
    // Projecting onto a zero vector would divide by its squared length.
    EXPECT_EQ(Project(Vec3(2, 3, 0), vec3::zero), vec3::zero);
    ExpectVecNear(ProjectOnPlane(Vec3(2, 3, 0), vec3::up), Vec3(2, 0, 0));
    // Only the part along the normal changes sign.
    ExpectVecNear(Reflect(Vec3(1, -1, 0), vec3::up), Vec3(1, 1, 0));
    ExpectVecNear(ClampMagnitude(Vec3(0, 0, 10), 2), Vec3(0, 0, 2));
    ExpectVecNear(ClampMagnitude(Vec3(0, 0, 1), 2), Vec3(0, 0, 1));
    EXPECT_EQ(Scale(Vec3(1, 2, 3), Vec3(2, 3, 4)), Vec3(2, 6, 12));
    EXPECT_FLOAT_EQ(Magnitude(Vec3(0, 3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vec3(0, 3, 4)), 25.0f);
    EXPECT_FLOAT_EQ(Distance(Vec2(1, 1), Vec2(4, 5)), 5.0f);
}

// Smoothing

TEST(MathSmoothDamp, NeverOvershoots) {
    struct Case {
        float current;
        float target;
        float velocity;
        float smoothTime;
        float dt;
    };
    // Includes a velocity far too high for the distance, a step longer than the smoothing time,
    // and smoothing times of 0 and nearly 0, by which a plain formula would divide.
    const Case cases[] = {
        {0, 1, 100, 0.3f, 0.1f}, {0, 1, 0, 0.1f, 1.0f},  {5, -5, -80, 0.2f, 0.05f},
        {0, 1, 0, 0, 0.016f},    {0, 1, 0, 1e-8f, 0.5f}, {0, 10, 0, 0.5f, 0.02f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " v=" << c.velocity
                                        << " T=" << c.smoothTime << " dt=" << c.dt);
        float value = c.current;
        float velocity = c.velocity;
        // Lets one check serve both directions: the product is negative before the target, zero on
        // it and positive past it. Going from 5 to -5, a value of -4 gives 1 * -1 = -1.
        const float dir = Sign(c.target - c.current);
        for (int i = 0; i < 200; ++i) {
            // Velocity is read and updated by the call, so the same variable has to be handed back
            // on the next step.
            value = SmoothDamp(value, c.target, velocity, c.smoothTime, c.dt);
            ASSERT_FALSE(std::isnan(value) || std::isnan(velocity));
            EXPECT_LE((value - c.target) * dir, 0.0f);
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(MathSmoothDamp, GuardStopsAtTargetWithZeroVelocity) {
    float velocity = 100.0f;
    EXPECT_FLOAT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.1f), 1.0f);
    // The speed must go along with the overshoot; left at 100, it would carry the next step past
    // the target.
    EXPECT_FLOAT_EQ(velocity, 0.0f);

    Vec3 v(100, 0, 0);
    ExpectVecNear(SmoothDamp(vec3::zero, vec3::right, v, 0.3f, 0.1f), vec3::right, 0.0f);
    EXPECT_EQ(v, vec3::zero);
}

TEST(MathSmoothDamp, StepsFollowTheSpringAndSpeedLimit) {
    float velocity = 0.0f;
    // omega = 2, x = 0.2, decay = 1 / (1 + 0.2 + 0.0192 + 0.00188)
    const float decay = 1.0f / 1.22108f;
    // The spring starts 10 below the target with no speed. The first step leaves (-10 - 2) * decay
    // = -9.827 of the gap, so the value moves to about 0.173.
    const float expected = 10.0f + (-10.0f + -20.0f * 0.1f) * decay;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f), expected, 1e-4f);
    EXPECT_NEAR(velocity, 4.0f * decay, 1e-4f);

    velocity = 0.0f;
    // Unlimited, the tenfold distance would give a tenfold step of about 1.73. A top speed of 1
    // allows at most about 0.1 in this time.
    EXPECT_LT(SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 0.1f, 1.0f), 0.2f);

    velocity = 3.0f;
    // A step of no time must change neither value nor speed, and must not divide by the time.
    EXPECT_FLOAT_EQ(SmoothDamp(4.0f, 10.0f, velocity, 1.0f, 0.0f), 4.0f);
    EXPECT_FLOAT_EQ(velocity, 3.0f);
}

TEST(MathSmoothDamp, VectorAndAngle) {
    Vec3 v = vec3::zero;
    Vec3 p = vec3::zero;
    const Vec3 target(3, -4, 12);
    for (int i = 0; i < 300; ++i) {
        p = SmoothDamp(p, target, v, 0.2f, 0.02f);
        // Positive once p has crossed the plane through the target that faces the start, so this
        // is the overshoot check for three dimensions.
        EXPECT_LE(glm::dot(p - target, target), 1e-4f);
    }
    ExpectVecNear(p, target, 1e-3f);

    // Across 0/360 the short way is up from 350 to 370.
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 100; ++i)
        angle = SmoothDampAngle(angle, 10.0f, velocity, 0.1f, 0.05f);
    // Compared as an angle, because the value itself settles near 370 and is not folded back to
    // 10.
    EXPECT_NEAR(DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
    EXPECT_GT(angle, 360.0f);
}

// Scalars

TEST(MathScalar, DeltaAngleFolds) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Results lie above -180 and up to 180, so half a turn comes out as +180 whichever way it was
    // asked for. In the last row -2000 plus six full turns is 160.
    const Case cases[] = {
        {0, 190, -170}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
        {0, 540, 180},  {720, 0, 0},    {0, 360, 0},   {-30, 30, 60}, {1000, -1000, 160},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-3f);
}

TEST(MathScalar, LerpAngleTakesTheShortWay) {
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LerpAngle(0, 90, 2.0f), 90.0f);
}

TEST(MathScalar, RepeatPingPongInverseLerp) {
    struct Case {
        float t;
        float length;
        float expected;
    };
    // Negative input counts back from the top, so -1 in a length of 3 gives 2, and a length of 0
    // gives 0. For -1e-7 the sum with 360 rounds to 360 itself, which lies outside the range and
    // has to become 0.
    const Case repeats[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {7.5f, 2.5f, 0},
                            {0, 3, 0}, {-3, 3, 0}, {2, 0, 0}, {-1e-7f, 360, 0}};
    for (const auto& c : repeats) {
        SCOPED_TRACE(testing::Message() << "Repeat(" << c.t << ", " << c.length << ")");
        const float r = Repeat(c.t, c.length);
        EXPECT_NEAR(r, c.expected, 1e-4f);
        // No value is both at least 0 and below 0, so the strict bound is skipped for an empty
        // range.
        if (c.length > 0) {
            EXPECT_LT(r, c.length);
        }
    }
    // Rises and falls with a period of twice the length: 3 comes back to 1, and 5.5 is 1.5 into
    // the second round.
    const Case pingPongs[] = {{0, 2, 0}, {1, 2, 1},  {2, 2, 2},      {3, 2, 1},
                              {4, 2, 0}, {-1, 2, 1}, {5.5f, 2, 1.5f}};
    for (const auto& c : pingPongs)
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.expected);

    struct LerpCase {
        float a;
        float b;
        float v;
        float expected;
    };
    // Equal ends give 0 in place of a division by zero. A falling range works too: from 10 to 0,
    // 2.5 is three quarters of the way.
    const LerpCase inverse[] = {{5, 5, 5, 0},   {5, 5, 9, 0},   {0, 10, 5, 0.5f},
                                {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2.5f, 0.75f}};
    for (const auto& c : inverse)
        EXPECT_FLOAT_EQ(InverseLerp(c.a, c.b, c.v), c.expected);
}

TEST(MathScalar, SmallHelpers) {
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5.0f);
    // The weight is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, taken of 10.
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 2.0f), 10.0f);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    // Zero counts as positive, so the result is not 0 for it.
    EXPECT_FLOAT_EQ(Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Sign(-2.0f), -1.0f);
}

TEST(MathScalar, PerlinNoiseIsSmoothAndInRange) {
    // Both start at the far end of the range, so the first samples replace them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = -50; i < 50; ++i) {
        for (int j = -50; j < 50; ++j) {
            const float x = i * 0.173f;
            const float y = j * 0.291f;
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            EXPECT_EQ(n, PerlinNoise(x, y));
            // A step of 0.001 may change the value by 0.01 at most, which a jump between
            // neighbouring cells would break.
            EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f);
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    // A constant such as 0.5 would pass all the checks in the loop; the spread rules it out.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

// Matrices

TEST(MathText, VectorsAndRotationsInTheirDefaultTextForm) {
    // 0.125 is exact in binary, so it is a true tie and rounds to the even digit, 0.12.
    EXPECT_EQ(ToString(Vec3(1, -2.5f, 0.125f)), "(1.00, -2.50, 0.12)");
    // The constructor takes w first, but the text puts it last.
    EXPECT_EQ(ToString(Quat(1, 0, 0, 0)), "(0.00, 0.00, 0.00, 1.00)");
    EXPECT_EQ(ToString(Vec3(std::nanf(""), 0, 0)), "(nan, 0.00, 0.00)");
}

TEST(MathMatrix, TrsAndMultiplies) {
    const Vec3 position(1, 2, 3);
    const Quat rotation = Euler(0, 90, 0);
    const Vec3 scale(2, 3, 4);
    const Mat4 m = TRS(position, rotation, scale);
    const Vec3 p(1, 1, 1);
    ExpectVecNear(MultiplyPoint3x4(m, p), position + rotation * (scale * p));
    ExpectVecNear(MultiplyPoint(m, p), position + rotation * (scale * p));
    // Scale comes first, then rotation, then translation: forward becomes (0, 0, 4), turns to (4,
    // 0, 0), and moves by (1, 2, 3) to (5, 2, 3).
    ExpectVecNear(MultiplyPoint3x4(m, vec3::forward), Vec3(5, 2, 3));
    // A direction is scaled and turned but not moved.
    ExpectVecNear(MultiplyVector(m, vec3::forward), Vec3(4, 0, 0));
    ExpectVecNear(MultiplyPoint3x4(TRS(vec3::zero, Identity(), vec3::one), p), p);

    Mat4 projective(1.0f);
    projective[2][3] = 1.0f;  // w = z
    projective[3][3] = 0.0f;
    // Here w is 2, so the point is halved. The 3x4 form below leaves the bottom row out and
    // returns it unchanged.
    ExpectVecNear(MultiplyPoint(projective, Vec3(2, 4, 2)), Vec3(1, 2, 1));
    ExpectVecNear(MultiplyPoint3x4(projective, Vec3(2, 4, 2)), Vec3(2, 4, 2));
}

}  // namespace
}  // namespace engine
