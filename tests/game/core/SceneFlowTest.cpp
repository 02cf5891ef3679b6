/*
 * Runs the components that act when the game moves between menus and levels: the one that sizes
 * the screen, the two that load a scene, and a timed removal of an object. A test names its scenes
 * with MakeFlowScenes, puts the component on an object, steps frames and then reads the active
 * scene, the log, the preferences and the static Screen and Time. Those statics outlive a world,
 * so tests that depend on the screen size or time scale set it themselves. References to objects
 * of a scene hold until the next load, unless the object was marked to be kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUIText.h"
#include "game/GameTestWorld.h"
#include "game/core/Cleanup.h"
#include "game/core/GameQuality.h"
#include "game/core/GameStart.h"
#include "game/core/LevelManager.h"
#include "game/core/LoadGameScene.h"
#include "game/core/SceneLoader.h"
#include "game/core/SoundManager.h"

using game::GlobalDataPreferences;

namespace {

// Menus "Boot", "MainMenu", "Menu2" to "Menu4", then the levels "Prologue" and "Level6".
void MakeFlowScenes(GameTestWorld& tw) {
    // The order gives the build indices: Boot is 0, Menu4 is 4, Prologue is 5 and Level6 is 6. The
    // screen test takes an index below 5 for a menu, so a scene inserted before Prologue would
    // shift that border.
    const std::vector<std::string> names = {"Boot",  "MainMenu", "Menu2", "Menu3",
                                            "Menu4", "Prologue", "Level6"};
    tw->scenes().SetBuildList(names);
    for (size_t i = 1; i < names.size(); ++i)
        tw->scenes().RegisterBuilder(names[i], [](engine::World&) {});
}

void Load(GameTestWorld& tw, const std::string& name) {
    tw->scenes().LoadScene(name);
    tw.Step();
}

}  // namespace

TEST(GameQuality, LevelsRunAtTheStoredScaleAndMenusAtTheFullResolution) {
    struct Case {
        const char* what;
        float storedWidth, storedHeight;
        std::optional<float> scale;
        std::string scene;
        int width, height;
        float storedScale;  // afterwards
    };
    // A scaled size is cut to whole pixels, not rounded: 1921 x 0.75 = 1440.75 gives 1440, and
    // 1081 x 0.75 = 810.75 gives 810. A scale of 10 is still accepted and stays stored, but 19200
    // x 10800 is no usable size, so the screen stays at the full 1920 x 1080 it got at the start.
    const Case cases[] = {
        {"a level without a stored scale", 1280.f, 720.f, std::nullopt, "Level6", 640, 360, 0.5f},
        {"1920 x 1080 in a level", 1920.f, 1080.f, 0.5f, "Prologue", 960, 540, 0.5f},
        {"1920 x 1080 in a menu", 1920.f, 1080.f, 0.5f, "Menu4", 1920, 1080, 0.5f},
        {"a scale that gives fractions", 1921.f, 1081.f, 0.75f, "Level6", 1440, 810, 0.75f},
        // No usable size: the screen keeps the one it had (the stored full size of the start, if usable).
        {"a stored width too large", 1e30f, 1080.f, 0.5f, "Level6", 1280, 720, 0.5f},
        // A damaged scale is refused with a warning; the default is used and stored.
        {"a negative scale", 1920.f, 1080.f, -1.f, "Level6", 960, 540, 0.5f},
        {"a scale of zero", 1920.f, 1080.f, 0.f, "Prologue", 960, 540, 0.5f},
        {"a scale that is not a number", 1920.f, 1080.f, std::nanf(""), "Level6", 960, 540, 0.5f},
        {"a huge scale", 1920.f, 1080.f, 1e30f, "Level6", 960, 540, 0.5f},
        {"a scale of 10 too large for the screen", 1920.f, 1080.f, 10.f, "Level6", 1920, 1080, 10.f},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        // The size carries over from the case before, and the case with an unusable stored width
        // expects exactly this one to remain.
        engine::Screen::SetResolution(1280, 720, false);
        MakeFlowScenes(tw);
        GlobalDataPreferences::SetFloat("ScreenWidth", c.storedWidth);
        GlobalDataPreferences::SetFloat("ScreenHeight", c.storedHeight);
        if (c.scale) GlobalDataPreferences::SetFloat("ScreenScale", *c.scale);
        engine::SceneObject& o = tw->Create("Quality");
        // The component has to live through the load below, as it is the load that makes it choose
        // between full and scaled size.
        tw->DontDestroyOnLoad(o);
        auto& quality = o.AddComponent<game::GameQuality>();
        tw.Step();
        EXPECT_TRUE(tw.HasLog("Runtime platform: Linux")) << c.what;
        EXPECT_TRUE(engine::Screen::fullScreen()) << c.what;
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep) << c.what;
        Load(tw, c.scene);
        EXPECT_EQ(quality.isFullResolution, tw->scenes().GetActiveScene().buildIndex < 5) << c.what;
        EXPECT_EQ(engine::Screen::width(), c.width) << c.what;
        EXPECT_EQ(engine::Screen::height(), c.height) << c.what;
        EXPECT_TRUE(
            tw.HasLog("Screen Resolution is: " + std::to_string(c.width) + "/" + std::to_string(c.height)))
            << c.what;
        // The stored size stays the full one even after a scaled level, and an unusable width is
        // not overwritten either.
        EXPECT_EQ(GlobalDataPreferences::GetFloat("ScreenWidth"), c.storedWidth) << c.what;
        EXPECT_EQ(GlobalDataPreferences::GetFloat("ScreenScale"), c.storedScale) << c.what;
        // Written as a negated range so that NaN counts as damaged: both comparisons are false for
        // it, while a test for "at most 0 or above 10" would let it through.
        const bool damaged = c.scale && !(*c.scale > 0.f && *c.scale <= 10.f);
        EXPECT_EQ(tw.HasLog("is not above 0 and at most 10; using 0.5"), damaged) << c.what;
        EXPECT_FALSE(tw.HasLog("is refused")) << c.what;
    }
}

TEST(GameQuality, ALaterLevelGetsTheScaleAfterAFirstRun) {
    GameTestWorld tw;
    engine::Screen::SetResolution(1280, 720, false);
    MakeFlowScenes(tw);
    engine::SceneObject& o = tw->Create("Quality");
    tw->DontDestroyOnLoad(o);
    o.AddComponent<game::GameQuality>();
    tw.Step();
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    const std::string stored = tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt");
    EXPECT_NE(stored.find("ScreenWidth : 1280 : System.Single"), std::string::npos) << stored;
    EXPECT_NE(stored.find("ScreenHeight : 720 : System.Single"), std::string::npos) << stored;
    // The first start stores the size but no scale; the default of 0.5 is written when the first
    // level loads.
    EXPECT_FALSE(GlobalDataPreferences::HasKey("ScreenScale"));
    Load(tw, "Level6");
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 360);
    EXPECT_NE(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt").find("ScreenScale : 0.5"),
              std::string::npos);
    // The full size comes back from the stored 1280, which the level left alone. Had the level
    // stored its own 640, the menu would open at 640.
    Load(tw, "MainMenu");
    EXPECT_EQ(engine::Screen::width(), 1280);
}

TEST(GameQuality, ItsSceneLoadHandlerGoesWithIt) {
    GameTestWorld tw;
    MakeFlowScenes(tw);
    // The count is compared with its own earlier value, so handlers that the world may have added
    // do not matter. A handler left behind would be called on a destroyed component at the next
    // load.
    const size_t before = tw->scenes().sceneLoaded.HandlerCount();
    auto& quality = tw->Create("Quality").AddComponent<game::GameQuality>();
    EXPECT_EQ(tw->scenes().sceneLoaded.HandlerCount(), before + 1);
    tw->DestroyImmediate(quality);
    EXPECT_EQ(tw->scenes().sceneLoaded.HandlerCount(), before);
}

namespace {

// The defaults describe a load on start with both managers present and no sound, so a case names
// just what differs. Designated initializers must follow the order of the fields, so moving a
// field can break the cases. An empty log means that no line is looked for.
struct LoadCase {
    const char* what;
    bool withData = true;
    bool withSave = false;
    bool withMusic = true;
    bool continueGame = false;
    bool loadOnStart = true;
    bool sound = false;
    std::string sceneName = "Level6";
    // Expected
    std::string scene{};  // after the load; empty: nothing loads
    std::string log{};    // a line that must be in the log
    bool soundPlayed = false;
};

}  // namespace

TEST(LoadGameScene, TheBranchesOfTheLoad) {
    const LoadCase cases[] = {
        {.what = "on start", .scene = "Level6", .log = "Loading scene: Level6"},
        {.what = "on start the sound stays silent", .sound = true, .scene = "Level6"},
        {.what = "on a key with the sound",
         .loadOnStart = false,
         .sound = true,
         .scene = "Level6",
         .soundPlayed = true},
        {.what = "a sound without a sound manager",
         .withMusic = false,
         .loadOnStart = false,
         .sound = true,
         .scene = "Level6",
         .log = "No sound manager in this scene; the load sound of Loader is not played."},
        {.what = "without a data manager",
         .withData = false,
         .scene = "Level6",
         .log = "No data manager in this scene; the loading text is not shown."},
        {.what = "continue without a data manager",
         .withData = false,
         .continueGame = true,
         .log = "GameManager not found in this scene, please add it from the Managers folders, no action "
                "taken."},
        {.what = "continue without a save",
         .continueGame = true,
         .log = "No save data found, skipping continue."},
        {.what = "continue with a save", .withSave = true, .continueGame = true, .scene = "Prologue"},
    };
    for (const LoadCase& c : cases) {
        GameTestWorld tw;
        MakeFlowScenes(tw);
        if (c.withData) {
            game::GameDataManager& gdm = StartGame(tw);
            if (c.withSave) {
                // The save is made in Prologue while sceneName stays Level6, so continuing is seen
                // to go to the saved scene and not to the named one.
                Load(tw, "Prologue");
                ASSERT_TRUE(gdm.SaveGameplayObjectsToDisk());
            }
        }
        Load(tw, "MainMenu");
        // Nearly stops game time, as in a pause; a load without continue has to bring the scale
        // back to 1.
        engine::Time::SetTimeScale(0.00001f);
        auto& level = tw->Create("Level").AddComponent<game::LevelManager>();
        level.isPaused = true;
        if (c.withMusic) tw->Create("Music").transform().SetPosition({4.f, 0.f, 0.f});
        if (c.withMusic) tw->Find("Music")->AddComponent<game::SoundManager>();
        engine::SceneObject& o = tw->Create("Loader");
        // The fields must be set before the component wakes, so waking is held back until they
        // are; loadOnStart in particular decides what its first frame does.
        tw->SuspendAwake();
        auto& loader = o.AddComponent<game::LoadGameScene>();
        loader.sceneName = c.sceneName;
        loader.continueGame = c.continueGame;
        loader.loadOnStart = c.loadOnStart;
        if (c.sound) loader.loadSound = engine::AudioClip::OfLength("door", 5.f);
        tw->ResumeAwake();
        tw.Step();
        EXPECT_EQ(loader.isWaitingForKey, !c.loadOnStart) << c.what;
        if (!c.loadOnStart) {
            // Without a key the loader must stay in the menu however many frames pass; the tap
            // then sets it off.
            tw.Step(3);
            EXPECT_EQ(tw->scenes().GetActiveScene().name, "MainMenu") << c.what;
            tw.Tap(engine::KeyCode::Space);
            tw.Step();
        }
        tw.Step();
        // Checked before the delay runs out, because level and loader belong to MainMenu and go
        // with it. The pause is lifted as soon as a load begins and stays when the continue is
        // turned down.
        EXPECT_EQ(level.isPaused, c.scene.empty()) << c.what;
        EXPECT_EQ(tw->Find("One shot audio") != nullptr, c.soundPlayed) << c.what;
        if (c.soundPlayed) {
            // The sound comes from the place of the sound manager, which was put at x = 4 to tell
            // it from the loader's own position.
            EXPECT_EQ(tw->Find("One shot audio")->transform().position().x, 4.f) << c.what;
        }
        tw.StepSeconds(1.2f);
        EXPECT_EQ(tw->scenes().GetActiveScene().name, c.scene.empty() ? "MainMenu" : c.scene) << c.what;
        if (!c.log.empty()) {
            EXPECT_TRUE(tw.HasLog(c.log)) << c.what << ": " << c.log;
        }
        if (!c.scene.empty() && !c.continueGame) {
            EXPECT_EQ(engine::Time::timeScale(), 1.f) << c.what;
        }
        engine::Time::SetTimeScale(1.f);
    }
}

TEST(LoadGameScene, TheMainMenuWritesTheGlobalPreferencesFirst) {
    GameTestWorld tw;
    MakeFlowScenes(tw);
    Load(tw, "Level6");
    auto& loader = tw->Create("Loader").AddComponent<game::LoadGameScene>();
    loader.sceneName = "MainMenu";
    loader.LoadTheScene();
    // Set after LoadTheScene was called and still expected in the file, so the write happens in a
    // later frame and not inside the call. The scene itself changes after that, within the 1.1
    // seconds stepped below.
    GlobalDataPreferences::SetBool("camerainvertyaxis", true);
    tw.Step(2);
    EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt"),
              "camerainvertyaxis : True : System.Boolean\n");
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "Level6");
    tw.StepSeconds(1.1f);
    EXPECT_EQ(tw->scenes().GetActiveScene().name, "MainMenu");
}

TEST(SceneLoader, LoadsTheNamedRoomOrThePrologueWithDots) {
    for (bool named : {false, true}) {
        GameTestWorld tw;
        MakeFlowScenes(tw);
        // Without StartGame there is no data manager to hold a room name, and the loader falls
        // back to Prologue.
        if (named) StartGame(tw).SetString("roomToLoadName", "Level6");
        Load(tw, "Menu3");
        engine::Time::SetTimeScale(0.5f);
        // Kept over the load, so that the test can read them afterwards.
        engine::SceneObject& screen = tw->Create("Loading screen");
        tw->DontDestroyOnLoad(screen);
        auto& label = screen.AddComponent<engine::GUIText>();
        auto& loader = screen.AddComponent<game::SceneLoader>();
        loader.loadingLabel = &label;
        loader.loadingText = game::LocalizedTextObject("Loading");
        tw.Step();
        // The first step leaves the time scale alone; the second one resets it, loads the room and
        // adds the first dot to the label.
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        tw.Step();
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_TRUE(tw.HasLog("Timescale changed to 1 in SceneLoader object."));
        EXPECT_EQ(tw->scenes().GetActiveScene().name, named ? "Level6" : "Prologue");
        EXPECT_EQ(label.text, "Loading.");
        EXPECT_EQ(loader.dotCount, 1);
    }
}

TEST(Cleanup, RemovesItsObjectAfterTheDelay) {
    for (float delay : {0.f, 0.5f}) {
        GameTestWorld tw;
        engine::SceneObject& o = tw->Create("Smoke");
        tw->SuspendAwake();
        o.AddComponent<game::Cleanup>().delay = delay;
        tw->ResumeAwake();
        engine::Ref<engine::SceneObject> ref = &o;
        tw.StepSeconds(delay * 0.8f);
        // With a delay of 0 the object may be gone already, so this check has meaning for 0.5
        // alone, where 0.4 seconds have passed.
        EXPECT_TRUE(ref || delay == 0.f) << delay;
        // The remaining fifth of the delay completes it; two more frames allow for rounding and
        // for the removal to take effect.
        tw.StepSeconds(delay * 0.2f + 2 * tw.frameTime());
        EXPECT_FALSE(ref) << delay;
    }
}
