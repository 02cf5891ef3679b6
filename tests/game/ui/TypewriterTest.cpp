#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/GUIText.h"
#include "game/GameTestWorld.h"
#include "game/rendering/Billboard.h"
#include "game/ui/Typewriter.h"

using namespace engine;
using namespace game;

TEST(Typewriter, WrapsAfterTheLastSpaceThatFitsOrAtTheWidth) {
    struct Case {
        std::string text;
        int width;
        bool wordWrap;
        std::string lines;
    } cases[] = {
        {"the quick brown fox", 10, true, "the quick \nbrown fox"},
        {"the quick brown fox", 10, false, "the quick \nbrown fox"},
        {"abcdefghijkl", 10, true, "abcdefghij\nkl"},
        {"abcdefghijkl", 10, false, "abcdefghij\nkl"},
        {"a verylongword here", 6, true, "a \nverylo\nngword\n here"},
        {"short", 60, true, "short"},
        {"", 10, true, ""},
        {"abc", 0, false, "a\nb\nc"},
        {"懐中電灯の電池が充電されたわ。", 5, true, "懐中電灯の\n電池が充電\nされたわ。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typewriter::WrapText(c.text, c.width, c.wordWrap), c.lines) << c.text << " / " << c.width;
    }
}

TEST(Typewriter, TypesLetterByLetterThenEveryTextAndCompletes) {
    GameTestWorld w;
    auto& o = w->Create("sign");
    auto& text = o.AddComponent<GUIText>();
    auto& tw = o.AddComponent<Typewriter>();
    tw.firstText = "abcd";
    tw.moreTexts = {"", "xy"};
    tw.lettersPerSecond = 10.f;
    w.Step();
    tw.Write();
    EXPECT_EQ(text.text, "a");
    EXPECT_TRUE(tw.Active());
    w.StepSeconds(0.21f);
    EXPECT_EQ(text.text, "abc");
    EXPECT_FALSE(tw.Completed());
    ASSERT_TRUE(w.StepUntil([&] { return tw.Completed(); }, 100));
    EXPECT_EQ(text.text, "xy") << "the empty text is skipped";

    tw.Write();
    EXPECT_FALSE(tw.Completed()) << "writing again starts over";
    w.StepSeconds(0.15f);
    tw.Stop();
    const std::string shown = text.text;
    w.StepSeconds(1.f);
    EXPECT_EQ(text.text, shown) << "what was shown stays";
    EXPECT_FALSE(tw.Completed());
    EXPECT_FALSE(tw.Active());
}

TEST(Typewriter, PrefersTheScreenTextAndAllEmptyTextsCompleteAtOnce) {
    GameTestWorld w;
    auto& o = w->Create("sign");
    auto& mesh = o.AddComponent<TextMesh>();
    auto& screen = o.AddComponent<GUIText>();
    auto& tw = o.AddComponent<Typewriter>();
    tw.firstText = "hi";
    tw.typeLetters = false;
    w.Step();
    tw.Write();
    EXPECT_EQ(screen.text, "hi");
    EXPECT_EQ(mesh.text, "");

    auto& o2 = w->Create("empty sign");
    auto& mesh2 = o2.AddComponent<TextMesh>();
    auto& tw2 = o2.AddComponent<Typewriter>();
    tw2.worldText = &mesh2;
    w.Step();
    tw2.Write();
    EXPECT_TRUE(tw2.Completed());
    EXPECT_EQ(mesh2.text, "");

    auto& o3 = w->Create("assigned mesh");
    auto& screen3 = o3.AddComponent<GUIText>();
    auto& mesh3 = o3.AddComponent<TextMesh>();
    auto& tw3 = o3.AddComponent<Typewriter>();
    tw3.worldText = &mesh3;
    tw3.firstText = "yo";
    tw3.typeLetters = false;
    w.Step();
    tw3.Write();
    EXPECT_EQ(mesh3.text, "yo") << "an assigned text mesh is used; the object is not searched";
    EXPECT_EQ(screen3.text, "");
}

TEST(Typewriter, WithoutATargetTextLogsAnErrorAndTypesNothing) {
    GameTestWorld w;
    auto& tw = w->Create("bare").AddComponent<Typewriter>();
    tw.firstText = "hello";
    w.Step();
    tw.Write();
    EXPECT_TRUE(w.HasLog("no screen text or text mesh found on 'bare'"));
    w.StepSeconds(1.f);
    EXPECT_FALSE(tw.Active());
    EXPECT_FALSE(tw.Completed());
}

TEST(Billboard, FacesTheMainCameraOrTheOneSet) {
    GameTestWorld w;
    auto& cam = w->Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    auto& other = w->Create("other").AddComponent<Camera>();
    other.transform().SetPosition({10, 0, 0});
    auto& a = w->Create("a").AddComponent<Billboard>();
    auto& b = w->Create("b").AddComponent<Billboard>();
    b.viewCamera = &other;
    w.Step();
    EXPECT_GT(Dot(a.transform().forward(), Vec3(0, 0, -1)), 0.999f);
    EXPECT_GT(Dot(b.transform().forward(), Vec3(1, 0, 0)), 0.999f);
    cam.transform().SetPosition({-10, 0, 0});
    w.Step();
    EXPECT_GT(Dot(a.transform().forward(), Vec3(-1, 0, 0)), 0.999f);
}
