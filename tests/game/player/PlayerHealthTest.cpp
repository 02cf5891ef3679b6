/*
 * Exercises the character's health component together with the states, sounds, screen effects and
 * saved data it drives. The scene connects the effects, particles and heartbeat first, then makes
 * everything ready and switches the controller off so that movement flags stay as set. Tests write
 * energy, fear, stamina or a timer directly and step the world, since the component draws its
 * conclusions in its frame update. They cover the energy bands, adrenaline, the drain and return
 * of stamina, blood effects, and loading and saving. The save tests use scenes of their own,
 * because values must be stored before the component becomes ready.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SoundManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerScene.h"
#include "game/player/PlayerStates.h"
#include "game/rendering/Desaturate.h"

using game::PlayerHealth;
using game::PlayerState;

namespace {

// Counts the one-shot voices among everything the source reports, so a clip that the source plays
// as its own does not add to the number.
int OneShotCount(const engine::AudioSource& source) {
    std::vector<engine::AudioVoice> voices;
    source.CollectVoices(voices, nullptr, 1.f);
    int n = 0;
    for (auto& v : voices)
        n += v.oneShot;
    return n;
}

// The player scene with the look the health drives: the desaturation effect, wounded and burst particles and
// a heartbeat clip.
struct HealthScene : PlayerScene {
    game::Desaturate* desaturate = nullptr;
    engine::ParticleSystem* wounded = nullptr;
    engine::ParticleSystem* burst = nullptr;

    // The order matters: effects, particles, clip and difficulty are in place before MakeReady, so
    // the health component has them from its first ready frame. The stamina tests pass 2 for easy
    // and take the default 3 as normal.
    explicit HealthScene(int difficulty = 3) {
        auto& effects = world().Create("PostEffects");
        desaturate = &effects.AddComponent<game::Desaturate>();
        effects.AddComponent<game::PostEffectsManager>().desaturate = desaturate;
        health->healthDesaturate = desaturate;
        wounded = &Particles("wounded");
        burst = &Particles("burst");
        health->woundedParticlesObject = &wounded->gameObject();
        health->burstParticlesObject = &burst->gameObject();
        sounds->heartSource->clip = Clip("beat", 0.6f);
        data->gameDifficulty = difficulty;
        MakeReady();
        controller->SetEnabled(false);  // the tests set the moving flags themselves
    }
    engine::ParticleSystem& Particles(const std::string& name) {
        auto& p = world().Create(name).AddComponent<engine::ParticleSystem>();
        // Nothing may emit by itself, so that any emission a test sees was started by the health
        // component.
        p.main.playOnAwake = false;
        return p;
    }
    void Move(bool moving, bool running) {
        states->isMoving = moving;
        SetRunning(running);
    }
};

}  // namespace

// Energy and invincibility against the bands: wounded, critical, heartbeat, particles, death, saturation.
TEST(HealthBands, Table) {
    // One energy value with everything that should follow from it after a single frame.
    struct Case {
        int energy;
        bool invincible;
        bool wounded, critical, heartbeat, dead;
        float pitch;  // of the heartbeat when it plays
    };
    // Wounded covers 1 to 29 and critical 1 to 14, so 30 and 15 lie just outside their bands, and
    // at 0 or below death replaces both. The heartbeat's pitch is 1 + (1 - energy / 30) * 0.5,
    // which gives 1.25 at 15. While invincible it stays at 1.48333 whatever the energy, the value
    // the formula has for energy 1.
    const Case cases[] = {
        {31, false, false, false, false, false, 0},
        {30, false, false, false, false, false, 0},
        {29, false, true, false, true, false, 1.f + (1.f - 29.f / 30.f) * 0.5f},
        {15, false, true, false, true, false, 1.25f},
        {14, false, true, true, true, false, 1.f + (1.f - 14.f / 30.f) * 0.5f},
        {0, false, false, false, false, true, 0},
        {-5, false, false, false, false, true, 0},
        {29, true, false, false, true, false, 1.48333f},
        {14, true, false, false, true, false, 1.48333f},
        {0, true, false, false, true, false, 1.48333f},
    };
    for (const Case& c : cases) {
        std::string what = std::to_string(c.energy) + (c.invincible ? " invincible" : "");
        // A new scene for each row, so that death or a heartbeat already playing cannot carry over
        // into the next.
        HealthScene s;
        PlayerHealth& h = *s.health;
        if (c.invincible) h.ActivateAdrenalineEffect();
        h.energy = c.energy;
        s.Step();
        EXPECT_EQ(h.IsWounded(), c.wounded) << what;
        EXPECT_EQ(h.IsCritical(), c.critical) << what;
        EXPECT_EQ(s.states->IsCritical(), c.critical) << what;
        EXPECT_EQ(s.sounds->heartSource->isPlaying(), c.heartbeat) << what;
        if (c.heartbeat) {
            EXPECT_NEAR(s.sounds->heartSource->pitch, c.pitch, 1e-4f) << what;
        }
        EXPECT_EQ(s.wounded->isEmitting(), c.wounded) << what;
        EXPECT_EQ(h.IsDeath(), c.dead) << what;
        EXPECT_EQ(s.states->playerState == PlayerState::Dead, c.dead) << what;
        // Colour follows energy as a fraction of 100, so 15 gives 0.15, and -5 gives -0.05 with no
        // lower limit applied. Invincibility shows full colour instead.
        float saturation = c.invincible ? 1.f : static_cast<float>(c.energy) / 100.f;
        EXPECT_FLOAT_EQ(s.desaturate->saturation, saturation) << what;
    }
}

TEST(HealthBands, RecoveringToThirtyStopsTheParticlesAndClearsCritical) {
    HealthScene s;
    s.health->energy = 10;
    s.Step();
    ASSERT_TRUE(s.health->IsCritical());
    ASSERT_TRUE(s.wounded->isEmitting());
    // 30 is the lowest energy outside the wounded band, so one frame has to clear wounded and
    // critical together.
    s.health->energy = 30;
    s.Step();
    EXPECT_FALSE(s.health->IsCritical());
    EXPECT_FALSE(s.states->IsCritical());
    EXPECT_FALSE(s.health->IsWounded());
    EXPECT_FALSE(s.wounded->isEmitting());
}

TEST(HealthBands, InvincibilityHoldsOffDeathUntilItEnds) {
    HealthScene s;
    s.Step();  // the first frame turns the look off
    // Must come after that first frame, which would otherwise switch this look off again.
    s.health->ActivateAdrenalineEffect();
    s.health->energy = 0;
    s.Step();
    EXPECT_TRUE(s.desaturate->adrenalineEffect());
    float amount = engine::Shader::GetGlobalFloat("_AdrenalineAmount");
    EXPECT_GT(amount, 0.99f);
    // The amount falls from 1 to 0 over the 5 seconds of invincibility. After 4.8 s, 0.2 s remain,
    // which gives 0.04, and the next 0.3 s pass the end and let the energy of 0 take effect.
    s.StepSeconds(4.8f);
    EXPECT_FALSE(s.health->IsDeath());
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_AdrenalineAmount"), 0.2f / 5.f, 0.01f);
    s.StepSeconds(0.3f);
    EXPECT_TRUE(s.health->IsDeath());
    EXPECT_FALSE(s.desaturate->adrenalineEffect());
    EXPECT_EQ(s.states->playerState, PlayerState::Dead);
    EXPECT_FALSE(s.sounds->heartSource->isPlaying());
}

TEST(HealthBands, TheFirstFrameTurnsTheAdrenalineLookOff) {
    // The plain scene leaves the moment of MakeReady to the test, so the look can be switched on
    // before the component's first ready frame.
    PlayerScene s;
    auto& effects = s->Create("PostEffects");
    auto& desaturate = effects.AddComponent<game::Desaturate>();
    effects.AddComponent<game::PostEffectsManager>().desaturate = &desaturate;
    desaturate.SetAdrenalineEffect(true);
    s.MakeReady();
    s.Step();
    EXPECT_FALSE(desaturate.adrenalineEffect());
}

TEST(HealthBands, FearAboveNinetyNinePanicsForGood) {
    HealthScene s;
    s.health->fear = 99;
    s.Step();
    EXPECT_FALSE(s.health->IsPanic());
    s.health->fear = 100;
    s.Step();
    // Panic was set by the single frame at 100. Taking the fear away again must not lift it.
    s.health->fear = 0;
    s.Step();
    EXPECT_TRUE(s.health->IsPanic());
}

// In the critical band the hurt voice comes every 5 to 7 seconds; above it, never.
TEST(HealthBands, HurtVoiceEveryFiveToSevenSecondsWhileCritical) {
    // 14 is the highest critical energy. 20 is wounded but not critical, and so must stay silent.
    for (int energy : {14, 20}) {
        HealthScene s;
        s.sounds->hurtClips = {PlayerScene::Clip("hurt", 0.2f)};
        s.health->energy = energy;
        std::vector<double> starts;
        int before = 0;
        double t0 = engine::Time::time;
        // This span holds exactly three voices. The first comes at 5 s, and with gaps of 5 to 7 s
        // the third falls between 15 and 19 s and a fourth no earlier than 20 s.
        while (engine::Time::time - t0 < 19.9) {
            s.Step();
            int now = OneShotCount(*s.sounds->headSource);
            // A rise in the count marks a new voice. The clip lasts only 0.2 s, so one has ended
            // long before the next begins.
            if (now > before) starts.push_back(engine::Time::time - t0);
            before = now;
        }
        if (energy == 20) {
            EXPECT_TRUE(starts.empty());
            continue;
        }
        ASSERT_EQ(starts.size(), 3u);
        EXPECT_NEAR(starts[0], 5.0, 0.05);
        for (size_t i = 1; i < starts.size(); ++i) {
            EXPECT_GE(starts[i] - starts[i - 1], 5.0 - 0.05);
            EXPECT_LE(starts[i] - starts[i - 1], 7.0 + 0.05);
        }
    }
}

// Seconds per stamina point by difficulty and movement. A tick comes in the frame after its timer ran out, so
// over four seconds the count lies between one point per interval and one per interval and two frames.
TEST(Stamina, RatesTable) {
    // A way of moving with the expected seconds per point, where the sign is -1 for loss and 1 for
    // gain.
    struct Case {
        bool easy, moving, running;
        float interval;
        int sign;
    };
    // Easy doubles the interval while running, from 0.25 to 0.5 s, and halves it otherwise, from
    // 0.25 to 0.125 s standing and from 0.5 to 0.25 s walking. So stamina goes more slowly and
    // returns faster.
    const Case cases[] = {
        {false, true, true, 0.25f, -1}, {true, true, true, 0.5f, -1},    {false, false, false, 0.25f, 1},
        {false, true, false, 0.5f, 1},  {true, false, false, 0.125f, 1}, {true, true, false, 0.25f, 1},
    };
    for (const Case& c : cases) {
        HealthScene s(c.easy ? 2 : 3);
        // Starting in the middle keeps the count away from both ends: the fastest row gains about
        // 32 points in four seconds and the fastest loss is about 16.
        s.health->stamina = 50;
        s.Move(c.moving, c.running);
        s.Step();
        int start = s.health->stamina;
        s.StepSeconds(4.f);
        int points = (s.health->stamina - start) * c.sign;
        std::string what = std::string(c.easy ? "easy" : "normal") + (c.running  ? " running"
                                                                      : c.moving ? " walking"
                                                                                 : " standing");
        // For an interval of 0.25 s this allows at most 16 + 1 = 17 points. At 60 frames a second
        // the lower bound is 4 / 0.2833, cut down to 14.
        EXPECT_LE(points, int(4.f / c.interval) + 1) << what;
        EXPECT_GE(points, int(4.f / (c.interval + 2.f * s.frameTime()))) << what;
    }
}

TEST(Stamina, AimingWhileRunningDoesNotDrain) {
    HealthScene s;
    s.health->stamina = 50;
    s.Move(true, true);
    s.SetAiming(true);
    s.StepSeconds(2.f);
    // Stamina must have risen and not merely held, so aiming while running counts as recovery.
    EXPECT_GT(s.health->stamina, 50);
}

// Tired from 0 until 99; medium tired below 25, cleared at 25 while not tired. The breath follows.
TEST(Stamina, TiredHysteresisAndBreath) {
    HealthScene s;
    s.sounds->breathClip = PlayerScene::Clip("breath", 0.3f);
    s.sounds->exhaustedBreathClip = PlayerScene::Clip("exhausted", 0.3f);
    // Just above the limit of 25, so a short run crosses it.
    s.health->stamina = 26;
    s.Move(true, true);
    s.StepUntil([&] { return s.health->stamina == 24; }, 120);
    // One more frame lets the flags and the breath catch up with the new value.
    s.Step();
    EXPECT_TRUE(s.health->IsMedTired());
    EXPECT_FALSE(s.health->IsTired());
    EXPECT_EQ(s.sounds->breathSource->clip, s.sounds->breathClip);
    s.StepUntil([&] { return s.health->stamina == 0; }, 2000);
    s.Step();
    EXPECT_TRUE(s.health->IsTired());
    EXPECT_TRUE(s.health->IsMedTired());
    // Waits for the breath in progress to end, so that the clip is checked at the next breath.
    s.StepUntil([&] { return !s.sounds->breathSource->isPlaying(); }, 60);
    s.Step();
    EXPECT_EQ(s.sounds->breathSource->clip, s.sounds->exhaustedBreathClip);
    s.Move(false, false);
    // 98 is the last value at which both flags must hold. At 99 they clear together, although
    // medium tired alone would have ended at 25.
    s.StepUntil([&] { return s.health->stamina == 98; }, 2000);
    EXPECT_TRUE(s.health->IsTired());
    EXPECT_TRUE(s.health->IsMedTired());
    s.StepUntil([&] { return s.health->stamina == 99; }, 60);
    EXPECT_FALSE(s.health->IsTired());
    EXPECT_FALSE(s.health->IsMedTired());
    s.StepSeconds(1.f);
    EXPECT_EQ(s.health->stamina, 100);
    // Medium tired alone clears at 25.
    s.health->stamina = 23;
    // The value was set directly and never passed through 0, so the character is not tired and the
    // lower limit applies.
    s.Step(20);
    EXPECT_TRUE(s.health->IsMedTired());
    s.StepUntil([&] { return s.health->stamina == 25; }, 120);
    EXPECT_FALSE(s.health->IsMedTired());
}

// A melee pause that runs out exactly on zero still ends.
TEST(Stamina, RegenerationResumesWhenTheMeleePauseEndsExactlyOnZero) {
    HealthScene s;
    s.health->stamina = 50;
    // Zero is the border between a pause still running and one that is over, and it has to count
    // as over.
    s.health->postMeleeTimer = 0.f;
    s.StepSeconds(1.f);
    EXPECT_GT(s.health->stamina, 50);
}

// The health clock is the scaled frame time times the time scale once more.
TEST(Stamina, TheTimersRunAtTheTimeScaleTwice) {
    HealthScene s;
    s.health->adrenalineTimer = 30.f;
    // Four seconds count as 4 * 0.5 * 0.5 = 1, so the timer goes from 30 to 29. Scaled only once,
    // it would reach 28.
    engine::Time::SetTimeScale(0.5f);
    s.StepSeconds(4.f);
    // The scale is set on the engine's clock and not on the scene, so it is put back.
    engine::Time::SetTimeScale(1.f);
    EXPECT_NEAR(s.health->adrenalineTimer, 29.f, 0.05f);
}

TEST(Stamina, MeleeSwingsCostByIndexAndStopRegenerationForASecond) {
    HealthScene s;
    struct Case {
        int swing, multiplier, cost;
    };
    // The cost is a base for the swing times the multiplier: 3 for swing 1, 5 for swing 2 and 7
    // for swing 3. Swing 9 also has the base 7, so with a multiplier of 3 it costs 21.
    for (Case c : {Case{1, 1, 3}, Case{2, 2, 10}, Case{3, 1, 7}, Case{9, 3, 21}}) {
        s.health->stamina = 60;
        s.health->RemoveMeleeStamina(c.swing, c.multiplier);
        EXPECT_EQ(s.health->stamina, 60 - c.cost) << c.swing;
        s.StepSeconds(0.95f);
        EXPECT_EQ(s.health->stamina, 60 - c.cost) << c.swing;  // no regeneration
        // 1.3 s after the swing, the pause of one second and one standing interval of 0.25 s have
        // both passed, so at least one point is back.
        s.StepSeconds(0.35f);
        EXPECT_GT(s.health->stamina, 60 - c.cost) << c.swing;
    }
    // Below zero until the next tick, which makes the character tired.
    s.health->stamina = 2;
    s.health->RemoveMeleeStamina(3, 1);
    EXPECT_EQ(s.health->stamina, -5);
    // Still within the one-second pause, so the rise from -5 to 0 is a correction and not
    // regeneration.
    s.StepSeconds(0.3f);
    EXPECT_EQ(s.health->stamina, 0);
    EXPECT_TRUE(s.health->IsTired());
}

TEST(Stamina, AdrenalineRefillsAndFreezesStaminaAtHalfRateOnEasy) {
    for (bool easy : {false, true}) {
        HealthScene s(easy ? 2 : 3);
        s.sounds->adrenalineClip = PlayerScene::Clip("adrenaline");
        s.health->stamina = 0;
        s.Move(true, true);
        s.StepSeconds(0.5f);
        // The character has to be tired first, or the checks below could not show that adrenaline
        // clears it.
        ASSERT_TRUE(s.health->IsTired());
        s.health->ActivateAdrenalineEffect();
        // No frame has passed since the activation, so the refill, the cleared flags, both timers
        // and the voice come from the call itself.
        EXPECT_EQ(s.health->stamina, 100);
        EXPECT_FALSE(s.health->IsTired());
        EXPECT_FALSE(s.health->IsMedTired());
        EXPECT_EQ(s.health->GetInvincibilityTimer(), 5.f);
        EXPECT_EQ(s.health->adrenalineTimer, 30.f);
        EXPECT_EQ(OneShotCount(*s.sounds->headSource), 1);
        // The character is still set to run, yet stamina stays at 100. The timer loses 10 of its
        // 30 seconds on normal and half of that on easy, leaving 20 or 25.
        s.StepSeconds(10.f);
        EXPECT_EQ(s.health->stamina, 100);
        EXPECT_NEAR(s.health->adrenalineTimer, easy ? 25.f : 20.f, 0.05f) << easy;
    }
}

TEST(HealthEvents, FreeScareComesHalfASecondLater) {
    HealthScene s;
    s.health->FreeScareThePlayer();
    double start = engine::Time::time;
    ASSERT_TRUE(s.StepUntil([&] { return s.states->playerState == PlayerState::Scared; }, 120));
    // The wait can only end on a frame, so the margin is one and a half frames.
    EXPECT_NEAR(engine::Time::time - start, 0.5, 1.5 * s.frameTime());
}

TEST(HealthEvents, BloodAtTheHeadAndABurstOfOneSecond) {
    HealthScene s;
    s.player->transform().SetRotation(engine::Euler(0.f, 90.f, 0.f));
    s.health->SpawnBloodParticle();  // no template: a warning, nothing made
    EXPECT_TRUE(s.HasLog("no blood particle template"));
    s.health->bloodParticleTemplate =
        engine::ObjectTemplate::FromText(R"({"objects": [{"name": "Blood"}]})", "Blood", "test");
    s.sounds->headSource->transform().SetLocalPosition({0.f, 1.7f, 0.f});
    s.health->SpawnBloodParticle();
    // Accepts the instance with or without the suffix, since this test is about its place and
    // rotation and not its name.
    engine::SceneObject* blood = s->Find("Blood(Clone)") ? s->Find("Blood(Clone)") : s->Find("Blood");
    ASSERT_NE(blood, nullptr);
    EXPECT_NEAR(blood->transform().position().y, s.player->transform().position().y + 1.7f, 1e-4f);
    EXPECT_NEAR(blood->transform().eulerAngles().y, 90.f, 1e-3f);

    // A child that does not start by itself, to show that the burst starts and stops its children
    // too.
    auto& sparks = s->Create("sparks").AddComponent<engine::ParticleSystem>();
    sparks.main.playOnAwake = false;
    sparks.transform().SetParent(&s.burst->transform(), false);
    s.health->StartRoutine(s.health->BloodBurst());
    EXPECT_TRUE(s.burst->isEmitting());
    EXPECT_TRUE(sparks.isEmitting());  // with its children
    // 0.9 s and then 1.1 s lie on either side of the burst's one second.
    s.StepSeconds(0.9f);
    EXPECT_TRUE(s.burst->isEmitting());
    s.StepSeconds(0.2f);
    EXPECT_FALSE(s.burst->isEmitting());
    EXPECT_FALSE(sparks.isEmitting());
}

TEST(HealthStart, WithoutPlayerStatesItSwitchesItselfOff) {
    PlayerScene s;
    // This object has a health component and nothing beside it, although another object in the
    // scene does have the states it looks for.
    auto& lone = s->Create("Other").AddComponent<PlayerHealth>();
    s.Step(2);
    EXPECT_FALSE(lone.enabled());
    EXPECT_TRUE(s.HasLog("PlayerHealth needs PlayerStates"));
}

TEST(HealthBands, TheDeadDoNotBreathe) {
    HealthScene s;
    s.sounds->breathClip = PlayerScene::Clip("breath", 0.3f);
    s.health->stamina = 10;  // medium tired
    s.health->energy = 0;
    s.StepSeconds(1.f);
    // Both conditions are confirmed first: medium tired would normally bring the breath, so the
    // silence below must come from death.
    ASSERT_TRUE(s.health->IsMedTired());
    ASSERT_TRUE(s.health->IsDeath());
    EXPECT_FALSE(s.sounds->breathSource->isPlaying());
}

TEST(HealthSave, AFreshSaveWritesTheDefaultsAndASavedOneIsLoaded) {
    {
        HealthScene s;
        // Nothing has called Serialize yet, so these defaults were written while the component was
        // getting ready.
        EXPECT_EQ(s.data->GetInt("PlayerEnergy"), 100);
        EXPECT_EQ(s.data->GetInt("PlayerStamina"), 100);
        EXPECT_EQ(s.data->GetInt("PlayerFear"), 0);
        for (const char* key : {"PlayerInvincibilityDuration", "PlayerAdrenalineDuration"}) {
            EXPECT_TRUE(s.data->HasKey(key)) << key;
            EXPECT_EQ(s.data->GetFloat(key), 0.f) << key;
        }
        s.health->energy = 42;
        s.health->fear = 7;
        s.health->Serialize();
        EXPECT_EQ(s.data->GetInt("PlayerEnergy"), 42);
        EXPECT_EQ(s.data->GetInt("PlayerFear"), 7);
    }
    // The plain scene does not make itself ready, so the saved values can be stored before the
    // component loads them. The first scene is gone by now and lends it nothing.
    PlayerScene s;
    s.data->SetInt("PlayerEnergy", 40);
    s.data->SetInt("PlayerStamina", 20);
    s.data->SetInt("PlayerFear", 3);
    s.data->SetFloat("PlayerInvincibilityDuration", 2.5f);
    s.data->SetFloat("PlayerAdrenalineDuration", 12.f);
    s.MakeReady();
    EXPECT_EQ(s.health->energy, 40);
    EXPECT_EQ(s.health->stamina, 20);
    EXPECT_EQ(s.health->fear, 3);
    // Loaded when ready; the frames since then have counted them down.
    EXPECT_NEAR(s.health->GetInvincibilityTimer(), 2.5f, 2.5f * s.frameTime());
    EXPECT_NEAR(s.health->adrenalineTimer, 12.f, 2.5f * s.frameTime());
}

// Destroying the component writes its values, unless its level is a menu scene or it never got ready (its
// values were never loaded and would replace the saved ones).
TEST(HealthSave, DestroyWritesTheValuesOutsideTheMenusOnceReady) {
    // The level to load, whether the component gets ready, and the energy found in the data after
    // it is destroyed: 5 if it was written, 77 if the earlier value was kept.
    struct Case {
        const char* scene;
        bool ready;
        int saved;
    };
    for (Case c : {Case{"Level_01", true, 5}, Case{"MainMenu", true, 77}, Case{"EndCredits", true, 77},
                   Case{"Level_01", false, 77}}) {
        GameTestWorld tw;
        auto& data = tw->Create("GameManager").AddComponent<game::GameDataManager>();
        data.SetInt("PlayerEnergy", 77);
        // Filled in by the builder below, which runs only when the scene is loaded, so they start
        // out empty.
        engine::Ref<PlayerHealth> health;
        engine::Ref<game::PlayerStates> states;
        // The character is made inside the loaded scene, so that it belongs to the level whose
        // name the row tests.
        tw->scenes().RegisterBuilder(c.scene, [&](engine::World& w) {
            auto& player = w.Create("Player");
            states = &player.AddComponent<game::PlayerStates>();
            health = &player.AddComponent<PlayerHealth>();
        });
        tw->scenes().LoadScene(c.scene);
        tw.StepUntil([&] { return data.IsReady() && states && states->started(); }, 600);
        ASSERT_EQ(tw->scenes().GetActiveScene().name, c.scene);
        if (c.ready) {
            // Readiness is given by hand only where the row asks for it. The last row leaves it
            // out, and the check below confirms that the component did not become ready by itself.
            if (!states->isReady()) states->SetReady(true);
            ASSERT_TRUE(health->isReady());
        }
        ASSERT_EQ(health->isReady(), c.ready);
        health->energy = 5;
        // Destroys at once, so the data can be read on the next line without stepping a frame.
        tw->DestroyImmediate(health->gameObject());
        EXPECT_EQ(data.GetInt("PlayerEnergy"), c.saved) << c.scene << c.ready;
        // Both events are static and outlive this row's world, so handlers left from it are
        // removed before the next row.
        game::PlayerStates::OnReady.Clear();
        PlayerHealth::OnReady.Clear();
    }
}
