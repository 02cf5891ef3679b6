/*
 * Checks how a TalkWhenNear on a trigger box drives a speaker's bubble, hints, typewriter and
 * billboard as a collider comes and goes. TalkScene builds the objects, lets a test change the
 * talk's settings and runs two frames, so a test begins with the talk started. Come and Leave then
 * move the visitor, and the tests read the outcome from renderers, active flags and the talk's own
 * isNear, isWatching and isDone. A talk that is done no longer gives its hints back, so each test
 * builds its own scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GUIText.h"
#include "game/GameTestWorld.h"
#include "game/interaction/TalkWhenNear.h"
#include "game/rendering/Billboard.h"
#include "game/ui/Typewriter.h"

using namespace engine;
using namespace game;

namespace {

// A talking character with a two-part bubble, two hints under a billboard, and a visitor that is not the
// player. The text "Hello there" types at 10 letters a second.
struct TalkScene : GameTestWorld {
    // Members are initialised in the order they are declared, so speaker and hints must stand
    // above the members that add components to them.
    SceneObject& speaker = world().Create("Nurse");
    SceneObject& bubble = world().Create("bubble");
    SceneObject& hints = world().Create("hints");
    std::vector<Renderer*> bubbleParts;
    std::vector<SceneObject*> hintObjects;
    GUIText* text = &speaker.AddComponent<GUIText>();
    Typewriter* typewriter = &speaker.AddComponent<Typewriter>();
    TalkWhenNear* talk = nullptr;
    SceneObject& visitor = world().Create("Rat");
    Billboard* billboard = &hints.AddComponent<Billboard>();

    // configure sets the talk's fields before its first frame.
    explicit TalkScene(bool withRoots = true, const std::function<void(TalkWhenNear&)>& configure = {}) {
        // The box is 4 wide round x = 10 and so reaches from 8 to 12. The visitor waits at 30,
        // well clear of it, and Come puts it in the middle.
        speaker.transform().SetPosition({10, 0, 0});
        auto& box = speaker.AddComponent<BoxCollider>();
        box.size = {4, 2, 4};
        box.isTrigger = true;
        bubble.transform().SetParent(&speaker.transform(), false);
        hints.transform().SetParent(&speaker.transform(), false);
        for (int i = 0; i < 2; ++i) {
            auto& part = world().Create("part" + std::to_string(i));
            part.transform().SetParent(&bubble.transform(), false);
            bubbleParts.push_back(&part.AddComponent<MeshRenderer>());
            auto& hint = world().Create("hint" + std::to_string(i));
            hint.transform().SetParent(&hints.transform(), false);
            hintObjects.push_back(&hint);
        }
        // Off before the talk starts, so a billboard found on later was turned on by the talk.
        billboard->SetEnabled(false);
        typewriter->firstText = "Hello there";
        typewriter->lettersPerSecond = 10.f;
        talk = &speaker.AddComponent<TalkWhenNear>();
        if (withRoots) {
            talk->bubbleRoot = &bubble.transform();
            talk->hintRoot = &hints.transform();
        }
        // Runs after the roots are set and before the first Step, so a test can override any field
        // the talk reads in its first frame.
        if (configure) configure(*talk);
        visitor.AddComponent<SphereCollider>().radius = 0.3f;
        visitor.transform().SetPosition({30, 0, 0});
        auto& cam = world().Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>();
        cam.transform().SetPosition({10, 5, -10});
        Step(2);
    }
    // Moves the visitor in one jump; the two frames let the trigger and the talk react, so a test
    // may check right after the call.
    void Come() {
        visitor.transform().SetPosition({10, 0, 0});
        Step(2);
    }
    void Leave() {
        visitor.transform().SetPosition({30, 0, 0});
        Step(2);
    }
    // Shown and hidden each demand both parts, so they are not opposites: with one renderer on and
    // one off both return false, and a half-switched bubble fails either check. The two hint
    // methods work alike.
    bool BubbleShown() const { return bubbleParts[0]->enabled() && bubbleParts[1]->enabled(); }
    bool BubbleHidden() const { return !bubbleParts[0]->enabled() && !bubbleParts[1]->enabled(); }
    bool HintsShown() const { return hintObjects[0]->activeSelf() && hintObjects[1]->activeSelf(); }
    bool HintsHidden() const { return !hintObjects[0]->activeSelf() && !hintObjects[1]->activeSelf(); }
};

}  // namespace

TEST(TalkWhenNear, StartsHiddenWithTheBillboardOnAndAnyColliderStartsTheTalk) {
    TalkScene s;
    EXPECT_TRUE(s.billboard->enabled());
    EXPECT_TRUE(s.BubbleHidden());
    EXPECT_TRUE(s.HintsShown());
    s.Come();
    EXPECT_TRUE(s.BubbleShown()) << "an untagged visitor starts it as the player would";
    EXPECT_TRUE(s.HintsHidden());
    EXPECT_TRUE(s.typewriter->Active());
    EXPECT_TRUE(s.talk->isNear);
    EXPECT_TRUE(s.talk->isWatching);
}

// One talk goes through a broken-off visit, a finished one and a later one. The order matters, as
// each part relies on the state the one before left behind.
TEST(TalkWhenNear, LeavingHalfWayAndComingBackTypesFromTheStartAndFinishes) {
    TalkScene s;
    s.Come();
    // Half a second at 10 letters a second types about 5 of the 11 letters; the bounds accept 3 to
    // 10, so frame rounding does not matter.
    s.StepSeconds(0.5f);
    const std::string halfWay = s.text->text;
    ASSERT_GT(halfWay.size(), 2u);
    ASSERT_LT(halfWay.size(), 11u);
    s.Leave();
    EXPECT_TRUE(s.BubbleHidden());
    EXPECT_TRUE(s.HintsShown()) << "not done: the hints come back";
    EXPECT_FALSE(s.typewriter->Active());
    s.StepSeconds(0.5f);
    EXPECT_EQ(s.text->text, halfWay) << "the typing stopped where it was";

    s.Come();
    EXPECT_EQ(s.text->text.size(), 1u) << "typing starts again from the first letter";
    EXPECT_TRUE(s.HintsHidden());
    EXPECT_TRUE(s.talk->isWatching) << "the watcher of the first visit still runs";
    ASSERT_TRUE(s.StepUntil([&] { return s.talk->isDone; }, 200));
    EXPECT_FALSE(s.talk->isNear) << "done: the watcher ends at its next check";
    EXPECT_EQ(s.text->text, "Hello there");
    EXPECT_TRUE(s.BubbleShown());
    // 1.3 s and then 0.4 s make 1.7 s, which puts the 1.5 s delay between the two checks.
    s.StepSeconds(1.3f);
    EXPECT_TRUE(s.BubbleShown()) << "the bubble stays 1.5 s after the text is complete";
    s.StepSeconds(0.4f);
    EXPECT_TRUE(s.BubbleHidden());
    EXPECT_TRUE(s.HintsHidden());

    s.Leave();
    EXPECT_TRUE(s.HintsHidden()) << "once done, the hints stay hidden for good";
    s.Come();
    EXPECT_TRUE(s.BubbleShown()) << "a new visit types the text again";
    EXPECT_TRUE(s.HintsHidden());
    ASSERT_TRUE(s.StepUntil([&] { return s.typewriter->Completed(); }, 200));
    s.StepSeconds(2.f);
    EXPECT_TRUE(s.BubbleShown())
        << "the watcher has ended: the talk does not finish again nor hide the bubble";
}

TEST(TalkWhenNear, LeavingAfterTheTextHidesTheBubbleAtOnce) {
    TalkScene s;
    s.Come();
    ASSERT_TRUE(s.StepUntil([&] { return s.talk->isDone; }, 200));
    // Only Leave's two frames pass after the talk is done, far less than the 1.5 s delay, so it is
    // the exit that hides the bubble.
    s.Leave();
    EXPECT_TRUE(s.BubbleHidden());
    EXPECT_TRUE(s.HintsHidden());
}

TEST(TalkWhenNear, TheBubbleFacesTheCameraWhileTheVisitorStays) {
    TalkScene s;
    s.Come();
    // The bubble sits at the speaker's place, so this is (0, 5, -10) made unit length. A dot
    // product above 0.999 allows about 2.6 degrees of error.
    const Vec3 toCamera = Normalized(Vec3(10, 5, -10) - s.bubble.transform().position());
    EXPECT_GT(Dot(s.bubble.transform().forward(), toCamera), 0.999f);
}

TEST(TalkWhenNear, WithoutRootsOnlyTheTypingHappens) {
    TalkScene s(false);
    const Quat before = s.bubble.transform().rotation();
    s.Come();
    EXPECT_TRUE(s.BubbleShown()) << "no bubble root: the renderers stay as the scene has them";
    EXPECT_TRUE(s.HintsShown()) << "no hint root: nothing hidden";
    EXPECT_TRUE(s.typewriter->Active());
    EXPECT_EQ(s.bubble.transform().rotation(), before) << "no facing without a bubble root";
    EXPECT_FALSE(s.billboard->enabled()) << "no hint root: the billboard is left alone";
    ASSERT_TRUE(s.StepUntil([&] { return s.talk->isDone; }, 200));
}

// The three flags are both what the talk is given and what the test expects to see, so a row needs
// no separate results.
struct SettingsCase {
    const char* name;
    bool faceCamera;
    bool enableBillboard;
    bool hideWhenDone;
};

TEST(TalkWhenNear, EachSettingTurnedOffDropsOnlyItsOwnEffect) {
    const SettingsCase cases[] = {{"all on", true, true, true},
                                  {"no facing", false, true, true},
                                  {"no billboard", true, false, true},
                                  {"no hiding when done", true, true, false}};
    for (const auto& c : cases) {
        TalkScene s(true, [&](TalkWhenNear& t) {
            t.faceCamera = c.faceCamera;
            t.enableBillboard = c.enableBillboard;
            t.hideWhenDone = c.hideWhenDone;
        });
        EXPECT_EQ(s.billboard->enabled(), c.enableBillboard) << c.name;
        const Quat before = s.bubble.transform().rotation();
        s.Come();
        // Unturned, the bubble does not face the camera, so a changed rotation is the sign that
        // facing took place.
        EXPECT_EQ(!(s.bubble.transform().rotation() == before), c.faceCamera) << c.name;
        ASSERT_TRUE(s.StepUntil([&] { return s.talk->isDone; }, 200)) << c.name;
        s.StepSeconds(2.f);
        EXPECT_EQ(s.BubbleShown(), !c.hideWhenDone) << c.name;
        EXPECT_TRUE(s.HintsHidden()) << c.name;
    }
}

TEST(TalkWhenNear, TheFinishedTextIsNoticedWithinATenthOfASecondWhenTheTypingStarted) {
    // Coming back after a short absence starts the typing at another moment of the watcher's checks.
    for (int absentFrames = 0; absentFrames < 12; ++absentFrames) {
        TalkScene s;
        s.Come();
        s.visitor.transform().SetPosition({30, 0, 0});
        // The absence lasts 2 to 13 frames over the rounds, which shifts the start of the second
        // typing against a watcher still running from the first visit.
        s.Step(2 + absentFrames);
        s.Come();
        ASSERT_TRUE(s.StepUntil([&] { return s.typewriter->Completed(); }, 200)) << absentFrames;
        // Counts frames from the complete text to isDone. At 60 frames a second a tenth is six
        // frames, so 7 leaves one to spare. The cap of 30 ends the loop if the talk is never done,
        // and the check then fails.
        int frames = 0;
        while (!s.talk->isDone && frames < 30) {
            s.Step();
            ++frames;
        }
        EXPECT_LE(frames, 7) << "absent for " << absentFrames << " frames";
    }
}
