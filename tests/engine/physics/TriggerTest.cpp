/*
 * Moves a small sphere in and out of a trigger zone and checks which enter, stay and exit messages
 * reach the two sides. SetUp parks the sphere at x = 5, outside the zone, and lets the world
 * settle; the tests then change one thing, step, and read the logs of the Recorders on both
 * objects. Exits caused by disabling or deactivating are expected at once, while enters are looked
 * for after stepping.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

using namespace physics_test;

namespace {

// A trigger zone at the origin with a recorder, and a small sphere "Mover" moved by its transform.
struct TriggerTest : ::testing::Test {
    // Members are initialised in the order they are declared, so tw must stay first and each
    // object must come before the components added to it.
    TestWorld tw;
    SceneObject& zone = Box(tw.world(), "Zone", {0, 0, 0}, {2, 2, 2}, true);
    Recorder& zoneRec = zone.AddComponent<Recorder>();
    SceneObject& mover = tw->Create("Mover");
    Recorder& moverRec = mover.AddComponent<Recorder>();
    StepCounter& counter = mover.AddComponent<StepCounter>();

    void SetUp() override {
        mover.transform().SetPosition({5, 0, 0});
        mover.AddComponent<SphereCollider>().radius = 0.25f;
        tw.Step(3);
    }
    void MoveIn() { mover.transform().SetPosition({0.5f, 0, 0}); }
};

TEST_F(TriggerTest, EnterStayOncePerStepThenExit) {
    MoveIn();
    // Reset after the move, so it counts just the steps in which the sphere can be inside. The
    // first of these gives the enter and the others a stay: 5 steps make 1 enter and 4 stays.
    counter.steps = 0;
    tw.Step(10);
    ASSERT_GT(counter.steps, 2);
    EXPECT_EQ(zoneRec.Count("enter Mover"), 1);
    EXPECT_EQ(zoneRec.Count("stay Mover"), counter.steps - 1);
    EXPECT_EQ(zoneRec.log.front(), "enter Mover");
    EXPECT_EQ(moverRec.Count("enter Zone"), 1);  // both sides hear of it
    EXPECT_EQ(moverRec.Count("stay Zone"), counter.steps - 1);

    mover.transform().SetPosition({5, 0, 0});
    tw.Step(3);
    EXPECT_EQ(zoneRec.Count("exit Mover"), 1);
    EXPECT_EQ(moverRec.Count("exit Zone"), 1);
    EXPECT_EQ(zoneRec.log.back(), "exit Mover");
}

TEST_F(TriggerTest, ExitWhenTheOtherIsDestroyed) {
    MoveIn();
    tw.Step(3);
    tw->Destroy(mover);
    tw.Step(2);
    // Read from the zone's side alone, since moverRec refers to a component of the destroyed
    // object.
    EXPECT_EQ(zoneRec.Count("exit Mover"), 1);
    EXPECT_EQ(zoneRec.log.back(), "exit Mover");
}

TEST_F(TriggerTest, ExitWhenTheTriggerColliderIsDisabled) {
    MoveIn();
    tw.Step(3);
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    // At once, and on both sides: the zone's object is still active.
    EXPECT_EQ(zoneRec.log.back(), "exit Mover");
    EXPECT_EQ(moverRec.log.back(), "exit Zone");
    // The later steps must not report the same exit again.
    size_t n = zoneRec.log.size();
    tw.Step(3);
    EXPECT_EQ(zoneRec.log.size(), n);

    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    tw.Step(2);
    // The log still holds the first enter, so the one after enabling makes two. The sphere did not
    // have to move for it.
    EXPECT_EQ(zoneRec.Count("enter Mover"), 2);
}

TEST_F(TriggerTest, ExitWhenDeactivatedReachesOnlyTheActiveSide) {
    MoveIn();
    tw.Step(3);
    mover.SetActive(false);
    EXPECT_EQ(zoneRec.log.back(), "exit Mover");
    EXPECT_EQ(moverRec.Count("exit Zone"), 0);  // deactivated objects get nothing
}

TEST_F(TriggerTest, DisabledComponentsGetNoCallbacks) {
    zoneRec.SetEnabled(false);
    MoveIn();
    tw.Step(3);
    EXPECT_TRUE(zoneRec.log.empty());
    EXPECT_FALSE(moverRec.log.empty());
}

TEST_F(TriggerTest, StaticCollidersThatNeverMoveDoNotTrigger) {
    // Placed inside the zone from the start, but neither of the two has moved.
    SceneObject& rock = Box(tw.world(), "Rock", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    tw.Step(3);
    EXPECT_EQ(zoneRec.Count("enter Rock"), 0);
    // The rock is inside the zone before and after this move, so it is the move itself that makes
    // the pair count.
    rock.transform().SetPosition({0.4f, 0, 0});  // moved by its transform: now it counts
    tw.Step(2);
    EXPECT_EQ(zoneRec.Count("enter Rock"), 1);
}

TEST_F(TriggerTest, IgnoredLayersDoNotTrigger) {
    // The zone's layer is never set, so the test counts on 0 being the default.
    tw->GetSystem<PhysicsWorld>().IgnoreLayerCollision(0, 9);
    mover.SetLayer(9);
    MoveIn();
    tw.Step(3);
    EXPECT_TRUE(zoneRec.log.empty());
    // Lifting the rule is enough for an enter, though the sphere has been inside all along.
    tw->GetSystem<PhysicsWorld>().IgnoreLayerCollision(0, 9, false);
    tw.Step(2);
    EXPECT_EQ(zoneRec.Count("enter Mover"), 1);
}

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherSide) {
    struct Killer : Component {
        // Destroys the sphere while its enter is still being delivered. The zone must nevertheless
        // get one exit, and the name must no longer be found.
        void OnTriggerEnter(Collider& o) override { world().DestroyImmediate(o.gameObject()); }
    };
    zone.AddComponent<Killer>();
    MoveIn();
    tw.Step(3);
    EXPECT_EQ(zoneRec.Count("exit Mover"), 1);
    EXPECT_EQ(tw->Find("Mover"), nullptr);
}

}  // namespace
