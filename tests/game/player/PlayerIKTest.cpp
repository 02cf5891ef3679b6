/*
 * Checks how the character's body and head are turned toward a point, and how strongly. A rig with
 * its look rotations switched off lets each test write the solver flags, step whole frames and
 * then read back weights, joint limits, aim points and the turn of the body. Most expected values
 * come from easing at 60 frames a second, where a value covers a fixed share of its remaining
 * distance each frame. The last test calls the body turn directly, outside a frame, to look at
 * that one step alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/player/CharacterRig.h"
#include "game/player/PlayerInteractionTransform.h"

using namespace engine;
using namespace game;

namespace {

// The rig with its look rotations stopped, so the tests write the solver flags themselves.
struct IKRig : CharacterRig {
    // Ready() runs while the look rotations are still on, and they write followTarget themselves.
    // The flag is therefore set last, after they are disabled, or it could be overwritten.
    IKRig() {
        ik->primaryLimit->maxAngle = 30.f;
        ik->secondaryLimit->maxAngle = 30.f;
        Ready();
        look->SetEnabled(false);
        ik->followTarget = true;
    }
    Transform* Point(const std::string& name, Vec3 position) {
        Transform& t = world().Create(name).transform();
        t.SetPosition(position);
        return &t;
    }
};

}  // namespace

// Both weights start at 1. While a part is off, each frame leaves the body 5/6 of its weight and
// the head 0.9 of its weight, so three frames give 125/216 for the body and 0.729 for the head.
TEST(PlayerIK, WeightsBlendTowardTheWantedState) {
    struct Case {
        bool bodyOn, headOn;
        int frames;
        float body, head;
    } cases[] = {
        {true, true, 5, 1.f, 1.f},
        {true, false, 1, 1.f, 0.9f},
        {true, false, 5, 1.f, 0.59049f},
        {false, true, 1, 5.f / 6.f, 1.f},
        {false, false, 3, 125.f / 216.f, 0.729f},
    };
    for (const Case& c : cases) {
        IKRig r;
        r.ik->bodyAimOn = c.bodyOn;
        r.ik->headAimOn = c.headOn;
        r.Step(c.frames);
        EXPECT_NEAR(r.ik->bodyAimWeight(), c.body, 1e-4f);
        EXPECT_NEAR(r.ik->headAimWeight(), c.head, 1e-4f);
        // The solvers must carry the eased weight, not the raw on/off flag.
        EXPECT_FLOAT_EQ(r.bodyAim->weight, r.ik->bodyAimWeight());
        EXPECT_FLOAT_EQ(r.headAim->weight, r.ik->headAimWeight());
    }
}

// With something to look at, the primary limit eases from 30 to 60 by a tenth of the gap per
// frame: 30 + (60 - 30) x 0.1 = 33 after one. The secondary limit stays at 30. With neither target
// nothing moves.
TEST(PlayerIK, EnemyBeforeTriggerTakesTheHeadAndSoftensTheLimits) {
    struct Case {
        bool enemy, trigger;
        const char* point;
        float primaryAfterOne, secondaryAfterOne, primaryLater, secondaryLater;
    } cases[] = {
        {true, true, "enemy", 33.f, 30.f, 60.f, 30.f},
        {true, false, "enemy", 33.f, 30.f, 60.f, 30.f},
        {false, true, "trigger", 33.f, 30.f, 60.f, 30.f},
        {false, false, "aim", 30.f, 30.f, 30.f, 30.f},
    };
    for (const Case& c : cases) {
        IKRig r;
        Transform* enemy = r.Point("enemy spine", {2, 1.5f, 4});
        Transform* object = r.Point("picture", {-3, 2, 1});
        if (c.enemy) r.ik->enemyLookTarget = enemy;
        if (c.trigger) r.ik->lookTarget = object;
        r.Step();
        EXPECT_NEAR(r.ik->primaryLimit->maxAngle, c.primaryAfterOne, 1e-4f) << c.point;
        EXPECT_NEAR(r.ik->secondaryLimit->maxAngle, c.secondaryAfterOne, 1e-4f) << c.point;
        const Vec3 expected = c.enemy     ? enemy->position()
                              : c.trigger ? object->position()
                                          : r.aimTarget->position();
        EXPECT_EQ(r.ik->headAimPoint(), expected) << c.point;
        // Only the head is drawn to an enemy or an object; the body keeps aiming at the aim target
        // in every row.
        EXPECT_EQ(r.ik->bodyAimPoint(), r.aimTarget->position()) << c.point;
        r.Step(120);
        EXPECT_NEAR(r.ik->primaryLimit->maxAngle, c.primaryLater, 0.01f) << c.point;
        EXPECT_NEAR(r.ik->secondaryLimit->maxAngle, c.secondaryLater, 0.01f) << c.point;
    }
}

// With nothing to look at, the primary limit goes first: 60 + (30 - 60) x 0.1 = 57. The secondary
// then moves a tenth of the way to that new value, 20 + 3.7 = 23.7, so the order of the two
// updates shows in the result.
TEST(PlayerIK, SecondaryLimitFollowsThePrimaryBackToIdle) {
    IKRig r;
    r.ik->primaryLimit->maxAngle = 60.f;
    r.ik->secondaryLimit->maxAngle = 20.f;
    r.Step();
    EXPECT_NEAR(r.ik->primaryLimit->maxAngle, 57.f, 1e-4f);
    EXPECT_NEAR(r.ik->secondaryLimit->maxAngle, 20.f + (57.f - 20.f) * 0.1f, 1e-4f);
}

TEST(PlayerIK, HeadTurnsToTheEnemyOnTheSkeletonWithinItsLimits) {
    IKRig r;
    // This point lies about 27 degrees to the side, well inside the limits, so the head can reach
    // it to within a degree.
    Transform* enemy = r.Point("enemy spine", {1.5f, 1.8f, 3});
    r.ik->enemyLookTarget = enemy;
    r.Step(180);
    const Vec3 toEnemy = enemy->position() - r.head->position();
    EXPECT_LT(Angle(r.head->forward(), toEnemy), 1.f);
    EXPECT_LE(Angle(r.head->localRotation(), r.ik->primaryLimit->defaultLocalRotation()), 60.01f);

    // Behind the character the limits hold the head back.
    enemy->SetPosition({0, 1.8f, -4});
    r.Step(180);
    EXPECT_LE(Angle(r.head->localRotation(), Identity()), 60.01f);
    EXPECT_LE(Angle(r.neck->localRotation(), Identity()), 30.01f);
    // The remaining angle proves that the target was really out of reach, so the two limit checks
    // above it were put to use.
    EXPECT_GT(Angle(r.head->forward(), enemy->position() - r.head->position()), 60.f);
}

TEST(PlayerIK, WithoutFollowTheAimIsStraightAheadAtTheTargetsDistanceAndHeight) {
    IKRig r;
    r.ik->followTarget = false;
    // Only the local z of 10 and the height survive. The sideways 3 is dropped, and with the
    // player turned by 90 degrees straight ahead is +x, which puts the point at x = 10, z = 0.
    r.aimTarget->SetLocalPosition({3, -1, 10});
    r.player.transform().SetRotation(Euler(0, 90, 0));
    r.Step();
    const Vec3 p = r.ik->bodyAimPoint();
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
    EXPECT_NEAR(p.y, r.aimTarget->position().y, 1e-5f);
    EXPECT_EQ(r.ik->headAimPoint(), p);
}

TEST(PlayerIK, TurnBodyKeepsItsSideUntilTheTargetIsClearlyOnTheOther) {
    IKRig r;
    // The body has room to turn: its aim direction lies well off the animated axis.
    r.aimTarget->SetLocalPosition({6, 0, 3});
    auto face = [&](float y) { r.aimTarget->SetRotation(Euler(0, y, 0)); };
    face(30.f);
    r.Step(30);
    EXPECT_GT(r.ik->turnTarget(), 0.f);
    // The rows run in order on one rig, since the side kept in a row depends on the row before it.
    // A flip drops the speed to 0, and the same frame raises it to 10 x 0.5 / 60, about 0.083.
    struct Frame {
        float y;
        bool right;
        bool speedRestarted;
    } frames[] = {
        {-175.f, true, false},                         // nearly behind: the side holds
        {-171.f, true, false}, {-160.f, false, true},  // clearly left: flips, speed from 0
        {-10.f, false, false}, {175.f, false, false},  // nearly behind on the right: holds
        {30.f, true, true},
    };
    for (const Frame& f : frames) {
        face(f.y);
        const float speedBefore = r.ik->turnSpeed();
        r.Step();
        EXPECT_EQ(r.ik->turnTarget() > 0.f, f.right) << f.y;
        if (f.speedRestarted)
            EXPECT_NEAR(r.ik->turnSpeed(), 10.f * 0.5f / 60.f, 1e-4f) << f.y;  // from 0 by frame time x 0.5
        else
            EXPECT_GE(r.ik->turnSpeed(), speedBefore) << f.y;
    }
    // The turn eases toward its target.
    const float before = r.ik->turnAngle();
    r.Step(20);
    EXPECT_GT(r.ik->turnAngle(), before);
    EXPECT_LE(r.ik->turnAngle(), 75.f);
}

TEST(PlayerInteractionTransform, ProbeFacesLikeItsSource) {
    CharacterRig r;
    Transform* probe = r.Bone("probe", &r.player.transform(), {0, 1, 0.3f});
    auto& p = r.player.AddComponent<PlayerInteractionTransform>();
    p.interactionTransform = probe;
    p.directionSource = &r.camera.transform();
    r.camera.transform().SetRotation(Euler(0, -70, 0));
    r.Step();
    EXPECT_NEAR(Angle(probe->forward(), r.camera.transform().forward()), 0.f, 1e-3f);
}

TEST(PlayerIK, TurnBodyTurnsTheBodysAimAxisByTheTurnAngle) {
    IKRig r;
    r.aimTarget->SetLocalPosition({6, 0, 3});
    r.aimTarget->SetRotation(Euler(0, 30, 0));
    r.Step(30);
    // With a turn near zero the comparison below would pass even if the body were not turned at
    // all.
    ASSERT_GT(std::abs(r.ik->turnAngle()), 1.f);
    // From the animated pose, one pre-pass turns the aim axis about the character's up by the turn angle.
    r.bodyAim->bones[0]->SetLocalRotation(Identity());
    r.bodyAim->bones[1]->SetLocalRotation(Identity());
    const Vec3 before = r.bodyAim->AimAxis();
    r.ik->TurnBody();
    const Vec3 expected = AngleAxis(r.ik->turnAngle(), vec3::up) * before;
    EXPECT_LT(Angle(r.bodyAim->AimAxis(), expected), 1.f);
}
