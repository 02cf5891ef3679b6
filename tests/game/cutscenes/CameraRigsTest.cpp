/*
 * Checks the camera components: shake, noise sway, follow with wall collision, mouse orbit,
 * attachment to the main camera, head bob clips and the framing camera. Tests build a small scene
 * in a TestWorld, step it frame by frame and compare positions, rotations or logs with values
 * worked out by hand from the frame time, 0.02 s. ShakeRig and FollowRig hold the scenes that
 * several tests share. Random rolls are scripted through a global, which ShakeRig clears when it
 * goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/cutscenes/AttachMeToCamera.h"
#include "game/cutscenes/CameraFpsMovingAnimation.h"
#include "game/cutscenes/CameraShake.h"
#include "game/cutscenes/CameraShakeNoise.h"
#include "game/cutscenes/PerlinShakeNoise.h"
#include "game/cutscenes/SmoothLookFrame.h"
#include "game/player/MouseOrbit.h"
#include "game/player/SmoothFollowCollision.h"
#include "support/TestWorld.h"

using engine::Vec3;

namespace {

// Used both as a layer index on the wall and as bit 9 of the follow camera's collision mask; the
// two have to agree or the wall is not seen.
constexpr int kRigWallLayer = 9;

// Where a view matrix puts its camera.
Vec3 ViewPlace(const engine::Mat4& view) {
    // The inverse of a view matrix maps camera space to world space, and glm stores columns first,
    // so column 3 is the camera's world position.
    return Vec3(glm::inverse(view)[3]);
}

// The tolerance applies to each axis, not to the length of the difference.
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct ShakeRig {
    TestWorld tw;
    engine::SceneObject* object = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraShake* shake = nullptr;
    const Vec3 place{4.f, 2.f, -3.f};

    ShakeRig() {
        object = &tw->Create("ShakeCamera");
        // The pitch and yaw matter: with the camera turned, an offset along the world axes differs
        // from one along its own axes, and the tests expect world axes.
        object->transform().SetPositionAndRotation(place, engine::Euler(20.f, 135.f, 0.f));
        camera = &object->AddComponent<engine::Camera>();
        shake = &object->AddComponent<game::CameraShake>();
        tw.Step();
    }
    // The script is static state, so rolls left over from one test would otherwise feed the next.
    ~ShakeRig() { engine::Random::ClearScript(); }
};

}  // namespace

TEST(CameraShake, ANewAmountMovesTheViewByOneRollOnTheChosenAxesAndKeepsItsRotation) {
    struct Case {
        bool x, y, z;
        double roll;
        float amount;
        Vec3 offset;
    };
    // A roll from 0 to 1 maps to -1 to 1 and is multiplied by the amount: 0.75 gives 0.5, times 2
    // is 1; 0.25 gives -0.5, times 1 is -0.5. With two axes on, both take the same single roll.
    const Case cases[] = {
        {true, true, false, 1.0, 0.5f, {0.5f, 0.5f, 0.f}},
        {true, true, false, 0.0, 0.5f, {-0.5f, -0.5f, 0.f}},
        {false, false, true, 0.75, 2.f, {0.f, 0.f, 1.f}},
        {true, false, false, 0.25, 1.f, {-0.5f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        ShakeRig r;
        const engine::Mat4 still = r.camera->worldToCameraMatrix();
        r.shake->shakeX = c.x;
        r.shake->shakeY = c.y;
        r.shake->shakeZ = c.z;
        engine::Random::Script({c.roll});
        r.shake->SetShakeAmount(c.amount);
        const engine::Mat4 view = r.camera->worldToCameraMatrix();
        ExpectNear(ViewPlace(view), r.place + c.offset);
        // The upper 3 x 3 part holds the rotation, which has to match the unshaken view; the
        // fourth column is left out because the shift changes it.
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row)
                EXPECT_FLOAT_EQ(view[col][row], still[col][row]);
        ExpectNear(r.object->transform().position(), r.place);  // the transform stays
        EXPECT_FLOAT_EQ(r.shake->shakeAmount(), c.amount);
    }
}

TEST(CameraShake, TheSameAmountAgainPutsTheViewBackAndAlternatingShakesEachTime) {
    ShakeRig r;
    // The 0.0 in the middle proves that the equal amount takes no roll: if it did, the 0.2 shake
    // would get the last 1.0 and move by +0.2 instead of -0.2.
    engine::Random::Script({1.0, 0.0, 1.0});
    r.shake->SetShakeAmount(0.4f);
    ExpectNear(ViewPlace(r.camera->worldToCameraMatrix()), r.place + Vec3(0.4f, 0.4f, 0.f));
    r.shake->SetShakeAmount(0.4f);  // equal: back on the camera's place, no roll taken
    ExpectNear(ViewPlace(r.camera->worldToCameraMatrix()), r.place);
    r.shake->SetShakeAmount(0.2f);
    ExpectNear(ViewPlace(r.camera->worldToCameraMatrix()), r.place + Vec3(-0.2f, -0.2f, 0.f));
    r.shake->SetShakeAmount(0.4f);
    ExpectNear(ViewPlace(r.camera->worldToCameraMatrix()), r.place + Vec3(0.4f, 0.4f, 0.f));
}

TEST(CameraShake, WithoutACameraItWarnsOnceAndKeepsTheAmount) {
    TestWorld tw;
    auto& shake = tw->Create("NoCamera").AddComponent<game::CameraShake>();
    shake.SetShakeAmount(1.f);
    // A different amount from the first call, so this is a real second shake attempt and not the
    // equal-amount case; it still has to add no second warning.
    shake.SetShakeAmount(2.f);
    EXPECT_EQ(tw.CountLogs("has no camera to shake"), 1);
    EXPECT_FLOAT_EQ(shake.shakeAmount(), 2.f);
}

TEST(CameraShakeNoise, SwaysInXAndYWithinTheAmplitudesAndNeverInZ) {
    TestWorld tw;
    engine::SceneObject& o = tw->Create("Sway");
    const Vec3 start{1.f, 2.f, 3.f};
    o.transform().SetPosition(start);
    auto& noise = o.AddComponent<game::CameraShakeNoise>();
    noise.swaySpeed = 2.f;
    noise.jitterSpeed = 8.f;
    tw.Step();
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    // Sway and jitter add up, so their amplitudes together bound the offset; the checks below
    // allow 5 % more.
    const float reach = noise.swayAmplitude + noise.jitterAmplitude;
    // 600 frames of 0.02 s are 12 s, long enough for the sway to show its spread on both axes.
    for (int i = 0; i < 600; ++i) {
        tw.Step();
        const Vec3 p = o.transform().position() - start;
        EXPECT_FLOAT_EQ(p.z, 0.f);
        EXPECT_LE(std::abs(p.x), reach * 1.05f);
        EXPECT_LE(std::abs(p.y), reach * 1.05f);
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    EXPECT_GT(highX - lowX, 0.5f);  // it does sway
    EXPECT_GT(highY - lowY, 0.5f);
}

TEST(PerlinShakeNoise, DriftsSmoothlyAboutWithinMinusOneToOne) {
    TestWorld tw;
    game::PerlinShakeNoise walker(3.f);
    tw.Step();
    float last = walker.NextValue(), low = last, high = last;
    // The world is not stepped inside the loop, so each NextValue call has to move the walk on by
    // itself.
    for (int i = 0; i < 2000; ++i) {
        const float v = walker.NextValue();
        EXPECT_LE(std::abs(v), 1.05f);
        EXPECT_LT(std::abs(v - last), 0.2f);  // smooth from frame to frame
        low = std::min(low, v), high = std::max(high, v);
        last = v;
    }
    // Without this a walker stuck on one value would pass both limits above.
    EXPECT_GT(high - low, 0.3f);
}

namespace {

// A target at the origin facing +Z, and a follow camera behind it.
struct FollowRig {
    TestWorld tw;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* camera = nullptr;
    game::SmoothFollowCollision* follow = nullptr;

    FollowRig() {
        target = &tw->Create("Target");
        engine::SceneObject& holder = tw->Create("Holder");
        camera = &tw->Create("FollowCamera");
        camera->transform().SetParent(&holder.transform(), false);
        // Placed before the component is added, since the reach of 1.5 is taken from this place.
        // The holder stays at the origin, so leaving it does not change where the camera is.
        camera->transform().SetPosition({0.f, 0.f, -1.5f});
        follow = &camera->AddComponent<game::SmoothFollowCollision>();
        follow->target = target;
        follow->collisionLayers = 1u << kRigWallLayer;
    }
    // The box is 0.2 thick, so the face towards the target is 0.1 nearer than z: a wall at -0.8
    // blocks from -0.7 on.
    engine::SceneObject& Wall(float z) {
        engine::SceneObject& o = tw->Create("Wall");
        o.SetLayer(kRigWallLayer);
        o.transform().SetPosition({0.f, 0.f, z});
        o.AddComponent<engine::BoxCollider>().size = {3.f, 3.f, 0.2f};
        return o;
    }
};

}  // namespace

TEST(SmoothFollowCollision, WhenCreatedItLeavesItsParentAndTakesItsDistanceAsTheLongest) {
    FollowRig r;
    EXPECT_EQ(r.camera->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(r.follow->GetDistanceDelta(), 1.5f);
}

TEST(SmoothFollowCollision, AWallPullsItInAtTwentyPerSecondAndItEasesOutWhenFree) {
    FollowRig r;
    engine::SceneObject& wall = r.Wall(-0.8f);  // near face 0.7 behind the target
    r.tw.Step();
    // 20 x 0.02 = 0.4 of the remaining gap closes per frame: the first frame takes the distance
    // from 1.5 to 1.5 - 0.8 x 0.4 = 1.18.
    const float t = 20.f * r.tw.frameTime();
    EXPECT_NEAR(r.follow->distance, 1.5f + (0.7f - 1.5f) * t, 1e-3f);
    r.tw.Step(60);
    EXPECT_NEAR(r.follow->distance, 0.7f, 1e-3f);
    // The camera sits at nine tenths of the distance, 0.63 behind the target, which keeps it clear
    // of the wall's face at 0.7.
    ExpectNear(r.camera->transform().position(), {0.f, 0.f, -0.7f * 0.9f}, 1e-3f);
    wall.SetActive(false);
    r.tw.Step();
    // The same share applies on the way out: 0.7 + 0.8 x 0.4 = 1.02 after one frame.
    EXPECT_NEAR(r.follow->distance, 0.7f + (1.5f - 0.7f) * t, 1e-3f);
    r.tw.Step(60);
    EXPECT_NEAR(r.follow->distance, 1.5f, 1e-3f);
}

TEST(SmoothFollowCollision, TurnsWithTheTargetAtItsDampingAndLooksAtIt) {
    FollowRig r;
    r.tw.Step();
    r.target->transform().SetRotation(engine::Euler(0.f, 90.f, 0.f));
    r.tw.Step();
    // 3 x 0.02 = 0.06, so one frame covers 5.4 of the 90 degrees.
    const float t = 3.f * r.tw.frameTime();
    const engine::Quat expected = engine::Slerp(engine::Identity(), engine::Euler(0.f, 90.f, 0.f), t);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(r.follow->GetCurrentRotation(), expected)), 1.f, 1e-5f);
    // The target is at the origin, so the negated camera position points at it.
    const Vec3 toTarget = engine::Normalized(-r.follow->GetPosition());
    ExpectNear(r.camera->transform().forward(), toTarget, 1e-4f);
    // Most of the 90 degree turn is still to come, so a camera that went on following would
    // visibly move in these ten frames.
    r.follow->followEnabled = false;
    const Vec3 before = r.follow->GetPosition();
    r.tw.Step(10);
    ExpectNear(r.follow->GetPosition(), before);
}

TEST(SmoothFollowCollision, AimModeShortensTheReachAndEasesTheOffsetsTowardsTheAimOnes) {
    FollowRig r;
    r.tw.Step();
    const float dt = r.tw.frameTime();
    // No frame runs between this call and the checks, so SetAimMode itself does one step of
    // easing: from zero, 0.38 x 0.4 = 0.152 for the far offset's x.
    r.follow->SetAimMode(true);
    EXPECT_FLOAT_EQ(r.follow->GetDistanceDelta(), 1.f);
    ExpectNear(r.follow->farOffset, Vec3(0.38f, -0.03f, 0.f) * (20.f * dt));
    ExpectNear(r.follow->nearOffset, Vec3(0.08f, 0.03f, 0.f) * (20.f * dt));
    // Back to zero, so that the step out of aim mode can be worked out on its own: 6 x 0.02 = 0.12
    // of the way, which is 0.06 for the far offset's x.
    r.follow->farOffset = r.follow->nearOffset = Vec3(0.f);
    r.follow->SetAimMode(false);
    EXPECT_FLOAT_EQ(r.follow->GetDistanceDelta(), 1.5f);
    ExpectNear(r.follow->farOffset, Vec3(0.5f, 0.12f, 0.f) * (6.f * dt));
    ExpectNear(r.follow->nearOffset, Vec3(0.08f, 0.f, 0.f) * (6.f * dt));
}

TEST(SmoothFollowCollision, TheSideOffsetGrowsFromNearToFarWithTheDistance) {
    FollowRig r;
    r.follow->nearOffset = {0.f, 0.f, 0.f};
    r.follow->farOffset = {1.f, 0.f, 0.f};
    r.tw.Step(120);  // at the full reach: the far offset
    EXPECT_NEAR(r.camera->transform().position().x, 1.f, 1e-3f);
    r.Wall(-0.8f);
    r.tw.Step(120);  // pulled in: the offset shrinks with the share of the reach
    EXPECT_LT(r.follow->distance, 1.2f);
    // With a near offset of 0 and a far one of 1, the side offset equals the share of the reach in
    // use: at a distance of 0.9 it would be 0.9 / 1.5 = 0.6.
    EXPECT_NEAR(r.camera->transform().position().x, r.follow->distance / 1.5f, 1e-3f);
}

TEST(MouseOrbit, ClampAngleWrapsByWholeTurnsOrTakesTheNearerLimit) {
    struct Case {
        float angle, min, max, expected;
    };
    // Whole turns are added or taken off first, then the limits apply. For -20..80 the middle is
    // 30, the value the notes subtract to choose a limit. 400 loses one turn and passes as 40;
    // -740 gains two and lands exactly on -20.
    const Case cases[] = {
        {100.f, -20.f, 80.f, 80.f},   // 100 - 30 < 180: the top
        {300.f, -20.f, 80.f, -20.f},  // 300 - 30 >= 180: the bottom
        {45.f, -20.f, 80.f, 45.f},   {-20.f, -20.f, 80.f, -20.f}, {80.f, -20.f, 80.f, 80.f},
        {400.f, -20.f, 80.f, 40.f},  {-350.f, -20.f, 80.f, 10.f}, {-740.f, -20.f, 80.f, -20.f},
        {10.f, 30.f, -300.f, 30.f},  // max below min: 60 after one turn; 10 -> 370 > 60, 370 - 45 >= 180
        {50.f, 30.f, -300.f, 50.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::MouseOrbit::ClampAngle(c.angle, c.min, c.max), c.expected)
            << c.angle << " in " << c.min << ".." << c.max;
    // NaN compares false with everything, so range checks alone would let it through; the lower
    // limit has to come back instead.
    EXPECT_FLOAT_EQ(game::MouseOrbit::ClampAngle(NAN, -20.f, 80.f), -20.f);
}

TEST(MouseOrbit, TheMouseTurnsItAroundTheTargetAtItsDistanceWithinThePitchLimits) {
    TestWorld tw;
    engine::SceneObject& target = tw->Create("OrbitTarget");
    target.transform().SetPosition({1.f, 1.f, 1.f});
    engine::SceneObject& o = tw->Create("Orbit");
    auto& orbit = o.AddComponent<game::MouseOrbit>();
    orbit.target = &target;
    orbit.distance = 4.f;
    tw.input().SetAxis("Mouse X", 1.f);
    tw.Step();
    // An axis keeps its scripted value until it is set again, so it is cleared to stop the orbit
    // turning in later frames.
    tw.input().SetAxis("Mouse X", 0.f);
    const Vec3 angles = o.transform().eulerAngles();
    // 250 degrees a second for one 0.02 s frame is 5 degrees.
    EXPECT_NEAR(angles.y, 250.f * 0.02f, 1e-3f);
    EXPECT_NEAR(engine::Magnitude(o.transform().position() - Vec3(1.f)), 4.f, 1e-4f);
    ExpectNear(o.transform().forward(), engine::Normalized(Vec3(1.f) - o.transform().position()));
    tw.input().SetAxis("Mouse Y", -10.f);  // 24 degrees a frame down: held at the top limit
    // Five frames would add up to 120 degrees, well past the limit of 80.
    tw.Step(5);
    tw.input().SetAxis("Mouse Y", 0.f);
    EXPECT_NEAR(o.transform().eulerAngles().x, 80.f, 1e-3f);
}

TEST(AttachMeToCamera, FollowingItStaysOnTheGroundPlusTheOffsetAheadOfTheCamera) {
    TestWorld tw;
    engine::SceneObject& cam = tw->Create("Main Camera");
    // The component is handed no camera, so the scene has to hold one that can be found as the
    // main camera.
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPositionAndRotation({1.f, 3.f, 0.f}, engine::Euler(0.f, 90.f, 0.f));
    engine::SceneObject& o = tw->Create("Follower");
    auto& attach = o.AddComponent<game::AttachMeToCamera>();
    attach.followWithoutParenting = true;
    attach.positionOffset = {0.f, 0.5f, 0.f};
    tw.Step(2);
    EXPECT_EQ(o.transform().parent(), nullptr);
    // Yawed by 90 degrees the camera faces +X, and the follower keeps 2 ahead: x = 1 + 2 = 3. The
    // camera's height of 3 does not count; y is the ground at 0 plus the offset of 0.5.
    ExpectNear(o.transform().position(), {3.f, 0.5f, 0.f});
    cam.transform().SetPosition({-2.f, 7.f, 4.f});
    tw.Step();
    // The new height of 7 again leaves y alone, and x = -2 + 2 = 0.
    ExpectNear(o.transform().position(), {0.f, 0.5f, 4.f});
}

TEST(AttachMeToCamera, AttachedItBecomesTheCamerasChildAtTheOffsets) {
    TestWorld tw;
    engine::SceneObject& cam = tw->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    cam.transform().SetPosition({5.f, 1.f, 5.f});
    engine::SceneObject& o = tw->Create("Attached");
    auto& attach = o.AddComponent<game::AttachMeToCamera>();
    attach.positionOffset = {0.f, -0.2f, 0.6f};
    attach.rotationOffset = {0.f, 30.f, 0.f};
    tw.Step();
    EXPECT_EQ(o.transform().parent(), &cam.transform());
    // The offset is local to the camera: in the world the object is at (5, 0.8, 5.6).
    ExpectNear(o.transform().localPosition(), attach.positionOffset);
    ExpectNear(o.transform().localEulerAngles(), {0.f, 30.f, 0.f}, 1e-3f);
}

TEST(AttachMeToCamera, WithoutAMainCameraItWarnsAndStaysPut) {
    TestWorld tw;
    engine::SceneObject& o = tw->Create("Lonely");
    o.transform().SetPosition({1.f, 2.f, 3.f});
    o.AddComponent<game::AttachMeToCamera>().followWithoutParenting = true;
    tw.Step(2);
    EXPECT_TRUE(tw.HasLog("found no main camera"));
    ExpectNear(o.transform().position(), {1.f, 2.f, 3.f});
}

TEST(CameraFpsMovingAnimation, TheCharactersSpeedPicksTheClipAndItsSpeed) {
    struct Case {
        float squaredSpeed;
        const std::string* clip;
        float clipSpeed;
    };
    using A = game::CameraFpsMovingAnimation;
    // The clip's speed starts over with the run clip: 0.7 runs at 0.63 although the slower 0.5
    // walks at 0.9.
    const Case cases[] = {
        {0.f, &A::kStopClip, 1.f},   {0.05f, &A::kWalkClip, 0.2f}, {0.5f, &A::kWalkClip, 0.9f},
        {0.7f, &A::kRunClip, 0.63f}, {1.2f, &A::kRunClip, 0.9f},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        engine::SceneObject& character = tw->Create("Walker");
        auto& controller = character.AddComponent<engine::CharacterController>();
        engine::SceneObject& head = tw->Create("HeadBob");
        auto& animation = head.AddComponent<engine::Animation>();
        for (const std::string* name : {&A::kRunClip, &A::kWalkClip, &A::kStopClip})
            animation.AddClip(engine::AnimationClip::Create(*name, 1.f, engine::WrapMode::Loop), *name);
        auto& bob = head.AddComponent<A>();
        bob.characterController = &controller;
        tw.Step();
        const float speed = std::sqrt(c.squaredSpeed);
        // Move takes a displacement, not a speed, so the root of the squared speed is multiplied
        // by the frame time: 0.7 gives about 0.837 a second, or 0.0167 a frame. The Step after it
        // lets the bob read the resulting speed.
        controller.Move(Vec3(speed * tw.frameTime(), 0.f, 0.f));
        tw.Step();
        EXPECT_TRUE(animation.IsPlaying(*c.clip)) << c.squaredSpeed;
        EXPECT_NEAR(animation.GetState(*c.clip)->speed, c.clipSpeed, 2e-3f) << c.squaredSpeed;
    }
}

TEST(CameraFpsMovingAnimation, WithoutItsClipsItWarnsOnce) {
    TestWorld tw;
    engine::SceneObject& character = tw->Create("Walker");
    auto& controller = character.AddComponent<engine::CharacterController>();
    engine::SceneObject& head = tw->Create("HeadBob");
    head.AddComponent<engine::Animation>();
    head.AddComponent<game::CameraFpsMovingAnimation>().characterController = &controller;
    // Five frames with the clips missing, to show that the warning is not repeated per frame.
    tw.Step(5);
    EXPECT_EQ(tw.CountLogs("has no clip"), 1);
}

TEST(SmoothLookFrame, SettlesBeyondTheAnchorRaisedAndLooksAtTheTarget) {
    TestWorld tw;
    engine::SceneObject& look = tw->Create("LookTarget");
    engine::SceneObject& anchor = tw->Create("Anchor");
    anchor.transform().SetPosition({0.f, 0.f, 2.f});
    engine::SceneObject& o = tw->Create("FrameCamera");
    auto& frame = o.AddComponent<game::SmoothLookFrame>();
    frame.lookTarget = &look;
    frame.frameAnchor = &anchor;
    tw.StepSeconds(0.1f);
    const Vec3 early = o.transform().position();
    EXPECT_GT(early.z, 0.f);
    EXPECT_LT(early.z, 12.f);  // easing, not jumping
    tw.StepSeconds(10.f);
    // The place is 10 beyond the anchor on the line from the target, 2 + 10 = 12, and raised by 5.
    // The 10 s let the easing die out to within the tolerance.
    ExpectNear(o.transform().position(), {0.f, 5.f, 12.f}, 1e-3f);
    ExpectNear(o.transform().forward(), engine::Normalized(Vec3(0.f, -5.f, -12.f)), 1e-3f);
}
