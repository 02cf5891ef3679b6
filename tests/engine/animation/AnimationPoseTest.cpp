/*
 * Checks that an Animation with a root bone puts the bones below it back to their captured local
 * pose each frame, so that later changes to them do not add up. Each test builds its own small
 * bone chain, steps the world and compares local transforms. A helper component turns one bone in
 * LateUpdate; tests that need still bones set its target to null.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Adds a turn to a bone after the animation, as look and aim controllers do.
class PoseTwister : public Component {
  public:
    Ref<Transform> bone;
    void LateUpdate() override {
        if (bone) bone->Rotate(vec3::up, 10.f, Space::World);
    }
};

// The chain is character, hips, spine, prop, with the spine set at height 0.5 and yaw 20. Members
// are initialised in the order written, so the world must stay first and the character before its
// components.
struct Skeleton {
    TestWorld tw;
    SceneObject& character = tw->Create("character");
    Animation& anim = character.AddComponent<Animation>();
    SceneObject& hips = tw->Create("hips");
    SceneObject& spine = tw->Create("spine");
    SceneObject& prop = tw->Create("prop");
    PoseTwister& twister = character.AddComponent<PoseTwister>();
    Skeleton() {
        hips.transform().SetParent(&character.transform(), false);
        spine.transform().SetParent(&hips.transform(), false);
        spine.transform().SetLocalPosition({0, 0.5f, 0});
        spine.transform().SetLocalRotation(Euler(0, 20, 0));
        prop.transform().SetParent(&spine.transform(), false);
        twister.bone = &spine.transform();
    }
    float SpineYaw() { return EulerAngles(spine.transform().localRotation()).y; }
};

}  // namespace

REGISTER_COMPONENT_AT_STARTUP(PoseTwister, );

// With a root bone the yaw is put back to 20 before each turn, giving 20 + 10 = 30; without one,
// five turns stay, giving 20 + 5 * 10 = 70.
TEST(AnimationPose, TurnsAddedAfterTheAnimationDoNotPileUpOnTheSkeleton) {
    struct Case {
        bool skeleton;
        float yawAfterFiveFrames;
    } cases[] = {{true, 30.f}, {false, 70.f}};
    for (const Case& c : cases) {
        Skeleton s;
        if (c.skeleton) s.anim.rootBone = &s.hips.transform();
        s.tw.Step(5);
        EXPECT_NEAR(s.SpineYaw(), c.yawAfterFiveFrames, 1e-3f) << "skeleton " << c.skeleton;
    }
}

TEST(AnimationPose, WritesPositionRotationAndScaleOfEveryBoneBeforeLateUpdate) {
    Skeleton s;
    s.anim.rootBone = &s.hips.transform();
    s.twister.bone = nullptr;
    s.tw.Step();
    // The first step has captured the pose, so these edits must be undone by the next one: height
    // 2 back to 0.5, scale 2 to 1 and the tilt of 40 degrees to none.
    s.spine.transform().SetLocalPosition({1, 2, 3});
    s.prop.transform().SetLocalScale({2, 2, 2});
    s.prop.transform().SetLocalRotation(Euler(40, 0, 0));
    s.tw.Step();
    EXPECT_NEAR(s.spine.transform().localPosition().y, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(s.prop.transform().localScale().x, 1.f);
    EXPECT_NEAR(Angle(s.prop.transform().localRotation(), Identity()), 0.f, 1e-3f);
}

TEST(AnimationPose, BoneTakenOutOfTheSkeletonIsLeftAloneAndANewRootIsCaptured) {
    Skeleton s;
    s.anim.rootBone = &s.hips.transform();
    s.twister.bone = nullptr;
    s.tw.Step();
    s.prop.transform().SetParent(nullptr);
    s.prop.transform().SetPosition({5, 0, 0});
    s.tw.Step();
    EXPECT_FLOAT_EQ(s.prop.transform().position().x, 5.f);

    // The step after the change of root captures height 1 as the new pose, so the later 3 returns
    // to 1 and not to the 0.5 of the first skeleton.
    s.anim.rootBone = &s.spine.transform();
    s.spine.transform().SetLocalPosition({0, 1, 0});
    s.tw.Step();
    s.spine.transform().SetLocalPosition({0, 3, 0});
    s.tw.Step();
    EXPECT_FLOAT_EQ(s.spine.transform().localPosition().y, 1.f);
}

TEST(AnimationPose, DisabledAnimationLeavesTheBonesAlone) {
    Skeleton s;
    s.anim.rootBone = &s.hips.transform();
    s.tw.Step();
    s.anim.SetEnabled(false);
    s.tw.Step(3);
    // One frame with the animation leaves 20 + 10 = 30; the twister stays enabled, and its next
    // three turns are no longer undone: 30 + 3 * 10 = 60.
    EXPECT_NEAR(s.SpineYaw(), 60.f, 1e-3f);
}
