/*
 * Holds the player template to what the game code expects of it: parts and bones, sounds, a blood
 * splash, and a clip for the names the animation queries return. The tests build the scene with
 * BuildReady and then inspect the finished character. The clip test plays nothing: it writes state
 * flags, asks PlayerAnimations for names and looks them up in the Animation component.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/CharacterScene.h"

using game::GroundSlope;
using game::IncomingDirection;
using game::Weapons;
using game::WeaponType;

namespace {

TEST(CharacterTemplate, BuildsTheCharacterWithItsPartsAndBones) {
    CharacterScene s;
    s.BuildReady();
    // Building and stepping must also be quiet in the log: a missing template or clip may leave a
    // character that looks complete but has logged a message.
    EXPECT_EQ(s.CountLogs(engine::LogType::Error), 0);
    EXPECT_FALSE(s.HasLog("Characters/Player"));
    EXPECT_FALSE(s.HasLog("no clip named"));

    EXPECT_EQ(s.character->tag, "Player");
    EXPECT_EQ(s.world().FindWithTag("Player"), s.character);
    EXPECT_NE(s.character->GetComponent<engine::CharacterController>(), nullptr);
    ASSERT_TRUE(s.states && s.anims && s.controller && s.health && s.sounds && s.weapons && s.animation);
    // The static instance must point to this character, as code that goes through Ins would
    // otherwise act on another one.
    EXPECT_EQ(game::PlayerStates::Ins.get(), s.states);

    ASSERT_TRUE(s.anims->upperBodyBone && s.anims->reloadBone && s.anims->cutsceneBone && s.sounds->headBone);
    EXPECT_EQ(s.anims->upperBodyBone->name, "Spine");
    EXPECT_EQ(s.anims->reloadBone->name, "Chest");
    EXPECT_EQ(s.sounds->headBone->name, "Head");
    // The bones belong to this character's own skeleton.
    EXPECT_EQ(&s.sounds->headBone->transform().root(), &s.character->transform());
    // The source sits directly under the head bone, so the voice moves with the animated head.
    EXPECT_EQ(s.sounds->headSource->transform().parent(), &s.sounds->headBone->transform());
    EXPECT_TRUE(s.Playing("clip_explo_idle"));
}

TEST(CharacterTemplate, HasAClipForEverySoundAndABloodSplash) {
    CharacterScene c;
    c.BuildReady();
    const game::PlayerSounds& s = *c.sounds;
    for (const auto& [name, clip] : {std::pair{"breath", s.breathClip},
                                     {"exhausted breath", s.exhaustedBreathClip},
                                     {"grabbed", s.grabbedClip},
                                     {"dodge", s.dodgeClip},
                                     {"grab free", s.grabFreeClip},
                                     {"adrenaline", s.adrenalineClip},
                                     {"heartbeat", s.heartbeatClip}})
        EXPECT_NE(clip, nullptr) << name;
    EXPECT_EQ(s.heartSource->clip, s.heartbeatClip);
    struct List {
        const char* name;
        const std::vector<game::PlayerSounds::Clip>& clips;
        size_t size;
    };
    for (const List& l :
         {List{"cloth", s.clothClips, 4}, List{"melee", s.meleeClips, 3}, List{"shock", s.shockClips, 1},
          List{"pain", s.painClips, 1}, List{"hurt", s.hurtClips, 1}, List{"death", s.deathClips, 1},
          List{"crazy", s.crazyClips, 1}}) {
        // The sizes are minimums: a fifth cloth sound passes, a third melee sound taken away
        // fails.
        EXPECT_GE(l.clips.size(), l.size) << l.name;
        for (const auto& clip : l.clips)
            EXPECT_NE(clip, nullptr) << l.name;
    }
    // Fatal on null, because the next line instantiates through the pointer.
    ASSERT_NE(c.health->bloodParticleTemplate, nullptr);
    auto& blood = c.health->bloodParticleTemplate->Instantiate(c.world());
    EXPECT_NE(blood.GetComponent<engine::ParticleSystem>(), nullptr);
    c.Step();
    EXPECT_EQ(c->Find("Blood"), &blood);
    c.StepSeconds(2.5f);
    // Looked up by name rather than through the reference, which no longer has a live object to
    // refer to once the splash is gone.
    EXPECT_EQ(c->Find("Blood"), nullptr) << "the splash removes itself";
}

// Every clip a query can name is one of the character's clips.
TEST(CharacterTemplate, HoldsEveryClipTheStateMachineCanAskFor) {
    CharacterScene s;
    s.BuildReady();
    // Many states share a clip, so a set reports each missing name once, and one run lists them
    // all instead of stopping at the first.
    std::set<std::string> missing;
    auto need = [&](const std::string& clip) {
        if (!s.animation->GetState(clip)) missing.insert(clip);
    };
    for (const char* clip :
         {"clip_explo_idle_long", "clip_explo_idle_hide_wall", "clip_explo_idle_hide_floor",
          "clip_explo_interact", "clip_explo_interact_floor"})
        need(clip);
    // The row without a weapon comes first because Mount adds instances but does not clear them:
    // later rows still hold the gun or melee weapon that an earlier row created.
    const std::pair<Weapons, WeaponType> weapons[] = {{Weapons::None, WeaponType::None},
                                                      {Weapons::DesertEagle, WeaponType::Pistol},
                                                      {Weapons::Magnum, WeaponType::Pistol},
                                                      {Weapons::ShotgunLarge, WeaponType::Shotgun},
                                                      {Weapons::ShotgunSmall, WeaponType::Shotgun},
                                                      {Weapons::KnifeSmall, WeaponType::Knife},
                                                      {Weapons::PipeSmall, WeaponType::Pipe},
                                                      {Weapons::WoodenBat, WeaponType::Bat}};
    for (auto [weapon, type] : weapons) {
        s.Mount(weapon, type);
        // Six on/off states are packed into the bits of one counter, so 0 to 63 covers every
        // combination. For example 37 is 32 + 4 + 1: in danger, wounded, and the second struggle
        // argument set, with the other three off.
        for (int flags = 0; flags < 64; ++flags) {
            s.states->isInDanger = flags & 1;
            s.states->SetStealthing(flags & 2, nullptr);
            s.health->isWounded = flags & 4;
            s.health->isTired = flags & 8;
            s.states->StruggleEventStarted(flags & 16, flags & 32, 1, 1.f, engine::Vec3(0, 0, 1));
            for (auto slope : {GroundSlope::StairsUp, GroundSlope::StairsDown, GroundSlope::Flat}) {
                s.anims->groundSlope = slope;
                for (auto d : {IncomingDirection::Front, IncomingDirection::Left, IncomingDirection::Right,
                               IncomingDirection::Back}) {
                    // The attack and the scare direction are separate settings, and the queries
                    // below need both, so they are moved together.
                    s.states->SetIncomingAttackDirection(d);
                    s.states->SetIncomingScareDirection(d);
                    for (double roll : {1.0, 2.0}) {
                        // The roll is scripted again before the second query, so that both see the
                        // same number even if the first one used it up. Rolls 1 and 2 take the
                        // random choice through both of its scripted outcomes.
                        engine::Random::Script({roll});
                        need(s.anims->GetAnimNameScared());
                        engine::Random::Script({roll});
                        need(s.anims->GetAnimNameDie());
                    }
                    need(s.anims->GetAnimNameGetHit());
                    need(s.anims->GetAnimNameGetHitCharged());
                }
                need(s.anims->GetAnimNameExplorationIdle());
                need(s.anims->GetAnimNameExplorationWalk());
                need(s.anims->GetAnimNameExplorationRun());
                need(s.anims->GetAnimNameExplorationTurnLeft());
            }
            // Struggle names are asked for once per flag set, outside the slope and direction
            // loops, after the struggle arguments have been set from bits 16 and 32.
            need(s.anims->GetAnimNameStruggleLaunch());
            need(s.anims->GetAnimNameStruggleLoop());
            need(s.anims->GetAnimNameStruggleEscape());
        }
        // These run once per weapon, with the state the loops ended on: all six flags set, flat
        // ground, direction Back. They are asked whatever the weapon's type, so even with a knife
        // mounted the gun queries must return the name of a clip that exists.
        need(s.anims->GetAnimNameAim());
        need(s.anims->GetAnimNameWalkAim());
        need(s.anims->GetAnimNameFireGuns());
        need(s.anims->GetAnimNameReloadGun());
        for (int step = 1; step <= 3; ++step)
            need(s.anims->GetAnimNameReloadShotgun(step));
        need(s.anims->GetAnimNameMeleeSingle());
        need(s.anims->GetAnimNameMeleeCombo(1));
        need(s.anims->GetAnimNameMeleeCombo(2));
        need(s.anims->GetAnimNameMeleeRebound());
    }
    // The script is shared by all users of Random, so it is dropped before the test ends and
    // cannot feed later draws.
    engine::Random::ClearScript();
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
