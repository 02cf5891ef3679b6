/*
 * Drives InteractiveInfo through a stepped scene and checks what it leaves there: message text,
 * picture widgets, sounds, the prompt, the camera target and the solved record. Make configures a
 * point while its object is inactive, Ready steps until the point reports ready and walks the
 * player in, and a launch follows through Press, OnPlayerInteract or LaunchInteractiveInfo.
 * Dismissals and steps then carry the texts forward, since nothing in a test moves on unless the
 * scene is stepped. Two parameterized suites reuse the same fixture for text timing and for
 * sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameEventManager.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveInfo.h"
#include "game/interaction/InteractiveSwitchObjects.h"
#include "game/interaction/ItemObject.h"
#include "game/interaction/SpawnItem.h"
#include "game/player/OrbitCollision.h"
#include "support/SoundingClips.h"

using game::InteractiveInfo;
using game::LocalizedTextObject;
using LaunchMode = game::InteractiveInfo::LaunchMode;

namespace {

// Lets a test write its texts as a braced list of literals; the order given is kept, and an empty
// list gives an empty vector.
std::vector<LocalizedTextObject> Texts(std::initializer_list<const char*> texts) {
    std::vector<LocalizedTextObject> out;
    for (const char* t : texts)
        out.emplace_back(t);
    return out;
}

class InteractiveInfoTest : public ::testing::Test {
  protected:
    // The settings come in as a callable because they must be applied between adding the component
    // and activating its object. A field set through the returned reference is written after that,
    // too late for whatever the point reads as it wakes. The callable runs before Make returns, so
    // capturing test locals by reference is fine.
    template <class F>
    InteractiveInfo& Make(const std::string& name, F configure) {
        auto& object = s.CreateInFront(name);
        object.SetActive(false);  // set up before it wakes, as a scene file does
        auto& info = object.AddComponent<InteractiveInfo>();
        configure(info);
        object.SetActive(true);
        return info;
    }
    // Readiness comes before the walk-in, so the player enters a point that can already respond.
    // The limit of 10 makes a point that never gets ready fail the expectation instead of looping
    // on; the test still continues after that failure.
    void Ready(InteractiveInfo& info) {
        EXPECT_TRUE(s.StepUntil([&] { return info.isReady; }, 10));
        s.WalkIn();
    }
    // Calls the handler directly, so it doesn't depend on the prompt or a key. The two steps let
    // the launch take effect before the caller looks at the result.
    void Press(InteractiveInfo& info) {
        info.OnPlayerInteract("", "");
        s.Step(2);
    }

    // gtest constructs a new fixture object for each test, so this member, and what it holds, is
    // not carried from one test to the next.
    EntityScene s;
};

TEST_F(InteractiveInfoTest, ChainTheFirstHandsOverTheSecondClears) {
    // Made before a, whose setup takes its address. Both flags are turned on here so that the
    // checks after Ready can show them being cleared: a chained point is started by the one before
    // it, not by its own conditions.
    auto& b = Make("hall_floor1_room1_info_b", [](InteractiveInfo& i) {
        i.lastTexts = Texts({"Second page."});
        i.showOnce = true;
        i.needsFlashlight = true;
    });
    auto& a = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.firstTexts = Texts({"First page."});
        i.nextInfo = &b;
    });
    Ready(a);
    EXPECT_EQ(b.launchMode, LaunchMode::OnDemand);
    EXPECT_FALSE(b.showOnce);
    EXPECT_FALSE(b.needsFlashlight);

    Press(a);
    EXPECT_EQ(s.Message(), "First page.");
    s.Dismiss();
    EXPECT_EQ(s.Message(), "Second page.") << "A does not clear; B takes over";
    EXPECT_TRUE(s.Showing());
    EXPECT_TRUE(s.Solved("hall_floor1_room1_info_a"));
    // The hand-over is complete at this moment: a is solved and idle while b is busy, and the
    // message display has stayed up throughout.
    EXPECT_FALSE(a.isBusy);
    EXPECT_TRUE(b.isBusy);
    // Last texts are held longer than first texts, hence the longer value: in the timing cases
    // below a press at 0.6 is too early for them and one at 0.75 is accepted.
    s.Dismiss(0.8f);
    s.Step(2);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(b.isBusy);
    EXPECT_TRUE(s.Solved("hall_floor1_room1_info_b"));
}

TEST_F(InteractiveInfoTest, ShowOncePointsAreOffAfterAReload) {
    // Marked before the point is made, so the point already finds its name solved when it wakes,
    // as after loading a saved game.
    s.MarkSolved("hall_floor1_room1_info_a");
    auto& shown = Make("hall_floor1_room1_info_a", [](InteractiveInfo& i) { i.showOnce = true; });
    auto& again = Make("hall_floor1_room1_info_b", [](InteractiveInfo&) {});
    // This one is marked once it is active but before the first step. Being solved has no effect
    // on its readiness because showOnce is left unset.
    s.MarkSolved("hall_floor1_room1_info_b");
    s.Step(3);
    EXPECT_FALSE(shown.gameObject().activeSelf());
    EXPECT_FALSE(shown.GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(shown.isReady);
    EXPECT_TRUE(again.gameObject().activeSelf()) << "without showOnce a read point stays";
    EXPECT_TRUE(again.isReady);
}

TEST_F(InteractiveInfoTest, ThePromptFollowsThePlayerInAndOut) {
    auto& i = Make("hall_floor1_room1_info_a", [](InteractiveInfo& i) { i.firstTexts = Texts({"A map."}); });
    Ready(i);
    EXPECT_TRUE(s.hub->state().canInteract);
    EXPECT_TRUE(game::GameEventManager::OnPlayerInteractEvent.HasHandlers());
    // Moves the player well out of reach. The handler check matters as well as the prompt: a
    // subscription left behind would let the point answer an interaction from a distance.
    s.PlacePlayer({0.f, 0.f, -30.f});
    s.Step(3);
    EXPECT_FALSE(s.hub->state().canInteract);
    EXPECT_FALSE(game::GameEventManager::OnPlayerInteractEvent.HasHandlers());
}

TEST_F(InteractiveInfoTest, ShowOnceSwitchesOffAtTheEndOfItsShowing) {
    auto& i = Make("hall_floor1_room1_info_a", [](InteractiveInfo& i) {
        i.firstTexts = Texts({"Once."});
        i.showOnce = true;
    });
    Ready(i);
    Press(i);
    s.Dismiss();
    s.Step(2);
    // No reload is involved here, and the player never walks out, so both the deactivation and the
    // withdrawn prompt have to come from the end of the showing itself.
    EXPECT_FALSE(i.gameObject().activeSelf());
    EXPECT_TRUE(s.Solved("hall_floor1_room1_info_a"));
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(s.hub->state().canInteract);
}

// How long a text is held before a press dismisses it (real time from the text's showing).
struct TimingCase {
    const char* name;
    bool lastTexts;  // the list the two texts are in
    // Lengthens the hold of the text: with 0 a press at 0.5 dismisses a first text, with 1 a press
    // at 1.0 is still too early and one at 1.5 works.
    float textDelay;
    // Seconds stepped between the interaction and the key press.
    float pressAt;
    bool dismissed;
};

class InteractiveInfoTiming : public InteractiveInfoTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(InteractiveInfoTiming, TextHold) {
    const auto& c = GetParam();
    // The conditional selects the field itself, not a copy, so the assignment fills one list and
    // leaves the other empty.
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        (c.lastTexts ? i.lastTexts : i.firstTexts) = Texts({"One.", "Two."});
        i.textDelay = c.textDelay;
    });
    Ready(i);
    // Called without Press, whose two extra steps would shift the moment of the key press. The
    // first text is expected at once, so pressAt counts from its showing.
    i.OnPlayerInteract("", "");
    ASSERT_EQ(s.Message(), "One.");
    s.StepSeconds(c.pressAt);
    s.Tap(engine::KeyCode::E);
    s.Step(2);
    // A second text in the list makes the outcome visible: "Two." means the press was accepted,
    // "One." that it came too early.
    EXPECT_EQ(s.Message(), c.dismissed ? "Two." : "One.");
}

// The cases come in pairs around each threshold: 0.33 and 0.5 for first texts, 1.0 and 1.5 for
// first texts with a delay of 1, 0.6 and 0.75 for last texts. A change to a hold time that crosses
// one of these values fails the case on that side.
INSTANTIATE_TEST_SUITE_P(
    Cases, InteractiveInfoTiming,
    ::testing::Values(TimingCase{"FirstTextTooEarly", false, 0.f, 0.33f, false},
                      TimingCase{"FirstTextAfterHoldAndPressDelay", false, 0.f, 0.5f, true},
                      TimingCase{"FirstTextDelayed", false, 1.f, 1.f, false},
                      TimingCase{"FirstTextDelayedThenPress", false, 1.f, 1.5f, true},
                      TimingCase{"LastTextHeldHalfASecond", true, 0.f, 0.6f, false},
                      TimingCase{"LastTextAfterHoldAndPressDelay", true, 0.f, 0.75f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveInfoTest, PictureBackdropDimAndOnDemandSwitch) {
    auto& door = s->Create("blockedDoor");
    auto& switchObject = s->Create("hall_floor1_room1_switch_1");
    auto& sw = switchObject.AddComponent<game::InteractiveSwitchObjects>();
    // With this trigger mode the door's later deactivation can be put down to the point's request
    // and not to the switch acting by itself.
    sw.switchTrigger = game::InteractiveSwitchObjects::SwitchTrigger::ON_REQUEST;
    sw.disableOnSuccess = {&door};
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.showBackground = true;
        i.infoPicture = std::make_shared<engine::Texture2D>(8, 8);
        i.pictureScaleX = 0.5f;
        i.picturePosX = 1.f;
        i.picturePosY = 0.f;
        i.lastTexts = Texts({"Under the photo."});
        i.switchToTrigger = &sw;
    });
    Ready(i);
    Press(i);
    // Both widgets are found by the point's object name plus a suffix, so renaming the point means
    // changing these lookups too.
    auto* back = s->Find("hall_floor1_room1_info_a_BackGUItex");
    auto* picture = s->Find("hall_floor1_room1_info_a_InfoGUItex");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(picture, nullptr);
    auto* backdrop = back->GetComponent<engine::UITexture>();
    EXPECT_EQ(backdrop->width, engine::Screen::width() * 2);
    EXPECT_EQ(backdrop->height, engine::Screen::height() * 2);
    EXPECT_EQ(backdrop->color, engine::Color(0, 0, 0, 0.75f));
    auto* widget = picture->GetComponent<engine::UITexture>();
    // Half of the height is 1375 * 0.5 = 687.5, and the width is that with the fraction dropped.
    // The x position below keeps the fraction, so the two expected numbers differ by 0.5.
    EXPECT_EQ(widget->width, 687);
    EXPECT_EQ(widget->height, 1375);
    EXPECT_EQ(widget->depth, 1);
    EXPECT_EQ(widget->color, engine::Color(0.25f, 0.25f, 0.25f, 1.f)) << "dimmed for the last texts";
    EXPECT_EQ(widget->transform().localPosition(), engine::Vec3(687.5f, -315.f, 0.f));
    EXPECT_FALSE(door.activeSelf()) << "the switch ran on demand";
    EXPECT_TRUE(s.Solved("hall_floor1_room1_switch_1"));

    s.Dismiss(0.8f);
    s.Step(2);
    // Searched for again by name, because the pointers taken earlier must not be used once the
    // widgets have been removed.
    EXPECT_EQ(s->Find("hall_floor1_room1_info_a_BackGUItex"), nullptr);
    EXPECT_EQ(s->Find("hall_floor1_room1_info_a_InfoGUItex"), nullptr);
    EXPECT_FALSE(s.Showing());
}

TEST_F(InteractiveInfoTest, ASecondLaunchWhileShowingLeavesNoPictureBehind) {
    auto& i = Make("hall_floor1_room1_info_b", [&](InteractiveInfo& i) {
        i.showBackground = true;
        i.infoPicture = std::make_shared<engine::Texture2D>(8, 8);
        i.lastTexts = Texts({"Under the photo."});
    });
    // Ready is not used, as the player needn't be near: the launches below bypass the interaction.
    ASSERT_TRUE(s.StepUntil([&] { return i.isReady; }, 10));
    i.LaunchInteractiveInfo();
    s.Step(2);
    // The first showing is still up, so its picture and backdrop already exist. If this launch
    // made a second pair and lost track of the first, the name lookups at the end would still find
    // the leftovers.
    i.LaunchInteractiveInfo();
    s.Step(2);
    ASSERT_NE(s->Find("hall_floor1_room1_info_b_InfoGUItex"), nullptr);
    // Stops as soon as the point is idle, so the test doesn't fix how many presses two overlapping
    // launches take; the bound of 4 keeps a stuck point from looping forever.
    for (int press = 0; press < 4 && i.isBusy; ++press)
        s.Dismiss(0.8f);
    s.Step(2);
    EXPECT_FALSE(i.isBusy);
    EXPECT_EQ(s->Find("hall_floor1_room1_info_b_BackGUItex"), nullptr);
    EXPECT_EQ(s->Find("hall_floor1_room1_info_b_InfoGUItex"), nullptr);
}

TEST_F(InteractiveInfoTest, TheHudStaysHiddenAfterTheTextsWhileTheCameraStillMoves) {
    auto& camera = *engine::Camera::main();
    camera.gameObject().AddComponent<game::OrbitCollision>();
    auto& target = s->Create("photoTarget");
    target.transform().SetPosition({0.f, 0.f, 10.f});
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.cameraTarget = &target.transform();
        // The text waits 0.2 s, well inside the 0.8 s stepped below, while a move of 30 s far
        // outlasts the test. The text therefore ends with the camera still under way.
        i.cameraWait = 0.2f;
        i.cameraDuration = 30.f;
        i.lastTexts = Texts({"A photo."});
    });
    Ready(i);
    i.LaunchInteractiveInfo();
    s.StepSeconds(0.8f);
    ASSERT_EQ(s.Message(), "A photo.");
    s.Dismiss(0.8f);
    // These two assertions establish the situation under test, a finished point and a moving
    // camera; without them a hidden HUD would prove nothing.
    ASSERT_FALSE(i.isBusy);
    ASSERT_TRUE(camera.GetComponent<game::OrbitCollision>()->isMovingToCustomTarget);
    EXPECT_FALSE(s.Showing());
    EXPECT_TRUE(s.hub->state().isHudHidden);
}

TEST_F(InteractiveInfoTest, ACameraTargetMakesThePointUnavailableInDanger) {
    auto& target = s->Create("photoTarget");
    auto& withTarget =
        Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) { i.cameraTarget = &target.transform(); });
    auto& without = Make("hall_floor1_room1_info_b", [](InteractiveInfo&) {});
    Ready(withTarget);
    // The flag is flipped with no step in between, so CheckConditions has to read the current
    // value at the call. The point without a target is the control: danger alone must not block
    // it.
    s.player->isInDanger = true;
    EXPECT_FALSE(withTarget.CheckConditions());
    EXPECT_TRUE(without.CheckConditions());
    s.player->isInDanger = false;
    EXPECT_TRUE(withTarget.CheckConditions());
}

TEST_F(InteractiveInfoTest, EachShowingMovesTheCameraTargetTowardTheCamera) {
    auto& camera = *engine::Camera::main();
    camera.gameObject().AddComponent<game::OrbitCollision>();
    camera.transform().SetPosition({0.f, 0.f, -10.f});
    auto& target = s->Create("photoTarget");
    target.transform().SetPosition({0.f, 0.f, 10.f});
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.cameraTarget = &target.transform();
        i.cameraWait = 0.5f;
        i.firstTexts = Texts({"A photo."});
    });
    Ready(i);
    // Starting at z = 10 with the camera on the negative side, the target is expected at 8.75
    // after the first launch and 7.5 after the second. The shift of 1.25 adds up from where the
    // target stands, and it is checked before any step, so the launch itself must make it.
    for (int showing = 1; showing <= 2; ++showing) {
        i.LaunchInteractiveInfo();
        EXPECT_NEAR(target.transform().position().z, 10.f - 1.25f * float(showing), 1e-4f);
        EXPECT_GT(target.transform().forward().z, 0.99f) << "it faces away from the camera";
        // Just past the cameraWait of 0.5, after which the text appears.
        s.StepSeconds(0.6f);
        EXPECT_EQ(s.Message(), "A photo.");
        s.Dismiss();
        s.StepSeconds(2.f);
    }
}

TEST_F(InteractiveInfoTest, ThePlayerStandsStillWhileTheCameraSwings) {
    auto& orbit = engine::Camera::main()->gameObject().AddComponent<game::OrbitCollision>();
    orbit.playerStates = s.player;
    auto& target = s->Create("photoTarget");
    target.transform().SetPosition({0.f, 0.f, 10.f});
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.cameraTarget = &target.transform();
        i.firstTexts = Texts({"A photo."});
    });
    Ready(i);
    // Set to true first, so the false expected below can come only from what happens after the
    // launch.
    s.controller->canMove = true;
    i.LaunchInteractiveInfo();
    s.Step();
    EXPECT_TRUE(orbit.isMovingToCustomTarget);
    EXPECT_FALSE(s.controller->canMove);
}

TEST_F(InteractiveInfoTest, AnItemSpawnerHandsOutItsItemFirst) {
    // Both passes share one scene, so names differ by pass to keep lookups and solved records
    // apart.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        const std::string name = skip ? "info_skip" : "info_show";
        engine::Ref<game::SpawnItem> spawner =
            &s.MakeSpawner(name + "_key", "Office Key", [](game::SpawnItem& p) {
                p.interactionAnimation = game::InteractionAnimation::Floor;
                // Gives the spawner a collider of its own, so the test can see that it gets
                // disabled and the item can't be reached past the point.
                p.gameObject().AddComponent<engine::BoxCollider>().isTrigger = true;
            });
        auto& i = Make(name, [&](InteractiveInfo& i) {
            i.itemSpawner = spawner;
            i.skipInfoAfterPickUp = skip;
            i.firstTexts = Texts({"A note under the key."});
        });
        Ready(i);
        EXPECT_EQ(i.interactionAnimation, game::InteractionAnimation::Floor);
        EXPECT_EQ(s.hub->state().pInteractionAnimation, game::InteractionAnimation::Floor)
            << "the prompt takes the spawner's animation while its item is there";
        ASSERT_FALSE(spawner->IsItemNull());
        EXPECT_TRUE(spawner->spawnedItem->externalPickup);
        EXPECT_FALSE(spawner->GetComponent<engine::BoxCollider>()->enabled())
            << "the point hands the item out";
        Press(i);
        EXPECT_EQ(s.Message(), "You picked it up.");
        s.Dismiss(0.8f);
        // The borrowed animation goes back once the item is taken, even before the note has been
        // read.
        EXPECT_EQ(i.interactionAnimation, game::InteractionAnimation::None);
        EXPECT_EQ(s.Showing(), !skip);
        if (!skip) {
            EXPECT_EQ(s.Message(), "A note under the key.");
            s.Dismiss();
        }
        s.Step(2);
        EXPECT_FALSE(s.Showing());
        EXPECT_FALSE(i.isBusy);
        // Picking up the item alone doesn't count as solving the point: with skipInfoAfterPickUp
        // the text never shows and the name stays unsolved.
        EXPECT_EQ(s.Solved(name), !skip);
        EXPECT_EQ(s.hub->state().pInteractionAnimation, game::InteractionAnimation::None) << "then its own";
        // Takes this point out of play before the next pass puts another one in front of the
        // player.
        i.gameObject().SetActive(false);
        s.Step();
    }
    // One key from each pass, which also shows that skipping the text doesn't cost the player the
    // item.
    EXPECT_EQ(s.items->GetInventoryItemQuantity("Office Key"), 2);
}

// The names of the clips the point's own source sounds now.
std::vector<std::string> Sounding(const InteractiveInfo& info) {
    // A point without an audio source gives an empty list, the same result as a silent one.
    const auto* source = info.GetComponent<engine::AudioSource>();
    return source ? testing_support::SoundingClips(*source) : std::vector<std::string>{};
}

// Which texts of a list of two play the list's sound: the first, or every one with soundOnEveryText.
struct SoundCase {
    const char* name;
    bool lastTexts;  // the list, and its sound: lastTexts with pictureSound, else firstTexts with textSound
    bool everyText;
    // Clips expected while the second text is up. The clip lasts 0.1 s and the first text is
    // dismissed with 0.8, so a "page" heard then is a new play, not the tail of the first.
    std::vector<std::string> withSecond;
};

class InteractiveInfoSounds : public InteractiveInfoTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(InteractiveInfoSounds, PlayWithTheFirstTextOrEveryText) {
    const auto& c = GetParam();
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        (c.lastTexts ? i.lastTexts : i.firstTexts) = Texts({"One.", "Two."});
        (c.lastTexts ? i.pictureSound : i.textSound) = engine::AudioClip::OfLength("page", 0.1f);
        i.soundOnEveryText = c.everyText;
    });
    Ready(i);
    i.OnPlayerInteract("", "");
    ASSERT_EQ(s.Message(), "One.");
    EXPECT_EQ(Sounding(i), std::vector<std::string>{"page"});
    s.Dismiss(0.8f);
    ASSERT_EQ(s.Message(), "Two.");
    EXPECT_EQ(Sounding(i), c.withSecond);
}

// Crosses the two lists with the flag, so each sound is tested both with the first text alone and
// with both texts.
INSTANTIATE_TEST_SUITE_P(Cases, InteractiveInfoSounds,
                         ::testing::Values(SoundCase{"TextSoundWithTheFirst", false, false, {}},
                                           SoundCase{"TextSoundWithEvery", false, true, {"page"}},
                                           SoundCase{"PictureSoundWithTheFirst", true, false, {}},
                                           SoundCase{"PictureSoundWithEvery", true, true, {"page"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveInfoTest, AfterThePictureItWaitsForAPressBeforeDimmingIt) {
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.infoPicture = std::make_shared<engine::Texture2D>(8, 8);
        // Long enough to be still sounding when checked right after the picture appears, and short
        // enough to end within the 2 s wait further down.
        i.pictureSound = engine::AudioClip::OfLength("photo", 1.f);
        i.waitAfterPicture = true;
        i.firstTexts = Texts({"A photo."});
        i.lastTexts = Texts({"Under the photo."});
    });
    Ready(i);
    Press(i);
    s.Dismiss();
    auto* picture = s->Find("hall_floor1_room1_info_a_InfoGUItex");
    ASSERT_NE(picture, nullptr);
    auto* widget = picture->GetComponent<engine::UITexture>();
    EXPECT_EQ(widget->color, engine::Color(1, 1, 1, 1)) << "shown in white";
    EXPECT_EQ(Sounding(i), std::vector<std::string>{"photo"});
    EXPECT_TRUE(s.Showing());
    // The display counts as showing although its text is empty: the picture is waiting for a press
    // with nothing written under it.
    EXPECT_EQ(s.Message(), "");
    EXPECT_EQ(s.messageLabel->transform().localPosition(), InteractionScene::kBottomCentre);
    // Outlasts the 1 s clip, so the end of the sound must not move the point on either.
    s.StepSeconds(2.f);
    EXPECT_EQ(s.Message(), "") << "held until a press";
    s.Dismiss();
    EXPECT_EQ(s.Message(), "Under the photo.");
    // Read through the same widget pointer as before: the picture is recoloured in place, not
    // replaced, when the last texts start.
    EXPECT_EQ(widget->color, engine::Color(0.25f, 0.25f, 0.25f, 1.f));
    s.Dismiss(0.8f);
    s.Step(2);
    EXPECT_FALSE(s.Showing());
}

TEST_F(InteractiveInfoTest, WithoutDimmingThePictureStaysWhite) {
    auto& i = Make("hall_floor1_room1_info_a", [&](InteractiveInfo& i) {
        i.infoPicture = std::make_shared<engine::Texture2D>(8, 8);
        // The counterpart of the tests above, which leave this field alone and see the picture
        // darkened to a quarter with the last texts.
        i.dimPicture = false;
        i.lastTexts = Texts({"Under the photo."});
    });
    Ready(i);
    Press(i);
    auto* picture = s->Find("hall_floor1_room1_info_a_InfoGUItex");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<engine::UITexture>()->color, engine::Color(1, 1, 1, 1));
}

TEST_F(InteractiveInfoTest, AnInteractionWhileAnotherMessageIsShownIsIgnored) {
    auto& i = Make("hall_floor1_room1_info_a", [](InteractiveInfo& i) { i.firstTexts = Texts({"A map."}); });
    Ready(i);
    // Raised through the hub and not by the point, so the point is idle while the display is
    // taken.
    s.hub->DisplayInteractMessage("Somewhere else.", false);
    Press(i);
    EXPECT_EQ(s.Message(), "Somewhere else.");
    // A refused press must leave no busy state behind; the same press then works as soon as the
    // other message is cleared.
    EXPECT_FALSE(i.isBusy);
    s.hub->ClearInteractMessage(false);
    Press(i);
    EXPECT_EQ(s.Message(), "A map.");
}

}  // namespace
