#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Shader.h"
#include "game/core/InteractionTexts.h"
#include "game/core/LevelScene.h"
#include "game/player/PlayerSounds.h"
#include "game/rendering/PostEffectsManager.h"

using game::GameEventManager;
using game::InteractionAnimation;
using game::PlayerState;

namespace {

struct Recorder {
    std::vector<std::pair<std::string, std::string>> calls;
    long lastFrame = -1;
    engine::Event<const std::string&, const std::string&>::Token token = 0;
    Recorder() {
        token =
            GameEventManager::OnPlayerInteractEvent.Add([this](const std::string& a, const std::string& b) {
                calls.emplace_back(a, b);
                lastFrame = engine::Time::frameCount;
            });
    }
    ~Recorder() { GameEventManager::OnPlayerInteractEvent.Remove(token); }
};

class Hub : public ::testing::Test {
  protected:
    void SetUp() override {
        s.BuildReady();
        s.StepUntil([&] { return s.hub->interactionCoolDown < 0.f; });
        target = &s->Create("target");
        target->transform().SetPosition({0.f, 3.f, 5.f});
    }
    LevelScene s;
    engine::SceneObject* target = nullptr;
};

struct TurnCase {
    InteractionAnimation animation;
    bool turns;
    float seconds;
};

class HubTurn : public Hub, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HubTurn, RaisesAfterTheTurnOfItsAnimation) {
    const TurnCase c = GetParam();
    Recorder rec;
    s.hub->SetPlayerInteraction(true, c.animation, target);
    s.Tap(engine::KeyCode::E);
    s.Step();
    const long pressFrame = engine::Time::frameCount;
    if (!c.turns) {
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.lastFrame, pressFrame);
        EXPECT_EQ(s.player->playerState, PlayerState::Normal);
        return;
    }
    EXPECT_EQ(s.player->playerState, PlayerState::Interacting);
    EXPECT_EQ(s.player->interactionAnimation, c.animation);
    ASSERT_TRUE(s.StepUntil([&] { return !rec.calls.empty(); }, 120));
    const float took = float(rec.lastFrame - pressFrame) * s.frameTime();
    EXPECT_NEAR(took, c.seconds, 2.5f * s.frameTime());
    s.Step(60);
    EXPECT_EQ(rec.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Animations, HubTurn,
                         ::testing::Values(TurnCase{InteractionAnimation::None, false, 0.f},
                                           TurnCase{InteractionAnimation::Standing, true, 0.5f},
                                           TurnCase{InteractionAnimation::Floor, true, 0.8f}));

TEST_F(Hub, HudItemWithoutAnimationTurnsStandingAndCarriesTheItem) {
    Recorder rec;
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->OnPlayerUseHudItem("key_red", "Red key");
    EXPECT_EQ(s.hub->pInteractionAnimation, InteractionAnimation::Standing);
    EXPECT_EQ(s.player->playerState, PlayerState::Interacting);
    ASSERT_TRUE(s.StepUntil([&] { return !rec.calls.empty(); }, 60));
    EXPECT_EQ(rec.calls[0], std::make_pair(std::string("key_red"), std::string("Red key")));
    EXPECT_EQ(s.hub->pInteractionAnimation, InteractionAnimation::Standing);
}

TEST_F(Hub, PressesDuringTheCoolDownDoNotCount) {
    Recorder rec;
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->StartInteractionCoolDown();
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_TRUE(rec.calls.empty());
    s.StepSeconds(0.35f);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_EQ(rec.calls.size(), 1u);
}

struct Block {
    const char* name;
    void (*apply)(LevelScene&);
};

class HubBlocked : public Hub, public ::testing::WithParamInterface<Block> {};

