/*
 * Checks leg bending from the bare geometry up to feet standing on a floor. The first tests call
 * the two-bone functions with plain vectors. The later ones build a Leg, whose LimbSolver moves
 * hip, knee and foot, either through Solve() or during a world step. In the last test a Grounder
 * drives that same limb from a collider placed under the foot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/ik/Grounder.h"
#include "engine/ik/LimbSolver.h"
#include "engine/ik/TwoBone.h"
#include "engine/physics/BoxCollider.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(TwoBone, JointTable) {
    // The reach is kept just inside what the bones can span: 3 m with two 1 m bones becomes 2 *
    // 0.999 = 1.998, and 0.2 m with bones of 1 and 0.5 becomes 0.5 * 1.001 = 0.5005. From it
    // follows a = (root² + reach² - child²) / (2 * reach), for the first row (1 + 2.25 - 1) / 3 =
    // 0.75.
    struct Case {
        float rootLength, childLength, targetDistance;
        float reach;  // where the target is taken to be
        float a;      // along root -> target
    } cases[] = {
        {1.f, 1.f, 1.5f, 1.5f, 0.75f},
        {1.f, 1.f, 3.f, 1.998f, 0.999f},
        {1.f, 0.5f, 0.2f, 0.5005f, (1.f + 0.5005f * 0.5005f - 0.25f) * 0.5f / 0.5005f},
        {2.f, 1.f, 2.f, 2.f, (4.f + 4.f - 1.f) * 0.25f},
    };
    const Vec3 root{1, 2, 3};
    const Vec3 bend{0, 0, 1};
    for (const Case& c : cases) {
        const Vec3 target = root + Vec3(0, -c.targetDistance, 0);
        const Vec3 joint = SolveTwoBoneJoint(root, target, c.rootLength, c.childLength, bend);
        // Height of the joint above the line from root to target, by Pythagoras: for the first row
        // sqrt(1 - 0.5625), about 0.66.
        const float h = std::sqrt(c.rootLength * c.rootLength - c.a * c.a);
        EXPECT_NEAR(joint.y, root.y - c.a, 1e-4f) << c.targetDistance;
        EXPECT_NEAR(joint.z, root.z + h, 1e-3f) << c.targetDistance;
        EXPECT_NEAR(joint.x, root.x, 1e-5f);
        EXPECT_NEAR(Distance(joint, root), c.rootLength, 1e-3f);
        // Measured to the limited reach and not to the target itself, which the bones cannot touch
        // in the second and third rows.
        EXPECT_NEAR(Distance(joint, root + Vec3(0, -c.reach, 0)), c.childLength, 1e-3f);
    }
    // Two equal bones with the target on the root fold to nothing: no answer.
    EXPECT_FALSE(IsFinite(SolveTwoBoneJoint(root, root, 1.f, 1.f, bend)));
    // The joint leans along the part of bend perpendicular to the reach.
    EXPECT_LT(SolveTwoBoneJoint(root, root + Vec3(0, -1.5f, 0), 1.f, 1.f, Vec3(0, -3, -1)).z, root.z);
}

TEST(TwoBone, BendPointsFromTheReachTowardTheMiddle) {
    // The line from root to end is the Y axis, so of the middle's offset the 0.2 along Z is what
    // remains.
    const Vec3 bend = TwoBoneBend({0, 1, 0}, {0, 0.5f, 0.2f}, {0, 0, 0});
    EXPECT_NEAR(bend.y, 0.f, 1e-6f);
    EXPECT_GT(bend.z, 0.f);
}

namespace {

// A leg of two half-metre bones hanging from a hip at 1 m, the knee forward, the foot 0.1 m up.
struct Leg {
    // Declared ahead of the objects, whose initialisers create them in this world.
    TestWorld tw;
    SceneObject& body = tw->Create("body");
    SceneObject& hip = tw->Create("hip");
    SceneObject& knee = tw->Create("knee");
    SceneObject& foot = tw->Create("foot");
    LimbSolver& limb = body.AddComponent<LimbSolver>();
    Leg() {
        hip.transform().SetParent(&body.transform(), false);
        hip.transform().SetLocalPosition({0, 1, 0});
        knee.transform().SetParent(&hip.transform(), false);
        // In world space the knee is at (0, 0.55, 0.2) and the foot at (0, 0.1, 0). Each bone is
        // about 0.49 m long, so the leg spans 0.98 m while hip and foot are 0.9 m apart, which
        // leaves it a bend to keep.
        knee.transform().SetLocalPosition({0, -0.45f, 0.2f});
        foot.transform().SetParent(&knee.transform(), false);
        foot.transform().SetLocalPosition({0, -0.45f, -0.2f});
        limb.root = &hip.transform();
        limb.middle = &knee.transform();
        limb.end = &foot.transform();
    }
};

}  // namespace

TEST(LimbSolver, BringsTheEndToTheTargetAndKeepsTheBend) {
    struct Case {
        float weight;
        Vec3 goal;
        // Where the foot ends up: the weight blends from its starting point (0, 0.1, 0) to the
        // goal, so half of the way to y = 0.3 is 0.2.
        Vec3 expected;
    } cases[] = {
        {1.f, {0, 0.3f, 0.2f}, {0, 0.3f, 0.2f}},
        {0.f, {0, 0.3f, 0.2f}, {0, 0.1f, 0}},
        {0.5f, {0, 0.3f, 0.f}, {0, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        Leg l;
        const float thigh = Distance(l.hip.transform().position(), l.knee.transform().position());
        l.limb.weight = c.weight;
        l.limb.targetPosition = c.goal;
        l.limb.Solve();
        const Vec3 p = l.foot.transform().position();
        EXPECT_NEAR(Distance(p, c.expected), 0.f, 1e-3f) << c.weight;
        // The solve must turn the bones, not stretch them.
        EXPECT_NEAR(Distance(l.hip.transform().position(), l.knee.transform().position()), thigh, 1e-4f);
        // The knee began in front of the hip and must not flip to the back.
        EXPECT_GE(l.knee.transform().position().z, 0.f);
    }
}

TEST(LimbSolver, FollowsItsTargetAfterEachFrame) {
    Leg l;
    SceneObject& goal = l.tw->Create("goal");
    goal.transform().SetPosition({0.1f, 0.4f, 0.1f});
    // Without a target assigned, the step must leave the foot at its starting height.
    l.tw.Step();
    EXPECT_NEAR(l.foot.transform().position().y, 0.1f, 1e-4f);
    l.limb.target = &goal.transform();
    l.tw.Step();
    EXPECT_NEAR(Distance(l.foot.transform().position(), goal.transform().position()), 0.f, 1e-3f);
}

TEST(Grounder, PutsEnabledLegsOnTheGroundBelowThem) {
    struct Case {
        float floorTop;
        float weight;
        bool legEnabled;
        // Start height plus weighted correction: a floor at 0.3 with weight 0.5 gives 0.1 + 0.5 *
        // 0.2 = 0.2.
        float footY;
    } cases[] = {
        {0.3f, 1.f, true, 0.3f},    // a step up
        {0.05f, 1.f, true, 0.05f},  // a step down
        {0.3f, 0.5f, true, 0.2f},  {0.3f, 0.f, true, 0.1f},
        {0.3f, 1.f, false, 0.1f},  {-2.f, 1.f, true, 0.1f},  // no ground within the step
    };
    for (const Case& c : cases) {
        Leg l;
        SceneObject& floor = l.tw->Create("floor");
        auto& box = floor.AddComponent<BoxCollider>();
        box.size = {4, 0.2f, 4};
        // The box is 0.2 thick and placed by its centre, so half of that is taken off to put its
        // top at floorTop.
        floor.transform().SetPosition({0, c.floorTop - 0.1f, 0});
        l.body.AddComponent<Animation>().rootBone =
            &l.hip.transform();  // the feet start each frame as animated
        Grounder& g = l.body.AddComponent<Grounder>();
        g.legs.emplace_back(&l.limb);
        g.weight = c.weight;
        l.limb.SetEnabled(c.legEnabled);
        // Two frames, so that a correction that piled up would show: at half weight a second frame
        // starting from 0.2 would go on to 0.25.
        l.tw.Step(2);
        EXPECT_NEAR(l.foot.transform().position().y, c.footY, 2e-3f) << c.floorTop << " " << c.weight;
    }
}
