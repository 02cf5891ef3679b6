#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/GUIText.h"
#include "game/core/GameStart.h"
#include "game/cutscenes/AnimatedCredits.h"
#include "game/cutscenes/EndCreditsUnlockMessageCheck.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

using game::AnimatedCredits;
using game::AnimatedCreditsText;

namespace {

AnimatedCreditsText Page(const std::string& text, bool ending = false) {
    AnimatedCreditsText p;
    p.textString = text;
    p.isEndingText = ending;
    return p;
}

// The data manager, then the credits with their text and picture elements on a 1920 x 1080 screen.
struct CreditsScene : GameTestWorld {
    AnimatedCredits* credits = nullptr;
    engine::GUIText* text = nullptr;
    engine::GUITexture* picture = nullptr;
    std::vector<std::string> loaded;

    explicit CreditsScene(bool withData = true) : GameTestWorld(0.02f) {
        engine::Screen::SetResolution(1920, 1080, false);
        if (withData) StartGame(*this);
        world().scenes().SetBuildList({"Boot", "MainMenu", "EndCredits", "Ranking"});
        for (const char* n : {"MainMenu", "EndCredits", "Ranking"})
            world().scenes().RegisterBuilder(n, [](engine::World&) {});
        world().scenes().sceneLoaded.Add([this](const engine::Scene& s) { loaded.push_back(s.name); });
    }
    ~CreditsScene() { engine::Time::SetTimeScale(1.f); }
    // Creates the credits (kept across loads, so that a second load request would show) and starts them.
    void Roll(std::vector<AnimatedCreditsText> pages, const std::string& next = "Ranking",
              bool elements = true) {
        world().SuspendAwake();
        auto& o = world().Create("Credits");
        world().DontDestroyOnLoad(o);
        credits = &o.AddComponent<AnimatedCredits>();
        credits->texts = std::move(pages);
        credits->sceneToLoad = next;
        if (elements) {
            auto& t = world().Create("CreditsText");
            auto& p = world().Create("CreditsPicture");
            t.transform().SetParent(&o.transform(), false);
            p.transform().SetParent(&o.transform(), false);
            text = &t.AddComponent<engine::GUIText>();
            picture = &p.AddComponent<engine::GUITexture>();
            credits->creditsText = text;
            credits->creditsPicture = picture;
        }
        world().ResumeAwake();
        Step();
    }
};

}  // namespace

