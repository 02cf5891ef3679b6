#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Registry.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "game/core/EM.h"
#include "game/core/NM.h"
#include "game/core/VideoCut.h"
#include "game/enemies/FearScene.h"
#include "game/enemies/InteractiveFreeScare.h"
#include "game/enemies/InteractiveFreeScareObject.h"
#include "game/interaction/EntityStateHelper.h"

using engine::Vec3;
using game::FreeScareTrigger;
using game::InteractiveFreeScare;

namespace {

// A cut that ends when the test says so.
class ScareCut : public game::VideoCut {
  public:
    void Finish() { movieFinished_ = true; }
};
REGISTER_COMPONENT_AT_STARTUP(ScareCut, );

constexpr const char* kScareName = "hall_mannequin_scare";
constexpr const char* kFired = "Free scare hall_mannequin_scare: fired";

// The mannequin stands at (0, 0, -2); the scare's trigger is a box at (0, 0, -12) that the player walks into
// (to 1 m short of its centre, which it faces). The camera looks from behind the player toward +z.
struct FreeScareScene : FearScene {
    FreeScareScene() : FearScene(WithStores{}) {
        PlacePlayer({0.f, 0.f, -20.f});
        camera().transform().SetPosition({0.f, 1.6f, -8.f});
        Step();
    }
    engine::Camera& camera() { return *engine::Camera::main(); }
    // The scare, set up before its first frame.
    InteractiveFreeScare& Scare(FreeScareTrigger mode,
                                const std::function<void(InteractiveFreeScare&)>& setup = {}) {
        auto& point = world().Create("MannequinSpot");
        point.transform().SetPosition({0.f, 0.f, -2.f});
        world().SuspendAwake();
        auto& o = Box(kScareName, {0.f, 0.f, -12.f});
        auto& scare = o.AddComponent<InteractiveFreeScare>();
        scare.spawnProp = engine::Resources::Load<engine::ObjectTemplate>("Scares/Mannequin");
        scare.spawnPoint = &point.transform();
        scare.triggerMode = mode;
        scare.maxDistance = 0.f;
        if (setup) setup(scare);
        world().ResumeAwake();
        Step(2);
        return scare;
    }
    void Walk(const Vec3& to, float yaw = 0.f) {
        PlacePlayer(to, yaw);
        StepSeconds(0.3f);
    }
    int Fired() const { return CountLogs(kFired); }
};

}  // namespace

