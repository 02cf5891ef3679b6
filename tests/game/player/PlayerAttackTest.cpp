#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UIToggle.h"
#include "game/player/CharacterScene.h"

using game::GameEventManager;
using game::PlayerState;
using game::Weapons;
using game::WeaponType;

namespace {

class PlayerAttackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.BuildReady();
        s.GiveSounds();
        start_ = engine::Time::time;
        reloadToggle = &s->Create("hudReloadToggle").AddComponent<engine::UIToggle>();
        s.hub->reloadToggle = reloadToggle;
    }
    // Steps until the given seconds have passed since the test began.
    void At(double seconds) {
        s.StepUntil([&] { return engine::Time::time - start_ >= seconds; }, 100000);
    }
    static void Attack() { GameEventManager::OnPlayerAttackEvent.Raise(); }
    static void Reload() { GameEventManager::OnPlayerReloadEvent.Raise(); }
    bool Restarted(const std::string& clip) { return s.Playing(clip) && s.State(clip).time() == 0.f; }

    CharacterScene s;
    engine::UIToggle* reloadToggle = nullptr;
    double start_ = 0;
};

// ---- Melee combo ----

enum class Stamina { Fresh, MediumTired, Tired };

struct Press {
    double at;  // seconds
    int swing;  // 1 to 3, 0 when the press starts none
};

struct ComboRow {
    const char* name;
    Stamina stamina;
    std::vector<Press> presses;
};

TEST(PlayerAttack, TheMeleeComboByPressTimesAndTiredness) {
    // Knife clips: first swing 0.6 s, second 0.66 s, third 0.84 s. The first swing's window is 0.75 of the
    // third swing's clip (0.63 s) and its cool-down 0.4 of that (0.7 while tired); the second's window is
    // 0.495 s with a cool-down of 0.6 of it; the third's window and cool-down are 0.63 s.
    const ComboRow rows[] = {
        {"fresh: three swings, then the window closes",
         Stamina::Fresh,
         {{0.0, 1}, {0.1, 0}, {0.3, 2}, {0.65, 3}, {1.35, 1}}},
        {"fresh: a late press starts over", Stamina::Fresh, {{0.0, 1}, {0.7, 1}}},
        {"fresh: a press in the cool-down counts for nothing",
         Stamina::Fresh,
         {{0.0, 1}, {0.2, 0}, {0.3, 2}}},
        {"medium tired: no third swing, the next press starts over",
         Stamina::MediumTired,
         {{0.0, 1}, {0.3, 2}, {0.65, 0}, {0.72, 1}, {1.5, 1}}},
        {"tired: the first swing again and again", Stamina::Tired, {{0.0, 1}, {0.5, 0}, {0.6, 0}, {1.35, 1}}},
    };
    const char* clips[] = {"", "clip_aim_attack_knife_1a", "clip_aim_attack_knife_1b",
                           "clip_aim_attack_knife_1c"};
    const int costs[] = {0, 3, 5, 7};
    const float damage[] = {0.f, 1.f, 2.f, 4.f};
    const float push[] = {0.f, 1.f, 1.3f, 3.5f};
    for (const auto& r : rows) {
        CharacterScene c;
        c.BuildReady();
        c.GiveSounds();
        game::PlayerMelee* melee = c.MountMelee(Weapons::KnifeSmall, WeaponType::Knife);
        melee->staminaMultiplier = 2;
        c.health->isMedTired = r.stamina != Stamina::Fresh;
        c.health->isTired = r.stamina == Stamina::Tired;
        c.Step();
        const double begin = engine::Time::time;
        for (const auto& p : r.presses) {
            c.StepUntil([&] { return engine::Time::time - begin >= p.at; }, 100000);
            SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(p.at));
            const int stamina = c.health->stamina;
            melee->damageMultiplier = 0.f;
            GameEventManager::OnPlayerAttackEvent.Raise();
            EXPECT_EQ(stamina - c.health->stamina, 2 * costs[p.swing]);
            EXPECT_FLOAT_EQ(melee->damageMultiplier, damage[p.swing]);
            if (p.swing == 0) continue;
            EXPECT_FLOAT_EQ(melee->pushMultiplier, push[p.swing]);
            EXPECT_TRUE(c.Playing(clips[p.swing]));
            EXPECT_EQ(c.State(clips[p.swing]).time(), 0.f);
            EXPECT_EQ(c.states->comboIndex(), p.swing - 1);
            const auto sounds = c.HeadSounds();
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), "melee" + std::to_string(p.swing - 1)),
                      sounds.end());
            const float window = 0.75f * c.State(p.swing == 2 ? clips[2] : clips[3]).length();
            const float factor[] = {0.f, r.stamina == Stamina::Tired ? 0.7f : 0.4f, 0.6f, 1.f};
            EXPECT_FLOAT_EQ(c.states->comboWindowTimer(), window);
            EXPECT_FLOAT_EQ(c.states->attackTimer(), window * factor[p.swing]);
            // The swing plays on the upper body, over the legs' clip.
            EXPECT_TRUE(c.Playing(c.anims->GetAnimNameExplorationIdle()));
        }
    }
}

