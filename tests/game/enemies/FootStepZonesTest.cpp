/*
 * Walks characters in and out of a puddle and checks what the zone does to their step sounds and
 * effects. The zone adds an EntityFootStepEmitter to a character that enters; the emitter swaps in
 * the zone's clip, carries the effects and undoes the swap on exit. Each test starts from a new
 * PuddleScene with everyone outside and moves them with MoveTo, which steps the frames in which
 * the entry or exit is noticed. The emitter stays on the character after an exit, so tests hold
 * its pointer across visits.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/EntityFootStepEmitter.h"
#include "game/enemies/EntityFootStepEmitterZone.h"
#include "game/player/PlayerSounds.h"
#include "support/TestAssets.h"

using engine::Vec3;
using game::EntityFootStepEmitter;

namespace {

// A puddle (a trigger 4 × 2 × 4 at x = 10) with its clip and four effects, a character with its sounds and an
// enemy with two walk clips, both standing away from it.
struct PuddleScene : GameTestWorld {
    // The data manager is awaited before the zone and characters are made, so that they are set up
    // with the data ready.
    PuddleScene() {
        data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
        EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        auto& o = world().Create("Puddle");
        o.transform().SetPosition({10, 0, 0});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {4, 2, 4};
        box.isTrigger = true;
        zone = &o.AddComponent<game::EntityFootStepEmitterZone>();
        zone->stepClip = TestClip("water");
        zone->enterEffect = ParticleEffect("Splash");
        zone->exitEffect = ParticleEffect("Drips");
        zone->followEffect = ParticleEffect("Ripples");
        zone->movingEffect = ParticleEffect("Wake");

        player = &world().Create("Player");
        player->tag = "Player";
        player->transform().SetPosition({-20, 0, 0});
        player->AddComponent<engine::SphereCollider>().radius = 0.3f;
        sounds = &player->AddComponent<game::PlayerSounds>();

        // The enemy must wake with its walk sounds already filled in, because the clips it has at
        // that moment are the ones restored when it leaves the zone.
        world().SuspendAwake();
        enemy = &world().Create("Crawler");
        enemy->transform().SetPosition({-20, 0, 10});
        enemy->AddComponent<engine::SphereCollider>().radius = 0.3f;
        auto& behavior = enemy->AddComponent<game::EnemyBehavior>();
        behavior.walkSounds = {{TestClip("flesh1"), 0.5f}, {TestClip("flesh2"), 0.5f}};
        world().ResumeAwake();
        Step(2);
    }
    // Places the object at once, without passing through the points between, then gives the
    // triggers three frames to respond.
    void MoveTo(engine::SceneObject& o, Vec3 p) {
        o.transform().SetPosition(p);
        Step(3);
    }
    // Matches the start of the name, so an instance whose name has something added after the
    // template's still counts. The name passed must not begin another object's name.
    int Count(const std::string& name) {
        int n = 0;
        for (auto* o : world().objects())
            n += o->name.rfind(name, 0) == 0;
        return n;
    }
    std::vector<std::string> WalkClips() const {
        std::vector<std::string> out;
        for (auto& s : enemy->GetComponent<game::EnemyBehavior>()->walkSounds)
            out.push_back(s.audioClip->name);
        return out;
    }
    // The world owns all of these; the scene merely points at them.
    game::GameDataManager* data;
    game::EntityFootStepEmitterZone* zone;
    engine::SceneObject* player;
    game::PlayerSounds* sounds;
    engine::SceneObject* enemy;
};

}  // namespace

TEST(FootStepZones, ThePlayersStepClipIsTheZonesWhileInside) {
    PuddleScene s;
    // The puddle covers x from 8 to 12, y from -1 to 1 and z from -2 to 2, so this point is
    // inside.
    s.MoveTo(*s.player, {10, 0.4f, 1});
    auto* emitter = s.player->GetComponent<EntityFootStepEmitter>();
    ASSERT_NE(emitter, nullptr) << "added by the zone";
    EXPECT_EQ(emitter->characterKind(), EntityFootStepEmitter::PlayerCharacter);
    EXPECT_TRUE(emitter->active());
    ASSERT_TRUE(s.sounds->footStepOverrideClip);
    EXPECT_EQ(s.sounds->footStepOverrideClip->name, "water");
    s.MoveTo(*s.player, {-20, 0, 0});
    EXPECT_FALSE(emitter->active());
    EXPECT_FALSE(s.sounds->footStepOverrideClip) << "the override is cleared on exit";
}

TEST(FootStepZones, AnEnemyStepsWithTheZonesClipAndItsOwnAgainOutside) {
    PuddleScene s;
    s.MoveTo(*s.enemy, {9, 0, 0});
    auto* emitter = s.enemy->GetComponent<EntityFootStepEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->characterKind(), EntityFootStepEmitter::EnemyCharacter);
    // Both entries take the zone's clip, so whichever walk sound is picked, the step sounds of
    // water.
    EXPECT_EQ(s.WalkClips(), (std::vector<std::string>{"water", "water"}));
    s.MoveTo(*s.enemy, {-20, 0, 10});
    EXPECT_EQ(s.WalkClips(), (std::vector<std::string>{"flesh1", "flesh2"}));
    // A second visit works the same with the same emitter.
    s.MoveTo(*s.enemy, {11, 0, 0});
    EXPECT_EQ(s.WalkClips(), (std::vector<std::string>{"water", "water"}));
    // The same pointer shows that the second entry reuses the emitter; another one could take
    // "water" for the enemy's own clips.
    EXPECT_EQ(s.enemy->GetComponent<EntityFootStepEmitter>(), emitter);
}

// Clips are restored for the walk sounds the enemy had when it woke; one added since keeps what it has.
TEST(FootStepZones, AWalkSoundAddedLaterIsLeftAsItIs) {
    PuddleScene s;
    s.MoveTo(*s.enemy, {9, 0, 0});
    // Added during the visit, after the swap, so there is no earlier clip on record for it and the
    // exit must pass over it.
    s.enemy->GetComponent<game::EnemyBehavior>()->walkSounds.push_back({TestClip("new"), 0.5f});
    s.MoveTo(*s.enemy, {-20, 0, 10});
    EXPECT_EQ(s.WalkClips(), (std::vector<std::string>{"flesh1", "flesh2", "new"}));
}

// The follow and moving effects stay under the character at the zone's height; the moving one emits only
// while it moves or turns; on leaving both stop and go 3 s later, and the enter and exit effects are left at
// the spot.
TEST(FootStepZones, EffectsFollowAtTheZonesHeightAndFadeOutOnExit) {
    PuddleScene s;
    s.MoveTo(*s.player, {10, 0.6f, 0.5f});
    auto* emitter = s.player->GetComponent<EntityFootStepEmitter>();
    ASSERT_TRUE(emitter && emitter->followInstance() && emitter->movingInstance());
    EXPECT_EQ(s.Count("Splash"), 1);
    engine::SceneObject* ripples = emitter->followInstance();
    engine::SceneObject* wake = emitter->movingInstance();
    // Being a child of the player does not settle its height: the rows below lower the player to y
    // = 0.2 and still expect 0.83.
    EXPECT_EQ(ripples->transform().parent(), &s.player->transform());
    struct Row {
        Vec3 to;
        float turn;
        bool emitting;
    };
    // Each row lasts one frame. The first moves the player from (10, 0.6, 0.5), the second repeats
    // the place and stops the wake, the third only turns by 30 degrees and starts it again, and
    // the fourth is still once more.
    for (Row r : {Row{{11, 0.2f, 1}, 0, true}, Row{{11, 0.2f, 1}, 0, false}, Row{{11, 0.2f, 1}, 30, true},
                  Row{{11, 0.2f, 1}, 0, false}}) {
        s.player->transform().SetPosition(r.to);
        if (r.turn != 0) s.player->transform().Rotate(engine::vec3::up, r.turn);
        s.Step();
        for (auto* e : {ripples, wake})
            EXPECT_EQ(e->transform().position(), Vec3(r.to.x, 0.83f, r.to.z));
        EXPECT_EQ(wake->GetComponent<engine::ParticleSystem>()->emission.enabled, r.emitting) << r.turn;
    }
    s.MoveTo(*s.player, {-20, 0, 0});
    EXPECT_EQ(s.Count("Drips"), 1);
    EXPECT_FALSE(wake->GetComponent<engine::ParticleSystem>()->emission.enabled);
    EXPECT_FALSE(ripples->GetComponent<engine::ParticleSystem>()->emission.enabled);
    // The emitter lets go of its instances at once, while the objects themselves live on to fade
    // out; that is why ripples and wake can still be read above.
    EXPECT_EQ(emitter->followInstance(), nullptr);
    // With the three frames of MoveTo this stays short of the 3 s, so one Ripples and one Wake
    // remain; the next 0.4 s passes the limit.
    s.StepSeconds(2.8f);
    EXPECT_EQ(s.Count("Ripples") + s.Count("Wake"), 2);
    s.StepSeconds(0.4f);
    EXPECT_EQ(s.Count("Ripples") + s.Count("Wake"), 0);
}

TEST(FootStepZones, IgnoredTagsOthersAndUnsupportedCharactersTriggerNothing) {
    PuddleScene s;
    s.zone->skipEnterEffect = true;
    struct Row {
        const char* name;
        const char* tag;
        bool getsEmitter;
    };
    // The tag decides whether an emitter is added, and the components decide whether it works: the
    // last row has the player's tag but no PlayerSounds, so its emitter is added and then disables
    // itself. The tags must be spelt exactly as here.
    for (Row r : {Row{"Pistol", "Weapon", false}, Row{"Shells", "Cartdrige", false},
                  Row{"Crate", "Untagged", false}, Row{"Stand-in", "Player", true}}) {
        SCOPED_TRACE(r.name);
        auto& o = s.world().Create(r.name);
        o.tag = r.tag;
        o.transform().SetPosition({-20, 0, -10});
        o.AddComponent<engine::SphereCollider>().radius = 0.3f;
        s.Step();
        // Both an entry and an exit are run, since either could leave an effect behind.
        s.MoveTo(o, {10, 0, 0});
        s.MoveTo(o, {-20, 0, -10});
        auto* emitter = o.GetComponent<EntityFootStepEmitter>();
        EXPECT_EQ(emitter != nullptr, r.getsEmitter);
        if (emitter) {
            EXPECT_FALSE(emitter->enabled()) << "a \"Player\" without its sounds";
            EXPECT_FALSE(emitter->active());
        }
    }
    // One message from four objects: the first three never got an emitter that could complain.
    EXPECT_EQ(s.CountLogs("Unsupported character, disabling component!"), 1);
    EXPECT_EQ(s.Count("Splash") + s.Count("Drips") + s.Count("Ripples"), 0);
}

TEST(FootStepZones, ADyingEnemyDropsItsEffectsButKeepsTheZonesClip) {
    PuddleScene s;
    s.zone->skipEnterEffect = true;
    s.MoveTo(*s.enemy, {9, 0, 0});
    EXPECT_EQ(s.Count("Splash"), 0) << "skipped";
    // The enemy dies inside the puddle, so no exit has run. The emitter turns inactive straight
    // away, but the clips are not put back as they would be on walking out.
    s.enemy->SendMessage("OnEnemyDie", true);
    auto* emitter = s.enemy->GetComponent<EntityFootStepEmitter>();
    EXPECT_FALSE(emitter->active());
    EXPECT_EQ(s.WalkClips(), (std::vector<std::string>{"water", "water"}));
    // Longer than the 3 s for which stopped effects linger, so both must be gone.
    s.StepSeconds(3.2f);
    EXPECT_EQ(s.Count("Ripples") + s.Count("Wake"), 0);
}