TEST_P(HubBlocked, NeitherInteractsNorHides) {
    Recorder rec;
    int hides = 0;
    auto token = GameEventManager::OnPlayerHideEvent.Add([&] { ++hides; });
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->SetPlayerHide(true);
    GetParam().apply(s);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(hides, 0);
    GameEventManager::OnPlayerHideEvent.Remove(token);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, HubBlocked,
    ::testing::Values(Block{"aiming", [](LevelScene& s) { s.hub->isAiming = true; }},
                      Block{"options", [](LevelScene& s) { s.hub->isOptionsOn = true; }},
                      Block{"paused", [](LevelScene& s) { s.hub->isGamePaused = true; }},
                      Block{"inventory", [](LevelScene& s) { s.inventoryToggle->SetValue(true); }},
                      Block{"message", [](LevelScene& s) { s.hub->isDisplayingMessage = true; }},
                      Block{"struggling",
                            [](LevelScene& s) { s.player->playerState = PlayerState::Struggle; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hub, OnePressInteractsAndHidesButSpottedPlayersCannotHide) {
    Recorder rec;
    int hides = 0;
    auto token = GameEventManager::OnPlayerHideEvent.Add([&] { ++hides; });
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->SetPlayerHide(true);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(hides, 1);

    s.player->SetSpotted(true);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(hides, 1);
    GameEventManager::OnPlayerHideEvent.Remove(token);
}

struct Placement {
    bool topLeft, centered;
    engine::Vec2 pivot;
    engine::Vec3 position;
};

class HubMessagePlacement : public Hub, public ::testing::WithParamInterface<Placement> {};

TEST_P(HubMessagePlacement, AnchorsTheLabel) {
    const Placement p = GetParam();
    s.hub->DisplayInteractMessage("x", p.topLeft, p.centered);
    EXPECT_EQ(s.messageLabel->pivot, p.pivot);
    EXPECT_EQ(s.messageLabel->transform().localPosition(), p.position);
}

INSTANTIATE_TEST_SUITE_P(Table, HubMessagePlacement,
                         ::testing::Values(Placement{false, false, {0.5f, 0.f}, {0.f, -178.f, 0.f}},
                                           Placement{true, false, {0.f, 1.f}, {-370.f, 270.f, 0.f}},
                                           Placement{false, true, {0.5f, 0.f}, {0.f, -60.f, 0.f}},
                                           Placement{true, true, {0.5f, 0.f}, {0.f, -60.f, 0.f}}));

TEST_F(Hub, EmptyMessagePausesAndClearingTopLeftKeepsTheCorner) {
    s.titleLabel->text = "Chapter One";
    s.hub->DisplayInteractMessage("", true);
    EXPECT_EQ(s.titleLabel->text, "");
    EXPECT_TRUE(s.hub->isHudHidden);
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    s.hub->ClearInteractMessage(true);
    EXPECT_EQ(s.messageLabel->pivot, engine::Vec2(0.f, 1.f));
    EXPECT_EQ(s.messageLabel->transform().localPosition(), engine::Vec3(-370.f, 290.f, 0.f));
    EXPECT_FALSE(s.hub->isHudHidden);
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST(HubTexts, ItemAndDarknessTextsByLanguage) {
    struct Row {
        int language;
        const char* use1;
        const char* dark3;
    };
    const Row rows[] = {
        {0, "Trying to use [item] but nothing happens!", "I can't see without light."},
        {1, "J'utilise [item], mais rien ne se passe !", "Impossible de voir sans lumière."},
        {2, "[item]を使おうとしても、何も起こらないわ！", "灯りなしでは何も見えない。"},
        {3, "Я использую[item], но ничего не происходит!", "Без света ничего не видно."},
        {4, "¡Usando [item], pero no pasa nada!", "No puedo ver sin luz."},
        {5, "尝试使用[item]，但没有反应！", "没有灯我看不见。 "},
        {6, "Benutze [item], aber nichts passiert!", "Ohne Licht kann ich nichts sehen. "},
        {7, "Benutze [item], aber nichts passiert!", "Ohne Licht kann ich nichts sehen. "},
        {-1, "Benutze [item], aber nichts passiert!", "Ohne Licht kann ich nichts sehen. "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(game::ItemUseErrorText(r.language, 1), r.use1) << r.language;
        EXPECT_EQ(game::DarknessText(r.language, 3), r.dark3) << r.language;
    }
    EXPECT_EQ(game::ItemUseErrorText(0, 2), "Can't use [item] here!");
    EXPECT_EQ(game::DarknessText(3, 2), "Лучше включить фонарь. ");
}

TEST_F(Hub, ItemErrorShowsTheColouredTitleUntilThePress) {
    s.hub->DisplayItemError("Red key");
    s.Step(2);
    const std::string shown = s.messageLabel->text;
    EXPECT_TRUE(shown == "Trying to use [339966]Red key[-] but nothing happens!" ||
                shown == "Can't use [339966]Red key[-] here!")
        << shown;
    EXPECT_TRUE(s.hub->IsDisplayingMessage());
    s.StepSeconds(0.2f);
    s.Tap(engine::KeyCode::E);
    EXPECT_TRUE(s.StepUntil([&] { return !s.hub->IsDisplayingMessage(); }, 3));
}

TEST_F(Hub, NoteAddedOnceWithOneNotice) {
    s.hub->AddNotesToInventory("note_cellar", "Cellar", "It is dark.");
    s.hub->AddNotesToInventory("note_cellar", "Cellar", "It is dark.");
    EXPECT_EQ(s.notes->noteList.size(), 1u);
    s.StepSeconds(0.55f);
    EXPECT_TRUE(s.noteIcon->gameObject().activeSelf());
    s.StepSeconds(4.f);
    EXPECT_FALSE(s.noteIcon->gameObject().activeSelf());
}

TEST_F(Hub, GrabFlashCurveAndDangerEffect) {
    auto& cam = s->Create("effects");
    auto& post = cam.AddComponent<game::PostEffectsManager>();
    post.desaturate = &cam.AddComponent<game::Desaturate>();
    auto& sounds = s.player->gameObject().AddComponent<game::PlayerSounds>();
    sounds.grabbedClip = engine::AudioClip::OfLength("grabbed", 1.f);

    struct Sample {
        float at, amount;
    };
    const Sample samples[] = {{0.f, 0.f}, {0.15f, 1.f}, {0.3f, 0.5f}, {0.45f, 0.25f}};
    s.hub->SetPlayerGrabbed(true);
    float t = 0.f;
    for (const Sample& sample : samples) {
        while (t + 1e-4f < sample.at) {
            s.Step();
            t += s.frameTime();
        }
        s.Step();
        t += s.frameTime();
        EXPECT_NEAR(engine::Shader::GetGlobalFloat("_FlashDangerAmount"), sample.amount, 0.02f) << sample.at;
        EXPECT_TRUE(post.desaturate->flashDangerEffect());
        EXPECT_TRUE(sounds.headSource->isPlaying()) << "the grabbed cry starts on the first flash frame";
    }
    s.StepSeconds(0.2f);
    EXPECT_FALSE(post.desaturate->flashDangerEffect());

    s.hub->SetPlayerGrabbed(true);  // restarts from 0
    s.Step();
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_FlashDangerAmount"), 0.f, 1e-6f);
    EXPECT_TRUE(post.desaturate->flashDangerEffect());
    s.hub->SetPlayerGrabbed(false);
    EXPECT_FALSE(post.desaturate->flashDangerEffect());
}

TEST(HubAlone, MessagesWithoutLevelManagerWarnOnce) {
    LevelScene s;
    s.CreateData();
    s.CreatePlayer();
    s.CreateHub();
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->isReady(); }, 600));
    s.hub->DisplayInteractMessage("a", false);
    s.hub->ClearInteractMessage(false);
    s.hub->DisplayInteractMessage("b", false);
    EXPECT_EQ(s.CountLogs("No LevelManager in the scene; the HUD cannot pause the level."), 1);
    EXPECT_EQ(s.messageLabel->text, "b");
}

TEST_F(Hub, GameOverBlocksInput) {
    Recorder rec;
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->GameOverEvent();
    EXPECT_TRUE(s.hub->isPlayerDead);
    EXPECT_TRUE(s.hub->isHudHidden);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
