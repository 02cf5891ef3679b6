/*
 * Turns a chain of three bones toward a target and measures what is left of the angle. Every test
 * builds its own Spine, sets targets, weights, limits or tolerance on it, and then runs Solve(),
 * AngleLimit::Apply() or a world step. The outcome is read back from the bone transforms: Error()
 * gives the angle still missing at the tip and Turn() how far one bone has left its unrotated
 * pose. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/AngleLimit.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A spine of three bones one metre apart up +Y; the last one aims along its local +Z.
struct Spine {
    // The world must be declared first: the initialisers of body and aim below use it, and members
    // are built in declaration order.
    TestWorld tw;
    SceneObject& body = tw->Create("body");
    Transform* bones[3];
    AimSolver& aim = body.AddComponent<AimSolver>();
    Spine() {
        Transform* parent = &body.transform();
        for (int i = 0; i < 3; ++i) {
            SceneObject& b = tw->Create("bone" + std::to_string(i));
            b.transform().SetParent(parent, false);
            // The first bone sits on the body and the next two one metre above their parent, so
            // the tip starts at (0, 2, 0).
            b.transform().SetLocalPosition({0, i == 0 ? 0.f : 1.f, 0});
            bones[i] = parent = &b.transform();
            aim.bones.emplace_back(bones[i]);
        }
        aim.aimTransform = bones[2];
        // Keeps the world step from solving, so a bone turns when a test calls Solve() and not
        // before.
        aim.updateSelf = false;
    }
    float Error() const { return Angle(aim.AimAxis(), aim.targetPosition - aim.aimTransform->position()); }
    // Measured against identity, the pose the bones start in, so 0 means the bone has not been
    // turned.
    float Turn(int i) const { return Angle(bones[i]->localRotation(), Identity()); }
};

}  // namespace

TEST(AimSolver, ConvergesOnAThreeBoneChain) {
    const Vec3 targets[] = {{3, 2, 5}, {-4, 0, 1}, {0, 5, 2}, {2, 2, -3}};
    for (const Vec3& t : targets) {
        Spine s;
        s.aim.targetPosition = t;
        s.aim.iterations = 10;
        s.aim.Solve();
        EXPECT_LT(s.Error(), 0.5f) << t.x << " " << t.y << " " << t.z;
    }
}

TEST(AimSolver, AngleLimitsHoldEveryBoneWithinThirtyDegrees) {
    Spine s;
    for (Transform* b : s.bones)
        b->gameObject().AddComponent<AngleLimit>().maxAngle = 30.f;
    // The three limits add up to 90 degrees, which is less than the angle asked for, so each bone
    // should be driven up to its limit.
    s.aim.targetPosition = s.bones[2]->position() + Vec3(10, 0, 0) * 1.f + Vec3(0, 0, -6);  // 120 degrees off
    s.aim.iterations = 10;
    s.aim.Solve();
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(s.Turn(i), 30.01f) << "bone " << i;
    // The sum shows the limits are used up, not merely respected: three bones at 30 degrees give
    // 90, less a degree of slack.
    EXPECT_GT(s.Turn(0) + s.Turn(1) + s.Turn(2), 89.f);
}

TEST(AimSolver, DefaultOfTheLimitIsTheLocalRotationItIsGiven) {
    Spine s;
    AngleLimit& limit = s.bones[1]->gameObject().AddComponent<AngleLimit>();
    limit.maxAngle = 10.f;
    // No default has been set by hand, so the limit measures from the unrotated pose the bone had
    // when the component was added: 50 degrees is cut to 10.
    s.bones[1]->SetLocalRotation(Euler(0, 50, 0));
    limit.Apply();
    EXPECT_NEAR(s.Turn(1), 10.f, 1e-3f);
    s.bones[1]->SetLocalRotation(Euler(0, 50, 0));
    // The rest pose is now 50 degrees about Y. The 80 set next is 30 away from it, beyond the
    // limit of 10, so Apply() brings it back to 50 + 10 = 60.
    limit.SetDefaultLocalRotation();
    s.bones[1]->SetLocalRotation(Euler(0, 80, 0));
    limit.Apply();
    EXPECT_NEAR(EulerAngles(s.bones[1]->localRotation()).y, 60.f, 1e-3f);
}

TEST(AimSolver, WeightsShareTheTurn) {
    // An empty boneWeights lets all bones turn, while a weight of 0 keeps its bone still. The
    // overall weight scales the whole correction: 0.5 of the 90 degrees leaves 45.
    struct Case {
        float weight;
        std::vector<float> boneWeights;
        float error;  // left after the solve, degrees (target 90 degrees to the right)
        bool turned[3];
    } cases[] = {
        {1.f, {}, 0.f, {true, true, true}},
        {0.f, {}, 90.f, {false, false, false}},
        {0.5f, {}, 45.f, {true, true, true}},
        {1.f, {0.f, 0.f, 1.f}, 0.f, {false, false, true}},
        {1.f, {0.f, 0.f, 0.f}, 90.f, {false, false, false}},
    };
    for (const Case& c : cases) {
        Spine s;
        s.aim.weight = c.weight;
        s.aim.boneWeights = c.boneWeights;
        s.aim.iterations = 20;
        s.aim.targetPosition = s.bones[2]->position() + Vec3(5, 0, 0);
        s.aim.Solve();
        EXPECT_NEAR(s.Error(), c.error, 0.5f) << "weight " << c.weight;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s.Turn(i) > 0.01f, c.turned[i]) << "weight " << c.weight << " bone " << i;
    }
}

TEST(AimSolver, UpdatesItselfAfterTheFrameUnlessItsOwnerDoes) {
    Spine s;
    SceneObject& goal = s.tw->Create("goal");
    // Level with the tip and straight behind it, so the error starts at 180 degrees, where the
    // axis to turn about is ambiguous.
    goal.transform().SetPosition({0, 2, -5});
    s.aim.target = &goal.transform();
    s.aim.iterations = 10;
    auto error = [&] { return Angle(s.aim.AimAxis(), goal.transform().position() - s.bones[2]->position()); };
    // With updateSelf off the step leaves the chain alone, and the error stays at 180.
    s.tw.Step();
    EXPECT_NEAR(error(), 180.f, 0.5f);
    s.aim.updateSelf = true;
    s.tw.Step();
    EXPECT_LT(error(), 0.5f);
    // The solve copies the position of target into targetPosition.
    EXPECT_EQ(s.aim.targetPosition, goal.transform().position());
}

TEST(AimSolver, ToleranceEndsTheSolveEarly) {
    Spine a, b;
    for (Spine* s : {&a, &b}) {
        // Starts about 79 degrees off, above the tolerance of 45 given to b, so b has to do some
        // work before it may stop.
        s->aim.targetPosition = s->bones[2]->position() + Vec3(5, 0, 1);
        s->aim.iterations = 40;
        // Small weights make each pass close just part of the gap. With full weights one pass
        // could jump below 10 degrees and hide the early stop.
        s->aim.boneWeights = {0.2f, 0.2f, 0.2f};
    }
    b.aim.tolerance = 45.f;
    a.aim.Solve();
    b.aim.Solve();
    EXPECT_LT(a.Error(), 1.f);
    EXPECT_LE(b.Error(), 45.f);
    EXPECT_GT(b.Error(), 10.f);
}

TEST(AimSolver, PassesBeyondTheCapSolveAsTheCapDoes) {
    // Limits keep the chain from ever reaching the target, so every pass runs.
    auto solve = [](int iterations) {
        Spine s;
        for (Transform* b : s.bones)
            b->gameObject().AddComponent<AngleLimit>().maxAngle = 10.f;
        s.aim.targetPosition = s.bones[2]->position() + Vec3(0, 0, -6);
        s.aim.iterations = iterations;
        s.aim.Solve();
        return std::vector<float>{s.Turn(0), s.Turn(1), s.Turn(2), s.Error()};
    };
    const auto capped = solve(AimSolver::kMaxIterations);
    // Compared exactly, since both runs must make the same passes. A count that was not capped
    // would also keep this test running for two billion passes.
    EXPECT_EQ(solve(2000000000), capped);
    // The target lies 180 degrees behind and the limits allow 30 in all, so a large error must
    // remain.
    EXPECT_GT(capped[3], 90.f);
}
