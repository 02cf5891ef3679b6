/*
 * Fires guns at targets and surfaces placed along the camera's line and checks what a shot leaves
 * behind: hit records, impact effects, sounds, pushes, the muzzle flash and the ejected shell. The
 * fixture mounts a gun through the weapons component and clears its spread, so that aim is exact
 * and a table row decides the outcome by tag or distance. A shot spreads its work over several
 * frames, so the tests step the world between the attack and the checks, and some stop at a
 * particular frame to see the order. The rest covers the hand offsetter that follows a mounted gun
 * and the limit on how often a shell clatters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/BulletShell.h"
#include "game/player/WeaponsScene.h"

using game::PlayerGun;
using game::Weapons;

namespace {

// The gun scene: the character holds a mounted gun with no spread; the camera at (0, 1, 0) looks along +Z and
// the shot starts at (0, 1, 0.5).
class GunScene : public WeaponsScene {
  public:
    // Null until Mount has run. The object belongs to the world and not to this class.
    PlayerGun* gun = nullptr;

    // Gives the gun and its ammunition before switching to it, under the names the gun itself
    // carries. The spread is cleared here, so a test that wants scatter must set it again
    // afterwards.
    void Mount(Weapons w) {
        Build();
        gun = Gun(w);
        Give(gun->databaseName, 1);
        Give(gun->ammoDatabaseName, 20);
        weapons->SwitchWeapon(w);
        gun->spreadAngle = 0.f;
        Step();
    }
    // Steps 0.1 s past the attack so that the shot has landed when the caller checks. Tests that
    // look at the frames in between call WeaponAttack themselves.
    void Fire() {
        weapons->WeaponAttack(1.f, 1.f);
        StepSeconds(0.1f);
    }

    // A target: a root with the receiver, its collider on a child carrying the tag.
    DamageReceiver& Enemy(const std::string& tag, const engine::Vec3& at, float radius = 0.2f) {
        auto& root = world().Create("Zombie");
        auto& receiver = root.AddComponent<DamageReceiver>();
        auto& part = world().Create("Part");
        part.tag = tag;
        // The part keeps no offset of its own, so moving the root below puts the collider's centre
        // exactly at the requested point.
        part.transform().SetParent(&root.transform(), false);
        root.transform().SetPosition(at);
        part.AddComponent<engine::SphereCollider>().radius = radius;
        return receiver;
    }
    // A surface box; with a mass it is a loose body without gravity.
    engine::SceneObject& Surface(const std::string& tag, const engine::Vec3& at, const engine::Vec3& size,
                                 float mass = 0.f) {
        auto& o = world().Create(tag + "Box");
        o.tag = tag;
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().size = size;
        // Without a mass the box gets no rigidbody, and a shot has nothing to push.
        if (mass > 0.f) {
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.mass = mass;
            body.useGravity = false;
        }
        return o;
    }
    // Finds the temporary sound objects by name and lists one clip for each live one. Comparing
    // the result with a list of one therefore also proves that no second sound was made.
    std::vector<std::string> OneShotClips() {
        std::vector<std::string> clips;
        for (auto* o : world().objects())
            if (o->IsAlive() && o->name == "One shot audio")
                if (auto* src = o->GetComponent<engine::AudioSource>(); src && src->clip)
                    clips.push_back(src->clip->name);
        return clips;
    }
};

// One layout of enemy and wall with the expected outcome. Both distances run to the near side of
// the object, because the test adds the sphere's radius or half the wall's thickness when it
// places the centre.
struct AcceptCase {
    const char* name;
    float enemyDistance;  // from the shot origin; 0: no enemy
    float offLine;        // gap between the aim line and the enemy's surface; negative: centred on the line
    float wallDistance;   // 0: no wall
    int hits;
    int concreteImpacts;
};

// The same gap of 0.1 beside the line is a hit at distance 4 and a miss at 12, while an enemy on
// the line is still hit at 12. A wall at 3 stands before the enemy at 4 and takes the shot,
// leaving one impact and no hit.
const AcceptCase kAccept[] = {
    {"NearEnemyJustOffTheLine", 4.f, 0.1f, 0.f, 1, 0},
    {"FarEnemyJustOffTheLine", 12.f, 0.1f, 0.f, 0, 0},
    {"FarEnemyOnTheLine", 12.f, -1.f, 0.f, 1, 0},
    {"WallInFrontOfANearEnemy", 4.f, 0.1f, 3.f, 0, 1},
    {"Nothing", 0.f, 0.f, 0.f, 0, 0},
};

class PelletAcceptance : public ::testing::TestWithParam<AcceptCase> {};

}  // namespace

TEST_P(PelletAcceptance, SphereCastsTakeEnemiesAndTheRayTakesEverythingElse) {
    const AcceptCase& c = GetParam();
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    DamageReceiver* enemy = nullptr;
    const float r = 0.2f;
    // With a gap of 0.1 the centre goes to x = 0.1 + 0.2 = 0.3, so the sphere's surface starts 0.1
    // from the line. A negative gap puts the centre at x = 0.
    if (c.enemyDistance > 0.f)
        enemy =
            &s.Enemy("Enemy", {c.offLine < 0.f ? 0.f : c.offLine + r, 1.f, 0.5f + c.enemyDistance + r}, r);
    if (c.wallDistance > 0.f)
        s.Surface("Concrete", {0.f, 1.f, 0.5f + c.wallDistance + 0.05f}, {4.f, 4.f, 0.1f});
    s.Step();
    s.Fire();
    // A row without an enemy counts as no hits, so it passes through the same check.
    EXPECT_EQ(enemy ? static_cast<int>(enemy->received.size()) : 0, c.hits);
    EXPECT_EQ(s.CountObjects("ConcreteImpact"), c.concreteImpacts);
}

INSTANTIATE_TEST_SUITE_P(PlayerGun, PelletAcceptance, ::testing::ValuesIn(kAccept),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// What a pellet does to a collider with this tag. Damage and the two flags are checked only in
// rows where a record arrives.
struct TargetCase {
    const char* tag;
    bool received;
    int damage;
    bool head, chest;
};

// Head and chest tags set their flag but leave the damage at 20, so any extra harm is not in this
// number. Zozaziru gets a record with damage 0, which differs from Player and Untagged, where no
// record is sent.
const TargetCase kTargets[] = {
    {"Enemy", true, 20, false, false},     {"Boss", true, 20, false, false},
    {"EnemyHead", true, 20, true, false},  {"BossHead", true, 20, true, false},
    {"EnemyChest", true, 20, false, true}, {"BossChest", true, 20, false, true},
    {"Zozaziru", true, 0, false, false},   {"Player", false, 0, false, false},
    {"Untagged", false, 0, false, false},
};

class PelletTargets : public ::testing::TestWithParam<TargetCase> {};

}  // namespace

TEST_P(PelletTargets, SendTheRecordToTheRootAndMakeNoImpact) {
    const TargetCase& c = GetParam();
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    // The centre at z = 4.7 less the radius of 0.2 puts the near surface at z = 4.5, the hit point
    // expected below.
    DamageReceiver& enemy = s.Enemy(c.tag, {0.f, 1.f, 4.7f});
    s.Step();
    s.Fire();
    ASSERT_EQ(enemy.received.size(), c.received ? 1u : 0u);
    EXPECT_FALSE(s.gun->lastImpact) << "targets make their own effects";
    EXPECT_TRUE(s.OneShotClips().empty());
    EXPECT_EQ(s.gun->lastHitTag, c.tag);
    // These rows have an empty list, so the test must end before reading its first record.
    if (!c.received) return;
    const game::HitInfo& h = enemy.received[0];
    EXPECT_EQ(h.damage, c.damage);
    EXPECT_EQ(h.isHeadShot, c.head);
    EXPECT_EQ(h.isChestShot, c.chest);
    EXPECT_FALSE(h.isMelee);
    EXPECT_NEAR(h.hitPoint.z, 4.5f, 1e-3f);
    EXPECT_NEAR(engine::Distance(h.hitDirection, {0.f, 0.f, 1.f}), 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(h.hitForce, s.gun->hitForce);
    EXPECT_FLOAT_EQ(h.pushForce, s.gun->pushForce);
    // The target is built without a rigidbody, so the record has none to name.
    EXPECT_FALSE(h.hitRigidbody);
    EXPECT_NEAR(engine::Distance(h.hitRotation * engine::Vec3(0, 0, 1), {0.f, 0.f, -1.f}), 0.f, 1e-3f)
        << "looks along the normal";
}

INSTANTIATE_TEST_SUITE_P(PlayerGun, PelletTargets, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.tag); });

namespace {

// The effect and sound expected for a surface tag, whether its body moves after the shot, and
// whether the effect keeps the identity rotation instead of turning to the surface normal.
struct SurfaceCase {
    const char* tag;
    const char* effect;
    const char* sound;
    bool pushed;
    bool identity;
};

const SurfaceCase kSurfaces[] = {
    {"NPC", "MeatImpact", "impact_meat", false, false},
    {"Meat", "MeatImpact", "impact_meat", true, false},
    {"Wood", "WoodImpact", "impact_wood", true, false},
    {"Metal", "MetalImpact", "impact_metal", true, false},
    {"Water", "WaterImpact", "impact_water", true, true},
    {"Liquid", "LiquidImpact", "impact_liquid", true, true},
    {"Plastic", "PlasticImpact", "impact_plastic", true, false},
};

class PelletSurfaces : public ::testing::TestWithParam<SurfaceCase> {};

}  // namespace

TEST_P(PelletSurfaces, SoundAndEffectAtOnceThenAPushOneFrameLater) {
    const SurfaceCase& c = GetParam();
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    // The mass gives the box a rigidbody in all rows, so NPC stays still because of its tag and
    // not for want of a body.
    auto& box = s.Surface(c.tag, {0.f, 1.f, 3.f}, {2.f, 2.f, 0.2f}, 50.f);
    auto* body = box.GetComponent<engine::Rigidbody>();
    s.Step();
    s.weapons->WeaponAttack(1.f, 1.f);
    // Stops on the frame in which the impact appears. Fire would step past it, and the body could
    // no longer be seen at rest before the push.
    ASSERT_TRUE(s.StepUntil([&] { return static_cast<bool>(s.gun->lastImpact); }, 30));
    EXPECT_EQ(s.gun->lastImpact->name, c.effect);
    EXPECT_EQ(s.OneShotClips(), std::vector<std::string>{c.sound});
    engine::Quat rotation = s.gun->lastImpact->transform().rotation();
    engine::Vec3 look = rotation * engine::Vec3(0, 0, 1);
    // The shot meets the box's near face, whose normal is -Z. A turned effect looks that way,
    // while an unturned one keeps looking along +Z.
    EXPECT_NEAR(engine::Distance(look, c.identity ? engine::Vec3(0, 0, 1) : engine::Vec3(0, 0, -1)), 0.f,
                1e-3f);
    EXPECT_EQ(engine::Magnitude(body->velocity()), 0.f);
    s.Step(3);
    EXPECT_EQ(engine::Magnitude(body->velocity()) > 0.f, c.pushed);
}

INSTANTIATE_TEST_SUITE_P(PlayerGun, PelletSurfaces, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(PlayerGun, AShotgunHittingTwoSurfacesMakesOneSoundAndAnEffectAndPushPerPelletOverFrames) {
    GunScene s;
    s.Mount(Weapons::ShotgunSmall);
    // The script below depends on this count: one muzzle roll and two angles for each of 6 pellets
    // make its 13 values.
    ASSERT_EQ(s.gun->pellets, 6);
    s.gun->spreadAngle = 12.f;
    // At 10 degrees a pellet is about 0.76 to the right when it reaches the front faces, 4.3
    // beyond the shot's start. That lies within the wood, from 0.5 to 1.5, and outside the
    // concrete, which ends at 0.2.
    auto& concrete = s.Surface("Concrete", {0.f, 1.f, 5.f}, {0.4f, 0.4f, 0.4f}, 1000.f);
    auto& wood = s.Surface("Wood", {1.f, 1.f, 5.f}, {1.f, 1.f, 0.4f}, 1000.f);
    s.Step();
    // The muzzle roll, then pitch and yaw per pellet: pellet 0 straight, the others 10 degrees to the right.
    engine::Random::Script({0, 0, 0, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10});
    s.weapons->WeaponAttack(1.f, 1.f);
    ASSERT_TRUE(s.StepUntil([&] { return s.CountObjects("ConcreteImpact") == 1; }, 30));
    std::vector<int> woodPerFrame;
    // Counts before stepping, so the first sample belongs to the frame of the concrete effect. The
    // five pellets on the wood then add one effect per frame, which gives 0 to 5.
    for (int i = 0; i < 6; ++i) {
        woodPerFrame.push_back(s.CountObjects("WoodImpact"));
        s.Step();
    }
    // The script is set on the random generator and not on the scene, so it has to be taken away
    // by hand.
    engine::Random::ClearScript();
    EXPECT_EQ(woodPerFrame, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s.CountObjects("ConcreteImpact"), 1);
    EXPECT_EQ(s.OneShotClips(), std::vector<std::string>{"impact_concrete"}) << "only pellet 0 sounds";
    s.Step(2);
    EXPECT_GT(engine::Magnitude(concrete.GetComponent<engine::Rigidbody>()->velocity()), 0.f);
    EXPECT_GT(engine::Magnitude(wood.GetComponent<engine::Rigidbody>()->velocity()), 0.f);
}

TEST(PlayerGun, ZeroPelletsFireOneAndKeepTheFieldAtOne) {
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    s.gun->pellets = 0;
    DamageReceiver& enemy = s.Enemy("Enemy", {0.f, 1.f, 4.7f});
    s.Step();
    s.Fire();
    EXPECT_EQ(enemy.received.size(), 1u);
    EXPECT_EQ(s.gun->pellets, 1);
}

TEST(PlayerGun, AShotWaitsItsDelayThenMakesTheFlashAndAShellWithAnImpulse) {
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    s.gun->fireDelay = 0.1f;
    s.weapons->WeaponAttack(1.f, 1.f);
    // The first check comes at 0.05 s, inside the delay of 0.1 s, and the second at 0.11 s, just
    // after it.
    s.StepSeconds(0.05f);
    EXPECT_EQ(s.CountObjects("MuzzleFlash"), 0);
    s.StepSeconds(0.06f);
    EXPECT_EQ(s.CountObjects("MuzzleFlash"), 1);
    ASSERT_TRUE(s.gun->lastShell);
    EXPECT_TRUE(s.gun->lastShell->useGravity);
    s.Step(2);
    EXPECT_GT(engine::Magnitude(s.gun->lastShell->velocity()), 1.f) << "ejected";
    const float kick = 5.f / s.gun->lastShell->mass;  // an impulse of 5 along the ejection point's side
    // The margin of 5 percent leaves room for what gravity adds to the speed in the two frames.
    EXPECT_NEAR(engine::Magnitude(s.gun->lastShell->velocity()), kick, 0.05f * kick);
    float roll = s.gun->muzzle->localEulerAngles().z;
    EXPECT_EQ(roll, std::floor(roll)) << "a whole-degree roll";
}

TEST(PlayerGun, MissingTemplatesAreReportedOnceAndSkipped) {
    GunScene s;
    s.Build({});
    // Drops the messages from building the scene, so the counts below start from zero.
    s.ClearLogs();
    auto& o = s->Create("BareGun");
    o.AddComponent<engine::AudioSource>();
    auto& gun = o.AddComponent<PlayerGun>();
    // No frame has run since the gun was added, so the reports come from adding the component and
    // not from firing.
    EXPECT_EQ(s.CountLogs("cannot be null"), 12) << "the muzzle flash and the eleven impacts";
    gun.bulletData.clear();
    auto& wood = s.Surface("Wood", {0.f, 1.f, 3.f}, {2.f, 2.f, 0.2f});
    (void)wood;
    s.Step();
    // The weapons component does not hold this gun, so the test passes it the aim and starts the
    // firing routine itself.
    gun.UpdateWeaponData({0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {0, 0, 1});
    gun.StartRoutine(gun.FireTheWeapon());
    s.StepSeconds(0.2f);
    EXPECT_EQ(gun.lastHitTag, "Wood") << "the exact ray still hits";
    EXPECT_FALSE(gun.lastImpact);
    // The count has not moved after a shot that needed both a flash and a wood effect, so a
    // missing template is passed over in silence from then on.
    EXPECT_EQ(s.CountLogs("cannot be null"), 12);
}

namespace {

// A state of the character and the offsetter, and whether the offsetter should follow. In the
// table each row after the first changes one condition of the first, so a failure points at the
// condition that was missed.
struct OffsetCase {
    const char* name;
    game::PlayerState state;
    bool aiming, reloading, otherTarget;
    bool following;
};

const OffsetCase kOffsets[] = {
    {"AimingInNormal", game::PlayerState::Normal, true, false, false, true},
    {"NotAiming", game::PlayerState::Normal, false, false, false, false},
    {"Reloading", game::PlayerState::Normal, true, true, false, false},
    {"Hurt", game::PlayerState::Hurt, true, false, false, false},
    {"AnotherTarget", game::PlayerState::Normal, true, false, true, false},
};

class HandOffset : public ::testing::TestWithParam<OffsetCase> {};

}  // namespace

TEST_P(HandOffset, FollowsTheGunOnlyWhileAimingInNormalWithoutReloading) {
    const OffsetCase& c = GetParam();
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    // Mounting has already pointed the offsetter at this gun's target. What the cases vary is
    // whether it follows.
    EXPECT_EQ(s.offsetter->target, s.gun->handOffsetTarget);
    s.player->SetEnabled(false);  // the flags stay as set here
    s.player->playerState = c.state;
    s.player->isAiming = c.aiming;
    s.player->isReloading = c.reloading;
    // With the offsetter aimed elsewhere, the gun must leave it alone even though the other
    // conditions hold.
    if (c.otherTarget) s.offsetter->target = &s->Create("Elsewhere").transform();
    s.Step();  // the offsetter follows in the frame the gun switches it on
    EXPECT_EQ(s.offsetter->isFollowing, c.following);
    if (c.following) {
        EXPECT_NEAR(
            engine::Distance(s.offsetter->transform().position(), s.gun->handOffsetTarget->position()), 0.f,
            1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerGun, HandOffset, ::testing::ValuesIn(kOffsets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerGun, UnmountingReleasesTheOffsetterAndAGunWithoutATargetNeverDrivesIt) {
    GunScene s;
    s.Mount(Weapons::DesertEagle);
    s.player->SetEnabled(false);
    s.player->isAiming = true;
    s.Step();
    ASSERT_TRUE(s.offsetter->isFollowing);
    s.weapons->SwitchWeapon(Weapons::KnifeSmall);
    // Checked without a step in between: the release happens inside the switch itself and does not
    // wait for a frame.
    EXPECT_FALSE(s.offsetter->target);
    EXPECT_FALSE(s.offsetter->isFollowing);

    PlayerGun& magnum = *s.Gun(Weapons::Magnum);
    magnum.handOffsetTarget.reset();
    magnum.isReady = false;  // as created without a target
    s.Give("Magnum", 1);
    s.weapons->SwitchWeapon(Weapons::Magnum);
    // The aiming flag is still set from above, so the missing target is what keeps the offsetter
    // from following in these frames.
    s.Step(2);
    EXPECT_FALSE(s.offsetter->isFollowing);
}

// Bounces come at 0, 0.1, 0.2, 0.3 and 0.4 s. With at least 0.25 s between clatters, those at 0
// and 0.3 sound, and the next could come no earlier than 0.55, after the loop has ended.
TEST(BulletShell, ClattersAtMostOncePerInterval) {
    GunScene s;
    s.Build({});
    auto& o = s->Create("Shell");
    auto& source = o.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    auto& shell = o.AddComponent<game::BulletShell>();
    shell.audioSource = &source;
    engine::Collision hit;
    std::vector<float> clatters;
    for (int frame = 0; frame < 30; ++frame) {  // a bounce every 0.1 s, for half a second
        if (frame % 6 == 0) {
            // A changed next sound time is taken as the sign of a clatter, so the source needs no
            // clip.
            float before = shell.nextSoundTime;
            shell.OnCollisionEnter(hit);
            if (shell.nextSoundTime != before) clatters.push_back(static_cast<float>(engine::Time::time));
        }
        s.Step();
    }
    ASSERT_EQ(clatters.size(), 2u);
    EXPECT_GE(clatters[1] - clatters[0], 0.25f);
}
