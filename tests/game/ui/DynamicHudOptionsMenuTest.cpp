/*
 * Runs the options page against a level and a preference file. OptionsLevel builds the components
 * that the page drives and binds widgets to page handlers by name; OptionsScene makes it a
 * loadable scene, so that Restart can rebuild it from the file alone. A change travels from the
 * widget to its handler, then to the component and the stored preference; on the next start the
 * component takes the preference and the first refresh puts it on the widget. The page becomes
 * ready only after both the game data and the orbit are. Screen, console and quality settings are
 * static, so OptionsScene sets or resets them around a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SimpleConsole.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerLookRotations.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SceneShadowsManager.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/SimpleBlur.h"
#include "game/rendering/VignetteAberrationEffect.h"
#include "game/surfaces/MirrorReflection.h"
#include "game/surfaces/RippleSystem.h"
#include "game/touch/TouchScreenControl.h"
#include "game/ui/DynamicHudOptionsMenu.h"
#include "game/ui/DynamicHudSwitchObjects.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"

using game::DynamicHudOptionsMenu;
using Prefs = game::GlobalDataPreferences;
namespace keys = game::keys;

namespace {

// A level with what the options page drives: the camera's orbit and image effects, the character's look
// rotations, the movement stick and the scene shadows, and the page with every widget bound to its handler.
// The orbit is made ready by the test (its own start-up is another subsystem's).
struct OptionsLevel {
    // Plain pointers into the current world: after a reload they are replaced together, when the
    // builder fills a fresh OptionsLevel. effects stays null when withEffects is false.
    engine::World* world = nullptr;
    game::OrbitCollision* orbit = nullptr;
    game::PostEffectsManager* effects = nullptr;
    game::PlayerLookRotations* look = nullptr;
    game::TouchScreenControl* stick = nullptr;
    game::SceneShadowsManager* shadows = nullptr;
    game::ShadowMapFlashlight* flashlightShadows = nullptr;
    game::MirrorReflection* mirror = nullptr;
    game::RippleSystem* water = nullptr;
    DynamicHudOptionsMenu* page = nullptr;
    engine::UIPanel* scroll = nullptr;
    engine::UIToggle* reset = nullptr;
    engine::SceneObject* afterReset = nullptr;

    // Read by Build, so it has to be set before that call.
    bool withEffects = true;

    // The page is built last and under an inactive object, so its fields, labels and handlers are
    // complete before it is first enabled.
    void Build(engine::World& w) {
        world = &w;
        auto& manager = w.Create("GameManager");
        manager.AddComponent<game::GameDataManager>();
        shadows = &w.Create("SceneShadows").AddComponent<game::SceneShadowsManager>();
        auto& lamp = w.Create("Flashlight");
        auto& depth = w.Create("FlashlightDepth").AddComponent<engine::Camera>();
        depth.SetEnabled(false);
        flashlightShadows = &lamp.AddComponent<game::ShadowMapFlashlight>();
        flashlightShadows->depthCamera = &depth;
        mirror = &w.Create("Mirror").AddComponent<game::MirrorReflection>();
        mirror->textureSize = 64;
        water = &w.Create("Pool").AddComponent<game::RippleSystem>();
        water->textureResolution = game::RippleTextureSize::Size128;

        auto& camera = w.Create("Main Camera");
        camera.tag = "MainCamera";
        // Off: no test here looks at the picture, and the effects' kernels would run on every frame.
        camera.AddComponent<engine::Camera>().SetEnabled(false);
        orbit = &camera.AddComponent<game::OrbitCollision>();
        orbit->SetEnabled(false);
        if (withEffects) {
            effects = &camera.AddComponent<game::PostEffectsManager>();
            effects->desaturate = &camera.AddComponent<game::Desaturate>();
            effects->simpleAA = &camera.AddComponent<game::SimpleAA>();
            effects->noise = &camera.AddComponent<game::NoiseEffectSimple>();
            effects->simpleBlur = &camera.AddComponent<game::SimpleBlur>();
            effects->vignetteAberration = &camera.AddComponent<game::VignetteAberrationEffect>();
            effects->mobileBloom = &camera.AddComponent<game::MobileBloom>();
            effects->dirtLensAberration = &camera.AddComponent<game::DirtLensChromaticAberration>();
            effects->flashlightShadowMap = flashlightShadows;
        }

        auto& player = w.Create("Player");
        player.tag = "Player";
        look = &player.AddComponent<game::PlayerLookRotations>();
        // Switched off like the orbit and the stick: the tests read values that the page writes to
        // these components, which works without their own updates running.
        look->SetEnabled(false);
        auto& hud = w.Create("HUD");
        auto& hub = hud.AddComponent<game::GameEventManager>();
        stick = &w.Create("MoveStick").AddComponent<game::TouchScreenControl>();
        stick->SetEnabled(false);
        hub.moveTouchControl = stick;

        auto& pageObject = w.Create("OptionsPage");
        pageObject.SetActive(false);
        page = &pageObject.AddComponent<DynamicHudOptionsMenu>();
        scroll = &Under(pageObject, "Scroll").AddComponent<engine::UIPanel>();
        page->optionsScrollPanel = scroll;
        // The text names the page's handler that the widget calls on a change. An empty text
        // leaves the widget without one: the page still shows a value on it, but moving it stores
        // nothing.
        Slider(page->explorationSensitivitySlider, "ChangeCameraExplorationSensibility");
        Slider(page->combatSensitivitySlider, "ChangeCameraCombatSensibility");
        Slider(page->cameraDistanceSlider, "ChangeCameraDistanceExploration");
        Slider(page->resolutionSlider, "ChangeResolution");
        Slider(page->frameRateSlider, "");
        Slider(page->brightnessSlider, "ChangeGameBrightness");
        Slider(page->msaaSlider, "ChangeMSAALevel");
        // The frame rate and resolution labels start with the words that also open the texts
        // expected later, such as "FRAME RATE (45)"; the multisampling label starts empty and gets
        // its whole text from the page.
        page->frameRateLabel = &Label("FRAME RATE");
        page->resolutionLabel = &Label("RESOLUTION");
        page->msaaLabel = &Label("");
        Toggle(page->shadowsToggle, "ToggleDynamicShadows");
        Toggle(page->mirrorsToggle, "ToggleMirrorReflection");
        Toggle(page->waterToggle, "ToggleHighQualityWater");
        Toggle(page->invertYToggle, "ToggleInvertCameraAxis");
        Toggle(page->stickAnchorToggle, "ToggleLeftStickAnchorSprite");
        Toggle(page->assistedAimToggle, "ToggleAssistedAimSystem");
        Toggle(page->characterSnapToggle, "ToggleCharacterSnap");
        Toggle(page->chromaticAberrationToggle, "ToggleChromaticAberration");
        Toggle(page->bloomToggle, "ToggleBloomFX");
        Toggle(page->hdrToggle, "");
        Toggle(page->noiseToggle, "ToggleNoiseFX");
        Toggle(page->dirtyFlareToggle, "");
        Toggle(page->ssaaToggle, "ToggleSSAAFX");
        Toggle(page->vignetteToggle, "ToggleVignettingFX");
        // The reset toggle is bound to no field of the page, so a local Ref takes the field's
        // place for the call, and the plain pointer is kept for the tests.
        engine::Ref<engine::UIToggle> resetRef;
        Toggle(resetRef, "ResetToDefault");
        reset = resetRef.get();
        afterReset = &Under(pageObject, "ResetDone");
        afterReset->SetActive(false);
        // The listed object starts inactive; the reset test takes its activation as the sign that
        // the page ran this switch.
        auto& sw = Under(pageObject, "ResetSwitch").AddComponent<game::DynamicHudSwitchObjects>();
        sw.showList = {afterReset};
        page->resetSwitchObjects = &sw;
    }

    engine::SceneObject& Under(engine::SceneObject& parent, const std::string& name) {
        auto& o = world->Create(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }
    void Slider(engine::Ref<engine::UISlider>& field, const std::string& handler) {
        auto& s = Under(scroll->gameObject(), handler.empty() ? "Slider" : handler)
                      .AddComponent<engine::UISlider>();
        // The value is set before the handler is attached, so building the page stores nothing.
        s.SetValue(0.f);
        if (!handler.empty()) s.onChange.emplace_back(*page, handler);
        field = &s;
    }
    // No starting value is set here, so a test that needs a real change first puts the toggle in
    // place with Set(value, false), which leaves the handler out.
    void Toggle(engine::Ref<engine::UIToggle>& field, const std::string& handler) {
        auto& t = Under(scroll->gameObject(), handler.empty() ? "Toggle" : handler)
                      .AddComponent<engine::UIToggle>();
        if (!handler.empty()) t.onChange.emplace_back(*page, handler);
        field = &t;
    }
    engine::UILabel& Label(const std::string& text) {
        auto& l = Under(scroll->gameObject(), "Label").AddComponent<engine::UILabel>();
        l.text = text;
        return l;
    }
};

// The level as a scene of its own, so that a restart loads it again over the preference file.
struct OptionsScene : GameTestWorld {
    OptionsLevel level;

    explicit OptionsScene(bool withEffects = true) : GameTestWorld(0.02f) {
        game::SimpleConsole::ResetForTests();
        engine::Screen::SetResolution(1280, 720, true);
        world().scenes().SetBuildList({"Options"});
        // The builder captures this and runs again on a reload, so the scene must stay where it
        // was constructed. Clearing level drops the pointers of the former load but also resets
        // withEffects, hence the assignment after it.
        world().scenes().RegisterBuilder("Options", [this, withEffects](engine::World& w) {
            level = {};
            level.withEffects = withEffects;
            level.Build(w);
        });
        Load();
        // After the game data manager has read the (empty) file.
        Prefs::SetFloat(keys::kScreenWidth, 1280.f);
        // The stored size is the full size that the resolution steps scale: three quarters of 1280
        // by 720 is 960 by 540, and half is 640 by 360.
        Prefs::SetFloat(keys::kScreenHeight, 720.f);
    }
    ~OptionsScene() {
        // The console, the orbit's event and the quality level are static; what one test leaves
        // there would show up in the next.
        game::SimpleConsole::ResetForTests();
        game::OrbitCollision::OnReady.Clear();
        engine::QualitySettings::SetAntiAliasing(0);
    }

    void Load() {
        world().scenes().LoadScene("Options");
        Step();
    }
    // The game data ready, the orbit ready, then the page shown for the first time.
    void OpenPage() {
        // The data manager has to be there first, since a page enabled without one switches itself
        // off. The orbit is made ready before the page is shown, so the page need not wait for its
        // event.
        EXPECT_TRUE(
            StepUntil([] { return game::GameDataManager::Ins && game::GameDataManager::Ins->IsReady(); }));
        level.orbit->SetReady();
        level.page->gameObject().SetActive(true);
        Step();
    }
    // Hides the page (which writes the file), forgets the preferences and starts again from the file.
    void Restart() {
        // The order matters. Hiding the page writes the file while the values are still in memory;
        // DeleteAll then empties the memory, so what Load brings back came from the file. The old
        // scene's listeners are dropped before the new one is built, and the old log lines go too,
        // so a later HasLog speaks for the new run alone.
        level.page->gameObject().SetActive(false);
        Prefs::DeleteAll();
        Prefs::Load();
        game::OrbitCollision::OnReady.Clear();
        game::SimpleConsole::ResetForTests();
        Load();
        Step(2);
        OpenPage();
    }
    DynamicHudOptionsMenu& page() { return *level.page; }
};

TEST(OptionsMenu, WithoutAGameDataManagerThePageSwitchesItselfOff) {
    GameTestWorld tw;
    auto& o = tw.world().Create("OptionsPage");
    auto& page = o.AddComponent<DynamicHudOptionsMenu>();
    // Nothing in this test creates a GameDataManager, and one step has to be enough for the page
    // to give up and hide its object.
    tw.Step();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(page.isReady());
}

// The first refresh sets the widgets from the stored values without running their handlers: nothing is
// stored back and the effects keep what their owners applied.
TEST(OptionsMenu, TheFirstRefreshShowsTheStoredValuesWithoutRunningTheHandlers) {
    OptionsScene s;
    s.Step();  // the effects take their defaults
    // The stored values and the effects' values are set apart: bloom off against on, brightness
    // 0.6 against 1. A handler that ran during the refresh would bring them together. The
    // sensibility of 0.02 is low enough that its handler would raise it before storing.
    Prefs::SetBool(keys::kToggleBloom, false);
    Prefs::SetFloat(keys::kBloomBrightness, 0.6f);
    Prefs::SetFloat(keys::kCameraExplorationSensibility, 0.02f);
    s.level.effects->mobileBloom->bloomEnabled = true;
    s.level.effects->mobileBloom->brightness = 1.f;
    s.OpenPage();
    ASSERT_TRUE(s.page().isReady());
    EXPECT_FALSE(s.page().bloomToggle->value());
    EXPECT_TRUE(s.level.effects->mobileBloom->bloomEnabled) << "the bloom handler did not run";
    EXPECT_FLOAT_EQ(s.page().brightnessSlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(s.level.effects->mobileBloom->brightness, 1.f) << "the brightness handler did not run";
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kCameraExplorationSensibility), 0.02f) << "not clamped and stored";
    EXPECT_FLOAT_EQ(s.level.orbit->cameraSensibilityExplo, 0.02f) << "the refresh applies the camera values";
}

TEST(OptionsMenu, AFirstRunWithoutTheMirrorAndWaterKeysStoresBothOff) {
    OptionsScene s;
    // Turned on without its handler, so the off seen at the end comes from the refresh and not
    // from the toggle's starting value.
    s.page().mirrorsToggle->Set(true, false);
    s.OpenPage();
    // HasKey comes first because a missing key could also read as false; the point is that the off
    // is written down.
    ASSERT_TRUE(Prefs::HasKey(game::MirrorReflection::kOptionKey));
    ASSERT_TRUE(Prefs::HasKey(game::RippleSystem::kOptionKey));
    EXPECT_FALSE(Prefs::GetBool(game::MirrorReflection::kOptionKey));
    EXPECT_FALSE(Prefs::GetBool(game::RippleSystem::kOptionKey));
    EXPECT_FALSE(s.page().mirrorsToggle->value());
}

TEST(OptionsMenu, ShowingThePageScrollsItToTheTopAndHidingItWritesTheFile) {
    OptionsScene s;
    s.OpenPage();
    // Moved away from the top, so that the offset of 25 and the position of 40 below must have
    // been put there by the page when it is shown again.
    s.level.scroll->clipOffset = {0.f, 300.f};
    s.level.scroll->transform().SetLocalPosition({0.f, -200.f, 0.f});
    s.page().invertYToggle->SetValue(true);
    s.page().gameObject().SetActive(false);
    EXPECT_TRUE(s.HasLog("Menu Options data saved."));
    // value_or turns an unreadable file into an empty text, so the check then fails as a plain
    // mismatch instead of reading an empty optional.
    EXPECT_NE(engine::Files::ReadAllText(Prefs::filePath()).value_or("").find("camerainvertyaxis : True"),
              std::string::npos);
    s.page().gameObject().SetActive(true);
    EXPECT_EQ(s.level.scroll->clipOffset, engine::Vec2(0.f, 25.f));
    EXPECT_EQ(s.level.scroll->transform().localPosition(), engine::Vec3(0.f, 40.f, 0.f));
}

// The inventory key or the gamepad's inventory button gives the focus object the hover (gamepad focus),
// once the page is ready, which it becomes when the orbit raises its ready event.
TEST(OptionsMenu, TheInventoryKeyOrButtonGivesTheFocusObjectTheHover) {
    // Each way of pressing takes a flag, true for down and false for up, so that the loop can hold
    // the key across steps.
    const std::vector<std::pair<const char*, std::function<void(OptionsScene&, bool)>>> presses = {
        {"Tab", [](OptionsScene& s,
                   bool down) { down ? s.Press(engine::KeyCode::Tab) : s.Release(engine::KeyCode::Tab); }},
        {"button", [](OptionsScene& s, bool down) { s.input().SetButton("Inventory Android", down); }},
    };
    for (const auto& [what, press] : presses) {
        OptionsScene s;
        auto& focus = s.world().Create("Focus");
        s.page().inventoryFocusObject = &focus;
        // Only the game data is waited for; the orbit is left unready, so the page can be enabled
        // without becoming ready.
        ASSERT_TRUE(s.StepUntil([] { return game::GameDataManager::Ins->IsReady(); }));
        s.page().gameObject().SetActive(true);
        s.Step();
        ASSERT_FALSE(s.page().isReady()) << "waits for the orbit";
        // A full press and release while the page is not ready. The release matters, since the
        // later press must count as a new one.
        press(s, true);
        s.Step();
        press(s, false);
        s.Step();
        EXPECT_NE(engine::UICamera::hoveredObject(), &focus) << what << ": not before the page is ready";
        // isReady is read with no step in between, so the orbit's event has to finish the page's
        // start-up within SetReady.
        s.level.orbit->SetReady();
        ASSERT_TRUE(s.page().isReady()) << "ready when the orbit says so";
        press(s, true);
        s.Step();
        EXPECT_EQ(engine::UICamera::hoveredObject(), &focus) << what;
        // The hover is cleared while the key is still held; if holding were enough, the next step
        // would set it again.
        engine::UICamera::SetHoveredObject(nullptr);
        s.Step();
        EXPECT_EQ(engine::UICamera::hoveredObject(), nullptr) << what << ": only when it goes down";
        press(s, false);
        s.Step();
    }
}

// Each option changed through its widget is applied at once and stored; after a restart its owner applies
// it and the page shows it.
struct RoundTrip {
    const char* name;
    // change acts on the widget, applied looks at the component behind it and shown looks at the
    // widget again, so together they cover the way out to the level and the way back to the page.
    std::function<void(DynamicHudOptionsMenu&)> change;
    std::function<bool(OptionsLevel&)> applied;
    std::function<bool(DynamicHudOptionsMenu&)> shown;
    bool byRoutine = false;  // the owner takes the stored option in a routine, on the next frame
};

// GoogleTest finds PrintTo by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.name;
}

class OptionsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(OptionsRoundTrip, AppliedAtOnceStoredAndAppliedAgainAfterARestart) {
    const RoundTrip& c = GetParam();
    OptionsScene s;
    s.OpenPage();
    // If the component already had the new value, the later checks would pass without the page
    // doing anything.
    ASSERT_FALSE(c.applied(s.level)) << "already so before the change";
    c.change(s.page());
    // The other options get no step, so their handlers must apply them within the change itself.
    if (c.byRoutine) s.Step();
    EXPECT_TRUE(c.applied(s.level)) << "at once";
    s.Restart();
    // Restart has filled level with new objects, so the check passes the level and the page in
    // again; a pointer kept from before the restart would be stale.
    EXPECT_TRUE(c.applied(s.level)) << "after the restart";
    EXPECT_TRUE(c.shown(s.page())) << "shown after the restart";
}

using L = OptionsLevel;
using P = DynamicHudOptionsMenu;
// Expected values differ from the slider where the page converts or limits. Combat sensibility
// 0.01 is raised to 0.05, on the orbit and on the slider after the restart. Distance 0.25 becomes
// 1.75 and brightness 0.5 becomes 2. Multisampling at 0.5 gives level 4, whose own slider position
// is 0.66, so that is what the restart shows. The floats are compared with ==, so a value has to
// come back from the file exactly.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsRoundTrip,
    ::testing::Values(
        RoundTrip{"ExplorationSensibility", [](P& p) { p.explorationSensitivitySlider->SetValue(0.8f); },
                  [](L& l) { return l.orbit->cameraSensibilityExplo == 0.8f; },
                  [](P& p) { return p.explorationSensitivitySlider->value() == 0.8f; }},
        RoundTrip{"CombatSensibilityClamped", [](P& p) { p.combatSensitivitySlider->SetValue(0.01f); },
                  [](L& l) { return l.orbit->cameraSensibilityCombat == 0.05f; },
                  [](P& p) { return p.combatSensitivitySlider->value() == 0.05f; }},
        RoundTrip{"CameraDistance", [](P& p) { p.cameraDistanceSlider->SetValue(0.25f); },
                  [](L& l) { return l.orbit->distanceOriginal == 1.75f; },
                  [](P& p) { return p.cameraDistanceSlider->value() == 0.25f; }},
        RoundTrip{"InvertY", [](P& p) { p.invertYToggle->SetValue(true); },
                  [](L& l) { return l.orbit->invertYAxis; }, [](P& p) { return p.invertYToggle->value(); }},
        RoundTrip{"AssistedAimOff",
                  [](P& p) {
                      // Set(true, false) puts the toggle on without the handler, so the
                      // SetValue(false) after it is a change from on to off whatever the refresh
                      // had left. The other cases that end with an option off use the same two
                      // calls.
                      p.assistedAimToggle->Set(true, false);
                      p.assistedAimToggle->SetValue(false);
                  },
                  [](L& l) { return !l.orbit->isAutoAimEnabled; },
                  [](P& p) { return !p.assistedAimToggle->value(); }},
        RoundTrip{"CharacterSnapOff",
                  [](P& p) {
                      p.characterSnapToggle->Set(true, false);
                      p.characterSnapToggle->SetValue(false);
                  },
                  [](L& l) { return !l.look->characterSnap; },
                  [](P& p) { return !p.characterSnapToggle->value(); }},
        RoundTrip{"StickAnchor", [](P& p) { p.stickAnchorToggle->SetValue(true); },
                  [](L& l) { return l.stick->renderAnchor(); },
                  [](P& p) { return p.stickAnchorToggle->value(); }},
        RoundTrip{"BloomOff",
                  [](P& p) {
                      // Bloom is judged by a flag of its own, while noise, SSAA and vignette are
                      // judged by whether their component is enabled.
                      p.bloomToggle->Set(true, false);
                      p.bloomToggle->SetValue(false);
                  },
                  [](L& l) { return !l.effects->mobileBloom->bloomEnabled; },
                  [](P& p) { return !p.bloomToggle->value(); }},
        RoundTrip{"Brightness", [](P& p) { p.brightnessSlider->SetValue(0.5f); },
                  [](L& l) { return l.effects->mobileBloom->brightness == 2.f; },
                  [](P& p) { return p.brightnessSlider->value() == 0.5f; }},
        RoundTrip{"NoiseOff",
                  [](P& p) {
                      p.noiseToggle->Set(true, false);
                      p.noiseToggle->SetValue(false);
                  },
                  [](L& l) { return !l.effects->noise->enabled(); },
                  [](P& p) { return !p.noiseToggle->value(); }},
        RoundTrip{"SsaaOn", [](P& p) { p.ssaaToggle->SetValue(true); },
                  [](L& l) { return l.effects->simpleAA->enabled(); },
                  [](P& p) { return p.ssaaToggle->value(); }},
        RoundTrip{"VignetteOn", [](P& p) { p.vignetteToggle->SetValue(true); },
                  [](L& l) { return l.effects->vignetteAberration->enabled(); },
                  [](P& p) { return p.vignetteToggle->value(); }},
        RoundTrip{"ChromaticAberrationOff",
                  [](P& p) {
                      p.chromaticAberrationToggle->Set(true, false);
                      p.chromaticAberrationToggle->SetValue(false);
                  },
                  [](L& l) { return !l.effects->dirtLensAberration->chromaticAberrationEnabled; },
                  [](P& p) { return !p.chromaticAberrationToggle->value(); }},
        RoundTrip{"ShadowsOff",
                  [](P& p) {
                      // One toggle, two receivers: the scene's shadow manager and the flashlight's
                      // shadow map both have to follow.
                      p.shadowsToggle->Set(true, false);
                      p.shadowsToggle->SetValue(false);
                  },
                  [](L& l) { return !l.shadows->renderShadows && !l.flashlightShadows->renderShadows; },
                  [](P& p) { return !p.shadowsToggle->value(); }},
        RoundTrip{"MirrorsOn", [](P& p) { p.mirrorsToggle->SetValue(true); },
                  [](L& l) { return l.mirror->mirrorsEnabled(); },
                  [](P& p) { return p.mirrorsToggle->value(); }, true},
        RoundTrip{"WaterOn", [](P& p) { p.waterToggle->SetValue(true); },
                  [](L& l) { return l.water->highQualityWater(); },
                  [](P& p) { return p.waterToggle->value(); }, true},
        RoundTrip{
            "Msaa4", [](P& p) { p.msaaSlider->SetValue(0.5f); },
            [](L&) { return engine::QualitySettings::antiAliasing() == 4; },
            [](P& p) { return p.msaaSlider->value() == 0.66f && p.msaaLabel->text == "MSAA LEVEL (4X)"; }},
        RoundTrip{"Resolution",
                  [](P& p) {
                      // Moving the slider alone does not change the screen; the end of the drag
                      // does. 0.5 is not above 0.5, so it takes the three-quarter step: 960 by
                      // 540.
                      p.resolutionSlider->SetValue(0.5f);
                      p.resolutionSlider->FinishDrag();
                  },
                  [](L&) { return engine::Screen::width() == 960 && engine::Screen::height() == 540; },
                  [](P& p) {
                      return p.resolutionSlider->value() == 0.5f &&
                             p.resolutionLabel->text == "RESOLUTION (75%)";
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct MsaaCase {
    // slider is the position between 0 and 1; level is the sample count that the renderer gets,
    // with 0 for off.
    float slider;
    int level;
    const char* label;
};

void PrintTo(const MsaaCase& c, std::ostream* os) {
    *os << c.slider;
}

class OptionsMsaa : public ::testing::TestWithParam<MsaaCase> {};

// Half-way positions go to the even neighbour: 0.5 × 3 = 1.5 gives 2, so level 4.
TEST_P(OptionsMsaa, TheSliderPicksTheLevelAndTheLabelAndStoresTheRenderersLevel) {
    const MsaaCase c = GetParam();
    OptionsScene s;
    s.OpenPage();
    s.page().msaaSlider->SetValue(c.slider);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), c.level);
    EXPECT_EQ(s.page().msaaLabel->text, c.label);
    // What is stored is the sample count, 8 for instance, and not the position of the slider.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kMsaaLevel), float(c.level));
}

// The positions sit on either side of a border. 0.16 × 3 = 0.48 rounds to 0 and 0.17 × 3 = 0.51 to
// 1, so 2X begins between them; 0.83 × 3 = 2.49 rounds to 2 and 0.84 × 3 = 2.52 to 3, the change
// from 4X to 8X.
INSTANTIATE_TEST_SUITE_P(
    Positions, OptionsMsaa,
    ::testing::Values(MsaaCase{0.16f, 0, "MSAA LEVEL OFF"}, MsaaCase{0.17f, 2, "MSAA LEVEL (2X)"},
                      MsaaCase{0.5f, 4, "MSAA LEVEL (4X)"}, MsaaCase{0.83f, 4, "MSAA LEVEL (4X)"},
                      MsaaCase{0.84f, 8, "MSAA LEVEL (8X)"}, MsaaCase{1.f, 8, "MSAA LEVEL (8X)"}));

// The drag ends on the last value, which picks the step: above 0.5 the full size, above 0 three quarters,
// else half.
TEST(OptionsMenu, TheResolutionChangesOnlyWhenTheDragEndsAndTheStepIsAttachedOnce) {
    struct Row {
        float last;
        int width, height;
        float scale;
        const char* label;
    } rows[] = {
        {0.3f, 960, 540, 0.75f, "RESOLUTION (75%)"},
        {0.6f, 1280, 720, 1.f, "RESOLUTION (100%)"},
        {0.f, 640, 360, 0.5f, "RESOLUTION (50%)"},
    };
    for (const Row& r : rows) {
        OptionsScene s;
        s.OpenPage();
        // 100 by 100 matches none of the steps, so a change made too early would be seen. The
        // final sizes still come out of the stored full size, 1280 by 720.
        engine::Screen::SetResolution(100, 100, true);
        engine::UISlider& slider = *s.page().resolutionSlider;
        // The handler is triggered by several values on the way, and 0.6 by itself would ask for
        // the full size. The step has to follow the last value, and a single finish callback must
        // be attached, not one for each value.
        for (float v : {0.2f, 0.4f, 0.6f, r.last})
            slider.SetValue(v);
        EXPECT_EQ(slider.onDragFinished.size(), 1u);
        EXPECT_EQ(engine::Screen::width(), 100) << "nothing changes while dragging";
        EXPECT_FALSE(Prefs::HasKey(keys::kScreenScale));
        slider.FinishDrag();
        EXPECT_EQ(engine::Screen::width(), r.width) << r.last;
        EXPECT_EQ(engine::Screen::height(), r.height) << r.last;
        EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kScreenScale), r.scale);
        EXPECT_EQ(s.page().resolutionLabel->text, r.label);
        // The logged position is the one where the drag ended, 0.3 for instance, even though the
        // step it picks covers a whole range.
        EXPECT_TRUE(s.HasLog(std::string(r.label) +
                             " | Resolution Slider value: " + game::text::FormatFloat(r.last)));
    }
}

// The stored screen scale, frame rate and multisampling level as the page shows them: a scale other than
// the three steps puts the slider at the end and shows its own percentage.
TEST(OptionsMenu, TheStoredScaleFrameRateAndMsaaLevelAreShownOnTheirSlidersAndLabels) {
    // scale, fps and msaa go into the preferences; the want fields are what the page shows for
    // them.
    struct Row {
        float scale, wantSlider;
        const char* wantResolution;
        float fps;
        const char* wantFrameRate;
        int msaa;
        float wantMsaaSlider;
        const char* wantMsaa;
    } rows[] = {
        {0.6f, 1.f, "RESOLUTION (60%)", 0.3f, "FRAME RATE (45)", 2, 0.33f, "MSAA LEVEL (2X)"},
        {0.75f, 0.5f, "RESOLUTION (75%)", 1.f, "FRAME RATE (60)", 8, 1.f, "MSAA LEVEL (8X)"},
        {0.5f, 0.f, "RESOLUTION (50%)", 0.5f, "FRAME RATE (45)", 4, 0.66f, "MSAA LEVEL (4X)"},
        {1.f, 1.f, "RESOLUTION (100%)", 0.f, "FRAME RATE (30)", 0, 0.f, "MSAA LEVEL OFF"},
    };
    for (const Row& r : rows) {
        OptionsScene s;
        // Stored before the page opens, as its first refresh reads them. A stored frame rate of 0
        // is shown as 30 and 1 as 60, while 0.3 and 0.5 both read 45, with the slider left at the
        // stored position.
        Prefs::SetFloat(keys::kScreenScale, r.scale);
        Prefs::SetFloat(keys::kGameFps, r.fps);
        Prefs::SetFloat(keys::kMsaaLevel, float(r.msaa));
        s.OpenPage();
        EXPECT_FLOAT_EQ(s.page().resolutionSlider->value(), r.wantSlider) << r.scale;
        EXPECT_EQ(s.page().resolutionLabel->text, r.wantResolution);
        EXPECT_FLOAT_EQ(s.page().frameRateSlider->value(), r.fps);
        EXPECT_EQ(s.page().frameRateLabel->text, r.wantFrameRate) << r.fps;
        EXPECT_FLOAT_EQ(s.page().msaaSlider->value(), r.wantMsaaSlider) << r.msaa;
        EXPECT_EQ(s.page().msaaLabel->text, r.wantMsaa);
    }
}

// A level whose camera has no post-effects manager: the graphics options are still stored, and the reset
// shows the frame rate of a 60 fps device.
TEST(OptionsMenu, WithoutPostEffectsTheGraphicsOptionsAreStoredAndTheResetShowsSixtyFps) {
    // level.effects is null in this scene, so the checks look at the preferences and the widgets
    // instead.
    OptionsScene s(false);
    s.OpenPage();
    ASSERT_TRUE(s.page().isReady());
    P& p = s.page();
    for (auto [toggle, key] :
         {std::pair{p.bloomToggle, keys::kToggleBloom}, std::pair{p.noiseToggle, keys::kToggleNoise},
          std::pair{p.ssaaToggle, keys::kToggleSsaa},
          std::pair{p.vignetteToggle, keys::kToggleVignetteAberration},
          std::pair{p.chromaticAberrationToggle, keys::kToggleChromaticAberration}}) {
        toggle->SetValue(true);
        // The default of false makes the check fail for a key that was not written.
        EXPECT_TRUE(Prefs::GetBool(key, false)) << key;
    }
    p.brightnessSlider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kBloomBrightness), 0.75f);

    s.level.reset->SetValue(true);
    // Differs from the level with effects, where the reset puts this slider at 0.5 and the label
    // at 45.
    EXPECT_FLOAT_EQ(p.frameRateSlider->value(), 1.f);
    EXPECT_EQ(p.frameRateLabel->text, "FRAME RATE (60)");
    EXPECT_FALSE(Prefs::HasKey(keys::kToggleBloom)) << "nothing stores the platform's defaults";
    EXPECT_TRUE(s.HasLog("All Options have been reset to default!"));
}

TEST(OptionsMenu, WithoutASceneShadowManagerTheShadowToggleWarnsAndStillStores) {
    OptionsScene s;
    s.OpenPage();
    // Destroyed at once and not at the next step, so that the manager is already gone when the
    // toggle's handler runs.
    s.world().DestroyImmediate(s.level.shadows->gameObject());
    s.page().shadowsToggle->Set(true, false);
    s.page().shadowsToggle->SetValue(false);
    EXPECT_TRUE(s.HasLog("SceneShadowsManager.Ins is null???"));
    EXPECT_FALSE(Prefs::GetBool(keys::kToggleShadows));
    // The missing manager must not end the handler early: the flashlight's shadows are turned off
    // all the same.
    EXPECT_FALSE(s.level.flashlightShadows->renderShadows);
}

// Every option changed, then the reset toggle: the defaults come back on the components and the widgets,
// the platform's graphics defaults (a 45 fps device) are stored again and shown, the mirror and the water
// take their stored off, and the toggle goes back off.
TEST(OptionsMenu, TheResetRestoresTheDefaults) {
    OptionsScene s;
    s.OpenPage();
    P& p = s.page();
    // The values are chosen away from the defaults checked further down, such as 0.9 against 0.5,
    // so an option that the reset left out would be seen.
    p.explorationSensitivitySlider->SetValue(0.9f);
    p.combatSensitivitySlider->SetValue(0.9f);
    p.cameraDistanceSlider->SetValue(1.f);
    p.invertYToggle->SetValue(true);
    p.stickAnchorToggle->SetValue(true);
    p.assistedAimToggle->SetValue(false);
    p.characterSnapToggle->SetValue(false);
    p.bloomToggle->SetValue(false);
    p.brightnessSlider->SetValue(1.f);
    p.ssaaToggle->SetValue(true);
    p.mirrorsToggle->SetValue(true);
    p.waterToggle->SetValue(true);
    p.msaaSlider->SetValue(1.f);
    p.resolutionSlider->SetValue(1.f);
    p.resolutionSlider->FinishDrag();
    // Stored directly, as no widget bound in OptionsLevel writes this key. The reset is expected
    // to remove it, not to store it as false.
    Prefs::SetBool(keys::kEnableDeveloperConsole, true);
    // The options the page only shows, as another run might have stored them.
    for (auto [key, toggle, on] : {std::tuple{keys::kToggleHdr, p.hdrToggle, true},
                                   std::tuple{keys::kToggleDirtyFlare, p.dirtyFlareToggle, false}}) {
        Prefs::SetBool(key, on);
        toggle->Set(on, false);
    }
    Prefs::SetFloat(keys::kGameFps, 1.f);
    p.frameRateSlider->SetValue(1.f);  // no handler: the page only shows it
    // The mirror and the water take their option on the next frame, so the ASSERT below has to
    // wait for a step. Without that ASSERT, the mirror's off after the reset could mean that it
    // had not come on in the first place.
    s.Step();
    ASSERT_TRUE(s.level.mirror->mirrorsEnabled());

    s.level.reset->SetValue(true);
    // Needed again for the mirror and the water, which take the reset option a frame later as
    // well.
    s.Step();

    OptionsLevel& l = s.level;
    EXPECT_FLOAT_EQ(l.orbit->cameraSensibilityExplo, 0.5f);
    EXPECT_FLOAT_EQ(l.orbit->cameraSensibilityCombat, 0.5f);
    // The distance follows the slider: its default of 0.5 gives 2, just as 0.25 gives 1.75 in the
    // round trip.
    EXPECT_FLOAT_EQ(l.orbit->distanceOriginal, 2.f);
    EXPECT_FALSE(l.orbit->invertYAxis);
    EXPECT_TRUE(l.orbit->isAutoAimEnabled);
    EXPECT_TRUE(l.look->characterSnap);
    EXPECT_FALSE(l.stick->renderAnchor());
    EXPECT_FLOAT_EQ(p.explorationSensitivitySlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(p.cameraDistanceSlider->value(), 0.5f);
    EXPECT_FALSE(p.invertYToggle->value());
    EXPECT_TRUE(p.assistedAimToggle->value());
    EXPECT_TRUE(p.characterSnapToggle->value());
    EXPECT_FLOAT_EQ(p.brightnessSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(p.frameRateSlider->value(), 0.5f);
    EXPECT_EQ(p.frameRateLabel->text, "FRAME RATE (45)");
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 45);
    // The lowest step, so the screen is half of 1280 by 720, which is 640 by 360.
    EXPECT_FLOAT_EQ(p.resolutionSlider->value(), 0.f);
    EXPECT_EQ(p.resolutionLabel->text, "RESOLUTION (50%)");
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 360);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kScreenScale), 0.5f);
    EXPECT_FALSE(Prefs::HasKey(keys::kEnableDeveloperConsole));
    // With a default of true, reading false proves that the off is really stored, as a removed key
    // would read as true. The bloom check below turns this round: its default is false and the
    // stored value has to be true.
    EXPECT_FALSE(Prefs::GetBool(game::MirrorReflection::kOptionKey, true));
    EXPECT_FALSE(Prefs::GetBool(game::RippleSystem::kOptionKey, true));
    EXPECT_FALSE(p.mirrorsToggle->value());
    EXPECT_FALSE(p.waterToggle->value());
    EXPECT_FALSE(l.mirror->mirrorsEnabled()) << "the mirror is told";
    EXPECT_FALSE(l.water->highQualityWater()) << "the water is told";
    // The platform's graphics defaults, stored again and shown.
    EXPECT_TRUE(l.effects->mobileBloom->bloomEnabled);
    EXPECT_TRUE(Prefs::GetBool(keys::kToggleBloom, false));
    EXPECT_TRUE(p.bloomToggle->value());
    EXPECT_FALSE(l.effects->simpleAA->enabled());
    EXPECT_FALSE(p.ssaaToggle->value());
    EXPECT_FALSE(p.hdrToggle->value());
    EXPECT_TRUE(p.dirtyFlareToggle->value());
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    EXPECT_FLOAT_EQ(p.msaaSlider->value(), 0.f);
    EXPECT_EQ(p.msaaLabel->text, "MSAA LEVEL OFF");
    // The full size has to survive the reset, because the resolution steps are calculated from it.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::kScreenWidth), 1280.f) << "the native size is kept";
    // The toggle returns to off by itself, so that pressing it again is a change and can start
    // another reset.
    EXPECT_FALSE(s.level.reset->value());
    EXPECT_TRUE(s.level.afterReset->activeSelf());
    EXPECT_TRUE(s.HasLog("All Options have been reset to default!"));
}

TEST(OptionsMenu, TheResetToggleTurnedOffOrBeforeThePageIsReadyResetsNothing) {
    OptionsScene s;
    Prefs::SetBool(keys::kCameraInvertYAxis, true);
    // The handler is called with the toggle on, yet the stored key survives because the page is
    // not ready.
    s.level.reset->SetValue(true);  // the page is not ready yet
    EXPECT_TRUE(Prefs::HasKey(keys::kCameraInvertYAxis));
    // Put back without the handler, so that the page does not open with the reset still switched
    // on.
    s.level.reset->Set(false, false);
    s.OpenPage();
    // On without the handler, then off with it: the handler runs on a ready page with the toggle
    // off, and the stored value has to stay.
    s.level.reset->Set(true, false);
    s.level.reset->SetValue(false);
    EXPECT_TRUE(Prefs::GetBool(keys::kCameraInvertYAxis));
    EXPECT_FALSE(s.HasLog("All Options have been reset to default!"));
}

}  // namespace
