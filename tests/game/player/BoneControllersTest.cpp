/*
 * Builds small skeletons by hand, steps them and compares the bones with values worked out from
 * the geometry, for a foot-planting leg solver, a look-at bone and a spring bone. The rigs create
 * their bones in member initialisers, so declaration order is creation order and a parent has to
 * come before its children. A test moves the body or a target, steps, and reads the pose and the
 * component's state. Bones start unrotated, which is why an untouched pose is compared with the
 * identity rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ik/TwoBone.h"
#include "game/player/BoneIK.h"
#include "game/player/BoneLookAt.h"
#include "game/player/CharacterRig.h"
#include "game/player/JiggleBone.h"

using namespace engine;
using namespace game;

namespace {

// A leg under the character: hip 0.5 m up, knee forward, the foot at the character's height; both bones
// are exactly sqrt(0.078125) m long.
struct LegRig : GameTestWorld {
    // Hip to foot is 0.5 in a straight line, while the two bones together are about 0.559 long.
    // The leg thus starts with a bent knee and can both fold and stretch.
    SceneObject& body = world().Create("body");
    Transform* hip = Bone("hip", &body.transform(), {0, 0.5f, 0});
    Transform* knee = Bone("knee", hip, {0, -0.25f, 0.125f});
    Transform* foot = Bone("foot", knee, {0, -0.25f, -0.125f});
    Transform* target = Bone("footTarget", &body.transform(), {0, 0, 0});
    BoneIK& ik = body.AddComponent<BoneIK>();
    LegRig() {
        body.AddComponent<Animation>().rootBone = hip;
        ik.rootBone = hip;
        ik.middleBone = knee;
        ik.endBone = foot;
        ik.ikTarget = target;
    }
    // Sets the parent first, so that the position is read as local to it. The world owns the bone;
    // the pointer is borrowed.
    Transform* Bone(const std::string& name, Transform* parent, Vec3 local) {
        Transform& t = world().Create(name).transform();
        t.SetParent(parent, false);
        t.SetLocalPosition(local);
        return &t;
    }
    // One call is one frame. The foot sits at the body's height in the animated pose, so the
    // argument is also the foot's height, and the difference between two calls is its motion.
    void StandAt(float height) {
        body.transform().SetPosition({0, height, 0});
        Step();
    }
};

}  // namespace

TEST(BoneIK, PlantsTheFootWhileItIsLowAndMovingAndHoldsTheTarget) {
    LegRig r;
    r.ik.solveThreshold = 1e9f;  // heights only: the foot stays as animated
    // Gives the first table row a previous frame at the same height, so that row is a foot at
    // rest.
    r.StandAt(0.3f);
    // Each row is judged against the row before it as well as by its height. At 0.05 the foot is
    // planted when it comes from 0.3 but not when it was already there, and 0.06 counts although
    // it is rising. At 0.2 it is too high, and at 0.1 it is coming down again.
    struct Frame {
        float height;
        bool planted;
    } frames[] = {
        {0.3f, false},  {0.05f, true},  // coming down below the plant height
        {0.05f, false},                 // resting still is not planted
        {0.04f, true},  {0.02f, true},  // moving down
        {0.06f, true},                  // moving up below the lift height
        {0.2f, false},  {0.1f, true},
    };
    Vec3 held{};
    for (const Frame& f : frames) {
        // Has to be read before the step, which may move the target.
        const Vec3 before = r.target->position();
        r.StandAt(f.height);
        EXPECT_EQ(r.ik.isPlanted(), f.planted) << f.height;
        if (f.planted) {
            EXPECT_EQ(r.target->position(), before) << "a planted foot's target stays where it was";
            held = before;
        } else {
            // Otherwise the target follows the foot by follow speed x frame time.
            const Vec3 expected = Slerp(before, r.foot->position(), 12.f / 60.f);
            EXPECT_NEAR(Distance(r.target->position(), expected), 0.f, 1e-5f) << f.height;
        }
    }
    // As a child of the body the target would move along with it, and a planted foot could not
    // stay in place.
    EXPECT_EQ(r.target->parent(), nullptr) << "the target is detached at the first frame";
}

TEST(BoneIK, PlantedFootIsSolvedOntoItsTarget) {
    LegRig r;
    r.ik.followSpeed = 1e6f;  // the target keeps up with a free foot
    r.StandAt(0.3f);
    // Moving down but still too high to plant. This frame leaves the target at 0.2, the height at
    // which the next one holds it.
    r.StandAt(0.2f);
    EXPECT_FALSE(r.ik.isPlanted());
    // The character goes down; the foot coming below the plant height stays where it was.
    r.StandAt(0.08f);
    ASSERT_TRUE(r.ik.isPlanted());
    EXPECT_NEAR(Distance(r.target->position(), {0, 0.2f, 0}), 0.f, 1e-5f);
    // The body stands at 0.08, so the hip is at 0.58 and the target 0.38 below it. That is within
    // the chain's 0.559, so the foot can reach it by folding the knee further.
    EXPECT_NEAR(Distance(r.foot->position(), r.target->position()), 0.f, 1e-3f);
    const float bone = std::sqrt(0.078125f);
    // The solver may turn the bones but not stretch them.
    EXPECT_NEAR(Distance(r.hip->position(), r.knee->position()), bone, 1e-4f);
    EXPECT_NEAR(Distance(r.knee->position(), r.foot->position()), bone, 1e-4f);
    EXPECT_GT(r.knee->position().z, 0.f) << "the knee bends the way it bent";
}

TEST(BoneIK, ReachStretchesTheChainToJustUnderItsLength) {
    LegRig r;
    // At speed 0 the target does not drift toward the foot, so it stays where the test puts it.
    r.ik.followSpeed = 0.f;
    r.StandAt(1.f);
    // The hip is at y 1.5, so the target lies 4.5 below it, far beyond the chain's length.
    r.target->SetPosition({0, -3, 0});
    r.Step();
    const float bone = std::sqrt(0.078125f);
    // The knee goes where 0.999 of the full length reaches toward the target; the shin points at it.
    const float a = 0.999f * bone;
    EXPECT_NEAR(Distance(r.hip->position(), r.knee->position()), bone, 1e-4f);
    EXPECT_NEAR(r.hip->position().y - r.knee->position().y, a, 1e-4f);
    // With bones of 0.27951 and a = 0.27923 the knee still stands out by about 0.0125. Stopping
    // just short of full length keeps the leg from becoming a straight line, in which the knee
    // would have no bend direction.
    EXPECT_NEAR(r.knee->position().z, std::sqrt(bone * bone - a * a), 1e-3f);
    EXPECT_NEAR(Angle(r.foot->position() - r.knee->position(), r.target->position() - r.knee->position()),
                0.f, 0.05f);
}

TEST(BoneIK, TargetOnTheRootLeavesTheAnimatedPoseAndReportsAtMostOnceASecond) {
    LegRig r;
    r.ik.followSpeed = 0.f;
    r.StandAt(1.f);
    r.target->SetPosition(r.hip->position());  // two equal bones cannot fold onto their root
    // Half a second of frames that all fail to solve, yet one report is expected; the further
    // second below brings the second one.
    r.Step(30);
    EXPECT_EQ(r.CountLogs("rootRot="), 1);
    // Root and tip print the same point because the target lies on the hip. The root bone's length
    // is 0.279508..., of which the text holds the leading digits.
    EXPECT_TRUE(r.HasLog("pRoot=" + ToString(r.hip->position()) + " pTip=" + ToString(r.hip->position()) +
                         " fRootLength=0.27950"));
    EXPECT_NEAR(Angle(r.hip->localRotation(), Identity()), 0.f, 1e-4f);
    EXPECT_NEAR(Angle(r.knee->localRotation(), Identity()), 0.f, 1e-4f);
    // A target on the root gives a direction of zero length; dividing by that would spread NaN
    // through the bones.
    EXPECT_TRUE(IsFinite(r.foot->position()));
    r.StepSeconds(1.f);
    EXPECT_EQ(r.CountLogs("rootRot="), 2);
}

TEST(BoneIK, InactiveDoesNothing) {
    LegRig r;
    r.ik.isActive = false;
    r.StandAt(0.3f);
    r.target->SetPosition({0.2f, 0.5f, 0.2f});
    // The same drop from 0.3 to 0.05 plants the foot when the component is active.
    r.StandAt(0.05f);
    EXPECT_FALSE(r.ik.isPlanted());
    // The body went down by 0.25 after the target was placed. An unchanged world position shows
    // that the target no longer hangs on the body, even with the component inactive.
    EXPECT_EQ(r.target->position(), Vec3(0.2f, 0.5f, 0.2f));
    EXPECT_NEAR(Angle(r.hip->localRotation(), Identity()), 0.f, 1e-4f);
}

namespace {

struct BoneLookRig : GameTestWorld {
    SceneObject& body = world().Create("body");
    SceneObject& eye = world().Create("eye");
    SceneObject& goal = world().Create("goal");
    BoneLookAt* look = nullptr;
    BoneLookRig() {
        eye.transform().SetParent(&body.transform(), false);
        eye.transform().SetLocalPosition({0, 1, 0});
        look = &eye.AddComponent<BoneLookAt>();
        look->target = &goal.transform();
    }
};

}  // namespace

TEST(BoneLookAt, TargetBehindUsesTheMirroredDirectionAndInFrontTheDirectItself) {
    // The bone's forward points away from the goal. From the goal (3, 1, -4) to the bone at (0, 1,
    // 0) the direction is (-0.6, 0, 0.8), and mirroring negates its z. That goal lies about 37
    // degrees off straight behind, inside a limit of 90 but outside one of 10.
    struct Case {
        Vec3 goal;
        float maxAngle;
        Vec3 facing;
    } cases[] = {
        {{0, 1, 5}, 90.f, {0, 0, -1}},   // in front: along target -> bone
        {{0, 1, -5}, 90.f, {0, 0, -1}},  // behind: z negated
        {{3, 1, -4}, 90.f, {-0.6f, 0, -0.8f}},
        {{3, 1, -4}, 10.f, {-0.6f, 0, 0.8f}},  // outside a narrower angle: direct
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, because the first update turns at once and later ones are
        // smoothed.
        BoneLookRig r;
        r.goal.transform().SetPosition(c.goal);
        r.look->UpdateLookAt(c.maxAngle, 7.f, &r.goal.transform());
        r.Step();
        EXPECT_NEAR(Angle(r.eye.transform().forward(), c.facing), 0.f, 0.01f) << c.goal.x << " " << c.goal.z;
    }
}

TEST(BoneLookAt, TurnsAtOnceFirstThenSmoothly) {
    BoneLookRig r;
    r.goal.transform().SetPosition({0, 1, 5});
    r.Step();
    r.goal.transform().SetPosition({5, 1, 0});  // now the bone should face -x
    r.Step();
    // One frame at speed 12 covers 12/60 = 0.2 of the turn from -Z to -X.
    const Quat expected = Lerp(LookRotation({0, 0, -1}), LookRotation({-1, 0, 0}), 12.f / 60.f);
    EXPECT_NEAR(Angle(r.eye.transform().rotation(), expected), 0.f, 0.01f);

    r.look->isActive = false;
    const Quat held = r.eye.transform().rotation();
    r.Step();
    EXPECT_EQ(r.eye.transform().rotation(), held);
    r.look->isActive = true;
    // Active again but with no target: the rotation must hold.
    r.look->UpdateLookAt(90.f, 0.f, nullptr);
    r.Step();
    EXPECT_EQ(r.eye.transform().rotation(), held);
}

namespace {

// A ponytail bone on the character's hips (1 m up), pointing forward.
struct JiggleRig : CharacterRig {
    // The base class has already created the hips when this initialiser runs.
    Transform* tail = Bone("ponytail", hips, {0, 0, 0});
    JiggleBone& jiggle = tail->gameObject().AddComponent<JiggleBone>();
};

}  // namespace

TEST(JiggleBone, SpringStepsWithAFixedFrameTime) {
    JiggleRig r;
    r.states->SetReady(true);
    // The scales follow from the sag: the front grows by 0.2 of it and the sides shrink by 0.15 of
    // it. In the first row 0.063889 gives 1 + 0.012778 and 1 - 0.009583.
    struct Step {
        float dynamicY, velocityY, front, side;
    } steps[] = {
        {-0.063889f, -0.020833f, 1.012778f, 0.990417f},
        {-0.136224f, -0.039892f, 1.027245f, 0.979566f},
        {-0.215104f, -0.056941f, 1.043021f, 0.967734f},
    };
    for (const Step& s : steps) {
        r.Step();
        ASSERT_TRUE(r.jiggle.isReady());
        // Two metres ahead of the bone at height 1. The character does not move, so the spring's
        // goal stays fixed and the motion is the spring's own.
        EXPECT_EQ(r.jiggle.targetPosition(), Vec3(0, 1, 2));
        EXPECT_NEAR(r.jiggle.dynamicPosition().y - 1.f, s.dynamicY, 1e-5f);
        EXPECT_NEAR(r.jiggle.dynamicPosition().z, 2.f, 1e-6f);
        EXPECT_NEAR(r.jiggle.velocity().y, s.velocityY, 1e-5f);
        EXPECT_NEAR(r.tail->localScale().z, s.front, 1e-5f);
        EXPECT_NEAR(r.tail->localScale().x, s.side, 1e-5f);
        EXPECT_NEAR(r.tail->localScale().y, s.side, 1e-5f);
        EXPECT_NEAR(Angle(r.tail->forward(), r.jiggle.dynamicPosition() - r.tail->position()), 0.f, 0.01f);
    }
}

TEST(JiggleBone, FreezesInPauseAndKeepsItsLook) {
    JiggleRig r;
    r.states->SetReady(true);
    r.Step(3);
    const Vec3 held = r.jiggle.dynamicPosition();
    const Vec3 velocity = r.jiggle.velocity();
    // The pause is a tiny time scale, not zero, so the component has to treat such a value as
    // stopped.
    Time::SetTimeScale(0.00001f);
    r.Step(10);
    EXPECT_EQ(r.jiggle.dynamicPosition(), held);
    EXPECT_EQ(r.jiggle.velocity(), velocity);
    // The bone is still aimed at the frozen point during the pause.
    EXPECT_NEAR(Angle(r.tail->forward(), held - r.tail->position()), 0.f, 0.01f);
    Time::SetTimeScale(1.f);
    r.Step();
    EXPECT_NE(r.jiggle.dynamicPosition(), held);
}

TEST(JiggleBone, WaitsForTheStateMachineAndStopsWhenTheCharacterDies) {
    JiggleRig r;
    r.Step(3);
    EXPECT_FALSE(r.jiggle.isReady());
    EXPECT_EQ(r.jiggle.dynamicPosition(), Vec3(0, 0, 0));
    r.states->SetReady(true);
    // No step lies between: the state machine's change reaches the bone directly.
    EXPECT_TRUE(r.jiggle.isReady());
    // The spring starts on its target, so it begins without stretch. Before that the position was
    // still zero.
    EXPECT_EQ(r.jiggle.dynamicPosition(), Vec3(0, 1, 2));
    r.Step();
    EXPECT_TRUE(r.jiggle.enabled());
    r.states->isAlive = false;
    r.Step();
    // The component switches itself off in the first step after the death, not at the moment the
    // flag changes.
    EXPECT_FALSE(r.jiggle.enabled());
}