// ---- Guns ----

TEST_F(PlayerAttackTest, AShotPlaysItsClipAndWaitsOutItsCoolDown) {
    game::PlayerGun* gun = s.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 5, 10, 9);
    Attack();
    EXPECT_EQ(gun->currentClipSize, 4);
    EXPECT_TRUE(Restarted("clip_aim_shoot_gun"));
    EXPECT_FLOAT_EQ(s.states->attackTimer(), s.State("clip_aim_shoot_gun").length() - 0.1f);
    s.Step();
    EXPECT_NEAR(s.State("clip_aim_shoot_gun").weight, s.frameTime() / 0.1f, 1e-4);  // a 0.1 s cross-fade
    EXPECT_TRUE(s.states->isAttacking);
    EXPECT_TRUE(s.states->IsFiring());
    EXPECT_FALSE(s.states->IsMeleeing());
    At(0.3);
    Attack();  // still in the cool-down of 0.4 s
    EXPECT_EQ(gun->currentClipSize, 4);
    At(0.45);
    EXPECT_FALSE(s.states->isAttacking);
    Attack();
    EXPECT_EQ(gun->currentClipSize, 3);
}

TEST_F(PlayerAttackTest, AnEmptyClipTicksAndReloadsOnceAfterFourTenths) {
    game::PlayerGun* gun = s.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 0, 10, 9);
    reloadToggle->SetValue(true);
    Attack();
    EXPECT_EQ(testing_support::SoundingClips(*gun->GetComponent<engine::AudioSource>()),
              std::vector<std::string>{"empty"});
    EXPECT_FALSE(reloadToggle->value());  // the reload buttons are reset before every shot
    At(0.1);
    Attack();
    At(0.38);
    EXPECT_FALSE(s.states->isReloading);
    At(0.45);
    EXPECT_TRUE(s.states->isReloading);
    EXPECT_TRUE(s.Playing("clip_aim_reload_gun"));
    At(0.55);  // a second reload, 0.4 s after the second press, would have rewound the clip
    EXPECT_GT(s.State("clip_aim_reload_gun").time(), 0.1f);
    // One reload: it ends 1.8 s after it began, which a second one begun at 0.5 s would not.
    At(0.4 + 1.8 + 0.06);
    EXPECT_FALSE(s.states->isReloading);
    // A new empty shot may start the next automatic reload (the reload refilled the clip).
    gun->currentClipSize = 0;
    gun->spareAmmo = 10;
    At(2.5);
    Attack();
    At(2.95);
    EXPECT_TRUE(s.states->isReloading);
}

TEST_F(PlayerAttackTest, WithoutSpareCartridgesAnEmptyClipOnlyTicks) {
    s.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 0, 0, 9);
    Attack();
    At(1.0);
    EXPECT_FALSE(s.states->isReloading);
    EXPECT_TRUE(s.states->CanPlayerReload());
}

// ---- Reloads ----

