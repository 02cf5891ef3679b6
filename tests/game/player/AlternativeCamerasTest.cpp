/*
 * Runs two camera components, a mouse look and a walking controller in simulated scenes and checks
 * where they move and turn their objects. Small rigs build the objects and wire the references; a
 * test then sets input axes, fields or transforms, steps some frames and reads back transforms and
 * public fields. Wiring has to be finished before a component first uses its references, so the
 * follow camera is added while awakes are suspended and the mouse look gets its references before
 * the first step. The expected numbers rest on 60 frames to a simulated second.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/player/CharacterScene.h"
#include "game/player/MouseLookZK.h"
#include "game/player/SmoothFollowCollision.h"
#include "game/player/ThirdPersonCameraSHO.h"
#include "game/player/ThirdPersonControllerFPS.h"
#include "support/TestWorld.h"

using engine::Vec3;

namespace {

// A layer index, not a mask: collision fields and ray casts take 1u << kWallLayer, which is 512.
constexpr int kWallLayer = 9;

// Creates a static box on the wall layer, centred on position. The size is the full extent, so the
// floor used below, centred at y -0.5 and 1 high, has its top at y 0. The returned object belongs
// to the world, and the reference is dead once the world destroys it.
engine::SceneObject& Box(TestWorld& tw, const std::string& name, const Vec3& position, const Vec3& size) {
    engine::SceneObject& o = tw->Create(name);
    o.SetLayer(kWallLayer);
    o.transform().SetPosition(position);
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
}

// A character capsule at the origin facing +Z with its look target, and the follow camera object.
struct FollowRig {
    TestWorld tw;
    engine::SceneObject* character = nullptr;
    engine::SceneObject* lookTarget = nullptr;
    engine::SceneObject* camera = nullptr;
    game::ThirdPersonCameraSHO* follow = nullptr;

    explicit FollowRig(float characterYaw = 0.f, float cameraYaw = 0.f) {
        character = &tw->Create("Character");
        character->transform().SetEulerAngles({0.f, characterYaw, 0.f});
        auto& capsule = character->AddComponent<engine::CharacterController>();
        // Half of the 1.8 height, so the capsule runs from 0 to 1.8 above the character's origin
        // and the origin lies at the feet.
        capsule.center = {0.f, 0.9f, 0.f};
        capsule.height = 1.8f;
        capsule.radius = 0.3f;
        lookTarget = &tw->Create("LookTarget");
        lookTarget->transform().SetParent(&character->transform(), false);
        camera = &tw->Create("Camera");
        // Two metres behind a character that faces +Z. With both yaws at 0 the camera is therefore
        // already in place, and re-centring has work to do only when a test passes differing yaws.
        camera->transform().SetPosition({0.f, 1.5f, -2.f});
        camera->transform().SetEulerAngles({0.f, cameraYaw, 0.f});
        // The component checks its references on awake, inside AddComponent. Holding awakes back
        // until the three fields are set keeps it from reporting them as missing.
        tw->SuspendAwake();
        follow = &character->AddComponent<game::ThirdPersonCameraSHO>();
        follow->followedObject = camera;
        follow->lookTarget = lookTarget;
        follow->collisionLayers = 1u << kWallLayer;
        tw->ResumeAwake();
    }
    float CameraYaw() const { return camera->transform().eulerAngles().y; }
};

}  // namespace

TEST(ThirdPersonCameraSHO, MissingReferencesAreReportedAndNothingMoves) {
    TestWorld tw;
    auto& o = tw->Create("Character");
    // Awake is not suspended here, so the check runs inside this call and the message is in the
    // log before the first step.
    auto& follow = o.AddComponent<game::ThirdPersonCameraSHO>();
    EXPECT_TRUE(tw.HasLog("Please assign the required references to the ThirdPersonCameraSHO component."));
    tw.Step(3);
    // The distance still has its initial 1.85. With the references wired, awake would have raised
    // it to 7, as the next test shows.
    EXPECT_FLOAT_EQ(follow.followDistance, 1.85f);
}

TEST(ThirdPersonCameraSHO, FirstFrameSetsItsDistancesAndTheLookTarget) {
    FollowRig rig;
    // Read before the first step, so the 7 comes from awake; the values below belong to the first
    // frame.
    EXPECT_FLOAT_EQ(rig.follow->followDistance, 7.f);
    rig.tw.Step();
    EXPECT_EQ(rig.lookTarget->transform().localPosition(), Vec3(0.15f, 0.85f, 0.2f));
    EXPECT_FLOAT_EQ(rig.follow->collisionDistance, 1.85f);
    // Takes effect on the collision distance at once, with no step in between.
    rig.follow->SetDistanceOriginal(3.f);
    EXPECT_FLOAT_EQ(rig.follow->collisionDistance, 3.f);
    EXPECT_FALSE(rig.follow->isRecentring());  // already behind: the first placement ends it
}

// Re-centring from 300 toward 0 comes up to the seam from below; the gap is measured the short way, so it
// ends.
TEST(ThirdPersonCameraSHO, RecentringAcrossTheSeamEndsWithinThreeDegrees) {
    struct Case {
        float characterYaw, cameraYaw;
    };
    // The short gaps are 60, 30 and 30 degrees. The first two turn upward through 360, the last
    // downward through 0, so the seam is crossed from both sides.
    for (const Case c : {Case{0.f, 300.f}, Case{10.f, 340.f}, Case{350.f, 20.f}}) {
        SCOPED_TRACE(testing::Message() << c.cameraYaw << " -> " << c.characterYaw);
        FollowRig rig(c.characterYaw, c.cameraYaw);
        rig.tw.Step();
        // Guards the wait below: had re-centring ended already, the wait would succeed without
        // testing anything. The smallest starting gap is 30 degrees, well outside the 3 at which
        // it ends.
        ASSERT_TRUE(rig.follow->isRecentring());
        // The budget of 180 frames is three seconds. A gap measured the long way round could keep
        // re-centring going past it.
        EXPECT_TRUE(rig.tw.StepUntil([&] { return !rig.follow->isRecentring(); }, 180));
        // DeltaAngle handles the wrap: a camera at 359 with the character at 0 is 1 degree off,
        // while plain subtraction would give 359.
        EXPECT_LT(std::fabs(engine::DeltaAngle(rig.CameraYaw(), c.characterYaw)), 3.f);
        // Behind the character: opposite its facing from the look target.
        const Vec3 back = rig.camera->transform().position() - rig.lookTarget->transform().position();
        EXPECT_LT(engine::Dot(back, rig.character->transform().forward()), 0.f);
    }
}

// Walking backwards the camera turns toward the far side of the character, at most 15 degrees a second.
TEST(ThirdPersonCameraSHO, WalkingBackwardsItTurnsAtMostFifteenDegreesASecond) {
    CharacterScene s;
    s.BuildReady();
    s.controller->SetEnabled(true);
    auto& camera = s->Create("FollowCamera");
    auto& look = s->Create("Look");
    look.transform().SetParent(&s.character->transform(), false);
    // Same reason as in FollowRig: both references must be set before awake looks at them.
    s->SuspendAwake();
    auto& follow = s.character->AddComponent<game::ThirdPersonCameraSHO>();
    follow.followedObject = &camera;
    follow.lookTarget = &look;
    s->ResumeAwake();
    s.Step(5);
    s.input().SetAxis("Vertical", -1.f);  // backwards and to the side: the goal swings off behind
    s.input().SetAxis("Horizontal", 1.f);
    // Lets the turn get under way, so the measured second does not include its start.
    s.StepSeconds(0.5f);
    const float before = camera.transform().eulerAngles().y;
    s.StepSeconds(1.f);
    const float turned = std::fabs(engine::DeltaAngle(camera.transform().eulerAngles().y, before));
    EXPECT_GT(turned, 5.f);
    // At 15 degrees a second one frame turns 0.25 degrees, so the extra half degree allows for two
    // frames. The lower bound above shows that the camera turns at all.
    EXPECT_LE(turned, 15.5f);
}

// The cases cover the wrap, a negative angle, the half turn where both ways are equal, and an
// input beyond a full turn. For 359.5 and 0.5 the plain difference is 359, and 360 - 359 gives 1.
// For 725 and 3 it is 722, which leaves 2 after two full turns.
TEST(ThirdPersonCameraSHO, GapIsTheShortWayRound) {
    EXPECT_FLOAT_EQ(game::ThirdPersonCameraSHO::AngleGap(359.5f, 0.5f), 1.f);
    EXPECT_FLOAT_EQ(game::ThirdPersonCameraSHO::AngleGap(-10.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(game::ThirdPersonCameraSHO::AngleGap(90.f, 270.f), 180.f);
    EXPECT_FLOAT_EQ(game::ThirdPersonCameraSHO::AngleGap(720.f + 5.f, 3.f), 2.f);
}

TEST(ThirdPersonCameraSHO, AWallPullsTheCameraInAtTwelveAndFreeSpaceLetsItOutAtSix) {
    FollowRig rig;
    // Lets the distance ease down from 7 to 1.85 first, so that the change measured next is due to
    // the wall alone.
    rig.tw.StepSeconds(3.f);
    EXPECT_NEAR(rig.follow->followDistance, 1.85f, 0.01f);

    // Spans z -0.7 to -0.5, between the character and a camera 1.85 behind it.
    auto& wall = Box(rig.tw, "Wall", {0.f, 1.f, -0.6f}, {4.f, 4.f, 0.2f});
    const float before = rig.follow->followDistance;
    rig.tw.Step();
    const float dt = rig.tw.frameTime();
    // The same ray the camera cast this frame.
    const Vec3 centre = rig.lookTarget->transform().position() + rig.follow->GetCenterOffset();
    const Vec3 along = rig.camera->transform().position() - rig.lookTarget->transform().position();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(centre, along, hit, 1.85f, 1u << kWallLayer));
    // With dt at 1/60 the factor is 12/60 = 0.2: one frame covers a fifth of the way from the old
    // distance to 0.9 of the hit. The old distance has to be read before the step.
    EXPECT_NEAR(rig.follow->followDistance, engine::Lerp(before, 0.9f * hit.distance, dt * 12.f), 1e-3f);
    // Settled where the distance is 0.9 of the ray's hit.
    rig.tw.StepSeconds(3.f);
    const Vec3 settledAlong = rig.camera->transform().position() - rig.lookTarget->transform().position();
    // The centre from above can be reused because the character has not moved; the direction is
    // taken again from the settled camera.
    ASSERT_TRUE(engine::Physics::Raycast(centre, settledAlong, hit, 1.85f, 1u << kWallLayer));
    EXPECT_NEAR(rig.follow->followDistance, 0.9f * hit.distance, 0.01f);
    // Shows that the wall really shortened the distance, which the comparison with the ray alone
    // would not prove.
    EXPECT_LT(rig.follow->followDistance, 1.85f - 0.1f);

    // Immediate destruction takes the collider out before the next step, so that frame's ray is
    // already free. The wall reference must not be used after this.
    rig.tw->DestroyImmediate(wall);
    const float inside = rig.follow->followDistance;
    rig.tw.Step();
    // Going out the factor is 6/60 = 0.1, half the speed of coming in.
    EXPECT_NEAR(rig.follow->followDistance, engine::Lerp(inside, 1.85f, dt * 6.f), 1e-3f);
    rig.tw.StepSeconds(3.f);
    EXPECT_NEAR(rig.follow->followDistance, 1.85f, 0.01f);
}

namespace {

// A body with a pitch object (the look rig itself) and a head under it.
struct LookRig {
    TestWorld tw;
    engine::SceneObject* body = nullptr;
    engine::SceneObject* pitchBase = nullptr;
    engine::SceneObject* head = nullptr;
    engine::SceneObject* look = nullptr;
    game::SmoothFollowCollision* followCamera = nullptr;
    game::MouseLookZK* rig = nullptr;

    // The references are set after AddComponent, so they must be in place before the step at the
    // end. That step records the base rotations while the objects are still unrotated, and yaw and
    // pitch count from those bases.
    LookRig() {
        body = &tw->Create("Body");
        pitchBase = &tw->Create("PitchBase");
        pitchBase->transform().SetParent(&body->transform(), false);
        look = &tw->Create("Look");
        look->transform().SetParent(&pitchBase->transform(), false);
        // The head hangs on the body, not on the pitch object, so pitch does not reach it through
        // the hierarchy. A head that tilts with the view was turned by a component.
        head = &tw->Create("Head");
        head->transform().SetParent(&body->transform(), false);
        followCamera = &tw->Create("FollowCamera").AddComponent<game::SmoothFollowCollision>();
        rig = &look->AddComponent<game::MouseLookZK>();
        rig->body = body;
        rig->pitchBase = pitchBase;
        rig->head = head;
        rig->followCamera = followCamera;
        tw.Step();  // bases recorded
    }
    // Tests leave axes held down when they finish; both are released here.
    ~LookRig() {
        tw.input().SetAxis("Mouse X", 0.f);
        tw.input().SetAxis("Mouse Y", 0.f);
    }
};

}  // namespace

TEST(MouseLookZK, InactiveItPullsHeadAndLookHomeAndTakesTheBodyAsItIs) {
    LookRig r;
    r.head->transform().SetLocalEulerAngles({0.f, 60.f, 0.f});
    r.look->transform().SetLocalEulerAngles({30.f, 0.f, 0.f});
    r.body->transform().SetEulerAngles({0.f, 90.f, 0.f});
    r.tw.StepSeconds(2.f);
    EXPECT_LT(engine::Angle(r.head->transform().localRotation(), engine::Identity()), 0.5f);
    EXPECT_LT(engine::Angle(r.look->transform().localRotation(), engine::Identity()), 0.5f);
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 90.f, 1e-3f);  // the body is not turned back

    // Active with no input: the body stays where it was when the look started.
    r.rig->lookActive = true;
    r.tw.StepSeconds(1.f);
    // The base recorded at construction was 0. Staying at 90 shows that the inactive look took
    // over the body's new yaw as its base; with the old one it would turn the body back.
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 90.f, 0.1f);
}

TEST(MouseLookZK, ActiveItTurnsBodyAndPitchWithinTheLimits) {
    LookRig r;
    r.rig->lookActive = true;
    r.tw.input().SetAxis("Mouse X", 1.f);
    r.tw.input().SetAxis("Mouse Y", 1.f);
    r.tw.Step(60);
    EXPECT_NEAR(r.rig->yaw, 15.f, 0.01f);  // 15 degrees per second at full input
    r.tw.input().SetAxis("Mouse X", 0.f);
    // Mouse Y stays held, so pitch runs into its limit, while yaw rests at 15 and the body has
    // time to catch up with it.
    r.tw.StepSeconds(5.f);
    EXPECT_FLOAT_EQ(r.rig->pitch, 60.f);  // clamped
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 15.f, 0.5f);
    // The pitch turns about the left axis: a positive pitch tips the look object's forward upward.
    EXPECT_GT(r.look->transform().forward().y, 0.5f);
}

TEST(MouseLookZK, TheHeadFollowsTheViewOnlyWhenTheFollowCameraIsFullyIn) {
    // One distance on either side of the 0.08 that the check below uses to tell a camera that is
    // fully in from one that is not.
    for (const float distance : {0.5f, 0.05f}) {
        SCOPED_TRACE(distance);
        LookRig r;
        r.rig->lookActive = true;
        r.followCamera->distance = distance;
        r.tw.input().SetAxis("Mouse Y", 1.f);
        r.tw.StepSeconds(5.f);
        // Compared in world space, since head and look have different parents. A head left on the
        // body lags by the whole pitch, hence the 30 degree bound.
        const float headToLook =
            engine::Angle(r.head->transform().rotation(), r.look->transform().rotation());
        if (distance < 0.08f)
            EXPECT_LT(headToLook, 1.f);
        else
            EXPECT_GT(headToLook, 30.f);
    }
}

TEST(MouseLookZK, BackToOriginalAndWantedDirection) {
    LookRig r;
    r.rig->yaw = 40.f;
    // Sets the fields at once, without a step. Pitch goes to 25, not to 0.
    r.rig->BackToOriginalRot();
    EXPECT_FLOAT_EQ(r.rig->yaw, 0.f);
    EXPECT_FLOAT_EQ(r.rig->pitch, 25.f);
    r.body->transform().SetLocalEulerAngles({0.f, 45.f, 0.f});
    r.head->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
    // Takes the current body rotation as the new base and also moves the head one step home. With
    // the factor at 6/60 = 0.1 the head goes from 90 to 81 degrees.
    r.rig->SetCurrentOriginalRotation();
    // One step of frame time x 6 toward home.
    const float step = r.tw.frameTime() * 6.f;
    EXPECT_NEAR(r.head->transform().localEulerAngles().y, 90.f * (1.f - step), 0.05f);
    r.rig->lookActive = true;
    r.rig->yaw = 0.f;
    r.rig->pitch = 0.f;
    r.tw.StepSeconds(2.f);
    // Yaw 0 now means 45 degrees, because yaw is counted from the base taken above.
    EXPECT_NEAR(r.body->transform().eulerAngles().y, 45.f, 0.5f);  // the new base
}

namespace {

struct Walker {
    TestWorld tw;
    engine::SceneObject* o = nullptr;
    game::ThirdPersonControllerFPS* walker = nullptr;

    explicit Walker(float yaw) {
        Box(tw, "Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        o = &tw->Create("Walker");
        // Starts 0.05 above the floor's top, so the walker has to fall before it is grounded. The
        // half second below covers that, and tests can take their start position right after
        // construction.
        o->transform().SetPosition({0.f, 0.05f, 0.f});
        o->transform().SetEulerAngles({0.f, yaw, 0.f});
        auto& capsule = o->AddComponent<engine::CharacterController>();
        capsule.center = {0.f, 0.9f, 0.f};
        walker = &o->AddComponent<game::ThirdPersonControllerFPS>();
        tw.StepSeconds(0.5f);  // settles on the floor
    }
    ~Walker() { tw.input().SetAxis("Vertical", 0.f); }
};

}  // namespace

TEST(ThirdPersonControllerFPS, WalksAlongItsOwnAxesOnTheGroundWithGravity) {
    struct Case {
        float yaw;
        Vec3 along;
    };
    // At yaw 0 the walker's forward is +Z and at yaw 90 it is +X, so a controller that moved along
    // world axes would fail the second case.
    for (const Case& c : {Case{0.f, {0.f, 0.f, 1.f}}, Case{90.f, {1.f, 0.f, 0.f}}}) {
        SCOPED_TRACE(c.yaw);
        Walker w(c.yaw);
        EXPECT_TRUE(w.walker->grounded);
        const Vec3 start = w.o->transform().position();
        w.tw.input().SetAxis("Vertical", 1.f);
        w.tw.StepSeconds(1.f);
        const Vec3 moved = w.o->transform().position() - start;
        // The projection on the facing gives the walking speed: 6 metres in one second.
        EXPECT_NEAR(engine::Dot(moved, c.along), 6.f, 0.3f);
        EXPECT_NEAR(moved.y, 0.f, 0.1f);  // stays on the floor
        EXPECT_TRUE(w.walker->grounded);
    }
}

TEST(ThirdPersonControllerFPS, StandsStillWhenItCannotMove) {
    Walker w(0.f);
    w.walker->canMove = false;
    const Vec3 start = w.o->transform().position();
    w.tw.input().SetAxis("Vertical", 1.f);
    w.tw.StepSeconds(1.f);
    // An exact comparison: neither the held axis nor gravity may shift a walker that has settled.
    EXPECT_EQ(w.o->transform().position(), start);
}