// Default timing: a page is fully shown after 1 s, holds until 4 s, fades out over 1 s, then the next page
// fades in. The scene loads once, about 16 s after the ending page has faded in (its 15 s delay, then the
// last fade).
TEST(AnimatedCredits, PagesFadeHoldAndEndWithOneSceneLoad) {
    CreditsScene s;
    s.Roll({Page("Directed by nobody"), Page("Thanks for playing", true)});
    EXPECT_TRUE(s.HasLog("Time scale changed to 1.0f!"));
    EXPECT_EQ(s.text->text, "Directed by nobody");
    EXPECT_EQ(s.text->fontSize, 36);
    s.StepSeconds(0.5f);
    EXPECT_NEAR(s.credits->alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(s.text->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(s.picture->color.a, 0.5f, 0.03f);
    s.StepSeconds(3.4f);  // 3.9 s
    EXPECT_EQ(s.credits->alpha(), 1.f);
    EXPECT_EQ(s.credits->currentIndex(), 0);
    s.StepSeconds(0.6f);  // 4.5 s: fading out
    EXPECT_NEAR(s.credits->alpha(), 0.5f, 0.06f);
    EXPECT_EQ(s.credits->currentIndex(), 0);
    s.StepSeconds(0.6f);  // 5.1 s: the next page
    EXPECT_EQ(s.credits->currentIndex(), 1);
    EXPECT_EQ(s.text->text, "Thanks for playing ");
    EXPECT_LT(s.credits->alpha(), 0.2f);
    EXPECT_FALSE(s.credits->endingReached());
    ASSERT_TRUE(s.StepUntil([&] { return s.credits->endingReached(); }, 100));
    EXPECT_EQ(s.credits->alpha(), 1.f);
    s.StepSeconds(15.5f);
    EXPECT_TRUE(s.loaded.empty());
    s.StepSeconds(1.f);
    EXPECT_EQ(s.loaded, std::vector<std::string>{"Ranking"});
    s.StepSeconds(5.f);
    EXPECT_EQ(s.loaded, std::vector<std::string>{"Ranking"});
}

// With no scene to load the ending page stays; a single ending page ends the credits as well.
TEST(AnimatedCredits, EndingPageStaysWithoutASceneToLoad) {
    for (const std::vector<AnimatedCreditsText>& pages :
         {std::vector<AnimatedCreditsText>{Page("A"), Page("The end", true)},
          std::vector<AnimatedCreditsText>{Page("The end", true)}}) {
        CreditsScene s;
        s.Roll(pages, "");
        s.StepSeconds(30.f);
        EXPECT_EQ(s.credits->currentIndex(), int(pages.size()) - 1);
        EXPECT_TRUE(s.credits->endingReached());
        EXPECT_EQ(s.credits->alpha(), 1.f);
        EXPECT_TRUE(s.loaded.empty());
    }
    CreditsScene s;
    s.Roll({Page("The end", true)});
    s.StepSeconds(17.f);
    EXPECT_EQ(s.loaded, std::vector<std::string>{"Ranking"});
}

// Each page sets its picture (or none), scale by the camera's aspect and position; a scrolling page rises a
// tenth of the screen a second at speed 10, a still one stays at its offset.
TEST(AnimatedCredits, PicturesAndScrolling) {
    CreditsScene s;
    std::shared_ptr<engine::Texture> picture = std::make_shared<engine::Texture2D>(4, 4);
    AnimatedCreditsText first = Page("Cast");
    first.texture = picture;
    first.sizeScale = 0.25f;
    first.textureStartOffsetX = 0.3f;
    first.textureStartOffsetY = 0.7f;
    first.textStartOffsetX = 0.4f;
    first.textStartOffsetY = 0.2f;
    first.scrollText = true;
    AnimatedCreditsText second = Page("Crew", true);
    second.textStartOffsetY = 0.6f;
    s.Roll({first, second}, "");
    s.StepSeconds(1.f);
    EXPECT_EQ(s.picture->texture, picture);
    const float aspect = 1920.f / 1080.f;
    const engine::Vec3 scale = s.picture->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 0.25f);
    EXPECT_NEAR(scale.y, 0.25f * aspect, 1e-4f);
    EXPECT_FLOAT_EQ(s.picture->transform().position().x, 0.3f);
    EXPECT_FLOAT_EQ(s.picture->transform().position().y, 0.7f);
    EXPECT_FLOAT_EQ(s.text->transform().position().x, 0.4f);
    EXPECT_NEAR(s.text->transform().position().y, 0.2f + 0.1f, 0.005f);
    s.StepSeconds(2.f);
    EXPECT_NEAR(s.text->transform().position().y, 0.2f + 0.3f, 0.005f);
    s.StepSeconds(3.f);
    EXPECT_EQ(s.credits->currentIndex(), 1);
    EXPECT_EQ(s.picture->texture, nullptr);
    EXPECT_FLOAT_EQ(s.text->transform().position().y, 0.6f);
}

// A page without a text takes the file of the game language; without a data manager, of the device.
TEST(AnimatedCredits, TextFromTheLocalizedFile) {
    auto file = [](const std::string& t) {
        auto a = std::make_shared<engine::TextAsset>();
        a->text = t;
        return a;
    };
    AnimatedCreditsText page = Page("", true);
    page.textFileLocalized.englishText.textFile = file("Music by the night");
    page.textFileLocalized.germanText.textFile = file("Musik von der Nacht");
    {
        CreditsScene s;
        game::GameDataManager::Ins->SetGameLanguage(6);
        s.Roll({page}, "");
        EXPECT_EQ(s.text->text, "Musik von der Nacht");
    }
    {
        CreditsScene s(false);
        s.Roll({page}, "");
        EXPECT_EQ(s.text->text, "Music by the night");
    }
    {
        CreditsScene s;
        AnimatedCreditsText empty = Page("", true);
        s.Roll({empty}, "");
        EXPECT_EQ(s.text->text, "");
        EXPECT_TRUE(
            s.HasLog("Credits page 0 has no text and no text file for its language; it shows nothing."));
    }
}

// Missing elements or pages: the warning, the component off, no page shown and nothing loaded.
TEST(AnimatedCredits, BadSetUpWarnsAndStops) {
    struct Case {
        bool elements;
        std::vector<AnimatedCreditsText> pages;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {false, {Page("x", true)}, "GuiText cannot be null, please add one. Disabling component!"},
        {true, {Page("x")}, "You should have at least one animated ending text in your Array"},
        {true, {}, "Animated End Credits Texts cannot be empty or null"},
    };
    for (const auto& c : cases) {
        CreditsScene s;
        s.Roll(c.pages, "Ranking", c.elements);
        EXPECT_TRUE(s.HasLog(c.warning)) << c.warning;
        EXPECT_FALSE(s.credits->enabled()) << c.warning;
        s.StepSeconds(20.f);
        EXPECT_TRUE(s.loaded.empty()) << c.warning;
    }
    CreditsScene s;
    s.Roll({Page("x", true)}, "Ranking", true);
    s.credits->creditsPicture = {};
    s.credits->Start();
    EXPECT_TRUE(s.HasLog("GuiTexture cannot be null, please add one. Disabling component!"));
    // A font scale of 0 takes the default instead of dividing by it.
    CreditsScene z;
    AnimatedCreditsText zero = Page("x", true);
    zero.fontSizeRelativeScale = 0;
    z.Roll({zero}, "");
    EXPECT_EQ(z.text->fontSize, 36);
    EXPECT_TRUE(z.HasLog("fontSizeRelativeScale must be above 0; using 30."));
}

// Words move to a new line when the line grows wider than the limit; the last word stays where it is.
TEST(AnimatedCredits, FormatGuiTextAreaWrapsByMeasure) {
    GameTestWorld tw;
    engine::Screen::SetResolution(1920, 1080, false);
    auto& t = tw.world().Create("Text").AddComponent<engine::GUIText>();
    t.fontSize = 20;  // ten pixels a character
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 200.f, "aaa bbb ccc "}, {"aaa bbb ccc ddd", 80.f, "aaa bbb \nccc ddd "},
        {"aaa bbb ccc", 80.f, "aaa bbb ccc "},  {"aaa bbb ccc", 75.f, "aaa \nbbb ccc "},
        {"aaaaaaaaaa", 50.f, "aaaaaaaaaa "},
    };
    for (const auto& c : cases) {
        t.text = c.text;
        engine::Rect r = AnimatedCredits::FormatGuiTextArea(t, c.width);
        EXPECT_EQ(t.text, c.wrapped) << c.text << " " << c.width;
        EXPECT_EQ(r.width, t.GetScreenRect().width);
    }
}

// Once the game has been finished, the last of more than two pages goes and the one before ends the credits.
TEST(AnimatedCredits, UnlockMessageOnlyOnTheFirstFinish) {
    struct Case {
        bool finished;
        int pages;
        size_t kept;
    };
    for (const Case& c : {Case{true, 5, 4}, Case{true, 2, 2}, Case{false, 5, 5}}) {
        GameTestWorld tw;
        if (c.finished) game::GlobalDataPreferences::SetInt(game::keys::kFinished, 1);
        tw.world().SuspendAwake();
        auto& o = tw.world().Create("Credits");
        auto& credits = o.AddComponent<AnimatedCredits>();
        for (int i = 0; i < c.pages; ++i)
            credits.texts.push_back(Page("page " + std::to_string(i), i == c.pages - 1));
        auto& check = o.AddComponent<game::EndCreditsUnlockMessageCheck>();
        check.credits = &credits;
        tw.world().ResumeAwake();
        ASSERT_EQ(credits.texts.size(), c.kept) << c.pages;
        EXPECT_TRUE(credits.texts.back().isEndingText);
        EXPECT_EQ(credits.texts.back().textString, "page " + std::to_string(c.kept - 1));
    }
}
