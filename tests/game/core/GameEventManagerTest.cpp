/*
 * Checks GameEventManager, the hub between the player's key presses, the HUD and the level, in a
 * LevelScene advanced frame by frame. A press made with Tap is taken up by a following Step and
 * comes out as a static event or as a change in the hub's state, the player, the labels or the
 * time scale. Recorder collects the interaction events, and the Hub fixture starts its tests after
 * the first cool-down has run out. Timed sequences such as the turn, the note notice and the grab
 * flash are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Shader.h"
#include "game/core/InteractionTexts.h"
#include "game/core/LevelScene.h"
#include "game/core/PostEffectsManager.h"
#include "game/player/PlayerSounds.h"
#include "game/rendering/Desaturate.h"
#include "support/HubStateAccess.h"

using game::GameEventManager;
using game::InteractionAnimation;
using game::PlayerState;

namespace {

// Collects interaction events for as long as it lives. The handler captures this and the event is
// static, so the destructor must remove it, and a Recorder must not be copied or moved.
struct Recorder {
    std::vector<std::pair<std::string, std::string>> calls;
    // Frame of the latest event, or -1 before the first one.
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
        // Presses are ignored during the cool-down, so a test that began earlier would lose its
        // first one.
        s.StepUntil([&] { return s.hub->state().interactionCoolDown < 0.f; });
        target = &s->Create("target");
        target->transform().SetPosition({0.f, 3.f, 5.f});
    }
    LevelScene s;
    engine::SceneObject* target = nullptr;
};

struct TurnCase {
    InteractionAnimation animation;
    bool turns;
    int frames;  // from the press to the event, at 60 frames a second
};

class HubTurn : public Hub, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HubTurn, RaisesAfterTheTurnOfItsAnimation) {
    const TurnCase c = GetParam();
    Recorder rec;
    s.hub->SetPlayerInteraction(true, c.animation, target);
    s.Tap(engine::KeyCode::E);
    s.Step();
    // Read after the step that took up the press, so the distance to the event counts only the
    // frames that follow.
    const long pressFrame = engine::Time::frameCount;
    // Without an animation the event comes in the frame of the press and the player never leaves
    // the Normal state.
    if (!c.turns) {
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.lastFrame, pressFrame);
        EXPECT_EQ(s.player->playerState, PlayerState::Normal);
        return;
    }
    EXPECT_EQ(s.player->playerState, PlayerState::Interacting);
    EXPECT_EQ(s.player->interactionAnimation, c.animation);
    ASSERT_TRUE(s.StepUntil([&] { return !rec.calls.empty(); }, 120));
    EXPECT_EQ(rec.lastFrame - pressFrame, c.frames);
    // Another second shows that the finished turn does not raise the event again.
    s.Step(60);
    EXPECT_EQ(rec.calls.size(), 1u);
}

// At 60 frames a second the standing turn takes 30 frames, or 0.5 s, and the one to the floor 48
// frames, or 0.8 s.
INSTANTIATE_TEST_SUITE_P(Animations, HubTurn,
                         ::testing::Values(TurnCase{InteractionAnimation::None, false, 0},
                                           TurnCase{InteractionAnimation::Standing, true, 30},
                                           TurnCase{InteractionAnimation::Floor, true, 48}));

// Each frame of the turn blends the forward 12 x frame time of the way toward the target.
TEST_F(Hub, TurnBlendsTheForwardTowardTheTarget) {
    Recorder rec;
    engine::Transform& player = s.player->transform();
    player.SetPosition({0.f, 0.f, 0.f});
    player.SetForward({0.f, 0.f, 1.f});
    target->transform().SetPosition({5.f, 2.f, 0.f});
    s.hub->SetPlayerInteraction(true, InteractionAnimation::Standing, target);
    s.Tap(engine::KeyCode::E);
    s.Step();
    // At 1/60 s a frame k is 0.2. The offset to the target is used without its height and without
    // normalising: 0.8 of (0, 0, 1) plus 0.2 of (5, 0, 0) is (1, 0, 0.8), which normalises to
    // about (0.78, 0, 0.62).
    const float k = 12.f * s.frameTime();
    const engine::Vec3 expected =
        glm::normalize(engine::Vec3(0.f, 0.f, 1.f) * (1.f - k) + engine::Vec3(5.f, 0.f, 0.f) * k);
    EXPECT_NEAR(player.forward().x, expected.x, 1e-4f);
    EXPECT_NEAR(player.forward().y, 0.f, 1e-4f);
    EXPECT_NEAR(player.forward().z, expected.z, 1e-4f);
    ASSERT_TRUE(s.StepUntil([&] { return !rec.calls.empty(); }, 60));
    EXPECT_NEAR(player.forward().x, 1.f, 1e-3f);
}

TEST_F(Hub, HudItemWithoutAnimationTurnsStandingAndCarriesTheItem) {
    Recorder rec;
    // The target offers no animation, but using an item from the HUD switches it to Standing. The
    // turn starts from the call itself, without a key press, and the event then carries the item's
    // name and title.
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->OnPlayerUseHudItem("key_red", "Red key");
    EXPECT_EQ(s.hub->state().pInteractionAnimation, InteractionAnimation::Standing);
    EXPECT_EQ(s.player->playerState, PlayerState::Interacting);
    ASSERT_TRUE(s.StepUntil([&] { return !rec.calls.empty(); }, 60));
    EXPECT_EQ(rec.calls[0], std::make_pair(std::string("key_red"), std::string("Red key")));
    EXPECT_EQ(s.hub->state().pInteractionAnimation, InteractionAnimation::Standing);
}

// The cool-down runs on the frame time times the time scale: 0.3 s at scale 1, 1.2 s of real time at 0.5.
TEST_F(Hub, CoolDownRunsOnTheTimeScaleSquared) {
    struct Case {
        bool slowed;
        float ignoredAt, countedAt;  // real seconds after the cool-down starts
    };
    // Slowed time runs at scale 0.5, so a real second counts 0.5 x 0.5 = 0.25 and the 0.3 s last
    // 1.2 s. The two presses lie just before and just after the end: 0.25 and 0.35 s, or 1.1 and
    // 1.25 s.
    for (const Case c : {Case{false, 0.25f, 0.35f}, Case{true, 1.1f, 1.25f}}) {
        Recorder rec;
        s.level->isSlowed = c.slowed;
        // A step is needed for isSlowed to reach the time scale before the cool-down starts.
        s.Step();
        s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
        s.hub->StartInteractionCoolDown();
        // One frame less, because the step that takes up the tap is itself part of the waiting
        // time.
        s.StepSeconds(c.ignoredAt - s.frameTime());
        s.Tap(engine::KeyCode::E);
        s.Step();
        EXPECT_TRUE(rec.calls.empty()) << c.slowed;
        s.StepSeconds(c.countedAt - c.ignoredAt - s.frameTime());
        s.Tap(engine::KeyCode::E);
        s.Step();
        EXPECT_EQ(rec.calls.size(), 1u) << c.slowed;
    }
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
    // One call, not two: the press made during the cool-down was dropped and not kept for later.
    EXPECT_EQ(rec.calls.size(), 1u);
}

// Names a state of the game and the function that brings it about. The lambdas in the table
// capture nothing, so they convert to this plain function pointer.
struct Block {
    const char* name;
    void (*apply)(LevelScene&);
};

class HubBlocked : public Hub, public ::testing::WithParamInterface<Block> {};

TEST_P(HubBlocked, NeitherInteractsNorHides) {
    Recorder rec;
    int hides = 0;
    auto token = GameEventManager::OnPlayerHideEvent.Add([&] { ++hides; });
    // Both offers are made before the block is applied; some blocks would otherwise refuse the
    // hide offer, and the test would pass without a press being blocked.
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
    ::testing::Values(Block{"aiming", [](LevelScene& s) { Flags(*s.hub).isAiming = true; }},
                      Block{"options", [](LevelScene& s) { Flags(*s.hub).isOptionsOn = true; }},
                      Block{"paused", [](LevelScene& s) { Flags(*s.hub).isGamePaused = true; }},
                      Block{"inventory", [](LevelScene& s) { s.inventoryToggle->SetValue(true); }},
                      Block{"message", [](LevelScene& s) { Flags(*s.hub).isDisplayingMessage = true; }},
                      Block{"struggling",
                            [](LevelScene& s) { s.player->playerState = PlayerState::Struggle; }}),
    [](const auto& info) { return std::string(info.param.name); });

// SetPlayerHide changes nothing while the player is dead, aiming, in the options or paused.
TEST_P(HubBlocked, HideOfferIsKeptWhileBlocked) {
    const std::string name = GetParam().name;
    // All six states block the press, but only these three also freeze the offer. With the
    // inventory open, a message shown or the player struggling, withdrawing it still works.
    const bool guarded = name == "aiming" || name == "options" || name == "paused";
    s.hub->SetPlayerHide(true);
    GetParam().apply(s);
    s.hub->SetPlayerHide(false);
    EXPECT_EQ(s.hub->state().canHide, guarded) << name;
}

TEST_F(Hub, HideOfferIsKeptOnceDead) {
    s.hub->SetPlayerHide(true);
    s.hub->SetIsPlayerDeath(true);
    s.hub->SetPlayerHide(false);
    EXPECT_TRUE(s.hub->state().canHide);
    // Once death is taken back the offer can be withdrawn again. The lines after it check the
    // other direction: a dead player cannot be given an offer either.
    s.hub->SetIsPlayerDeath(false);
    s.hub->SetPlayerHide(false);
    EXPECT_FALSE(s.hub->state().canHide);
    s.hub->SetIsPlayerDeath(true);
    s.hub->SetPlayerHide(true);
    EXPECT_FALSE(s.hub->state().canHide);
}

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

    // The second press interacts in the very next frame, so an interaction without animation
    // starts no cool-down. Being spotted stops only the hiding.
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

// Centred wins over top left: the last two rows expect the same place whatever topLeft says.
INSTANTIATE_TEST_SUITE_P(Table, HubMessagePlacement,
                         ::testing::Values(Placement{false, false, {0.5f, 0.f}, {0.f, -178.f, 0.f}},
                                           Placement{true, false, {0.f, 1.f}, {-370.f, 270.f, 0.f}},
                                           Placement{false, true, {0.5f, 0.f}, {0.f, -60.f, 0.f}},
                                           Placement{true, true, {0.5f, 0.f}, {0.f, -60.f, 0.f}}));

TEST_F(Hub, EmptyMessagePausesAndClearingTopLeftKeepsTheCorner) {
    s.titleLabel->text = "Chapter One";
    // An empty text still counts as a message: it blanks the title, hides the HUD and pauses the
    // level.
    s.hub->DisplayInteractMessage("", true);
    EXPECT_EQ(s.titleLabel->text, "");
    EXPECT_TRUE(s.hub->state().isHudHidden);
    // The HUD flag changes within the call, but the time scale follows only in the next step, both
    // here and after clearing.
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    s.hub->ClearInteractMessage(true);
    EXPECT_EQ(s.messageLabel->pivot, engine::Vec2(0.f, 1.f));
    // Clearing puts the label at a height of 290, whereas showing a top-left message puts it at
    // 270.
    EXPECT_EQ(s.messageLabel->transform().localPosition(), engine::Vec3(-370.f, 290.f, 0.f));
    EXPECT_FALSE(s.hub->state().isHudHidden);
    s.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST(HubTexts, ItemAndDarknessTextsByLanguage) {
    struct Row {
        int language;
        const char* use[2];
        const char* dark[3];
    };
    const Row rows[] = {
        {0,
         {"Trying to use [item] but nothing happens!", "Can't use [item] here!"},
         {"It's too dark to see anything.", "I should turn on the flashlight.",
          "I can't see without light."}},
        {1,
         {"J'utilise [item], mais rien ne se passe !", "Je ne peux pas utiliser [item] ici !"},
         {"Il fait trop sombre pour voir quoi que ce soit.", "Je devrais allumer ma lampe.",
          "Impossible de voir sans lumière."}},
        {2,
         {"[item]を使おうとしても、何も起こらないわ！", "ここでは、[item]を使用することはできない！"},
         {"暗くて何も見えない。", "懐中電灯を使うべきね。", "灯りなしでは何も見えない。"}},
        {3,
         {"Я использую[item], но ничего не происходит!", "Не могу использовать [item] здесь!"},
         {"Темно, ничего не видно.", "Лучше включить фонарь. ", "Без света ничего не видно."}},
        {4,
         {"¡Usando [item], pero no pasa nada!", "¡No puedo usar [item] aqui!"},
         {"Esta demasiado oscuro para ver algo.", "Debería de prender la linterna.",
          "No puedo ver sin luz."}},
        {5,
         {"尝试使用[item]，但没有反应！", "这里不能使用[item]！"},
         {"太暗了，什么也看不见。", "我应该打开手电筒。 ", "没有灯我看不见。 "}},
        {6,
         {"Benutze [item], aber nichts passiert!", "Kann [item] hier nicht verwenden!"},
         {"Es ist zu dunkel.", "Ich sollte die Taschenlampe einschalten. ",
          "Ohne Licht kann ich nichts sehen. "}},
    };
    for (const Row& r : rows) {
        // Row 6 is also tried with 7 and -1: these indices outside the table get its texts too.
        // For the other rows the same language is simply checked again.
        for (int language :
             {r.language, r.language == 6 ? 7 : r.language, r.language == 6 ? -1 : r.language}) {
            // Draws count from 1, hence the index less one. The [item] mark stays in these texts;
            // the hub puts the item's title in its place.
            for (int draw = 1; draw <= 2; ++draw)
                EXPECT_EQ(game::ItemUseErrorText(language, draw), r.use[draw - 1]) << language << " " << draw;
            for (int draw = 1; draw <= 3; ++draw)
                EXPECT_EQ(game::DarknessText(language, draw), r.dark[draw - 1]) << language << " " << draw;
        }
    }
}

TEST_F(Hub, ItemErrorShowsTheColouredTitleUntilThePress) {
    s.hub->DisplayItemError("Red key");
    s.Step(2);
    const std::string shown = s.messageLabel->text;
    // Which of the two texts appears is left to the draw, so either is accepted. The title stands
    // between a colour code and its closing mark.
    EXPECT_TRUE(shown == "Trying to use [339966]Red key[-] but nothing happens!" ||
                shown == "Can't use [339966]Red key[-] here!")
        << shown;
    EXPECT_TRUE(s.hub->IsDisplayingMessage());
    s.StepSeconds(0.2f);
    s.Tap(engine::KeyCode::E);
    EXPECT_TRUE(s.StepUntil([&] { return !s.hub->IsDisplayingMessage(); }, 3));
}

int CountObjects(LevelScene& s, const std::string& name) {
    int n = 0;
    // Destroyed objects can still be in the list, so only living ones are counted.
    for (engine::SceneObject* o : s->objects())
        if (o->IsAlive() && o->name == name) ++n;
    return n;
}

TEST_F(Hub, NoteAddedOnceWithOneNotice) {
    s.hub->noteAddedSound = engine::AudioClip::OfLength("noteAdded", 1.f);
    s.hub->AddNotesToInventory("note_cellar", "Cellar", "It is dark.");
    // The repeated name must add neither a second note nor a second notice; the single sound
    // object below would be two otherwise.
    s.hub->AddNotesToInventory("note_cellar", "Cellar", "It is dark.");
    EXPECT_EQ(s.notes->noteList.size(), 1u);
    s.StepSeconds(0.45f);
    EXPECT_FALSE(s.noteIcon->gameObject().activeSelf()) << "the notice waits half a second";
    EXPECT_EQ(CountObjects(s, "audioClipObj"), 0);
    s.StepSeconds(0.1f);
    EXPECT_TRUE(s.noteIcon->gameObject().activeSelf());
    EXPECT_EQ(CountObjects(s, "audioClipObj"), 1) << "one notice, one sound";
    s.StepSeconds(4.f);
    EXPECT_FALSE(s.noteIcon->gameObject().activeSelf());
}

// Game over stops the hub's sequences, but the temporary sound objects still go after their clip.
TEST_F(Hub, GameOverStopsTheSequencesButNotTheSoundRemoval) {
    Recorder rec;
    s.hub->noteAddedSound = engine::AudioClip::OfLength("noteAdded", 1.f);
    s.hub->AddNotesToInventory("note_cellar", "Cellar", "It is dark.");
    // By now the notice has passed its half-second wait: the icon is on, the sound object exists,
    // and the sequence still has to hide the icon.
    s.StepSeconds(0.6f);
    ASSERT_EQ(CountObjects(s, "audioClipObj"), 1);
    s.hub->SetPlayerInteraction(true, InteractionAnimation::Standing, target);
    s.Tap(engine::KeyCode::E);
    // Five frames into a turn of 30, so game over falls in the middle of it.
    s.Step(5);
    ASSERT_EQ(s.player->playerState, PlayerState::Interacting);
    s.hub->GameOverEvent();
    // Long enough for the rest of the turn and for the one-second clip. No event means the turn
    // stopped, and the vanished sound object shows that its removal does not depend on the hub's
    // sequences.
    s.StepSeconds(1.5f);
    EXPECT_TRUE(rec.calls.empty()) << "the turn was stopped";
    EXPECT_TRUE(s.noteIcon->gameObject().activeSelf()) << "the notice was stopped before hiding its icon";
    EXPECT_EQ(CountObjects(s, "audioClipObj"), 0);
}

TEST_F(Hub, ItemErrorPlaysTheButtonSoundAtTheHub) {
    s.hub->buttonSound = engine::AudioClip::OfLength("button", 1.f);
    // Moving the hub away from the origin lets the position check tell its place from a default
    // one.
    s.hub->transform().SetPosition({1.f, 2.f, 3.f});
    s.hub->DisplayItemError("Red key");
    s.Step(2);
    int played = 0;
    for (auto* source : s->FindObjectsOfType<engine::AudioSource>()) {
        // The scene may hold other sources, so only those with the button clip are counted.
        if (source->clip != s.hub->buttonSound) continue;
        ++played;
        EXPECT_EQ(source->transform().position(), engine::Vec3(1.f, 2.f, 3.f));
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_EQ(played, 1);
}

// A message hides the whole HUD but its two labels.
TEST_F(Hub, MessageHidesTheHudButTheLabels) {
    auto& options = s->Create("hudOptions").AddComponent<engine::UIToggle>();
    s.hub->optionsToggle = &options;
    // The inventory is open beforehand, so the check below shows that a message also switches its
    // toggle off and does not merely hide it.
    s.inventoryToggle->SetValue(true);
    s.hub->DisplayInteractMessage("Read me", false);
    EXPECT_FALSE(options.gameObject().activeSelf());
    EXPECT_FALSE(s.inventoryToggle->gameObject().activeSelf());
    EXPECT_FALSE(s.inventoryToggle->value());
    EXPECT_FALSE(s.runToggle->gameObject().activeSelf());
    EXPECT_TRUE(s.messageLabel->gameObject().activeSelf());
    EXPECT_TRUE(s.titleLabel->gameObject().activeSelf());
    EXPECT_FALSE(s.controller->enabled());
    s.hub->ClearInteractMessage(false);
    EXPECT_TRUE(options.gameObject().activeSelf());
    EXPECT_TRUE(s.controller->enabled());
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
    // The flash rises from 0 to 1 in 0.15 s, is down to a half at 0.3 s and to a quarter at 0.45
    // s.
    const Sample samples[] = {{0.f, 0.f}, {0.15f, 1.f}, {0.3f, 0.5f}, {0.45f, 0.25f}};
    s.hub->SetPlayerGrabbed(true);
    float t = 0.f;
    for (const Sample& sample : samples) {
        // The flash shows time 0 in its first step, so the value for 0.15 s, nine frames, appears
        // in the tenth. The loop therefore stops at the sample time and one more step follows. The
        // small margin absorbs the rounding of the added frame times.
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
    // This brings the time to about 0.67 s, when the flash has ended by itself although the player
    // is still grabbed.
    s.StepSeconds(0.2f);
    EXPECT_FALSE(post.desaturate->flashDangerEffect());

    s.hub->SetPlayerGrabbed(true);  // restarts from 0
    s.Step();
    EXPECT_NEAR(engine::Shader::GetGlobalFloat("_FlashDangerAmount"), 0.f, 1e-6f);
    EXPECT_TRUE(post.desaturate->flashDangerEffect());
    s.hub->SetPlayerGrabbed(false);
    // Letting go switches the effect off within the call, with no step between.
    EXPECT_FALSE(post.desaturate->flashDangerEffect());
}

// The flash is skipped without a post-effects manager or without its desaturate effect.
TEST_F(Hub, GrabFlashWithoutTheEffect) {
    // The first pass has no manager at all, the second one whose desaturate field was not set.
    // Both run longer than the whole flash to reach each of its stages.
    for (bool withManager : {false, true}) {
        if (withManager) s->Create("effects").AddComponent<game::PostEffectsManager>();
        s.hub->SetPlayerGrabbed(true);
        s.StepSeconds(0.7f);
        s.hub->SetPlayerGrabbed(false);
        s.Step();
        EXPECT_FALSE(s.hub->IsPlayerGrabbed()) << withManager;
    }
}

// Death ends the per-frame step, so it switches the flash off itself.
TEST_F(Hub, DeathDuringAGrabSwitchesTheFlashOff) {
    auto& cam = s->Create("effects");
    auto& post = cam.AddComponent<game::PostEffectsManager>();
    post.desaturate = &cam.AddComponent<game::Desaturate>();
    // Death is reached in two ways, by the flag and by the game over event. The second pass must
    // first undo the death left by the first.
    for (bool gameOver : {false, true}) {
        s.hub->SetIsPlayerDeath(false);
        s.hub->SetPlayerGrabbed(true);
        // At 0.1 s the flash is still running, so the effect is surely on when death comes.
        s.StepSeconds(0.1f);
        ASSERT_TRUE(post.desaturate->flashDangerEffect());
        if (gameOver)
            s.hub->GameOverEvent();
        else
            s.hub->SetIsPlayerDeath(true);
        s.StepSeconds(2.f);
        EXPECT_FALSE(post.desaturate->flashDangerEffect()) << gameOver;
    }
}

TEST(HubAlone, MessagesWithoutLevelManagerWarnOnce) {
    LevelScene s;
    // The scene is put together by hand, without BuildReady, so that it has a hub and a player but
    // no level manager.
    s.CreateData();
    s.CreatePlayer();
    s.CreateHub();
    ASSERT_TRUE(s.StepUntil([&] { return s.hub->isReady(); }, 600));
    s.hub->DisplayInteractMessage("a", false);
    s.hub->ClearInteractMessage(false);
    s.hub->DisplayInteractMessage("b", false);
    // Three calls that would pause or resume the level give a single warning, and the messages
    // still appear.
    EXPECT_EQ(s.CountLogs("No LevelManager in the scene; the HUD cannot pause the level."), 1);
    EXPECT_EQ(s.messageLabel->text, "b");
}

TEST_F(Hub, GameOverBlocksInput) {
    Recorder rec;
    // The interaction is on offer before the game ends, so the missing event is due to game over
    // and not to a missing target.
    s.hub->SetPlayerInteraction(true, InteractionAnimation::None, target);
    s.hub->GameOverEvent();
    EXPECT_TRUE(s.hub->state().isPlayerDead);
    EXPECT_TRUE(s.hub->state().isHudHidden);
    s.Tap(engine::KeyCode::E);
    s.Step();
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
