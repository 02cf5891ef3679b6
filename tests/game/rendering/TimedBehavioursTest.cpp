/*
 * Checks components that act after a delay or on a key: playing a clip, spawning copies of a
 * template at an interval or on a press, dropping a decal, and removing their own object. The
 * tests build a small world by hand, add the component, step frames and then look at what exists
 * by name, position or state. Copies come from templates built out of JSON text, so no asset file
 * is needed. Time is bracketed: one check just before the expected moment and one just after it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/rendering/AutoDestroyObject.h"
#include "game/rendering/AutoDestroyOnStart.h"
#include "game/rendering/AutoDestroyTimed.h"
#include "game/rendering/BloodFloorSpawnTimed.h"
#include "game/rendering/PlayAnimation.h"
#include "game/rendering/PlayEffect.h"
#include "game/rendering/ScaledWorld.h"
#include "game/rendering/Spawnonkey.h"
#include "support/TestWorld.h"

using engine::Time;
using engine::Vec3;

namespace {

// The components text is pasted in as raw JSON, so it is either empty or a comma-separated list of
// objects; the name goes in unescaped and must hold no quote or backslash. The 90 degree turn lets
// the decal test tell a copy that takes its spawner's rotation from one that keeps the template's.
std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name,
                                                 const std::string& components = "") {
    const std::string text = R"({"objects": [{"name": ")" + name +
                             R"(", "transform": {"rotation": [0, 90, 0]}, "components": [)" + components +
                             "]}]}";
    return engine::ObjectTemplate::FromText(text, name, "test");
}

// Matches the whole name, so callers add the counts for the bare name and for the name with
// (Clone). An object has one name and is counted once in that sum.
int Count(TestWorld& w, const std::string& name) {
    int n = 0;
    for (auto* o : w->objects())
        n += o->name == name;
    return n;
}

}  // namespace

// The clip plays after its delay at normal speed whatever the scale was before, and the component switches
// off once the clip has run.
TEST(PlayAnimation, ResetsTheTimeScaleAroundItsDelayThenPlaysTheClip) {
    // The starting scale must not matter, so the loop goes from normal speed down to almost
    // stopped. At 1e-5 a delay of 1 s of game time would take 100000 s if the scale were not reset
    // first.
    for (float scale : {1.f, 0.3f, 1e-5f}) {
        SCOPED_TRACE(scale);
        ScaledWorld w(scale, 0.05f);
        w->SuspendAwake();  // as a scene sets fields before the creation hooks
        auto& o = w->Create("Door");
        o.AddComponent<engine::Animation>();
        auto& play = o.AddComponent<game::PlayAnimation>();
        play.clip = engine::AnimationClip::Create("swing", 2.f);
        play.startDelay = 1.f;
        w->ResumeAwake();
        w.Step();  // awake (the clip is added) and start
        auto* animation = o.GetComponent<engine::Animation>();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
        Time::SetTimeScale(0.5f);  // something else slows time during the delay
        // 0.4 s at half speed is 0.2 s of game time, short of the 1 s delay.
        w.StepSeconds(0.4f);
        EXPECT_FALSE(animation->IsPlaying(game::PlayAnimation::kClipName));
        w.StepSeconds(2.f);  // 1.2 s of game time at half speed: the delay is over
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
        EXPECT_TRUE(animation->IsPlaying(game::PlayAnimation::kClipName));
        EXPECT_TRUE(play.enabled());
        // The delay ended about 2 s after time was slowed, so some 0.4 s of the clip had run
        // before this step. Another 2.1 s goes past its length of 2 s.
        w.StepSeconds(2.1f);
        EXPECT_FALSE(play.enabled());
    }
}

TEST(PlayAnimation, WithoutAnAnimationOrClipItOnlySwitchesOff) {
    TestWorld w;
    auto& play = w->Create("Bare").AddComponent<game::PlayAnimation>();
    w.StepSeconds(0.1f);
    EXPECT_FALSE(play.enabled());
}

TEST(PlayEffect, SpawnsAtTheIntervalOfGameTime) {
    struct Row {
        float interval, scale, seconds;
        int copies;
    };
    // An interval of zero or below counts as 1.5 s: nothing at 1.4 s, one copy at 1.55 s, three at
    // 4.6 s (after 1.5, 3 and 4.5 s). With 0.5 s, four copies exist at 2.05 s. At scale 1e-5, 10 s
    // are only 0.0001 s of game time, so nothing appears.
    for (Row r : {Row{0.f, 1.f, 1.4f, 0}, Row{0.f, 1.f, 1.55f, 1}, Row{0.f, 1.f, 4.6f, 3},
                  Row{-2.f, 1.f, 3.1f, 2}, Row{0.5f, 1.f, 2.05f, 4}, Row{0.f, 1e-5f, 10.f, 0}}) {
        SCOPED_TRACE(testing::Message() << r.interval << " " << r.scale << " " << r.seconds);
        ScaledWorld w(r.scale);
        auto& point = w->Create("Point");
        point.transform().SetPositionAndRotation({1, 2, 3}, engine::AngleAxis(90.f, engine::vec3::up));
        auto& effect = w->Create("Emitter").AddComponent<game::PlayEffect>();
        effect.effect = Template("Smoke");
        effect.spawnPoint = &point.transform();
        effect.interval = r.interval;
        // The cast cuts off, so 0.5 is added to reach the nearest frame: 1.55 s gives 93 frames
        // even if the product falls just under 93.
        w.Step(int(r.seconds * 60.f + 0.5f));
        EXPECT_EQ(Count(w, "Smoke(Clone)") + Count(w, "Smoke"), r.copies);
        for (auto* o : w->objects())
            if (o->name.rfind("Smoke", 0) == 0) {
                EXPECT_EQ(o->transform().position(), Vec3(1, 2, 3));
                EXPECT_NEAR(engine::Angle(o->transform().rotation(), point.transform().rotation()), 0.f,
                            0.1f);
            }
    }
}

// A blood decal lands on a floor within reach and of the given layers; the dropper goes in any case.
TEST(BloodFloorSpawnTimed, DropsOnTheFloorBelowThenRemovesItself) {
    struct Row {
        float floorBelow;
        int floorLayer;
        bool decal;
    };
    // The reach ends somewhere between 4.9 and 5.5. The last row has a floor near enough but on
    // layer 9, which the mask 1u << 8 leaves out.
    for (Row r : {Row{3.f, 8, true}, Row{4.9f, 8, true}, Row{5.5f, 8, false}, Row{3.f, 9, false}}) {
        SCOPED_TRACE(testing::Message() << r.floorBelow << " " << r.floorLayer);
        TestWorld w;
        auto& floor = w->Create("Floor");
        floor.SetLayer(r.floorLayer);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the dropper's height
        // equals its distance from the floor.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        auto& o = w->Create("Dropper");
        o.transform().SetPositionAndRotation({2, r.floorBelow, 1}, engine::AngleAxis(30.f, engine::vec3::up));
        auto& blood = o.AddComponent<game::BloodFloorSpawnTimed>();
        blood.bloodTemplate = Template("Decal");
        blood.floorLayers = 1u << 8;
        w.StepSeconds(1.9f);
        EXPECT_EQ(Count(w, "Decal(Clone)") + Count(w, "Decal"), 0);
        w.StepSeconds(0.2f);
        engine::SceneObject* decal = nullptr;
        for (auto* d : w->objects())
            if (d->name.rfind("Decal", 0) == 0) decal = d;
        ASSERT_EQ(decal != nullptr, r.decal);
        if (decal) {
            // The decal lies 0.01 above the floor's top, under the dropper, and has the dropper's
            // 30 degrees instead of the template's 90.
            EXPECT_NEAR(decal->transform().position().y, 0.01f, 1e-4f);
            EXPECT_NEAR(decal->transform().position().x, 2.f, 1e-4f);
            EXPECT_NEAR(engine::Angle(decal->transform().rotation(), o.transform().rotation()), 0.f, 0.1f);
        }
        // This makes 2.1 + 2.8 = 4.9 s in all; at 5.2 s the dropper is gone, about 3 s after a
        // drop near 2 s. Rows without a decal go through the same checks.
        w.StepSeconds(2.8f);
        EXPECT_NE(w->Find("Dropper"), nullptr) << "the lifetime counts from the drop";
        w.StepSeconds(0.3f);
        EXPECT_EQ(w->Find("Dropper"), nullptr);
    }
}

TEST(AutoDestroy, EachFormRemovesItsObjectAtItsTime) {
    TestWorld w;
    w->Create("OnStart").AddComponent<game::AutoDestroyOnStart>();
    w->Create("Timed").AddComponent<game::AutoDestroyTimed>().lifetime = 2.f;
    w->Create("RequestedAtOnce").AddComponent<game::AutoDestroyObject>().destroyNow = true;
    auto& later = w->Create("RequestedLater").AddComponent<game::AutoDestroyObject>();
    later.destroyDelay = 0.5f;
    w->Create("NeverRequested").AddComponent<game::AutoDestroyObject>();
    w.Step();
    EXPECT_NE(w->Find("OnStart"), nullptr) << "it waits for the next frame";
    w.Step();
    EXPECT_EQ(w->Find("OnStart"), nullptr);
    struct Row {
        float until;
        bool timed, atOnce, later;
    };
    // The times must rise from row to row, since one world is stepped forward through them. The
    // request made at once is carried out between 0.9 and 1.1 s, so the delay left at its default
    // is about 1 s.
    for (Row r : {Row{0.9f, true, true, true}, Row{1.1f, true, false, true}, Row{1.9f, true, false, true},
                  Row{2.1f, false, false, true}}) {
        w.StepUntil([&] { return Time::time >= r.until; });
        EXPECT_EQ(w->Find("Timed") != nullptr, r.timed) << r.until;
        EXPECT_EQ(w->Find("RequestedAtOnce") != nullptr, r.atOnce) << r.until;
        EXPECT_EQ(w->Find("RequestedLater") != nullptr, r.later) << r.until;
    }
    // The delay counts from the request and not from creation: more than 2 s have passed, yet the
    // object outlives another 0.45 s and is gone by 0.55 s. The reference is good only until then.
    later.destroyNow = true;
    w.StepSeconds(0.45f);
    EXPECT_NE(w->Find("RequestedLater"), nullptr);
    w.StepSeconds(0.1f);
    EXPECT_EQ(w->Find("RequestedLater"), nullptr);
    w.StepSeconds(5.f);
    EXPECT_NE(w->Find("NeverRequested"), nullptr);
}

TEST(Spawnonkey, EachPressOfRDropsARestingCopy) {
    TestWorld w;
    auto& o = w->Create("Spawner");
    o.transform().SetPosition({0, 3, 0});
    auto& spawn = o.AddComponent<game::Spawnonkey>();
    // Without gravity a crate stays where it was put, so a change in height or speed would come
    // from the spawning itself.
    spawn.projectile = Template("Crate", R"({"type": "Rigidbody", "useGravity": false},
                                           {"type": "BoxCollider"})");
    w.Step();
    EXPECT_EQ(Count(w, "Crate(Clone)") + Count(w, "Crate"), 0);
    for (int press = 1; press <= 2; ++press) {
        w.Press(engine::KeyCode::R);
        w.Step();
        // Released so that the next press counts as a new one; the three frames with the key up
        // must add no copy.
        w.Release(engine::KeyCode::R);
        w.Step(3);
        EXPECT_EQ(Count(w, "Crate(Clone)") + Count(w, "Crate"), press);
    }
    for (auto* c : w->objects())
        if (c->name.rfind("Crate", 0) == 0) {
            EXPECT_NEAR(c->transform().position().y, 3.f, 1e-3f);
            EXPECT_EQ(c->GetComponent<engine::Rigidbody>()->velocity(), Vec3(0, 0, 0));
        }
}