TEST(PlayerAttack, PistolAndRevolverReloadPlayTheirClipToTheEnd) {
    struct Row {
        Weapons weapon;
        const char* clip;
    };
    for (const Row& r : {Row{Weapons::DesertEagle, "clip_aim_reload_gun"},
                         Row{Weapons::Magnum, "clip_aim_reload_revolver"}}) {
        CharacterScene c;
        c.BuildReady();
        auto& toggle = c->Create("reload").AddComponent<engine::UIToggle>();
        c.hub->reloadToggle = &toggle;
        toggle.SetValue(true);
        c.MountGun(r.weapon, WeaponType::Pistol, 3, 10, 9);
        const double begin = engine::Time::time;
        GameEventManager::OnPlayerReloadEvent.Raise();
        SCOPED_TRACE(r.clip);
        EXPECT_TRUE(c.states->isReloading);
        EXPECT_EQ(c.states->reloadStep(), 1);
        EXPECT_TRUE(c.Playing(r.clip));
        EXPECT_FALSE(c.states->CanPlayerReload());
        c.Step();
        EXPECT_NEAR(c.State(r.clip).weight, c.frameTime() / 0.3f, 1e-4);  // a 0.3 s cross-fade
        const float length = c.State(r.clip).length();
        c.StepUntil([&] { return engine::Time::time - begin >= length - 0.05; }, 100000);
        EXPECT_TRUE(c.states->isReloading);
        EXPECT_TRUE(toggle.value());
        c.StepUntil([&] { return engine::Time::time - begin >= length + 0.05; }, 100000);
        EXPECT_FALSE(c.states->isReloading);
        EXPECT_FALSE(toggle.value());
        EXPECT_TRUE(c.states->CanPlayerReload());
    }
}

TEST_F(PlayerAttackTest, AnAttackDuringAPistolReloadClearsTheFlagButNotTheClip) {
    game::PlayerGun* gun = s.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 3, 10, 9);
    Reload();
    At(0.5);
    Attack();
    EXPECT_FALSE(s.states->isReloading);
    EXPECT_EQ(gun->currentClipSize, 3);  // no shot
    s.Step();
    EXPECT_TRUE(s.Playing("clip_aim_reload_gun"));
}

struct ShotgunCheck {
    double at;
    int step;
    bool reloading;
    const char* clip;   // playing
    bool fill = false;  // the loop's clip events have filled the clip by now
};

TEST_F(PlayerAttackTest, ShotgunReloadLaunchLoopsUntilFullThenEnds) {
    // Launch 0.8 s (0.5 s counted), loop passes of 0.6 s (0.45 s counted), end 0.7 s (+0.2 s).
    game::PlayerGun* gun = s.MountGun(Weapons::ShotgunLarge, WeaponType::Shotgun, 2, 10, 4);
    reloadToggle->SetValue(true);
    Reload();
    s.Step();
    EXPECT_NEAR(s.State("clip_aim_reload_shotgun_launch").weight, s.frameTime() / 0.3f, 1e-4);
    const ShotgunCheck checks[] = {
        {0.25, 1, true, "clip_aim_reload_shotgun_launch"},
        {0.6, 2, true, "clip_aim_reload_shotgun_loop"},
        {1.05, 2, true, "clip_aim_reload_shotgun_loop"},
        {1.2, 2, true, "clip_aim_reload_shotgun_loop", true},
        {1.55, 3, true, "clip_aim_reload_shotgun_end"},
        {2.25, 3, true, ""},  // the end clip and 0.2 s more
        {2.5, 3, false, ""},
    };
    for (const auto& c : checks) {
        At(c.at);
        SCOPED_TRACE(c.at);
        EXPECT_EQ(s.states->reloadStep(), c.step);
        EXPECT_EQ(s.states->isReloading, c.reloading);
        if (*c.clip) {
            EXPECT_TRUE(s.Playing(c.clip));
        }
        if (c.fill) gun->currentClipSize = gun->clipSize;
    }
    EXPECT_EQ(s.State("clip_aim_reload_shotgun_loop").wrapMode, engine::WrapMode::Loop);
    EXPECT_FALSE(reloadToggle->value());
    // The next shot starts the reload bookkeeping over.
    Attack();
    EXPECT_EQ(gun->currentClipSize, 3);
    EXPECT_EQ(s.states->reloadStep(), 1);
}

