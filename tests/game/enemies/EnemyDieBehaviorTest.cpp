/*
 * Checks what happens to an enemy's body at and after death: ragdoll or clip, throws and blood
 * from later hits, freezing, fading, removal and the flashes of a shadow. DieScene builds a floor
 * and an enemy with a capsule body and a chest collider; Shoot and Kill send it the same two
 * messages, ApplyDamage and OnEnemyDie, and the tests then step the world and read the rigidbody,
 * the material and the sound. A hit is remembered while the enemy lives, so a Shoot before Kill
 * decides how the ragdoll is thrown. Once a body may have been removed, it is checked through
 * rootRef, not through the plain pointers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/GameTestWorld.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EnemyDieBehavior.h"
#include "game/rendering/GhostShadowEffect.h"

using game::EnemyBehavior;
using game::EnemyDieBehavior;
using Fade = game::EnemyDieBehavior::FadeType;

namespace {

// Length of one step in seconds. The times in the tests are chosen around it, and the burn-out
// check divides it directly.
constexpr float kDieFrame = 0.02f;

// A body on a floor: an enemy of a type with its death effects, a dynamic-capable body with a capsule and a
// material, and a chest collider. `tune` runs before the creation hooks.
struct DieScene {
    GameTestWorld w{kDieFrame};
    engine::SceneObject* root = nullptr;
    EnemyDieBehavior* die = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Material* material = nullptr;
    engine::SceneObject* chest = nullptr;
    // Turns false when the enemy object is removed, whereas root would keep pointing at the old
    // place.
    engine::Ref<engine::SceneObject> rootRef;

    // `before` runs before the body is made (a main camera, a collider of the player's).
    explicit DieScene(EnemyBehavior::AIType type, const std::function<void(EnemyDieBehavior&)>& tune = {},
                      const std::function<void(engine::World&)>& before = {}) {
        if (before) before(w.world());
        auto& floor = w.world().Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, under the enemy's feet.
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().size = {20.f, 1.f, 20.f};
        // Holds back the creation hooks until all parts, the material list and the tuning are in
        // place; the hooks would otherwise run on a half-built enemy.
        w.world().SuspendAwake();
        root = &w.world().Create("Enemy");
        rootRef = root;
        auto& enemy = root->AddComponent<EnemyBehavior>();
        enemy.aiType = type;
        root->AddComponent<engine::Animation>();
        auto& bodyObject = w.world().Create("Body");
        bodyObject.transform().SetParent(&root->transform(), false);
        bodyObject.transform().SetLocalPosition({0.f, 0.9f, 0.f});
        bodyObject.AddComponent<engine::CapsuleCollider>();
        body = &bodyObject.AddComponent<engine::Rigidbody>();
        auto& renderer = bodyObject.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(engine::Material::New(nullptr));
        // Made after the body, and the second entry in the collider list. It has an object of its
        // own, so the freeze can switch that object off without touching the body.
        chest = &w.world().Create("Chest");
        chest->transform().SetParent(&root->transform(), false);
        chest->transform().SetLocalPosition({0.f, 1.3f, 0.f});
        chest->AddComponent<engine::BoxCollider>();
        die = &root->AddComponent<EnemyDieBehavior>();
        // The empty entry stands for a gap in the list, which the fades have to skip.
        die->rendererMaterials = {&renderer, nullptr};
        if (tune) tune(*die);
        w.world().ResumeAwake();
        // Fetched after the hooks have run, so that it is the material the fades change.
        material = renderer.material();
        // Full alpha to start with, which makes the alpha read later equal to the share of the
        // fade still to go.
        material->SetColor("_Color", {1.f, 1.f, 1.f, 1.f});
    }
    // A hit toward +z on the body's own rigidbody, at a fixed point that the blood test compares
    // with.
    game::HitInfo Hit(bool head = false) const {
        game::HitInfo h;
        h.damage = 10;
        h.isHeadShot = head;
        h.hitPoint = {0.2f, 1.f, -0.3f};
        h.hitDirection = {0.f, 0.f, 1.f};
        h.hitForce = 50.f;
        h.hitRigidbody = body;
        return h;
    }
    void Shoot(bool head = false) { root->SendMessage("ApplyDamage", Hit(head)); }
    // True asks for a ragdoll, false for a death clip that leaves the body to the animation.
    void Kill(bool ragdoll) { root->SendMessage("OnEnemyDie", ragdoll); }
    // Counts all particle systems in the world, which works because the scene itself creates none.
    int Blood() { return static_cast<int>(w.world().FindObjectsOfType<engine::ParticleSystem>().size()); }
};

}  // namespace

TEST(EnemyDieBehaviorTest, TheBodyIsPassiveUntilDeathAndThenFallsAsARagdoll) {
    DieScene s(EnemyBehavior::AIType::Specter);
    EXPECT_TRUE(s.body->isKinematic) << "the animation drives it while the enemy lives";
    // The capsule and the chest box; the floor is not part of the enemy.
    EXPECT_EQ(s.die->colliders.size(), 2u);
    EXPECT_FALSE(s.root->GetComponent<engine::AudioSource>()->playOnAwake);
    // While the enemy lives the hit is just recorded. Kill then uses the record, which is where
    // the throw checked below gets its force.
    s.Shoot();
    EXPECT_FALSE(s.die->isDeath);
    EXPECT_TRUE(s.body->isKinematic) << "a hit on a living body adds no force";
    s.Kill(true);
    EXPECT_TRUE(s.die->isDeath);
    EXPECT_FALSE(s.body->isKinematic);
    // The animation has to stop, or it would keep setting the pose that physics is now moving.
    EXPECT_FALSE(s.root->GetComponent<engine::Animation>()->enabled());
    s.w.Step(3);
    EXPECT_GT(engine::Magnitude(s.body->velocity()), 0.5f) << "thrown by the killing hit";

    DieScene clip(EnemyBehavior::AIType::Specter);
    clip.Kill(false);
    EXPECT_TRUE(clip.die->isDeath);
    EXPECT_TRUE(clip.body->isKinematic) << "a death clip keeps the body passive";
    EXPECT_TRUE(clip.root->GetComponent<engine::Animation>()->enabled());
}

TEST(EnemyDieBehaviorTest, HitsOnARagdollThrowItAtMostOnceEveryThreeTenthsAndBleedAFrameLater) {
    DieScene s(EnemyBehavior::AIType::Specter, [](EnemyDieBehavior& d) {
        d.bloodParticle = engine::Resources::Load<engine::ObjectTemplate>("Effects/Blood");
    });
    s.Shoot();
    s.Kill(true);
    // The kill alone brings no blood yet: it comes one step after the force.
    EXPECT_EQ(s.Blood(), 0);
    s.w.Step();
    EXPECT_EQ(s.Blood(), 1) << "a frame after the force";
    // 0.02 + 0.1 = 0.12 s after the kill, inside the 0.3 s, so the next shot neither throws nor
    // bleeds.
    s.w.StepSeconds(0.1f);
    s.Shoot();
    s.w.Step(2);
    EXPECT_EQ(s.Blood(), 1) << "within the cool-down: only the hit record changes";
    // By now 0.02 + 0.1 + 0.04 + 0.3 = 0.46 s have passed since the kill, so the next shot counts
    // again.
    s.w.StepSeconds(0.3f);
    s.Shoot();
    s.w.Step(2);
    EXPECT_EQ(s.Blood(), 2);
    ASSERT_TRUE(s.die->bloodParticleClone);
    EXPECT_EQ(s.die->bloodParticleClone->transform().position(), s.Hit().hitPoint);
}

TEST(EnemyDieBehaviorTest, ABodyThatMayFallAnyTimeFallsAtItsFirstHit) {
    DieScene s(EnemyBehavior::AIType::Specter,
               [](EnemyDieBehavior& d) { d.canBeRagdollifiedAnyTime = true; });
    // No Kill is sent: the hit alone makes the body fall. The permission is cleared with it, so
    // this happens once.
    s.Shoot();
    EXPECT_TRUE(s.die->isDeath);
    EXPECT_TRUE(s.die->isRagdoll);
    EXPECT_FALSE(s.die->canBeRagdollifiedAnyTime);
    EXPECT_FALSE(s.body->isKinematic);
}

TEST(EnemyDieBehaviorTest, ARagdollFreezesOnceNothingHasMovedItForItsKeepAwakeTime) {
    struct Case {
        float fadeOut;
        float keepAwake;
    };
    // The keep-awake time is 6 s, or the fade-out time less 0.1 s where that is shorter: 10 gives
    // 6, 6 gives 5.9 and 4 gives 3.9.
    for (const Case c : {Case{10.f, 6.f}, Case{6.f, 5.9f}, Case{4.f, 3.9f}}) {
        SCOPED_TRACE(c.fadeOut);
        DieScene s(EnemyBehavior::AIType::Specter, [&](EnemyDieBehavior& d) { d.timeToFadeOut = c.fadeOut; });
        EXPECT_FLOAT_EQ(s.die->KeepAwakeTime(), c.keepAwake);
        s.Kill(true);
        s.w.StepSeconds(2.f);
        // Restarts the countdown 2 s after the death. In the first case the body then freezes 2 +
        // 6 = 8 s after it died, not 6; the checks stand 0.1 s before and after that moment.
        s.root->SendMessage("KeepItAwake");
        s.w.StepSeconds(c.keepAwake - 0.1f);
        EXPECT_FALSE(s.body->isKinematic) << "the push kept it simulated";
        EXPECT_TRUE(s.die->enabled());
        s.w.StepSeconds(0.2f);
        EXPECT_TRUE(s.body->isKinematic) << "frozen where it lies";
        EXPECT_FALSE(s.die->enabled());
        EXPECT_FALSE(s.chest->activeSelf()) << "the object of the second collider";
        EXPECT_TRUE(s.rootRef) << "the body stays";
    }
}

TEST(EnemyDieBehaviorTest, SwitchingTheCollidersLeavesTheFirstOneOn) {
    DieScene s(EnemyBehavior::AIType::Specter);
    ASSERT_EQ(s.die->colliders.size(), 2u);
    // Index 0 is passed over in both directions, so callers cannot use this to switch off the
    // whole body.
    s.die->SetCollidersActive(false);
    EXPECT_TRUE(s.die->colliders[0]->enabled()) << "the body's own";
    EXPECT_FALSE(s.die->colliders[1]->enabled());
    s.die->SetCollidersActive(true);
    EXPECT_TRUE(s.die->colliders[1]->enabled());
}

TEST(EnemyDieBehaviorTest, TheFadesRemoveTheBodyAfterTheirTime) {
    struct Case {
        const char* what;
        Fade fade;
        float alphaHalfway;
        float dissolveHalfway;
    };
    // The values expected at 2 s of a 4 s fade: alpha falls from 1 to 0.5, the dissolve climbs
    // from 0 to 0.5, and a forced removal changes neither until the body goes.
    const Case cases[] = {{"force destroy", Fade::ForceDestroy, 1.f, 0.f},
                          {"alpha fade", Fade::AlphaFade, 0.5f, 0.f},
                          {"dissolve", Fade::Dissolve, 1.f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DieScene s(EnemyBehavior::AIType::Specter, [&](EnemyDieBehavior& d) {
            d.fadeType = c.fade;
            d.timeToFadeOut = 4.f;
            d.dissolveSound = engine::AudioClip::Create("dissolve", 44100, 1, 44100);
        });
        // A death by clip is enough; the fades do not need a ragdoll.
        s.Kill(false);
        s.w.StepSeconds(2.f);
        // One step moves the fade by 0.02 / 4 = 0.005, so the tolerance forgives a few steps and
        // no more.
        EXPECT_NEAR(s.material->GetColor("_Color").a, c.alphaHalfway, 0.02f);
        EXPECT_NEAR(s.material->GetFloat("_DissolvePower"), c.dissolveHalfway, 0.02f);
        auto* source = s.root->GetComponent<engine::AudioSource>();
        if (c.fade == Fade::ForceDestroy) {
            EXPECT_FALSE(source->isPlaying()) << "no fade, no sound";
        } else {
            EXPECT_TRUE(source->isPlaying());
            EXPECT_NEAR(source->volume, 0.5f, 0.02f) << "the sound fades with the body";
        }
        // 3.9 s in, the body must still be there; at 4.1 s it must be gone.
        s.w.StepSeconds(1.9f);
        EXPECT_TRUE(s.rootRef);
        s.w.StepSeconds(0.2f);
        EXPECT_FALSE(s.rootRef) << "removed";
    }
}

TEST(EnemyDieBehaviorTest, AShadowsShotFlashesFadeAndBurnOutAndItsDeathFlashComesBeforeItsFade) {
    DieScene s(EnemyBehavior::AIType::Shadow, [](EnemyDieBehavior& d) {
        d.fadeType = Fade::Dissolve;
        d.timeToFadeOut = 2.f;
    });
    s.Shoot(true);
    // The flash of a head shot lasts 0.9 s, and the blend follows the time left: 0.9 - 0.02 = 0.88
    // after one step.
    EXPECT_FLOAT_EQ(s.die->timeToFadeShotCur, 0.9f);
    s.w.Step();
    EXPECT_NEAR(s.material->GetFloat("_BlendPower"), 0.88f, 0.001f);
    // 0.84 s in, the time left is 0.06, but the blend is held at 0.1 until the flash has run out.
    s.w.StepSeconds(0.82f);
    EXPECT_NEAR(s.material->GetFloat("_BlendPower"), 0.1f, 0.001f) << "held at its floor";
    // 0.94 s in, past the 0.9 s: the blend now leaves its floor and burns down by 0.02 / 5 = 0.004
    // a step.
    s.w.StepSeconds(0.1f);
    const float burning = s.material->GetFloat("_BlendPower");
    EXPECT_LT(burning, 0.1f);
    s.w.Step();
    EXPECT_NEAR(burning - s.material->GetFloat("_BlendPower"), kDieFrame / 5.f, 1e-4f) << "over five seconds";

    // Wipes out what is left of the shot flash, so the blend seen next belongs to the death flash.
    s.material->SetFloat("_BlendPower", 0.f);
    s.Kill(true);
    s.w.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(s.material->GetFloat("_DissolvePower"), 0.f) << "the death flash first";
    EXPECT_GT(s.material->GetFloat("_BlendPower"), 0.05f);
    // 2 s after the death. A dissolve above 0.4 of a 2 s fade has run for more than 0.8 s, so it
    // began between 0.9 and 1.2 s, once the flash was over.
    s.w.StepSeconds(1.1f);
    EXPECT_GT(s.material->GetFloat("_DissolvePower"), 0.4f);
    EXPECT_FLOAT_EQ(s.material->GetFloat("_BlendPower"), 0.f);
}

TEST(EnemyDieBehaviorTest, ADeadShadowOfAnyFadeFadesAfterItsFlash) {
    for (Fade fade : {Fade::AlphaFade, Fade::ForceDestroy, Fade::None}) {
        SCOPED_TRACE(static_cast<int>(fade));
        DieScene s(EnemyBehavior::AIType::Shadow, [&](EnemyDieBehavior& d) {
            d.fadeType = fade;
            d.timeToFadeOut = 1.f;
        });
        s.Shoot();
        s.Kill(true);
        // Long enough for the flash and the 1 s fade one after the other. Without a fade the body
        // is not removed but frozen.
        s.w.StepSeconds(3.f);
        if (fade == Fade::None)
            EXPECT_FALSE(s.die->enabled()) << "frozen";
        else
            EXPECT_FALSE(s.rootRef) << "removed";
    }
}

TEST(EnemyDieBehaviorTest, TheGhostShadowGoesOffWithTheBodyAndThePlayersBlockerAtDeath) {
    for (const bool ghostOff : {true, false}) {
        SCOPED_TRACE(ghostOff);
        game::GhostShadowEffect* ghost = nullptr;
        engine::Collider* blocker = nullptr;
        // The function given last runs first, before the body is made. It fills ghost and blocker,
        // which the tuning then reads by reference; in the other order the enemy would be handed a
        // null collider.
        DieScene t(
            EnemyBehavior::AIType::Specter,
            [&](EnemyDieBehavior& d) {
                d.fadeType = Fade::ForceDestroy;
                d.timeToFadeOut = 1.f;
                d.disableShadowPostProcessOnDie = ghostOff;
                d.playerColliderToDisable = blocker;
            },
            [&](engine::World& w) {
                engine::Screen::SetResolution(64, 36, false);  // no picture is looked at
                auto& camera = w.Create("Main Camera");
                camera.tag = "MainCamera";
                camera.AddComponent<engine::Camera>();
                ghost = &camera.AddComponent<game::GhostShadowEffect>();
                blocker = &w.Create("Blocker").AddComponent<engine::BoxCollider>();
            });
        // Switched on by the test itself, so that an effect found off later was turned off by the
        // enemy.
        ghost->renderPostEffect = true;
        t.Kill(false);
        // The blocker goes at the moment of death, so the corpse no longer stops the player, while
        // the ghost effect lasts until the body is removed after 1 s.
        EXPECT_FALSE(blocker->enabled());
        t.w.StepSeconds(0.9f);
        EXPECT_TRUE(ghost->renderPostEffect);
        t.w.StepSeconds(0.2f);
        EXPECT_FALSE(t.rootRef);
        EXPECT_EQ(ghost->renderPostEffect, !ghostOff) << "only when the body was set to switch it off";
    }
}
