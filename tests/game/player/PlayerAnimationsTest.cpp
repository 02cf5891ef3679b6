/*
 * Checks which animation clip name the player's animation component picks for a given weapon, set
 * of flags, hit direction or grab, and how the loaded clips are set up for layering. The table
 * tests share one path: a row is applied to the scene's states, health and animation components,
 * then the name queries are compared with the row's strings. Nothing is reset between the rows of
 * one test, so a row must set whatever its queries read. Random picks are scripted to make them
 * repeatable. The last test asks for no names but walks the loaded animation states and sorts them
 * by name prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/player/CharacterScene.h"

using game::GroundSlope;
using game::IncomingDirection;
using game::Weapons;
using game::WeaponType;

namespace {

// What the clip choice reads: the mounted weapon and the character's flags.
struct Situation {
    // Weapon and type are both needed: the pistol and the revolver share WeaponType::Pistol but
    // reload with different clips, and the two shotguns share a type but differ in aim, shot and
    // reload clips.
    Weapons weapon = Weapons::None;
    WeaponType type = WeaponType::None;
    bool danger = false;
    bool stealth = false;
    bool wounded = false;
    bool tired = false;
    // On Flat ground the weapon and the other flags decide the walk and run clips; a stairs value
    // overrides them.
    GroundSlope slope = GroundSlope::Flat;
};

// GoogleTest builds a new fixture object for each test, so flags carry over between the rows of a
// table but not from one test to the next.
class PlayerAnimationsTest : public ::testing::Test {
  protected:
    void SetUp() override { s.BuildReady(); }
    // Writes every field of the situation, the default ones too, so that a row does not inherit a
    // flag from the row before it. A field added to Situation has to be applied here as well. No
    // frame is stepped, so effects that the state machine works out in its own update need a Step
    // by the caller.
    void Apply(const Situation& c) {
        s.Mount(c.weapon, c.type);
        s.states->isInDanger = c.danger;
        s.states->SetStealthing(c.stealth, nullptr);
        s.health->isWounded = c.wounded;
        s.health->isTired = c.tired;
        s.anims->groundSlope = c.slope;
    }
    CharacterScene s;
};

// The situations below name only weapon and type; the flags keep their defaults, which makes these
// constants neutral bases for the derived situations of the exploration test.
const Situation kNone{};
const Situation kPistol{Weapons::DesertEagle, WeaponType::Pistol};
const Situation kRevolver{Weapons::Magnum, WeaponType::Pistol};
const Situation kShotgun{Weapons::ShotgunLarge, WeaponType::Shotgun};
const Situation kSmallShotgun{Weapons::ShotgunSmall, WeaponType::Shotgun};
const Situation kKnife{Weapons::KnifeSmall, WeaponType::Knife};
const Situation kPipe{Weapons::PipeSmall, WeaponType::Pipe};
const Situation kBat{Weapons::WoodenBat, WeaponType::Bat};

// Expected clip names for one mounted weapon with all flags off.
struct WeaponRow {
    Situation weapon;
    const char* aim;
    const char* walkAim;
    const char* fire;
    const char* reloadGun;
    const char* meleeSingle;
    const char* rebound;
};

// Each query is asked for each weapon, even where it makes no sense, which pins the fallbacks: a
// weapon that is no gun gets the large shotgun's shot, anything but the revolver gets the plain
// gun reload, and anything but knife and pipe swings like the bat. With a knife, for example, the
// fire query gives clip_aim_shoot_shotgun.
TEST_F(PlayerAnimationsTest, WeaponClipsByMountedWeapon) {
    const WeaponRow rows[] = {
        {kNone, "clip_aim_flashlight", "clip_aim_walk_flashlight", "clip_aim_shoot_shotgun",
         "clip_aim_reload_gun", "clip_aim_attack_bat_1a", "clip_aim_attack_melee_rebound_bat"},
        {kPistol, "clip_aim_gun", "clip_aim_walk_gun", "clip_aim_shoot_gun", "clip_aim_reload_gun",
         "clip_aim_attack_bat_1a", "clip_aim_attack_melee_rebound_bat"},
        {kRevolver, "clip_aim_gun", "clip_aim_walk_gun", "clip_aim_shoot_gun", "clip_aim_reload_revolver",
         "clip_aim_attack_bat_1a", "clip_aim_attack_melee_rebound_bat"},
        {kShotgun, "clip_aim_shotgun", "clip_aim_walk_shotgun", "clip_aim_shoot_shotgun",
         "clip_aim_reload_gun", "clip_aim_attack_bat_1a", "clip_aim_attack_melee_rebound_bat"},
        {kSmallShotgun, "clip_aim_shotgun_small", "clip_aim_walk_shotgun_small",
         "clip_aim_shoot_shotgun_small", "clip_aim_reload_gun", "clip_aim_attack_bat_1a",
         "clip_aim_attack_melee_rebound_bat"},
        {kKnife, "clip_aim_knife", "clip_aim_walk_knife", "clip_aim_shoot_shotgun", "clip_aim_reload_gun",
         "clip_aim_attack_knife_1a", "clip_aim_attack_melee_rebound_knife"},
        {kPipe, "clip_aim_pipe", "clip_aim_walk_pipe", "clip_aim_shoot_shotgun", "clip_aim_reload_gun",
         "clip_aim_attack_pipe_1a", "clip_aim_attack_melee_rebound_pipe"},
        {kBat, "clip_aim_pipe", "clip_aim_walk_pipe", "clip_aim_shoot_shotgun", "clip_aim_reload_gun",
         "clip_aim_attack_bat_1a", "clip_aim_attack_melee_rebound_bat"},
    };
    for (const auto& r : rows) {
        Apply(r.weapon);
        // Pistol and revolver have the same aim clip, and so do pipe and bat, so for these the
        // trace narrows a failure down to a pair of rows.
        SCOPED_TRACE(r.aim);
        EXPECT_EQ(s.anims->GetAnimNameAim(), r.aim);
        EXPECT_EQ(s.anims->GetAnimNameWalkAim(), r.walkAim);
        EXPECT_EQ(s.anims->GetAnimNameFireGuns(), r.fire);
        EXPECT_EQ(s.anims->GetAnimNameReloadGun(), r.reloadGun);
        EXPECT_EQ(s.anims->GetAnimNameMeleeSingle(), r.meleeSingle);
        EXPECT_EQ(s.anims->GetAnimNameMeleeRebound(), r.rebound);
    }
}

// For the reload, 1 is the launch, 2 the loop and the other tested values, 0, 3 and 7, the end;
// weapons that are no shotgun get the large shotgun's names. For the combo, 1 gives the "b" swing
// and the other tested values the "c" swing. Index 0 therefore does not give the opening "a"
// swing, which comes from GetAnimNameMeleeSingle.
TEST_F(PlayerAnimationsTest, ShotgunReloadStepsAndMeleeComboIndex) {
    struct Row {
        Situation weapon;
        // Passed to both queries: as the reload step in one and as the combo index in the other.
        int arg;
        const char* reload;
        const char* combo;
    };
    const Row rows[] = {
        {kShotgun, 1, "clip_aim_reload_shotgun_launch", "clip_aim_attack_bat_1b"},
        {kShotgun, 2, "clip_aim_reload_shotgun_loop", "clip_aim_attack_bat_1c"},
        {kShotgun, 3, "clip_aim_reload_shotgun_end", "clip_aim_attack_bat_1c"},
        {kSmallShotgun, 1, "clip_aim_reload_shotgun_small_launch", "clip_aim_attack_bat_1b"},
        {kSmallShotgun, 2, "clip_aim_reload_shotgun_small_loop", "clip_aim_attack_bat_1c"},
        {kSmallShotgun, 0, "clip_aim_reload_shotgun_small_end", "clip_aim_attack_bat_1c"},
        {kKnife, 0, "clip_aim_reload_shotgun_end", "clip_aim_attack_knife_1c"},
        {kKnife, 1, "clip_aim_reload_shotgun_launch", "clip_aim_attack_knife_1b"},
        {kKnife, 2, "clip_aim_reload_shotgun_loop", "clip_aim_attack_knife_1c"},
        {kPipe, 1, "clip_aim_reload_shotgun_launch", "clip_aim_attack_pipe_1b"},
        {kPipe, 7, "clip_aim_reload_shotgun_end", "clip_aim_attack_pipe_1c"},
        {kBat, 1, "clip_aim_reload_shotgun_launch", "clip_aim_attack_bat_1b"},
    };
    for (const auto& r : rows) {
        Apply(r.weapon);
        EXPECT_EQ(s.anims->GetAnimNameReloadShotgun(r.arg), r.reload) << r.arg;
        EXPECT_EQ(s.anims->GetAnimNameMeleeCombo(r.arg), r.combo) << r.arg;
    }
}

// Expected clips for one situation. The four are chosen separately, so a flag may change one and
// leave the others alone: tiredness alone changes just the idle clip.
struct ExploRow {
    Situation situation;
    const char* idle;
    const char* walk;
    const char* run;
    const char* turn;
};

// The rows pin the precedence between flags. Danger beats stealth, wounds beat tiredness, and
// wounds also beat the heavy weapon's own walk and run. Stealth has no run clip, so the run falls
// back to the wounded or weapon one, and its turn reuses the stealth walk.
TEST_F(PlayerAnimationsTest, ExplorationClipsFirstMatchingRowWins) {
    // Takes the base by value, so the change lands on a copy and the shared constants stay as they
    // are.
    auto with = [](Situation base, auto change) {
        change(base);
        return base;
    };
    const Situation danger = with(kNone, [](Situation& c) { c.danger = true; });
    const Situation dangerWounded = with(danger, [](Situation& c) { c.wounded = true; });
    const Situation dangerTired = with(danger, [](Situation& c) { c.tired = true; });
    const Situation dangerHeavy = with(kShotgun, [](Situation& c) { c.danger = true; });
    const Situation dangerWoundedHeavy = with(dangerHeavy, [](Situation& c) { c.wounded = true; });
    const Situation stealth = with(kNone, [](Situation& c) { c.stealth = true; });
    const Situation stealthWounded = with(stealth, [](Situation& c) { c.wounded = true; });
    const Situation stealthDanger =
        with(stealth, [](Situation& c) { c.danger = true; });  // danger clears stealth
    const Situation wounded = with(kNone, [](Situation& c) { c.wounded = true; });
    const Situation woundedTired = with(wounded, [](Situation& c) { c.tired = true; });
    const Situation tired = with(kNone, [](Situation& c) { c.tired = true; });
    // Built on danger and wounds to show that stairs win for walk and run, while idle and turn
    // still follow danger and wounds.
    const Situation stairsUp = with(dangerWounded, [](Situation& c) { c.slope = GroundSlope::StairsUp; });
    // The pipe would otherwise bring the heavy walk and run, so this row shows stairs beating the
    // weapon too.
    const Situation stairsDown = with(kPipe, [](Situation& c) { c.slope = GroundSlope::StairsDown; });
    const Situation heavyStealth = with(kBat, [](Situation& c) { c.stealth = true; });
    const ExploRow rows[] = {
        {kNone, "clip_explo_idle", "clip_explo_walk_gun_knife_flashlight",
         "clip_explo_run_gun_knife_flashlight", "clip_explo_turn_left"},
        {kPistol, "clip_explo_idle", "clip_explo_walk_gun_knife_flashlight",
         "clip_explo_run_gun_knife_flashlight", "clip_explo_turn_left"},
        {kShotgun, "clip_explo_idle", "clip_explo_walk_pipe_shotgun", "clip_explo_run_shotgun_pipe",
         "clip_explo_turn_left"},
        {kKnife, "clip_explo_idle", "clip_explo_walk_gun_knife_flashlight",
         "clip_explo_run_gun_knife_flashlight", "clip_explo_turn_left"},
        {danger, "clip_explo_idle_danger", "clip_explo_walk_danger_gun_knife_flashlight",
         "clip_explo_run_danger_gun_knife_flashlight", "clip_explo_turn_left_danger"},
        {dangerWounded, "clip_explo_idle_danger_wounded", "clip_explo_walk_danger_wounded",
         "clip_explo_run_danger_wounded", "clip_explo_turn_left_danger_wounded"},
        {dangerTired, "clip_explo_idle_danger_tired", "clip_explo_walk_danger_gun_knife_flashlight",
         "clip_explo_run_danger_gun_knife_flashlight", "clip_explo_turn_left_danger"},
        {dangerHeavy, "clip_explo_idle_danger", "clip_explo_walk_danger_pipe_shotgun",
         "clip_explo_run_danger_shotgun_pipe", "clip_explo_turn_left_danger"},
        {dangerWoundedHeavy, "clip_explo_idle_danger_wounded", "clip_explo_walk_danger_wounded",
         "clip_explo_run_danger_wounded", "clip_explo_turn_left_danger_wounded"},
        {stealth, "clip_explo_idle_stealth", "clip_explo_walk_stealth", "clip_explo_run_gun_knife_flashlight",
         "clip_explo_walk_stealth"},
        {stealthWounded, "clip_explo_idle_stealth_wounded", "clip_explo_walk_stealth_wounded",
         "clip_explo_run_wounded", "clip_explo_walk_stealth_wounded"},
        {stealthDanger, "clip_explo_idle_danger", "clip_explo_walk_danger_gun_knife_flashlight",
         "clip_explo_run_danger_gun_knife_flashlight", "clip_explo_turn_left_danger"},
        {wounded, "clip_explo_idle_wounded", "clip_explo_walk_wounded", "clip_explo_run_wounded",
         "clip_explo_turn_left_wounded"},
        {woundedTired, "clip_explo_idle_wounded", "clip_explo_walk_wounded", "clip_explo_run_wounded",
         "clip_explo_turn_left_wounded"},
        {tired, "clip_explo_idle_tired", "clip_explo_walk_gun_knife_flashlight",
         "clip_explo_run_gun_knife_flashlight", "clip_explo_turn_left"},
        {heavyStealth, "clip_explo_idle_stealth", "clip_explo_walk_stealth", "clip_explo_run_shotgun_pipe",
         "clip_explo_walk_stealth"},
        {stairsUp, "clip_explo_idle_danger_wounded", "clip_explo_walk_stairs_up", "clip_explo_run_stairs_up",
         "clip_explo_turn_left_danger_wounded"},
        {stairsDown, "clip_explo_idle", "clip_explo_walk_stairs_down", "clip_explo_run_stairs_down",
         "clip_explo_turn_left"},
    };
    for (const auto& r : rows) {
        Apply(r.situation);
        // Danger clears stealth at the state machine's next step, as it does every frame.
        s.Step();
        SCOPED_TRACE(std::string(r.idle) + " / " + r.walk);
        EXPECT_EQ(s.anims->GetAnimNameExplorationIdle(), r.idle);
        EXPECT_EQ(s.anims->GetAnimNameExplorationWalk(), r.walk);
        EXPECT_EQ(s.anims->GetAnimNameExplorationRun(), r.run);
        EXPECT_EQ(s.anims->GetAnimNameExplorationTurnLeft(), r.turn);
    }
}

// The direction alone picks the ending, and the normal and the charged hit use the same one.
TEST_F(PlayerAnimationsTest, HitClipsByIncomingDirection) {
    const std::pair<IncomingDirection, const char*> rows[] = {
        {IncomingDirection::Front, "front"},
        {IncomingDirection::Left, "left"},
        {IncomingDirection::Right, "right"},
        {IncomingDirection::Back, "back"},
    };
    for (auto [direction, side] : rows) {
        s.states->SetIncomingAttackDirection(direction);
        EXPECT_EQ(s.anims->GetAnimNameGetHit(), std::string("clip_global_gethit_") + side);
        EXPECT_EQ(s.anims->GetAnimNameGetHitCharged(), std::string("clip_global_gethit_charged_") + side);
    }
}

// A scare from the front picks between two clips, roll 1 giving the "hand" one; the left and back
// rows share the "back" clip. Danger adds its ending in either case.
TEST_F(PlayerAnimationsTest, ScareAndDeathClipsByDirectionDangerAndRoll) {
    struct Row {
        IncomingDirection from;
        bool danger;
        int roll;  // the random pick in 1..2; only a scare from the front rolls
        const char* clip;
    };
    const Row rows[] = {
        {IncomingDirection::Front, false, 1, "clip_global_shock_hand"},
        {IncomingDirection::Front, false, 2, "clip_global_shock"},
        {IncomingDirection::Front, true, 1, "clip_global_shock_hand_danger"},
        {IncomingDirection::Front, true, 2, "clip_global_shock_danger"},
        {IncomingDirection::Left, false, 1, "clip_global_shock_back"},
        {IncomingDirection::Back, true, 1, "clip_global_shock_back_danger"},
    };
    for (const auto& r : rows) {
        s.states->SetIncomingScareDirection(r.from);
        s.states->isInDanger = r.danger;
        // The 7 is a marker behind the roll. For a front row with roll 2, the clip choice takes
        // the 2 and the Range call below reads 7; for the left row nothing is taken, so Range
        // reads the 1. The cast avoids a narrowing conversion inside the braces.
        engine::Random::Script({static_cast<double>(r.roll), 7.0});
        EXPECT_EQ(s.anims->GetAnimNameScared(), r.clip);
        // The roll of a direction that does not roll is still there for the next pick.
        EXPECT_EQ(engine::Random::Range(0, 100), r.from == IncomingDirection::Front ? 7 : r.roll) << r.clip;
        // A row that does not roll leaves its 7 unread; clearing drops it before the next row.
        engine::Random::ClearScript();
    }
    // Each death query takes one value, and the value is the number in the clip name.
    engine::Random::Script({1, 2});
    EXPECT_EQ(s.anims->GetAnimNameDie(), "clip_global_die1");
    EXPECT_EQ(s.anims->GetAnimNameDie(), "clip_global_die2");
}

TEST_F(PlayerAnimationsTest, StruggleClipsByGrabSideAndEnemyKind) {
    struct Row {
        bool front;
        bool spectre;
        const char* suffix;
    };
    // The endings combine in a fixed order, the side before the enemy kind: a spectre grabbing
    // from behind gives "_back_spectres".
    const Row rows[] = {{true, false, ""},
                        {true, true, "_spectres"},
                        {false, false, "_back"},
                        {false, true, "_back_spectres"}};
    for (const auto& r : rows) {
        // The call takes spectre before front, the reverse of the row's field order; both are
        // bools, so a swap would still compile. The remaining arguments are the same for each row.
        s.states->StruggleEventStarted(r.spectre, r.front, 3, 5.f, engine::Vec3(0, 0, 1));
        EXPECT_EQ(s.anims->GetAnimNameStruggleLaunch(),
                  std::string("clip_global_struggle_launch") + r.suffix);
        EXPECT_EQ(s.anims->GetAnimNameStruggleLoop(), std::string("clip_global_struggle_loop") + r.suffix);
        EXPECT_EQ(s.anims->GetAnimNameStruggleEscape(),
                  std::string("clip_global_struggle_escape") + r.suffix);
    }
}

// Shots, reloads and melee swings belong on layer 2 and everything else on layer 0. Only shots and
// reloads are limited to a bone and its children, shots from the upper body bone and reloads from
// the reload bone.
TEST_F(PlayerAnimationsTest, UpperBodyClipsGetTheirLayerAndMixingBones) {
    engine::Transform& spine = s.anims->upperBodyBone->transform();
    engine::Transform& chest = s.anims->reloadBone->transform();
    int upper = 0, layered = 0;
    for (const auto& state : s.animation->states()) {
        const std::string& name = state->name();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        const bool shot = name.rfind("clip_aim_shoot_", 0) == 0;
        const bool reload = name.rfind("clip_aim_reload_", 0) == 0;
        // Rebound clips share the attack prefix but stay on layer 0, so they have to be excluded
        // by name.
        const bool melee =
            name.rfind("clip_aim_attack_", 0) == 0 && name.find("rebound") == std::string::npos;
        SCOPED_TRACE(name);
        EXPECT_EQ(state->layer, shot || reload || melee ? 2 : 0);
        layered += state->layer == 2;
        const auto& mixing = state->mixingTransforms();
        if (shot || reload) {
            // An assertion that ends the test, because the next lines read element 0.
            ASSERT_EQ(mixing.size(), 1u);
            EXPECT_EQ(mixing[0].bone.get(), shot ? &spine : &chest);
            EXPECT_TRUE(mixing[0].recursive);
            ++upper;
        } else {
            EXPECT_TRUE(mixing.empty());
        }
    }
    // The loop cannot notice a clip that was never loaded; the totals do. The 11 are 3 shots and 8
    // reloads: gun, revolver and three steps for each of the two shotguns. The 9 swings, three
    // each for bat, knife and pipe, bring the layer to 20. Adding such a clip means raising these
    // numbers.
    EXPECT_EQ(upper, 11);
    EXPECT_EQ(layered, 20);
}

}  // namespace
