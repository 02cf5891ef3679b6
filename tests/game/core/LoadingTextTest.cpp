/*
 * Runs the loading label through complete game worlds and checks what the last GUI pass recorded.
 * The helpers supply eight scenes to load and pick the label records out of a pass. The label
 * draws while its component is enabled; a finished scene load clears its text, settles the scale
 * for the next showing and disables it. Stored screen preferences feed that scale, so the tests
 * write them before the load. The last test covers another label, which is built with the menu
 * scene and lives on after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISystem.h"
#include "engine/ui/GUIText.h"
#include "game/BootScene.h"
#include "game/GameTestWorld.h"
#include "game/core/GUITextSceneLoading.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/LocalizedTextObject.h"
#include "game/util/GlobalDataPreferences.h"

using game::GameDataManager;
using game::LocalizedTextObject;

namespace {

// A build list of eight empty scenes, the title screen at index 1.
void MakeScenes(GameTestWorld& tw) {
    // Index and name agree outside the menu: index 6 is "Scene6", so loading by number or by name
    // reaches the same scene.
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i)
        names.push_back(i == 1 ? "MainMenu" : "Scene" + std::to_string(i));
    tw->scenes().SetBuildList(names);
    // The builders are empty so that a load succeeds without adding objects. A test that needs
    // content registers its own builder under the same name afterwards.
    for (const auto& n : names)
        tw->scenes().RegisterBuilder(n, [](engine::World&) {});
}

// The labels of the last GUI pass.
std::vector<engine::GUIRecord> Labels(GameTestWorld& tw) {
    // Holds copies of the records, so a result stays usable after a further step has drawn the GUI
    // again.
    std::vector<engine::GUIRecord> out;
    for (const auto& r : tw->GetSystem<engine::GUISystem>().drawn())
        if (r.kind == engine::GUIRecord::Kind::Label) out.push_back(r);
    return out;
}

}  // namespace

TEST(LoadingText, TheDataManagerShowsItAtTheLowerLeftInFrontUntilTheLevelHasLoaded) {
    GameTestWorld tw;
    MakeScenes(tw);
    tw->scenes().LoadScene(1);
    tw.Step();
    game::BuildBootScene(tw.world());
    // Ins is dereferenced right below, so a manager that does not get ready has to end the test
    // here.
    ASSERT_TRUE(tw.StepUntil([] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }, 60));
    GameDataManager& gdm = *GameDataManager::Ins;
    // The resolution gives the label its rectangle, the stored ScreenHeight lets the later load
    // change the scale, and language 1 selects the French text.
    engine::Screen::SetResolution(800, 600, false);
    game::GlobalDataPreferences::SetInt("ScreenHeight", 600);
    gdm.SetGameLanguage(1);
    tw.Step();
    EXPECT_TRUE(Labels(tw).empty()) << "disabled, it draws nothing";

    gdm.DisplayLoadingTextObject();
    tw.Step();
    std::vector<engine::GUIRecord> labels = Labels(tw);
    ASSERT_EQ(labels.size(), 1u);
    const engine::GUIRecord& label = labels[0];
    EXPECT_EQ(label.text, "Chargement...");
    EXPECT_EQ(label.style, "label");
    EXPECT_EQ(label.fontSize, 40);
    EXPECT_EQ(label.alignment, engine::TextAnchor::LowerLeft);
    EXPECT_EQ(label.depth, -2000);
    EXPECT_EQ(label.color, engine::Color(1, 1, 1, 1));
    // The rectangle is the whole screen moved by 25 and -15. Its lower left corner, where the text
    // is anchored, lies at x 25 and y -15 + 600 = 585.
    EXPECT_EQ(label.rect.x, 25.f);
    EXPECT_EQ(label.rect.y, -15.f);
    EXPECT_EQ(label.rect.width, 800.f);
    EXPECT_EQ(label.rect.height, 600.f);

    // Into a level with no stored scale: drawn at 40 until it has loaded, then half that next time.
    tw->scenes().LoadScene(6);
    tw.Step();
    EXPECT_EQ(tw->scenes().GetActiveScene().buildIndex, 6);
    EXPECT_FALSE(gdm.loadingTextObject->enabled());
    // ScreenHeight is stored but ScreenScale is not, so the scale becomes 0.5. The next showing is
    // then drawn at 40 * 0.5 = 20.
    EXPECT_EQ(gdm.loadingTextObject->textScale, 0.5f);
    // Labels reads the last pass, so a further step is needed to see that the disabled label is
    // gone.
    tw.Step();
    EXPECT_TRUE(Labels(tw).empty());
    gdm.DisplayLoadingTextObject();
    tw.Step();
    ASSERT_EQ(Labels(tw).size(), 1u);
    EXPECT_EQ(Labels(tw)[0].fontSize, 20);
}

namespace {
// Sets no depth or style of its own, so anything the loading label left behind in the GUI state
// would show in its record.
class LaterLabel : public engine::Component {
  public:
    void OnGUI() override { engine::GUI::Label(engine::Rect(0, 0, 10, 10), "later"); }
};
}  // namespace

TEST(LoadingText, TheGUIDrawnAfterItKeepsThePassColourAndDepth) {
    GameTestWorld tw;
    auto& loading = tw->Create("loading").AddComponent<game::LoadingTextBehavior>();
    loading.loadingText = LocalizedTextObject("Loading...");
    tw->Create("later").AddComponent<LaterLabel>();
    tw.Step();
    const auto& gui = tw->GetSystem<engine::GUISystem>();
    ASSERT_NE(gui.Find("Loading..."), nullptr);
    ASSERT_NE(gui.Find("later"), nullptr);
    // The loading label has to be recorded first; otherwise the checks on the later label would
    // say nothing about leftover state.
    EXPECT_LT(gui.Find("Loading...")->id, gui.Find("later")->id);
    EXPECT_EQ(gui.Find("Loading...")->depth, -2000);
    EXPECT_EQ(gui.Find("later")->depth, 0);
    EXPECT_EQ(gui.Find("later")->fontSize, 0) << "the skin's label is copied, not changed";
}

TEST(LoadingText, ShowsItsTextUntilTheNextSceneHasLoaded) {
    struct Case {
        bool screenHeight;
        // Kept as text so that null can mean absent, while "NaN" and "1e30" still go through
        // std::stof.
        const char* screenScale;  // null: absent
        int scene;
        float scale;
    };
    // Scene 3 gets scale 1 even with 0.75 stored. Without ScreenHeight the scale stays at the 2
    // set below. 10 is still accepted, while 0, -1, NaN and 1e30 end at 0.5.
    const Case cases[] = {
        {true, nullptr, 7, 0.5f}, {true, "0.75", 7, 0.75f}, {true, "0.75", 3, 1.f},
        {false, "0.75", 7, 2.f},  {true, "NaN", 7, 0.5f},   {true, "1e30", 7, 0.5f},
        {true, "-1", 7, 0.5f},    {true, "0", 7, 0.5f},     {true, "10", 7, 10.f},
    };
    for (const Case& c : cases) {
        // A new world for each row: the row without ScreenHeight relies on none being left from
        // the rows before it.
        GameTestWorld tw;
        MakeScenes(tw);
        if (c.screenHeight) game::GlobalDataPreferences::SetInt("ScreenHeight", 1080);
        if (c.screenScale) game::GlobalDataPreferences::SetFloat("ScreenScale", std::stof(c.screenScale));

        auto& holder = tw->Create("loading");
        // The label is inspected after two scene loads, so its object must outlive them or the
        // reference would dangle.
        tw->DontDestroyOnLoad(holder);
        auto& loading = holder.AddComponent<game::LoadingTextBehavior>();
        loading.loadingText = LocalizedTextObject("Loading...");
        // A start value of 2 shows whether the load replaced the scale, and makes the first size
        // 40 * 2 = 80.
        loading.textScale = 2.f;
        loading.SetEnabled(false);
        tw.Step();
        EXPECT_EQ(loading.currentText(), "");
        loading.SetEnabled(true);
        tw.Step();
        EXPECT_EQ(loading.currentText(), "Loading...");
        EXPECT_EQ(loading.labelFontSize(), 80);
        tw->scenes().LoadScene(c.scene);
        tw.Step();
        EXPECT_FALSE(loading.enabled());
        EXPECT_EQ(loading.currentText(), "");
        EXPECT_EQ(loading.textScale, c.scale) << c.scene;
        // In the scene 3 row this load goes to scene 7, which would turn the 1 into 0.75 if the
        // disabled label still reacted.
        tw->scenes().LoadScene(c.scene == 7 ? 6 : 7);
        tw.Step();
        EXPECT_EQ(loading.textScale, c.scale) << "disabled, it waits for nothing";
        // A result of 0.5 with a stored scale means that the scale was refused and logged. With no
        // stored scale 0.5 is the plain default and nothing is logged.
        bool outOfRange = c.screenHeight && c.screenScale && c.scale == 0.5f;
        EXPECT_EQ(tw.HasLog("is not above 0 and at most 10; using 0.5"), outOfRange) << c.screenScale;
    }
}

TEST(LoadingText, AScaleOutsideTheIntegerRangeKeepsThePlainSize) {
    GameTestWorld tw;
    auto& loading = tw->Create("loading").AddComponent<game::LoadingTextBehavior>();
    // The size is 40 times the scale as an integer. Where the product does not fit an int, the
    // conversion would be undefined in C++, so 40 is used. The sign is kept: -1 gives -40.
    const std::pair<float, int> cases[] = {
        {std::nanf(""), 40}, {1e30f, 40}, {-1e30f, 40}, {-1.f, -40}, {1.5f, 60}};
    for (const auto& [scale, size] : cases) {
        loading.textScale = scale;
        EXPECT_EQ(loading.labelFontSize(), size) << scale;
    }
}

// The menu's loading label outlives the menu once: every later visit of the menu keeps the first one. It
// waits off at the lower right, sized by the screen, until asked to show; elsewhere it stays with its scene.
TEST(LoadingText, TheMenusLabelIsKeptOnceOverSeveralVisits) {
    GameTestWorld tw;
    engine::Screen::SetResolution(1920, 1080, false);
    MakeScenes(tw);
    tw->scenes().RegisterBuilder("MainMenu", [](engine::World& w) {
        // Replaces the empty menu builder, so each visit creates another label. From the second
        // visit on there is a duplicate that has to go for the count to stay at one.
        auto& o = w.Create("LoadingLabel");
        o.AddComponent<engine::GUIText>().text = "Loading...";
        o.AddComponent<game::GUITextSceneLoading>();
    });
    auto labels = [&] { return tw->FindObjectsOfType<game::GUITextSceneLoading>(true); };
    for (int visit = 0; visit < 3; ++visit) {
        tw->scenes().LoadScene("MainMenu");
        tw.Step(2);
        ASSERT_EQ(labels().size(), 1u) << "visit " << visit;
        tw->scenes().LoadScene("Scene6");
        tw.Step(2);
        ASSERT_EQ(labels().size(), 1u) << "visit " << visit;
    }
    game::GUITextSceneLoading* label = labels()[0];
    auto* text = label->GetComponent<engine::GUIText>();
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(text->fontSize, 36);
    EXPECT_EQ(label->transform().position(), engine::Vec3(0.75f, 0.1f, 3.f));
    label->ActivateTheLoadingText();
    EXPECT_TRUE(text->enabled());

    // This object has no GUIText, so the component logs the message and disables itself. It is not
    // carried over either: leaving Scene7 removes it, and the count returns to the menu's one
    // label.
    tw->scenes().RegisterBuilder(
        "Scene7", [](engine::World& w) { w.Create("Other").AddComponent<game::GUITextSceneLoading>(); });
    tw->scenes().LoadScene("Scene7");
    tw.Step(2);
    EXPECT_TRUE(tw.HasLog("GUIText component not found, please add one. Disabling component!"));
    tw->scenes().LoadScene("Scene6");
    tw.Step(2);
    EXPECT_EQ(labels().size(), 1u);
}
