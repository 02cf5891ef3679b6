/*
 * Checks what happens when a moving object enters, crosses and leaves a pool, and that a walking
 * controller gives off particles. PoolScene builds a trigger with its effects and sounds and one
 * wader outside it; the tests move the wader by setting its position and then look for spawned
 * effects by name. A wader with a movement source gets a splash, a wake, a trail and a swapped
 * clip, one without it only the splashes and the wake. The last test needs no pool and drives a
 * controller at set speeds.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/VelocityParticleEmission.h"
#include "game/rendering/WaterParticleObject.h"
#include "game/rendering/WaterParticleSystem.h"
#include "support/TestAssets.h"
#include "support/TestWorld.h"

using engine::Vec3;

namespace {

// Waders and anything else that moves through the pool: a controller is a moving collider from the start.
void Mover(engine::SceneObject& o) {
    // The height is twice the radius, so the capsule is a ball reaching 0.3 to each side of its
    // centre.
    auto& c = o.AddComponent<engine::CharacterController>();
    c.radius = 0.3f;
    c.height = 0.6f;
}

// A pool whose surface is at y = 0.5 (a trigger 6 × 1 × 6 at the origin) and a wader standing outside, with
// or without its movement sound.
struct PoolScene : TestWorld {
    explicit PoolScene(bool withSource) {
        auto& pool = world().Create("Pool");
        // The box reaches from y = 0 to 1 and from -3 to 3 in x and z. Effects are expected at the
        // pool's own height, 0.5, which is the middle of the box and not its top.
        pool.transform().SetPosition({0, 0.5f, 0});
        auto& box = pool.AddComponent<engine::BoxCollider>();
        box.size = {6, 1, 6};
        box.isTrigger = true;
        water = &pool.AddComponent<game::WaterParticleSystem>();
        water->wadingSound = TestClip("wading");
        water->splashInSound = TestClip("splash in");
        water->splashOutSound = TestClip("splash out");
        water->splashInEffect = ParticleEffect("SplashIn");
        water->wakeEffect = ParticleEffect("Wake");
        water->trailEffect = ParticleEffect("Trail");
        water->splashOutEffect = ParticleEffect("SplashOut");

        // Awake waits until the movement source is set, so the wader's creation hooks find the
        // field filled in.
        world().SuspendAwake();
        wader = &world().Create("Wader");
        wader->transform().SetPosition({-10, 0.3f, 0});
        Mover(*wader);
        // The audio source is added in both cases; withSource only decides whether the wader
        // component is given it. So the tests can check that a source it was not given keeps its
        // clip.
        source = &wader->AddComponent<engine::AudioSource>();
        source->clip = TestClip("dry steps");
        auto& w = wader->AddComponent<game::WaterParticleObject>();
        if (withSource) w.movementSource = source;
        world().ResumeAwake();
        object = &w;
        Step();
    }
    // Jumps to the place and then steps. Three frames give the trigger time to notice the wader;
    // checks of the trail pass 1, because another frame at rest would already switch it off.
    void MoveTo(Vec3 p, int frames = 3) {
        wader->transform().SetPosition(p);
        Step(frames);
    }
    // Matches the start of the name, so a (Clone) ending does not matter, and returns the first
    // hit or null. Templates are not among the world's objects, so a hit is a spawned copy.
    engine::SceneObject* Named(const std::string& name) {
        for (auto* o : world().objects())
            if (o->name.rfind(name, 0) == 0) return o;
        return nullptr;
    }
    bool Emitting(engine::SceneObject* o) {
        return o->GetComponent<engine::ParticleSystem>()->emission.enabled;
    }
    game::WaterParticleSystem* water;
    engine::SceneObject* wader;
    engine::AudioSource* source;
    game::WaterParticleObject* object;
};

}  // namespace

// Entering splashes at the surface and swaps to the wading sound; the trail emits only while the wader moves
// and the wake stays under it; leaving splashes at the recorded surface height and lets both fade out.
TEST(WaterParticles, AWaderWithItsMovementSoundSplashesWadesAndLeavesATrail) {
    PoolScene s(true);
    s.MoveTo({1, 0.3f, 1});
    ASSERT_TRUE(s.object->isInWater());
    EXPECT_EQ(s.source->clip->name, "wading");
    ASSERT_TRUE(s.Named("SplashIn") && s.Named("One shot audio"));
    // The splash takes x and z from the wader but its height from the pool: 0.5, not the wader's
    // 0.3.
    EXPECT_EQ(s.Named("SplashIn")->transform().position(), Vec3(1, 0.5f, 1));
    EXPECT_EQ(s.Named("One shot audio")->transform().position(), Vec3(1, 0.5f, 1));
    engine::SceneObject* wake = s.object->wakeObject();
    engine::SceneObject* trail = s.object->trailObject();
    ASSERT_TRUE(wake && trail);
    struct Row {
        Vec3 to;
        bool emitting;
    };
    // Each row is one frame, and the trail goes by the move within that frame: 0.2 sideways emits,
    // no move and 0.05 do not, 0.4 does. The wader sinks to 0.1 while both effects stay at 0.5.
    for (Row r : {Row{{1.2f, 0.1f, 1}, true}, Row{{1.2f, 0.1f, 1}, false}, Row{{1.25f, 0.1f, 1}, false},
                  Row{{1.25f, 0.1f, 1.4f}, true}}) {
        s.MoveTo(r.to, 1);
        EXPECT_EQ(s.Emitting(trail), r.emitting) << r.to.x << " " << r.to.z;
        for (auto* e : {wake, trail})
            EXPECT_EQ(e->transform().position(), Vec3(r.to.x, 0.5f, r.to.z));
    }
    // The wader leaves at height 2, so a splash at 0.5 can only come from the height noted
    // earlier.
    s.MoveTo({-10, 2.f, 0});
    EXPECT_FALSE(s.object->isInWater());
    EXPECT_EQ(s.source->clip->name, "dry steps");
    ASSERT_TRUE(s.Named("SplashOut"));
    EXPECT_EQ(s.Named("SplashOut")->transform().position(), Vec3(-10, 0.5f, 0)) << "at the recorded surface";
    EXPECT_FALSE(s.Emitting(wake));
    EXPECT_FALSE(s.Emitting(trail));
    // With the three frames of the move, both effects still exist after about 2.85 s and are gone
    // after about 3.25 s. By then wake and trail point to destroyed objects, so the last check
    // goes by name.
    s.StepSeconds(2.8f);
    EXPECT_TRUE(s.Named("Wake") && s.Named("Trail"));
    s.StepSeconds(0.4f);
    EXPECT_FALSE(s.Named("Wake") || s.Named("Trail"));
}

TEST(WaterParticles, WithoutAMovementSoundThereIsASplashAndAWakeButNoTrail) {
    PoolScene s(false);
    s.MoveTo({0, 0.3f, 0});
    ASSERT_TRUE(s.object->isInWater());
    EXPECT_TRUE(s.Named("SplashIn") && s.object->wakeObject());
    EXPECT_EQ(s.object->trailObject(), nullptr);
    EXPECT_EQ(s.Named("Trail"), nullptr);
    EXPECT_EQ(s.source->clip->name, "dry steps");
    s.MoveTo({0.5f, 0.3f, 0}, 1);
    EXPECT_EQ(s.object->wakeObject()->transform().position(), Vec3(0.5f, 0.5f, 0));
    s.MoveTo({-10, 0.3f, 0});
    EXPECT_TRUE(s.Named("SplashOut"));
    EXPECT_EQ(s.source->clip->name, "dry steps");
}

// A movement source gone before the wader enters: it wades like one without a source, and leaving restores
// nothing.
TEST(WaterParticles, AMovementSourceGoneBeforeEnteringCountsAsNone) {
    PoolScene s(true);
    // From here s.source points to a destroyed component, so nothing below reads through it.
    s.world().DestroyImmediate(*s.source);
    s.MoveTo({0, 0.3f, 0});
    ASSERT_TRUE(s.object->isInWater());
    EXPECT_TRUE(s.object->wakeObject());
    EXPECT_EQ(s.object->trailObject(), nullptr);
    s.MoveTo({-10, 0.3f, 0});
    EXPECT_FALSE(s.object->isInWater());
    EXPECT_TRUE(s.Named("SplashOut"));
}

// The trail emits only for a move of more than the threshold.
TEST(WaterParticles, TheTrailEmitsAboveTheThresholdOnly) {
    PoolScene s(true);
    s.object->minMoveDistance = 0.25f;
    s.MoveTo({1, 0.3f, 1});
    engine::SceneObject* trail = s.object->trailObject();
    ASSERT_TRUE(trail);
    struct Row {
        float x;
        bool emitting;
    };
    // The moves are 0.25, 0.25 and 0.375 against a threshold of 0.25, so a move equal to the
    // threshold does not count. These numbers are exact in binary, so rounding cannot blur the
    // equal case.
    for (Row r : {Row{1.25f, false}, Row{1.5f, false}, Row{1.875f, true}}) {
        s.MoveTo({r.x, 0.3f, 1}, 1);
        EXPECT_EQ(s.Emitting(trail), r.emitting) << r.x;
    }
}

TEST(WaterParticles, OnlyWadersCount) {
    PoolScene s(true);
    auto& crate = s.world().Create("Crate");
    crate.transform().SetPosition({-10, 0, 5});
    // The crate has the same collider as the wader but no WaterParticleObject. It is stepped once
    // outside, so that its jump into the pool is a real entry.
    Mover(crate);
    s.Step();
    crate.transform().SetPosition({0, 0.3f, 0});
    s.Step(3);
    EXPECT_EQ(s.Named("SplashIn"), nullptr);
}

// One particle every interval while the controller moves faster than about 0.1 m/s.
TEST(VelocityParticleEmission, EmitsWhileTheControllerMoves) {
    struct Row {
        float speed;
        int particles;
    };
    // The 60 frames last 1 s, so 10 particles mean one about every 0.1 s, at 2 m/s as at 0.5:
    // speed decides whether particles come, not how many. The check allows one more or less.
    for (Row r : {Row{0.f, 0}, Row{0.05f, 0}, Row{0.5f, 10}, Row{2.f, 10}}) {
        SCOPED_TRACE(r.speed);
        TestWorld w;
        w->SuspendAwake();
        auto& o = w->Create("Walker");
        auto& controller = o.AddComponent<engine::CharacterController>();
        auto& emission = o.AddComponent<game::VelocityParticleEmission>();
        auto dust = ParticleEffect("Dust");
        emission.particleTemplate = dust;
        w->ResumeAwake();
        w.Step();
        ASSERT_TRUE(emission.particleObject());
        EXPECT_EQ(emission.particleObject()->transform().parent(), &o.transform());
        auto* system = emission.particleObject()->GetComponent<engine::ParticleSystem>();
        system->emission.enabled = false;  // only the component's own particles count
        // Drops what the effect itself may have given off during the first step, so the count
        // starts at zero.
        system->Clear();
        for (int frame = 0; frame < 60; ++frame) {
            // Move is given a distance, hence the frame time: 0.5 m/s is about 0.0083 m in a frame
            // of 1/60 s.
            controller.Move({r.speed * w.frameTime(), 0, 0});
            w.Step();
        }
        EXPECT_NEAR(system->particleCount(), r.particles, 1) << r.speed;
    }
}