// What arms each mode: the entry, the exit, the interact press inside, or only "SpawnMe".
TEST(FreeScareTest, EachModeArmsOnItsOwnEvent) {
    struct Case {
        const char* name;
        FreeScareTrigger mode;
        int firedAfterEntry, firedAfterPress, firedAfterExit, firedAfterMessage;
    };
    const Case cases[] = {
        {"on enter", FreeScareTrigger::OnEnter, 1, 1, 1, 1},
        {"on exit", FreeScareTrigger::OnExit, 0, 0, 1, 1},
        {"on interact", FreeScareTrigger::OnInteract, 0, 1, 1, 1},
        {"on the spawn message", FreeScareTrigger::OnSpawnMessage, 0, 0, 0, 1},
        {"on the alert message", FreeScareTrigger::OnAlertMessage, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        FreeScareScene w;
        w.Shine(true);
        InteractiveFreeScare& scare = w.Scare(c.mode);
        ASSERT_TRUE(scare.isReady) << c.name;
        w.Walk({0.f, 0.f, -13.f});
        EXPECT_EQ(w.Fired(), c.firedAfterEntry) << c.name;
        w.StepSeconds(0.5f);
        w.Tap(engine::KeyCode::E);
        w.StepSeconds(0.5f);
        EXPECT_EQ(w.Fired(), c.firedAfterPress) << c.name;
        w.Walk({0.f, 0.f, -20.f});
        EXPECT_EQ(w.Fired(), c.firedAfterExit) << c.name;
        scare.gameObject().SendMessage("SpawnMe");
        w.StepSeconds(0.3f);
        EXPECT_EQ(w.Fired(), c.firedAfterMessage) << c.name << ": once, then never again";
    }
}

// Unmet conditions arm nothing: on entry silently, and each entry tries again; at the interact press one of
// the failure texts shows until the next press, and none when there are none.
TEST(FreeScareTest, UnmetConditionsArmNothing) {
    {
        FreeScareScene w;
        InteractiveFreeScare& scare = w.Scare(
            FreeScareTrigger::OnEnter, [](InteractiveFreeScare& s) { s.entitiesSolved = {"hall_fuse_box"}; });
        w.Walk({0.f, 0.f, -13.f});
        w.StepSeconds(0.5f);
        EXPECT_EQ(w.Fired(), 0);
        EXPECT_FALSE(scare.isArmed);
        EXPECT_FALSE(w.hub->state().isDisplayingMessage);
        w.Walk({0.f, 0.f, -20.f});
        game::EntityStateHelper::GetOrCreateEntityState("hall_fuse_box")->solved = true;
        w.Walk({0.f, 0.f, -13.f});
        EXPECT_EQ(w.Fired(), 1) << "the second entry passes";
    }
    for (bool withTexts : {true, false}) {
        FreeScareScene w;
        engine::UILabel& label = w.MessageLabel();
        w.Scare(FreeScareTrigger::OnInteract, [&](InteractiveFreeScare& s) {
            s.needsFlashlight = false;
            s.difficulties = {};
            if (withTexts) s.conditionsFailTexts = {game::LocalizedTextObject("Not yet.")};
        });
        w.Walk({0.f, 0.f, -13.f});
        w.StepSeconds(0.5f);
        w.Tap(engine::KeyCode::E);
        w.StepSeconds(0.5f);
        EXPECT_EQ(w.hub->state().isDisplayingMessage, withTexts);
        EXPECT_EQ(label.text, withTexts ? "Not yet." : "");
        const auto atBottomCentre = [&] {
            return label.pivot == engine::Vec2(0.5f, 0.f) &&
                   label.transform().localPosition() == engine::Vec3(0.f, -178.f, 0.f);
        };
        if (withTexts) {
            EXPECT_TRUE(atBottomCentre()) << "shown at the bottom centre";
        }
        w.Tap(engine::KeyCode::E);
        w.StepSeconds(0.3f);
        EXPECT_FALSE(w.hub->state().isDisplayingMessage);
        if (withTexts) {
            EXPECT_TRUE(atBottomCentre()) << "and left there";
        }
        EXPECT_EQ(w.Fired(), 0);
    }
}

// An armed scare fires only near enough and when the camera sees the prop or the flashlight lights it, as
// asked; both asked, both must hold.
TEST(FreeScareTest, AnArmedScareFiresWhenSeenOrLitAsAsked) {
    struct Case {
        const char* name;
        bool mustBeSeen, mustBeLit;
        float maxDistance;
        Vec3 player;
        float cameraYaw;  // 0 looks at the prop
        bool lightOn;
        Vec3 light;
        bool fires;
    };
    const Vec3 ahead{0.f, 0.f, 1.f}, aside{1.f, 0.f, 0.f};
    const Vec3 near{0.f, 0.f, -6.f}, far{0.f, 0.f, -12.f};
    const Case cases[] = {
        {"nothing asked, near", false, false, 5.f, near, 180.f, false, ahead, true},
        {"nothing asked, too far", false, false, 5.f, far, 0.f, true, ahead, false},
        {"nothing asked, any distance", false, false, 0.f, far, 180.f, false, ahead, true},
        {"seen", true, false, 5.f, near, 0.f, false, ahead, true},
        {"looked away from", true, false, 5.f, near, 180.f, true, ahead, false},
        {"lit", false, true, 5.f, near, 180.f, true, ahead, true},
        {"the light off", false, true, 5.f, near, 0.f, false, ahead, false},
        {"the light aside", false, true, 5.f, near, 0.f, true, aside, false},
        {"seen but not lit", true, true, 5.f, near, 0.f, false, ahead, false},
        {"seen and lit", true, true, 5.f, near, 0.f, true, ahead, true},
    };
    for (const Case& c : cases) {
        FreeScareScene w;
        w.camera().transform().SetRotation(engine::Euler(0.f, c.cameraYaw, 0.f));
        w.Shine(c.lightOn, c.light);
        InteractiveFreeScare& scare = w.Scare(FreeScareTrigger::OnSpawnMessage, [&](InteractiveFreeScare& s) {
            s.mustBeSeen = c.mustBeSeen;
            s.mustBeLit = c.mustBeLit;
            s.maxDistance = c.maxDistance;
        });
        w.PlacePlayer(c.player);
        scare.gameObject().SendMessage("SpawnMe");
        w.StepSeconds(0.5f);
        EXPECT_EQ(w.Fired(), c.fires ? 1 : 0) << c.name;
        EXPECT_EQ(scare.isArmed, !c.fires) << c.name << ": an armed scare waits";
    }
}

// The fright: the player scared, the note added, the prop's clip and sounds, the video cut waited for, and
// the scare remembered and switched off; a reload shows the prop in its last pose and never fires it again.
TEST(FreeScareTest, TheScarePlaysOnceAndALoadedLevelKeepsItsLastPose) {
    FreeScareScene w;
    auto& cut = w.world().Create("ScareVideo").AddComponent<ScareCut>();
    InteractiveFreeScare& scare = w.Scare(FreeScareTrigger::OnEnter, [&](InteractiveFreeScare& s) {
        s.cutVideo = &cut;
        s.note.noteTitleLocalized = game::LocalizedTextObject("The mannequin");
    });
    engine::SceneObject* prop = scare.propObject.get();
    ASSERT_TRUE(prop);
    auto* animation = prop->GetComponent<engine::Animation>();
    EXPECT_TRUE(animation->IsPlaying(game::InteractiveFreeScareObject::kIdleAnim));
    w.Walk({0.f, 0.f, -13.f});
    EXPECT_EQ(w.Fired(), 1);
    EXPECT_TRUE(animation->IsPlaying(game::InteractiveFreeScareObject::kFreeScareAnim));
    EXPECT_TRUE(cut.calledFromOutside);
    EXPECT_TRUE(game::EM::Ins->GetEntityByName(kScareName)->solved);
    EXPECT_TRUE(game::NM::Ins->GetNoteByName(kScareName));
    w.StepSeconds(0.4f);
    EXPECT_EQ(w.states->playerState, game::PlayerState::Scared);
    EXPECT_TRUE(scare.enabled()) << "the video is awaited";
    cut.Finish();
    w.StepSeconds(1.f);
    EXPECT_FALSE(scare.enabled());
    EXPECT_FALSE(animation->enabled()) << "the clip's length on, the prop keeps its last pose";

    // The level again while the store holds the solved flag.
    w.world().Destroy(*prop);
    w.world().Destroy(scare.gameObject());
    w.Walk({0.f, 0.f, -20.f});
    InteractiveFreeScare& again = w.Scare(FreeScareTrigger::OnEnter);
    ASSERT_TRUE(again.propObject);
    auto* pose = again.propObject->GetComponent<engine::Animation>();
    engine::AnimationState* lunge = pose->GetState(game::InteractiveFreeScareObject::kFreeScareAnim);
    EXPECT_TRUE(pose->IsPlaying(game::InteractiveFreeScareObject::kFreeScareAnim));
    EXPECT_FLOAT_EQ(lunge->speed, 100.f);
    EXPECT_FALSE(again.enabled());
    w.Walk({0.f, 0.f, -13.f});
    again.gameObject().SendMessage("SpawnMe");
    w.StepSeconds(0.5f);
    EXPECT_EQ(w.Fired(), 1) << "never again";
}

// Without playOnce the scare can fire again once armed again; an arming while it runs waits for its end
// rather than starting a second sequence over it.
TEST(FreeScareTest, ARepeatableScareFiresAgainAfterItsSequence) {
    FreeScareScene w;
    InteractiveFreeScare& scare = w.Scare(FreeScareTrigger::OnSpawnMessage, [](InteractiveFreeScare& s) {
        s.playOnce = false;
        s.scareDelay = 1.f;
    });
    scare.gameObject().SendMessage("SpawnMe");
    w.StepSeconds(0.3f);
    scare.gameObject().SendMessage("SpawnMe");
    w.StepSeconds(0.6f);
    EXPECT_TRUE(scare.isBusy);
    EXPECT_TRUE(scare.isArmed) << "the second arming waits";
    EXPECT_EQ(w.Fired(), 0) << "the delay first";
    w.StepSeconds(0.3f);
    EXPECT_EQ(w.Fired(), 1);
    w.StepSeconds(1.2f);
    EXPECT_EQ(w.Fired(), 2);
    EXPECT_FALSE(game::EM::Ins->GetEntityByName(kScareName)->solved);
    EXPECT_TRUE(scare.enabled());
}

TEST(FreeScareTest, AScareWithoutItsPropSwitchesItsObjectOff) {
    FreeScareScene w;
    w.world().SuspendAwake();
    auto& o = w.world().Create("empty_scare");
    o.AddComponent<InteractiveFreeScare>();
    w.world().ResumeAwake();
    w.Step();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_TRUE(w.HasLog("has no spawn prop template"));
    EXPECT_TRUE(o.GetComponent<engine::AudioSource>()) << "its own source added";
}

// A scare that does not startle leaves the player's state alone; switching the scare off and on again makes
// no second prop.
TEST(FreeScareTest, AQuietScareLeavesThePlayerAndOneSetUpMakesOneProp) {
    for (bool startles : {true, false}) {
        FreeScareScene w;
        InteractiveFreeScare& scare = w.Scare(FreeScareTrigger::OnSpawnMessage, [&](InteractiveFreeScare& s) {
            s.freeScareThePlayer = startles;
            s.playOnce = false;
        });
        scare.SetEnabled(false);
        scare.SetEnabled(true);
        w.Step();
        int props = 0;
        for (auto* o : w.world().objects())
            props += o->name == "Mannequin";
        EXPECT_EQ(props, 1);
        scare.gameObject().SendMessage("SpawnMe");
        w.StepSeconds(0.7f);
        EXPECT_EQ(w.Fired(), 1);
        EXPECT_EQ(w.states->playerState == game::PlayerState::Scared, startles);
    }
}
