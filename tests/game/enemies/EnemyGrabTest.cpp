/*
 * Runs a grab frame by frame: the lunge, the hold with its damage, the taps that break it, and the
 * ways it fails or never starts. A GrabScene spawns the enemy already chasing within reach, so it
 * can be in Grab before the constructor returns. A test that must arrange things first parks the
 * enemy in Inactive through the tune function and sets the state itself afterwards. Between steps
 * the tests read the enemy's state, the player's state in w.states and the grabbed flag in w.hub.
 * The grab event is shared by the scenes, so each scene empties it at both ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIToggle.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/ui/DynamicHudInventory.h"

using engine::Vec3;
using game::AIState;
using game::EnemyBehavior;
using game::PlayerState;
using Grab = game::EnemyBehavior::GrabState;

namespace {

constexpr Vec3 kGrabPlayerAt{5.f, 0.f, -6.f};

// Chasing within reach of a grab, which comes on the first roll; no blows, shocks or camera turn.
void Grabbing(EnemyBehavior& e) {
    EnemyTestWorld::Chasing(e);
    e.grabbingChances = 100;
    e.distanceToAttack = 0.f;
    e.preAttackColdDown = 0.f;
}

// The enemy 1.2 north of the player, facing it; the player faces north (toward it) or south (away).
struct GrabScene {
    EnemyTestWorld w;
    EnemyBehavior* e = nullptr;

    explicit GrabScene(bool playerFacesEnemy, const std::function<void(EnemyBehavior&)>& tune = {}) {
        // The event outlives a single test, so a handler left behind by an earlier one would still
        // be called here.
        game::GameEventManager::OnPlayerGrabEvent.Clear();
        // A yaw of 0 looks along +z, where the enemy will stand; 180 turns the player's back to
        // it.
        w.PlacePlayer(kGrabPlayerAt, playerFacesEnemy ? 0.f : 180.f);
        // The enemy stands at z = -6 + 1.2 = -4.8 and looks back along -z. tune runs after
        // Grabbing, so a test can override the values set there.
        e = &w.Spawn(kGrabPlayerAt + Vec3(0.f, 0.f, 1.2f), 180.f, [&](EnemyBehavior& e) {
            Grabbing(e);
            if (tune) tune(e);
        });
        // Done after Spawn because the enemy's start sets this timer. A negative value lets a
        // later chase grab without a pause in PreAttackIdle.
        e->preAttackColdDownTime = -1.f;
    }
    ~GrabScene() { game::GameEventManager::OnPlayerGrabEvent.Clear(); }

    // Gives up after 200 frames and returns false, so callers assert on the result before they
    // look at the hold.
    bool Held() {
        return w.StepUntil([&] { return w.states->playerState == PlayerState::Grabbed; }, 200);
    }
    // Two frames follow each tap, so the taps come one after another and not all within one frame.
    void TapFree(int taps) {
        for (int i = 0; i < taps; ++i) {
            w.Tap(engine::KeyCode::G);
            w.Step(2);
        }
    }
};

}  // namespace

TEST(EnemyGrabTest, AFrontGrabHoldsThePlayerUntilTheTapsPushTheEnemyOff) {
    GrabScene g(true, [](EnemyBehavior& e) {
        e.requiredTapsToBePushed = 10;
        // Added to the usual post-attack cool-down when the enemy is pushed off; it covers the 1.5
        // s without a new grab at the end of the test.
        e.grabAttackColdDown = 2.f;
    });
    EnemyBehavior& e = *g.e;
    EnemyTestWorld& w = g.w;
    int grabEvents = 0;
    // The handler refers to a local counter, so it must not outlive the test. Remove takes it out
    // at the end, and the scene's destructor clears the event if an ASSERT leaves early.
    auto token = game::GameEventManager::OnPlayerGrabEvent.Add([&] { ++grabEvents; });
    ASSERT_EQ(e.AICurrentState, AIState::Grab);
    w.Step();
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_start"));
    EXPECT_TRUE(e.isFrontGrab);
    // The player passes through Struggle before Grabbed. The hub's flag and the event are checked
    // only after the second of these.
    ASSERT_TRUE(w.StepUntil([&] { return w.states->playerState == PlayerState::Struggle; }, 100));
    EXPECT_TRUE(w.states->isStruggling);
    EXPECT_TRUE(w.states->IsGrabFront());
    EXPECT_FALSE(w.states->IsEnemySpectre()) << "a shadow's grab";
    ASSERT_TRUE(g.Held());
    EXPECT_TRUE(w.hub->IsPlayerGrabbed());
    EXPECT_EQ(grabEvents, 1) << "raised once, when the enemy takes hold";
    EXPECT_EQ(e.grabState, Grab::GrabLoop);
    // The destination is z = -6 + 0.7 = -5.3, while the enemy spawned at -4.8, so the hold still
    // has to draw it about 0.5 closer.
    EXPECT_LT(FlatDistance(e.grabDestination, kGrabPlayerAt + Vec3(0.f, 0.f, 0.7f)), 0.05f)
        << "grabOffsetFront in front of the player";
    w.StepSeconds(1.f);
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_loop"));
    EXPECT_LT(FlatDistance(e.transform().position(), e.grabDestination), 0.05f) << "pulled in";
    EXPECT_LT(w.health->energy, 100) << "the hold's blows";
    EXPECT_LT(w.health->stamina, 100);
    EXPECT_EQ(w.states->playerState, PlayerState::Grabbed);

    // Eight taps fall short of ten; four more make twelve, which is enough to break the hold.
    g.TapFree(8);
    EXPECT_EQ(w.states->playerState, PlayerState::Grabbed) << "ten taps are needed";
    g.TapFree(4);
    EXPECT_EQ(w.states->playerState, PlayerState::StruggleEscape);
    // The player's escape is read before this step and the enemy's answer after it, since the
    // enemy reacts in its own update.
    w.Step();
    EXPECT_EQ(e.grabState, Grab::GrabPushed);
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_pushed"));
    EXPECT_FLOAT_EQ(e.postAttackColdDownTime, e.postAttackColdDown + 2.f);
    ASSERT_TRUE(w.StepUntil([&] { return e.AICurrentState != AIState::Grab; }, 200));
    EXPECT_EQ(e.grabState, Grab::GrabStart) << "the next grab starts clean";
    ASSERT_TRUE(w.StepUntil([&] { return w.states->playerState == PlayerState::Normal; }, 200));
    EXPECT_FALSE(w.hub->IsPlayerGrabbed());
    EXPECT_FALSE(w.states->isStruggling);
    // No new grab or blow before the longer cool-down has run down in the chase.
    w.StepSeconds(1.5f);
    EXPECT_NE(e.AICurrentState, AIState::Grab);
    EXPECT_EQ(grabEvents, 1);
    game::GameEventManager::OnPlayerGrabEvent.Remove(token);
}

// No taps are sent: the hold ends by itself after maxShakeTimeToBePushed, here 1 s. At about 0.8 s
// the player is still held, and the 30 frames allowed after that cover the rest.
TEST(EnemyGrabTest, AGrabFromBehindUsesTheBackClipsAndEndsWhenTheShakeTimeRunsOut) {
    GrabScene g(false, [](EnemyBehavior& e) { e.maxShakeTimeToBePushed = 1.f; });
    EnemyBehavior& e = *g.e;
    EnemyTestWorld& w = g.w;
    w.Step();
    EXPECT_FALSE(e.isFrontGrab);
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_start_back"));
    ASSERT_TRUE(g.Held());
    EXPECT_FALSE(w.states->IsGrabFront());
    // At the moment of taking hold the name is still that of the done clip; the loop clip takes
    // over one step later.
    EXPECT_EQ(e.grabAnimName, "clip_grab_done_back");
    w.Step();
    EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_loop_back"));
    w.StepSeconds(0.8f);
    EXPECT_EQ(w.states->playerState, PlayerState::Grabbed);
    ASSERT_TRUE(w.StepUntil([&] { return e.grabState == Grab::GrabPushed; }, 30));
    w.Step();
    EXPECT_EQ(e.grabAnimName, "clip_grab_pushed_back");
}

TEST(EnemyGrabTest, ALungeAtAPlayerWhoSteppedAwayFailsAndTheChaseGoesOn) {
    for (const bool outOfAngle : {false, true}) {
        // Without turning, so that a step aside stays aside.
        GrabScene g(true, [](EnemyBehavior& e) { e.rotateSpeed = 0.f; });
        EnemyBehavior& e = *g.e;
        EnemyTestWorld& w = g.w;
        ASSERT_EQ(e.AICurrentState, AIState::Grab);
        // During the lunge the player steps out of reach, or to the enemy's side.
        w.PlacePlayer(outOfAngle ? kGrabPlayerAt + Vec3(1.5f, 0.f, 1.2f)
                                 : kGrabPlayerAt + Vec3(0.f, 0.f, -1.f));
        ASSERT_TRUE(w.StepUntil([&] { return e.grabState == Grab::GrabFail; }, 100));
        w.Step();
        EXPECT_EQ(e.grabAnimName, "clip_grab_fail") << outOfAngle;
        EXPECT_TRUE(e.animationCached->IsPlaying("clip_grab_fail"));
        EXPECT_EQ(w.states->playerState, PlayerState::Normal);
        EXPECT_FALSE(w.hub->IsPlayerGrabbed());
        // Grabbing sets preAttackColdDown to 0, so this sees the timer lifted from the scene's -1
        // back to 0.
        EXPECT_FLOAT_EQ(e.preAttackColdDownTime, e.preAttackColdDown);
        const float length = e.animationCached->GetState("clip_grab_fail")->length();
        w.StepSeconds(length - 0.15f - 0.05f);
        EXPECT_EQ(e.AICurrentState, AIState::Grab);
        w.StepSeconds(0.1f);
        EXPECT_NE(e.AICurrentState, AIState::Grab) << "the clip's length less 0.15 s";
    }
}

TEST(EnemyGrabTest, NoGrabWhileAnotherHoldsThePlayerOrThePlayerIsNotFree) {
    struct Case {
        const char* label;
        std::function<void(EnemyTestWorld&, EnemyBehavior&)> change;
    };
    const std::vector<Case> cases = {
        {"held by another", [](EnemyTestWorld& w, EnemyBehavior&) { w.hub->SetPlayerGrabbed(true); }},
        {"the player hurt",
         [](EnemyTestWorld& w, EnemyBehavior&) { w.states->playerState = PlayerState::Hurt; }},
        {"a grab-less enemy", [](EnemyTestWorld&, EnemyBehavior& e) { e.canGrabThePlayer = false; }},
        {"a wall behind the enemy",
         [](EnemyTestWorld& w, EnemyBehavior& e) {
             // At the floor's north edge, 0.4 from where the mesh ends: the ray back is stopped.
             w.PlacePlayer({5.f, 0.f, 7.9f});
             e.transform().SetPosition({5.f, 0.f, 9.1f});
             // The agent is warped to the same point so that it and the transform agree. The gap
             // to the player is still 9.1 - 7.9 = 1.2, so distance is not what prevents the grab.
             e.mAgent->Warp({5.f, 0.f, 9.1f});
         }},
    };
    for (const Case& c : cases) {
        // Inactive holds the enemy back until the case has made its change. From then on a single
        // step in Chase would start the grab, so staying in Chase shows that the condition stopped
        // it.
        GrabScene g(true, [](EnemyBehavior& e) { e.AICurrentState = AIState::Inactive; });
        c.change(g.w, *g.e);
        g.e->AICurrentState = AIState::Chase;
        g.w.Step();
        EXPECT_EQ(g.e->AICurrentState, AIState::Chase) << c.label;
    }
}

// Easy halves both losses and rounds up, so 5 becomes 3. Hard raises only the energy loss by half,
// 7.5 taken as 8, and leaves stamina at 5. In the pushed and done states nothing is taken.
TEST(EnemyGrabTest, TheHoldsDamageOnEachDifficultyAndOnlyWhileItHolds) {
    struct Case {
        int difficulty;
        Grab state;
        int energy, stamina;
    };
    for (const Case& c :
         {Case{2, Grab::GrabLoop, 97, 97}, Case{3, Grab::GrabLoop, 95, 95}, Case{4, Grab::GrabLoop, 92, 95},
          Case{3, Grab::GrabPushed, 100, 100}, Case{3, Grab::GrabDone, 100, 100}}) {
        GrabScene g(true, [](EnemyBehavior& e) { e.AICurrentState = AIState::Inactive; });
        g.e->isEasyMode = c.difficulty == 2;
        g.e->isHardMode = c.difficulty == 4;
        g.e->grabDamage = 5;
        g.e->playerStaminaGrabDamage = 5;
        g.e->AICurrentState = AIState::Grab;
        g.e->grabState = c.state;
        // Called directly, with no step after the state is set, so that exactly one blow is
        // measured.
        g.e->RemoveEnergyToPlayerInGrabMode();
        EXPECT_EQ(g.w.health->energy, c.energy) << c.difficulty << " " << static_cast<int>(c.state);
        EXPECT_EQ(g.w.health->stamina, c.stamina) << c.difficulty << " " << static_cast<int>(c.state);
    }
    GrabScene g(true, [](EnemyBehavior& e) { e.AICurrentState = AIState::Inactive; });
    // 2 - 5 = -3: the hold subtracts without a limit, unlike RemoveEnergyToPlayer, which stops at
    // 0.
    g.w.health->energy = 2;
    g.e->AICurrentState = AIState::Grab;
    g.e->grabState = Grab::GrabLoop;
    g.e->RemoveEnergyToPlayerInGrabMode();
    EXPECT_EQ(g.w.health->energy, -3) << "no floor here: the player's health handles zero";
}

TEST(EnemyGrabTest, AGrabClosesTheOpenInventory) {
    GrabScene g(true);
    auto& panel = g.w.world().Create("Inventory");
    auto& toggle = panel.AddComponent<engine::UIToggle>();
    auto& inventory = panel.AddComponent<game::DynamicHudInventory>();
    inventory.inventoryToggle = &toggle;
    // The inventory is opened while the enemy is lunging and the player is not yet held, so it is
    // the grab that must close it.
    toggle.SetValue(true);
    inventory.SwitchInventory();
    ASSERT_TRUE(g.Held());
    EXPECT_FALSE(toggle.value());
    EXPECT_FALSE(g.w.hub->state().isInventoryOn);
}

// The death comes in the middle of the hold. The enemy leaves Grab on the next step and must not
// drift back into the chase during the following second.
TEST(EnemyGrabTest, ThePlayersDeathSendsTheEnemyToPostAttackIdle) {
    GrabScene g(true);
    ASSERT_TRUE(g.Held());
    g.w.health->isDead = true;
    g.w.Step();
    EXPECT_EQ(g.e->AICurrentState, AIState::PostAttackIdle);
    g.w.StepSeconds(1.f);
    EXPECT_EQ(g.e->AICurrentState, AIState::PostAttackIdle);
}