TEST_F(PlayerAttackTest, AnAttackDuringTheShotgunLoopEndsTheReloadAfterThisPass) {
    game::PlayerGun* gun = s.MountGun(Weapons::ShotgunSmall, WeaponType::Shotgun, 1, 10, 6);
    Reload();
    At(0.7);  // in the first loop pass (0.45..0.85 s for the small shotgun)
    EXPECT_EQ(s.states->reloadStep(), 2);
    Attack();
    EXPECT_EQ(gun->currentClipSize, 1);  // no shot
    EXPECT_FALSE(s.states->isReloading);
    At(0.95);
    EXPECT_EQ(s.states->reloadStep(), 3);
    EXPECT_TRUE(s.states->isReloading);
    EXPECT_TRUE(s.Playing("clip_aim_reload_shotgun_small_end"));
    At(0.95 + 0.63 + 0.2 + 0.05);
    EXPECT_FALSE(s.states->isReloading);
}

TEST_F(PlayerAttackTest, AReloadResetClearsTheFlagAndTheStepButTheSequenceGoesOn) {
    s.MountGun(Weapons::ShotgunLarge, WeaponType::Shotgun, 1, 10, 8);
    Reload();
    At(0.6);
    ASSERT_EQ(s.states->reloadStep(), 2);
    s.states->ResetPlayerReloadEvent();
    EXPECT_FALSE(s.states->isReloading);
    EXPECT_EQ(s.states->reloadStep(), 1);
    At(1.0);  // the loop noticed the cleared flag at the end of its pass
    EXPECT_EQ(s.states->reloadStep(), 3);
    EXPECT_TRUE(s.Playing("clip_aim_reload_shotgun_end"));
}

TEST_F(PlayerAttackTest, ResetsClearTheReloadAndAttackBookkeeping) {
    s.MountMelee(Weapons::KnifeSmall, WeaponType::Knife);
    Attack();
    At(0.3);
    Attack();
    EXPECT_EQ(s.states->comboIndex(), 1);
    s.states->isReloading = true;
    s.states->ResetPlayerAttackReloadEvents();
    EXPECT_EQ(s.states->comboIndex(), 0);
    EXPECT_EQ(s.states->attackTimer(), -1.f);
    EXPECT_EQ(s.states->comboWindowTimer(), -1.f);
    EXPECT_FALSE(s.states->isAttacking);
    EXPECT_FALSE(s.states->isReloading);
    EXPECT_EQ(s.states->reloadStep(), 1);
    // The next press is a first swing again.
    const int stamina = s.health->stamina;
    Attack();
    EXPECT_EQ(stamina - s.health->stamina, 3);
}

TEST(PlayerAttack, EventsBeforeReadyAreIgnored) {
    CharacterScene c;
    c.CreateData();
    c.StepUntil([&] { return c.data->IsReady(); });
    c.data->SetString("currentDoorName", "somewhere");  // the doors never place the player
    c.CreateLevel();
    c.CreateCharacter();
    c.Step(3);
    ASSERT_FALSE(c.states->isReady());
    game::PlayerGun* gun = c.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 5, 10, 9);
    GameEventManager::OnPlayerAttackEvent.Raise();
    GameEventManager::OnPlayerReloadEvent.Raise();
    EXPECT_EQ(gun->currentClipSize, 5);
    EXPECT_FALSE(c.states->isReloading);
}

// Only death and a grab stop a running reload; a hit plays over it.
TEST_F(PlayerAttackTest, DeathStopsARunningReloadAtOnceAndAHitDoesNot) {
    s.MountGun(Weapons::DesertEagle, WeaponType::Pistol, 3, 10, 9);
    reloadToggle->SetValue(true);
    Reload();
    At(0.5);
    s.states->SetPlayerState(PlayerState::Hurt);
    At(2.0);
    EXPECT_FALSE(s.states->isReloading);
    EXPECT_FALSE(reloadToggle->value());

    reloadToggle->SetValue(true);
    Reload();
    At(2.5);
    engine::Time::SetTimeScale(0.3f);  // the state machine stands still; only the set stops the reload
    s.states->SetPlayerState(PlayerState::Dead);
    s.StepSeconds(10.f);
    EXPECT_TRUE(s.states->isReloading);
    EXPECT_TRUE(reloadToggle->value());
}

}  // namespace
