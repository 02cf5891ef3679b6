/*
 * Runs cuts that cover the level with a video and checks the way in, the playback and the way
 * back. The fixture writes a small video folder and builds the tagged object that carries the
 * player, its sound and the skip hint. A test makes a cut, steps until its video runs or the cut
 * reports finished, and then looks at the shared state the cut has touched: the hub's flags, the
 * main camera's mask, the player and the saved data. Subtitles and skip presses are timed on the
 * real-time clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AlertInfo.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/VideoCut.h"
#include "game/cutscenes/InteractiveCutVideo.h"
#include "game/cutscenes/SkipVideoTextBehavior.h"
#include "game/interaction/EntityScene.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/util/PreferenceKeys.h"

using game::CutVideoTrigger;
using game::InteractiveCutVideo;
using game::LocalizedTextObject;

namespace {

// Receives the cut's alert.
class AlertCounter : public engine::Component {
  public:
    int alerts = 0;
    // Holds the radius of the latest alert only, so the count has to be checked beside it.
    float radius = 0.f;
    void AlertMe(const game::AlertInfo& info) {
        ++alerts;
        radius = info.radius;
    }
};
REGISTER_COMPONENT_AT_STARTUP(AlertCounter, .Message("AlertMe", &AlertCounter::AlertMe));

// The delay is a point on the video's timeline and not a pause after the previous line, so two
// lines may overlap as written.
game::InteractiveMessageSubTitle Line(const std::string& text, float delay, float duration) {
    game::InteractiveMessageSubTitle line;
    line.textMessageLocalized = LocalizedTextObject(text);
    line.m_textDelay = delay;
    line.m_textDuration = duration;
    return line;
}

// A level with the "CameraGUI" object (video player, its sound, the skip hint), the video subtitle label
// and two videos of the cut folder: "long.mp4" (12 s) and "short.mp4" (1 s).
class CutVideoTest : public ::testing::Test {
  protected:
    EntityScene s;
    engine::VideoPlayer* video = nullptr;
    engine::AudioSource* videoSound = nullptr;
    game::SkipVideoTextBehavior* hint = nullptr;
    engine::UILabel* subtitle = nullptr;

    CutVideoTest() {
        const auto folder = s.assetsDir() / "Videos" / "ZK_VQ";
        // The lengths come from this table, as the video files themselves hold a single character.
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a cut reads them.
        std::ofstream(folder / "videos.json")
            << R"({"long.mp4": {"length": 12}, "short.mp4": {"length": 1}})";
        std::ofstream(folder / "long.mp4") << "x";
        std::ofstream(folder / "short.mp4") << "x";
        // Waking is held back until playOnAwake is off and the sound is connected, so neither
        // component can start playing on its own.
        s->SuspendAwake();
        auto& gui = s->Create("CameraGUI");
        // The cut finds its video player by this tag, so the tests need no reference to it in the
        // cut's fields.
        gui.tag = "CameraGUI";
        videoSound = &gui.AddComponent<engine::AudioSource>();
        videoSound->playOnAwake = false;
        video = &gui.AddComponent<engine::VideoPlayer>();
        video->playOnAwake = false;
        video->targetAudioSource = videoSound;
        hint = &gui.AddComponent<game::SkipVideoTextBehavior>();
        // Off from the start, so a hint found enabled later was switched on by a press.
        hint->SetEnabled(false);
        s->ResumeAwake();
        auto& label = s->Create("videoSubtitle");
        subtitle = &label.AddComponent<engine::UILabel>();
        // The object starts inactive, so the cut has to switch it on for the text to be seen.
        label.SetActive(false);
        s.hub->videoSubtitleLabel = subtitle;
    }

    // A cut around the player (its trigger holds the player) set up by `configure` before its first frame.
    InteractiveCutVideo& Make(const std::function<void(InteractiveCutVideo&)>& configure,
                              const std::string& name = "cut_cellar") {
        s->SuspendAwake();
        auto& cut = s.CreateInFront(name).AddComponent<InteractiveCutVideo>();
        // Short fades keep the waits small. They are set before configure runs, so a test can
        // still replace them.
        cut.fadeOutTime = 0.2f;
        cut.fadeInTime = 0.2f;
        configure(cut);
        s->ResumeAwake();
        return cut;
    }
    // Steps until the video runs; false when it never does.
    bool UntilVideo(InteractiveCutVideo& cut) {
        return s.StepUntil([&] { return cut.videoRunning(); }, 400);
    }
    // Steps until the cut reports that it is over, which comes after the closing steps and not
    // merely when the video stops. Gives false when the frames run out first.
    bool UntilFinished(InteractiveCutVideo& cut, int frames = 1200) {
        return s.StepUntil([&] { return cut.isMovieFinished(); }, frames);
    }
};

TEST_F(CutVideoTest, SubtitlesFollowTheVideoTimelineAndEndBeforeTheNextLine) {
    auto& cut = Make([](InteractiveCutVideo& c) {
        c.videoFileName = "long.mp4";
        c.subtitlesDelay = 0.5f;
        // As written the first line would last from 2 to 7 and run over the second, which starts
        // at 4. That overlap is what the cut has to shorten.
        c.subtitles = {Line("Who is there?", 2.f, 5.f), Line("Run.", 4.f, 5.f)};
    });
    ASSERT_TRUE(UntilVideo(cut));
    EXPECT_TRUE(subtitle->gameObject().activeSelf()) << "the label's object shows with the video";
    const double start = engine::Time::realtimeSinceStartup;
    struct Change {
        double at;
        std::string text;
    };
    std::vector<Change> changes;
    // Only differences from this text are recorded, so the list holds changes and not one entry
    // for each frame.
    std::string last = subtitle->text;
    // Eleven seconds take in the last clearing at 9.5 and stop short of the video's 12, so the end
    // of the video cannot add a change.
    while (engine::Time::realtimeSinceStartup - start < 11.0) {
        s.Step();
        if (subtitle->text != last) {
            last = subtitle->text;
            changes.push_back({engine::Time::realtimeSinceStartup - start, last});
        }
    }
    // Shown at 0.5 + 2, cleared 0.05 s before the next line, which holds its full 5 s.
    const Change want[] = {{2.5, "Who is there?"}, {4.45, ""}, {4.5, "Run."}, {9.5, ""}};
    // Must hold before the loop indexes the expected list, and it also catches a text that
    // flickers between the expected ones.
    ASSERT_EQ(changes.size(), std::size(want));
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].text, want[i].text) << i;
        EXPECT_NEAR(changes[i].at, want[i].at, 0.03) << want[i].text;
    }
}

// One run of key presses with its outcome. The end time has a meaning only when the presses end
// the video.
struct SkipCase {
    const char* name;
    std::vector<float> presses;  // real seconds after the video is first seen running
    bool ends;                   // the presses end the video
    float endsAt;
};

class CutVideoSkip : public CutVideoTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(CutVideoSkip, TheThirdCountedPressEndsTheVideo) {
    const SkipCase& c = GetParam();
    auto& cut = Make([](InteractiveCutVideo& c) { c.videoFileName = "long.mp4"; });
    ASSERT_TRUE(UntilVideo(cut));
    const double start = engine::Time::realtimeSinceStartup;
    double endedAt = -1;
    size_t next = 0;
    // The window closes long before the 12 s video would, so an end seen here comes from the
    // presses.
    while (engine::Time::realtimeSinceStartup - start < 1.5) {
        const double now = engine::Time::realtimeSinceStartup - start;
        // The small margin absorbs the rounding of float times such as 0.2 against a double clock,
        // which could otherwise delay a press by a frame. At most one press goes out per step.
        if (next < c.presses.size() && now + 1e-6 >= c.presses[next]) {
            s.Tap(engine::KeyCode::Space);
            ++next;
        }
        s.Step();
        // Keeps the first moment only. The time was read before the step, so it matches the press
        // that was handed to that step.
        if (endedAt < 0 && !cut.videoRunning()) endedAt = now;
        // Holds from the first press until the second, and only for cases that press at once.
        if (next == 1 && c.presses[0] == 0.f) {
            EXPECT_TRUE(hint->enabled()) << "the first press shows the hint";
        }
    }
    if (c.ends) {
        // A video that never ended leaves -1 here, which fails this check as well.
        EXPECT_NEAR(endedAt, c.endsAt, 0.021);
        EXPECT_FALSE(hint->enabled()) << "the hint goes with the video";
        EXPECT_TRUE(UntilFinished(cut));
        EXPECT_TRUE(s.Solved("cut_cellar")) << "a skipped video counts as played";
    } else {
        EXPECT_LT(endedAt, 0.0);
        EXPECT_TRUE(cut.videoRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, CutVideoSkip,
    ::testing::Values(SkipCase{"ThreeSpacedPresses", {0.f, 0.2f, 0.4f}, true, 0.4f},
                      SkipCase{"APressTooSoonIsIgnored", {0.f, 0.1f, 0.2f, 0.4f}, true, 0.4f},
                      SkipCase{"RapidPressesCountOnce", {0.f, 0.04f, 0.08f, 0.12f}, false, 0.f},
                      SkipCase{"TwoPressesDoNotEndIt", {0.f, 0.5f}, false, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutVideoTest, PressesOnTheVideosLastFrameEndTheCutOnce) {
    auto& cut = Make([](InteractiveCutVideo& c) {
        c.videoFileName = "short.mp4";
        c.achievementsToComplete = {};
    });
    ASSERT_TRUE(UntilVideo(cut));
    // Halfway through the 1 s video. At most two presses are made while it runs, one short of a
    // skip, so it ends by itself.
    s.StepSeconds(0.5f);
    s.Tap(engine::KeyCode::Space);
    s.Step();
    s.Tap(engine::KeyCode::Space);
    ASSERT_TRUE(s.StepUntil([&] { return !cut.videoRunning(); }, 100));
    // Comes after the video has stopped, while the cut is closing. It must not start the closing
    // steps again or leave them half done.
    s.Tap(engine::KeyCode::Space);
    s.Step();
    EXPECT_TRUE(UntilFinished(cut));
    EXPECT_FALSE(cut.gameObject().activeSelf());
    EXPECT_FALSE(s.hub->state().isPlayingCut);
    // The mask is emptied for the video, so a full mask shows that the level is drawn again.
    EXPECT_EQ(engine::Camera::main()->cullingMask, engine::LayerMask::Everything);
}

TEST_F(CutVideoTest, TheWorldIsMutedForTheVideoAndOnlyWhatTheCutMutedComesBack) {
    auto& playing = s->Create("Radio").AddComponent<engine::AudioSource>();
    // Longer than the whole cut and looping, so the source cannot fall silent by running out.
    playing.clip = engine::AudioClip::OfLength("hum", 60.f, 1);
    playing.loop = true;
    playing.Play();
    // Makes the cut remember which sources it muted itself: switching the sound of all sources
    // back on would wake this one too.
    auto& alreadyMuted = s->Create("Muted").AddComponent<engine::AudioSource>();
    alreadyMuted.clip = playing.clip;
    alreadyMuted.Play();
    alreadyMuted.mute = true;
    auto& cut = Make([](InteractiveCutVideo& c) {
        c.videoFileName = "short.mp4";
        c.videoVolume = 0.4f;
    });
    ASSERT_TRUE(UntilVideo(cut));
    EXPECT_TRUE(playing.mute);
    EXPECT_FALSE(videoSound->mute) << "the video's own sound plays";
    EXPECT_FLOAT_EQ(videoSound->volume, 0.4f);
    EXPECT_EQ(engine::Camera::main()->cullingMask, engine::LayerMask::Nothing) << "only the video shows";
    EXPECT_TRUE(s.hub->state().isPlayingCut);
    // The mute has to last for the video and be lifted by the time the cut reports finished, as no
    // further step is taken before the checks.
    ASSERT_TRUE(UntilFinished(cut));
    EXPECT_FALSE(playing.mute);
    EXPECT_TRUE(alreadyMuted.mute) << "a source muted before the cut stays muted";
}

// A file name that cannot be played and a part of the message that gives the reason.
struct VideoErrorCase {
    const char* name;
    std::string file;
    std::string logged;
};

class CutVideoError : public CutVideoTest, public ::testing::WithParamInterface<VideoErrorCase> {};

TEST_P(CutVideoError, AVideoThatCannotPlayEndsTheCutWithTheErrorLogged) {
    auto& cut = Make([&](InteractiveCutVideo& c) { c.videoFileName = GetParam().file; });
    // Allows 400 frames instead of the usual 1200, as there is no playback to sit through.
    ASSERT_TRUE(UntilFinished(cut, 400)) << "the cut does not wait for a video that never comes";
    EXPECT_TRUE(s.HasLog(GetParam().logged));
    // A second message beside the reason, which tells the cut by its object's name.
    EXPECT_TRUE(s.HasLog("cut_cellar: the cut's video failed"));
    EXPECT_FALSE(cut.videoRunning());
    // The closing steps still run: the level comes back and the cut counts as played.
    s.StepSeconds(1.f);
    EXPECT_FALSE(cut.gameObject().activeSelf());
    EXPECT_FALSE(s.hub->state().isPlayingCut);
    EXPECT_FALSE(s.hub->state().isGamePaused);
    EXPECT_EQ(engine::Camera::main()->cullingMask, engine::LayerMask::Everything);
    EXPECT_TRUE(s.Solved("cut_cellar"));
}

// The second path climbs out of the folder with two dots. It is refused for where it leads and
// gets a message of its own, not the one for a missing file.
INSTANTIATE_TEST_SUITE_P(Files, CutVideoError,
                         ::testing::Values(VideoErrorCase{"Missing", "gone.mp4",
                                                          "video file not found: Videos/ZK_VQ/gone.mp4"},
                                           VideoErrorCase{"OutsideTheVideos", "../../scenes/build.json",
                                                          "is not inside the Videos folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutVideoTest, WithoutAVideoPlayerTheCutGoesOnWithAnError) {
    // The player component is still in the level. Without the tag the cut does not find it.
    s->Find("CameraGUI")->tag = "Untagged";
    auto& cut = Make([](InteractiveCutVideo& c) { c.videoFileName = "short.mp4"; });
    ASSERT_TRUE(UntilFinished(cut, 400));
    EXPECT_TRUE(s.HasLog("no video player on an object tagged CameraGUI"));
}

TEST_F(CutVideoTest, APlayedCutOnlyReappliesItsAfterListsAndReportsFinished) {
    // Marked before the cut is made, so it wakes as a played one.
    s.MarkSolved("cut_cellar");
    auto& after = s->Create("after");
    after.SetActive(false);
    auto& gone = s->Create("gone");
    auto& onCut = s->Create("onCut");
    onCut.SetActive(false);
    auto& before = s->Create("before");
    auto& cut = Make([&](InteractiveCutVideo& c) {
        c.videoFileName = "short.mp4";
        c.enableAfterCut = {&after};
        c.disableAfterCut = {&gone};
        c.enableOnCut = {&onCut};
        c.disableBeforeCut = {&before};
    });
    // An object that waits on the cut, as an entity does after asking for it.
    engine::Ref<game::VideoCut> asked = &cut;
    // The request reaches a cut with nothing left to play. It still has to report finished, or an
    // object waiting on it would wait forever.
    asked->TriggerTheCut();
    s.Step(3);
    // The reference must still lead to the cut: its object may be switched off but not destroyed,
    // since the waiting side reads the result from it.
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->isMovieFinished()) << "whoever waits on a played cut goes on";
    EXPECT_FALSE(cut.gameObject().activeSelf());
    EXPECT_TRUE(after.activeSelf());
    EXPECT_FALSE(gone.activeSelf());
    EXPECT_FALSE(onCut.activeSelf()) << "the on-cut lists are left alone";
    EXPECT_TRUE(before.activeSelf()) << "the before-cut lists belong to an unplayed cut";
    // Shows that the video was not even loaded for a played cut.
    EXPECT_FALSE(video->isPrepared());
    EXPECT_FALSE(s.hub->state().isPlayingCut);
}

// One way of starting and whether it is enough. Being inside the trigger and being asked are
// separate, so each can be tried without the other.
struct StartCase {
    const char* name;
    CutVideoTrigger trigger;
    bool playerInside;
    bool requested;
    bool starts;
};

class CutVideoStart : public CutVideoTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CutVideoStart, TheStartRuleOfEachTrigger) {
    const StartCase& c = GetParam();
    // The cut's trigger is made around the player, so the player is moved out first. Otherwise the
    // cases meant to be outside would start as well.
    s.PlacePlayer({0.f, 0.f, -30.f});
    auto& cut = Make([&](InteractiveCutVideo& cut) {
        cut.cutTrigger = c.trigger;
        // With no fade to wait for, a start shows within the ten steps below.
        cut.fadeOutBefore = false;
    });
    // A cut that starts at once may no longer be armed when it is looked at, so leaving the armed
    // state ends the wait too.
    ASSERT_TRUE(s.StepUntil([&] { return cut.ready() || !cut.armed(); }, 100));
    if (c.playerInside) s.WalkIn();
    if (c.requested) cut.TriggerTheCut();
    s.Step(10);
    // A start has two sides, the cut no longer armed and the hub told of it. Both are compared, so
    // a cut that did only one of them fails.
    EXPECT_EQ(!cut.armed(), c.starts);
    EXPECT_EQ(s.hub->state().isPlayingCut, c.starts);
}

// Entering never stands in for a request the other way round: an enter cut ignores being asked,
// while a request cut accepts either the request or the player's presence.
INSTANTIATE_TEST_SUITE_P(
    Triggers, CutVideoStart,
    ::testing::Values(StartCase{"StartAtOnce", CutVideoTrigger::ON_START, false, false, true},
                      StartCase{"EnterInside", CutVideoTrigger::ON_ENTER, true, false, true},
                      StartCase{"EnterOutside", CutVideoTrigger::ON_ENTER, false, false, false},
                      StartCase{"EnterIgnoresARequest", CutVideoTrigger::ON_ENTER, false, true, false},
                      StartCase{"RequestAsked", CutVideoTrigger::ON_REQUEST, false, true, true},
                      StartCase{"RequestInside", CutVideoTrigger::ON_REQUEST, true, false, true},
                      StartCase{"RequestNeither", CutVideoTrigger::ON_REQUEST, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutVideoTest, ConditionsAreTestedEachFrameUntilTheyPass) {
    auto& cut = Make([](InteractiveCutVideo& c) {
        c.entitiesSolved = {"cellar_lever"};  // solvedEntities in scene data
        c.fadeOutBefore = false;
    });
    s.Step(10);
    EXPECT_TRUE(cut.armed());
    s.MarkSolved("cellar_lever");
    // The player has not moved since the cut was made, so it is the repeated test and not a new
    // entry that starts it.
    s.Step(2);
    EXPECT_FALSE(cut.armed());

    // The other name keeps its played flag apart from that of the first cut.
    auto& never = Make([](InteractiveCutVideo& c) { c.difficulties = {}; }, "cut_never");
    s.Step(10);
    EXPECT_TRUE(never.armed()) << "an empty difficulty list never passes";
}

// The first three values are what the cut is told to set, the last three what the player and the
// lamp must hold afterwards.
struct AfterCase {
    const char* name;
    int energyAfter;
    int staminaAfter;
    float chargeAfter;
    int energy;
    int stamina;
    float charge;
};

class CutVideoPlayerValues : public CutVideoTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(CutVideoPlayerValues, AreSetOnlyWhenGiven) {
    const AfterCase& c = GetParam();
    auto& health = s.player->gameObject().AddComponent<game::PlayerHealth>();
    auto& lamp = s->Create("Flashlight").AddComponent<game::FlashlightBehavior>();
    // Stepped before the values are set, so what the components do on their first frame cannot
    // overwrite them.
    s.Step();
    health.energy = 40;
    health.stamina = 30;
    lamp.power = 20.f;
    // Keeps the charge from running down during the cut, so an untouched 20 is still exactly 20 at
    // the end.
    lamp.SetFlashlightDischarge(false);
    auto& cut = Make([&](InteractiveCutVideo& cut) {
        cut.playerEnergyAfter = c.energyAfter;
        cut.playerStaminaAfter = c.staminaAfter;
        cut.flashlightChargeAfter = c.chargeAfter;
    });
    ASSERT_TRUE(UntilFinished(cut));
    EXPECT_EQ(health.energy, c.energy);
    EXPECT_EQ(health.stamina, c.stamina);
    EXPECT_FLOAT_EQ(lamp.power, c.charge);
}

// Zero means leave the value alone, so a cut cannot bring one down to zero this way. The small
// values 1 and 0.5 show that anything above zero counts as given.
INSTANTIATE_TEST_SUITE_P(Values, CutVideoPlayerValues,
                         ::testing::Values(AfterCase{"Given", 90, 80, 75.f, 90, 80, 75.f},
                                           AfterCase{"Unset", 0, 0, 0.f, 40, 30, 20.f},
                                           AfterCase{"OneIsGiven", 1, 1, 0.5f, 1, 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutVideoTest, AfterTheCutThePlayerIsPlacedTheSpawnersAlertedAndTheListsSwitched) {
    auto& spot = s->Create("CellarStairs");
    spot.transform().SetPosition({3.f, 0.f, 4.f});
    auto& spawner = s->Create("cellar_monster").AddComponent<AlertCounter>();
    auto& shown = s->Create("shown");
    shown.SetActive(false);
    auto& note = s->Create("note");
    (void)note;
    auto& cut = Make([&](InteractiveCutVideo& c) {
        c.videoFileName = "short.mp4";
        c.playerPlacement = &spot.transform();
        c.alertTarget = &spawner.transform();
        c.enableOnCut = {&shown};
        c.note.noteTitleLocalized = LocalizedTextObject("Cellar");
        c.note.noteDescriptionLocalized = LocalizedTextObject("Something moved below.");
    });
    ASSERT_TRUE(UntilVideo(cut));
    EXPECT_TRUE(shown.activeSelf()) << "switched once the screen is black";
    // The alert belongs to the end of the cut, so nothing may have arrived while the video runs.
    EXPECT_EQ(spawner.alerts, 0);
    ASSERT_TRUE(UntilFinished(cut));
    // The player takes over the position of the spot as it is, with no offset.
    EXPECT_EQ(s.player->transform().position(), engine::Vec3(3.f, 0.f, 4.f));
    EXPECT_EQ(spawner.alerts, 1);
    // The test sets no radius, so this is the value the cut sends when left as it is.
    EXPECT_FLOAT_EQ(spawner.radius, 100000.f);
    // Found by the name of the cut's object, although the note has a title of its own.
    EXPECT_TRUE(s.notes->GetNoteByName("cut_cellar") != nullptr);
}

TEST_F(CutVideoTest, TheEndMessageAndPictureWaitForThePress) {
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    auto& cut = Make([&](InteractiveCutVideo& c) {
        c.endMessage = LocalizedTextObject("The door upstairs slammed.");
        c.endPicture = picture;
    });
    ASSERT_TRUE(s.StepUntil([&] { return cut.ready(); }, 100));
    // The name is built from the cut's name and a suffix. The widget has to exist once the cut is
    // ready, before the message is due.
    ASSERT_NE(s->Find("cut_cellar_messageGUItex"), nullptr) << "made at set-up";
    ASSERT_TRUE(s.StepUntil([&] { return s.Showing(); }, 400));
    EXPECT_EQ(s.Message(), "The door upstairs slammed.");
    ASSERT_NE(cut.pictureWidget(), nullptr);
    EXPECT_TRUE(cut.pictureWidget()->enabled());
    // A second without a press must not close the message, as the cut has no finish of its own
    // while the text is up.
    s.StepSeconds(1.f);
    EXPECT_FALSE(cut.isMovieFinished());
    s.Dismiss();
    EXPECT_TRUE(cut.isMovieFinished());
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(cut.pictureWidget()->enabled());
}

TEST_F(CutVideoTest, ANextSceneKeepsTheScreenCoveredAndClearsTheArrival) {
    auto& fader = s->Create("ScreenFade").AddComponent<game::ScreenFadeManager>();
    // Filled in beforehand, so that finding it gone at the end proves the cut removed it.
    s.data->SetString(game::keys::kCurrentDoorName, "cellar_door");
    const engine::Color red{1.f, 0.f, 0.f, 1.f};
    auto& cut = Make([&](InteractiveCutVideo& c) {
        c.videoFileName = "short.mp4";
        // Only the name matters here: the checks look at what is left ready for the change of
        // scene, not at the scene itself.
        c.nextScene = "Nowhere";
        c.fadeInColor = red;
    });
    ASSERT_TRUE(UntilFinished(cut));
    // The forced colour has to stay drawn after the cut is over, or the old level would show
    // through until the next one is there.
    EXPECT_TRUE(fader.forceDrawTexture);
    EXPECT_EQ(fader.forceFadeColor, red);
    EXPECT_TRUE(fader.enabled());
    // The two keys are cleared differently: this one is removed, while the next stays present with
    // empty text.
    EXPECT_FALSE(s.data->GetString(game::keys::kCurrentDoorName).has_value());
    EXPECT_EQ(s.data->GetString(game::keys::kSetCameraPosRot), std::optional<std::string>(""));
    EXPECT_TRUE(s.hub->state().isPlayingCut) << "the level is left, not given back";
}

}  // namespace
