/*
 * Checks what a melee weapon does to the things its trigger touches. A swing first hands the
 * multipliers to the weapon and then opens a hit window; colliders placed at the blade begin
 * contacts when physics steps, and the tests count the damage messages, impact effects and sounds
 * that follow. Enemies are counted once per window by their root, other surfaces once per
 * collider. The scene has to be mounted before a swing or a blade position can be asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/WeaponsScene.h"

using game::PlayerMelee;
using game::Weapons;

namespace {

// The character holds the knife; its trigger lies at the hand socket.
class MeleeScene : public WeaponsScene {
  public:
    // Null until Mount() has built the weapons, so nothing that uses the blade may run earlier.
    PlayerMelee* knife = nullptr;

    void Mount() {
        Build({"KnifeSmall"});
        knife = Melee(Weapons::KnifeSmall);
        weapons->SwitchWeapon(Weapons::KnifeSmall);
        Step();
    }
    // Both calls are needed: the attack only sets the multipliers, and without StartMelee the
    // window stays closed and no contact counts.
    void Swing(float damageMultiplier = 1.f, float pushMultiplier = 1.f) {
        weapons->WeaponAttack(damageMultiplier, pushMultiplier);
        player->gameObject().SendMessage("StartMelee");
    }
    // Worked out from the knife's present pose at each call, so a part placed earlier does not
    // follow if the knife moves.
    engine::Vec3 Blade() const { return knife->transform().TransformPoint({0.f, 0.f, 0.15f}); }

    // A collider on a new child of root (or a new root) at the blade.
    engine::SceneObject& Part(const std::string& tag, engine::SceneObject* root = nullptr) {
        auto& o = world().Create(tag);
        o.tag = tag;
        if (root) o.transform().SetParent(&root->transform(), false);
        // Set in world space after parenting, so the part lies at the blade wherever its root is.
        // The collider is added afterwards and never exists at another place.
        o.transform().SetPosition(Blade());
        o.AddComponent<engine::SphereCollider>().radius = 0.05f;
        return o;
    }
};

}  // namespace

TEST(PlayerMelee, TwoCollidersOfOneEnemyAreHitOnceWithNoPartFlags) {
    MeleeScene s;
    s.Mount();
    s.Swing();
    // The enemy appears after the window has opened, because only a contact that begins inside the
    // window is a hit.
    auto& root = s->Create("Zombie");
    auto& enemy = root.AddComponent<DamageReceiver>();
    s.Part("EnemyHead", &root);
    s.Step(2);
    // A second collider under the same root touches the blade later in the same window and must
    // add no further hit. The head and chest tags also set no flags for a melee hit.
    s.Part("EnemyChest", &root);
    s.Step(2);
    ASSERT_EQ(enemy.received.size(), 1u);
    const game::HitInfo& h = enemy.received[0];
    EXPECT_TRUE(h.isMelee);
    EXPECT_FALSE(h.isHeadShot);
    EXPECT_FALSE(h.isChestShot);
    EXPECT_EQ(h.damage, s.knife->damage);
    EXPECT_NEAR(engine::Distance(h.hitPoint, s.knife->transform().position()), 0.f, 1e-5f);
    EXPECT_NEAR(engine::Distance(h.hitRotation * engine::Vec3(0, 0, 1), {0.f, 0.f, -1.f}), 0.f, 1e-4f)
        << "towards the camera";
    EXPECT_NEAR(engine::Distance(h.hitDirection, s.player->transform().forward()), 0.f, 1e-5f);
    EXPECT_EQ(s.CountObjects("MeatImpact"), 0) << "enemies make their own effects";
}

TEST(PlayerMelee, SurfacesAreHitOncePerColliderAndPushed) {
    MeleeScene s;
    s.Mount();
    s.Swing();
    auto& plank = s->Create("Plank");
    plank.tag = "Wood";
    plank.transform().SetPosition(s.Blade());
    auto& body = plank.AddComponent<engine::Rigidbody>();
    // Without gravity the plank stays at the blade, and any speed it has comes from the push.
    body.useGravity = false;
    body.mass = 20.f;
    plank.AddComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 0.1f};
    // Both boxes sit on one object and both reach the blade, yet each gets its own impact, sound
    // and entry in hitObjects. An enemy's colliders would share one.
    auto& second = plank.AddComponent<engine::BoxCollider>();
    second.size = {0.1f, 0.1f, 0.1f};
    second.center = {0.f, 0.f, 0.05f};
    s.Step(3);
    EXPECT_EQ(s.CountObjects("WoodImpact"), 2);
    EXPECT_EQ(s.knife->hitObjects.size(), 2u);
    EXPECT_GT(engine::Magnitude(body.velocity()), 0.f);
    int sounds = s.CountObjects("One shot audio");
    EXPECT_EQ(sounds, 2);

    // The window from the first swing is still open, so this new contact counts without another
    // swing.
    auto& npc = s->Create("Bystander");
    npc.tag = "NPC";
    npc.transform().SetPosition(s.Blade());
    auto& npcBody = npc.AddComponent<engine::Rigidbody>();
    npcBody.useGravity = false;
    npc.AddComponent<engine::SphereCollider>().radius = 0.05f;
    s.Step(3);
    EXPECT_EQ(s.CountObjects("MeatImpact"), 1);
    EXPECT_GT(engine::Magnitude(npcBody.velocity()), 0.f) << "a melee weapon pushes an NPC too";
}

TEST(PlayerMelee, NothingHappensWithTheWindowClosedOrOnTheCharacter) {
    MeleeScene s;
    s.Mount();
    s.weapons->WeaponAttack(1.f, 1.f);  // no window opened
    auto& root = s->Create("Zombie");
    auto& enemy = root.AddComponent<DamageReceiver>();
    s.Part("Enemy", &root);
    s.Part("Concrete");
    s.Step(3);
    EXPECT_TRUE(enemy.received.empty());
    EXPECT_EQ(s.CountObjects("ConcreteImpact"), 0);
    EXPECT_EQ(s.CountObjects("One shot audio"), 0);

    // The window opens while the zombie and the concrete still overlap the blade. Their contacts
    // began earlier, so they stay without a hit.
    s.player->gameObject().SendMessage("StartMelee");
    auto& self = s->Create("Self");
    self.tag = "Player";
    self.AddComponent<DamageReceiver>();
    self.transform().SetPosition(s.Blade());
    self.AddComponent<engine::SphereCollider>().radius = 0.05f;
    s.Step(3);
    EXPECT_TRUE(self.GetComponent<DamageReceiver>()->received.empty());
    EXPECT_TRUE(enemy.received.empty()) << "a contact that began before the window is not hit";
    // The tag is recorded even for a contact with the character itself, which is then passed over.
    // A filled lastHitTag therefore does not mean that damage was done.
    EXPECT_EQ(s.knife->lastHitTag, "Player");
}

TEST(PlayerMelee, AReopenedWindowCanHitTheSameEnemyAgain) {
    MeleeScene s;
    s.Mount();
    auto& root = s->Create("Zombie");
    auto& enemy = root.AddComponent<DamageReceiver>();
    auto& part = s.Part("Enemy", &root);
    const engine::Vec3 away{50.f, 0.f, 0.f};
    // Each swing touches the enemy twice, four contacts in all, but only two hits arrive. The part
    // is moved away and stepped between touches so that physics sees the contact end and a new one
    // begin.
    for (int swing = 0; swing < 2; ++swing) {
        part.transform().SetPosition(away);
        s.Step(2);
        s.Swing();
        part.transform().SetPosition(s.Blade());
        s.Step(2);
        part.transform().SetPosition(away);
        s.Step(2);
        part.transform().SetPosition(s.Blade());
        s.Step(2);
        s.player->gameObject().SendMessage("StopMelee");
    }
    EXPECT_EQ(enemy.received.size(), 2u) << "one hit per window";
}

TEST(PlayerMelee, DamageDropsTheFractionInSinglePrecision) {
    const struct {
        float multiplier;
        int damage;
        int want;
    } cases[] = {{2.f, 10, 20}, {1.3f, 7, 9},  {4.f, 10, 40}, {1.3f, 10, 13},
                 {0.7f, 10, 7}, {1.f, 10, 10}, {0.5f, 3, 1},  {0.f, 10, 0}};
    // No scene is needed: the damage depends on the weapon's own value and the multiplier passed
    // in.
    PlayerMelee melee;
    for (const auto& c : cases) {
        melee.damage = c.damage;
        melee.UpdateMeleeData(c.multiplier, 1.f, {}, {0, 0, 1}, {}, {0, 0, 1});
        EXPECT_EQ(melee.HitDamage(), c.want) << c.multiplier << " x " << c.damage;
    }
}

// The damage grows by 4 and the push by 3.5, while hitForce is passed on unscaled.
TEST(PlayerMelee, AFinisherSendsItsMultipliedDamageAndPush) {
    MeleeScene s;
    s.Mount();
    s.Swing(4.f, 3.5f);
    auto& root = s->Create("Zombie");
    auto& enemy = root.AddComponent<DamageReceiver>();
    auto& part = s.Part("Enemy", &root);
    auto& limb = part.AddComponent<engine::Rigidbody>();
    // Kinematic, so neither gravity nor the push carries the limb away from the blade.
    limb.isKinematic = true;
    s.Step(3);
    ASSERT_EQ(enemy.received.size(), 1u);
    EXPECT_EQ(enemy.received[0].damage, 4 * s.knife->damage);
    EXPECT_FLOAT_EQ(enemy.received[0].pushForce, s.knife->pushForce * 3.5f);
    EXPECT_FLOAT_EQ(enemy.received[0].hitForce, s.knife->hitForce);
    EXPECT_EQ(enemy.received[0].hitRigidbody.get(), &limb) << "the body on the touched collider's object";
}
