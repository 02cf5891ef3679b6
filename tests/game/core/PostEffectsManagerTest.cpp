/*
 * Checks the manager that turns stored graphics options into the state of camera effects, render
 * and quality settings and the shadow systems. A fixture builds a camera with the effects and
 * wires them to the manager; the first step applies the options and stores a default where a key
 * is absent. Later changes come from console commands, which act on the target, answer with a text
 * and, for most of them, store the value and write the file. The shadow switch takes its own path,
 * because it has to wait for both shadow systems. Preferences, console and quality settings are
 * global, so the table tests build a new scene for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "game/GameTestWorld.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SimpleConsole.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SceneShadowsManager.h"
#include "game/rendering/ShadowMapFlashlight.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/SimpleBlur.h"
#include "game/rendering/VignetteAberrationEffect.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"

namespace {

using game::GlobalDataPreferences;
using game::PostEffectsManager;
using game::SimpleConsole;

// Read as raw text, to tell a value that is only set in memory from one that was written out.
constexpr const char* kPostEffectsGlobalFile = "/GameData/DataSave/VQ_GlobalDataPreferences.txt";

// A main camera with every effect the manager drives, a scene shadow manager and a flashlight shadow map.
struct PostEffectsScene : GameTestWorld {
    // Plain pointers to objects that belong to the world, valid only while this scene lives. The
    // three shadow pointers stay null when the scene is built without shadows.
    engine::SceneObject* cameraObject = nullptr;
    PostEffectsManager* manager = nullptr;
    game::SceneShadowsManager* sceneShadows = nullptr;
    game::ShadowMapFlashlight* flashlight = nullptr;
    engine::Camera* flashlightCamera = nullptr;

    explicit PostEffectsScene(bool withShadows = true) {
        // The command table is global, so commands of an earlier scene must be gone before this
        // scene's manager brings its own.
        SimpleConsole::ResetForTests();
        engine::Screen::SetResolution(16, 8, false);  // the effects run on a small image
        if (withShadows) {
            sceneShadows = &world().Create("SceneShadows").AddComponent<game::SceneShadowsManager>();
            auto& lamp = world().Create("Flashlight");
            flashlightCamera = &world().Create("FlashlightDepth").AddComponent<engine::Camera>();
            // Not used for drawing by the tests; they only read its near clip plane, which the
            // flsmclip command changes through the flashlight.
            flashlightCamera->SetEnabled(false);
            flashlight = &lamp.AddComponent<game::ShadowMapFlashlight>();
            flashlight->depthCamera = flashlightCamera;
        }
        cameraObject = &world().Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        // Unlike the effects, the flare layer is not handed to the manager below; the tests reach
        // it through flare().
        cameraObject->AddComponent<engine::FlareLayer>();
        auto& desaturate = cameraObject->AddComponent<game::Desaturate>();
        auto& aa = cameraObject->AddComponent<game::SimpleAA>();
        auto& noise = cameraObject->AddComponent<game::NoiseEffectSimple>();
        auto& blur = cameraObject->AddComponent<game::SimpleBlur>();
        auto& vignette = cameraObject->AddComponent<game::VignetteAberrationEffect>();
        auto& bloom = cameraObject->AddComponent<game::MobileBloom>();
        auto& dirt = cameraObject->AddComponent<game::DirtLensChromaticAberration>();
        blur.SetEnabled(false);
        // The references are set after the component is added and before the first step, so the
        // manager can rely on them from its start, but not while it is being added.
        manager = &cameraObject->AddComponent<PostEffectsManager>();
        manager->desaturate = &desaturate;
        manager->simpleAA = &aa;
        manager->noise = &noise;
        manager->simpleBlur = &blur;
        manager->vignetteAberration = &vignette;
        manager->mobileBloom = &bloom;
        manager->dirtLensAberration = &dirt;
        // Null in a scene without shadows, which the manager has to cope with.
        manager->flashlightShadowMap = flashlight;
    }
    // This body runs before the base class takes the world down, so no command is left that leads
    // to a destroyed manager.
    ~PostEffectsScene() { SimpleConsole::ResetForTests(); }

    engine::Camera& camera() { return *cameraObject->GetComponent<engine::Camera>(); }
    engine::FlareLayer& flare() { return *cameraObject->GetComponent<engine::FlareLayer>(); }
    // Calls the handler directly, with the argument text but without the command's name. An
    // unknown command gives a marker text, so the comparison with the expected reply fails
    // readably instead of a null pointer being followed. Step the scene before the first call, as
    // the tests do.
    std::string Run(const std::string& command, const std::string& arguments = "") {
        const game::ConsoleCommand* c = SimpleConsole::FindCommand(command);
        return c ? c->handler(game::ConsoleCommandArgs(arguments)) : "<no command " + command + ">";
    }
    // Gives "<missing>" as long as nothing has been written.
    std::string File() const { return ReadData(kPostEffectsGlobalFile); }
};

// An empty preference file gives the shipped device class's look, and every option is stored; the shadow
// switch once both shadow systems are ready.
TEST(PostEffectsManager, FirstStartAppliesAndStoresTheDefaults) {
    PostEffectsScene s;
    // One step only: the other options are applied now, while the shadow switch must still be
    // absent when it is checked further down.
    s.Step();
    PostEffectsManager& m = *s.manager;
    EXPECT_EQ(PostEffectsManager::Ins.get(), &m);
    EXPECT_TRUE(m.desaturate->enabled());
    EXPECT_FALSE(m.simpleAA->enabled());
    EXPECT_TRUE(m.noise->enabled());
    EXPECT_TRUE(m.dirtLensAberration->enabled());
    EXPECT_TRUE(m.dirtLensAberration->lensDirtEnabled);
    EXPECT_TRUE(m.dirtLensAberration->chromaticAberrationEnabled);
    EXPECT_FALSE(s.camera().allowHDR);
    EXPECT_TRUE(m.mobileBloom->bloomEnabled);
    // The stored bloomBrightness is a quarter of the effect's brightness: 0.25 * 4 = 1.
    EXPECT_FLOAT_EQ(m.mobileBloom->brightness, 1.f);
    EXPECT_TRUE(s.flare().enabled()) << "as the scene set it";
    EXPECT_FALSE(m.vignetteAberration->enabled());
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    // The single stored number 0.1 fills red, green and blue; alpha is 0.
    EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color(0.1f, 0.1f, 0.1f, 0.f));
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 45);
    EXPECT_EQ(m.defaultDeviceFPS, 45);
    EXPECT_TRUE(m.blurShadowBuffer);
    EXPECT_TRUE(s.sceneShadows->isReady);
    EXPECT_EQ(s.sceneShadows->shadowBufferSize, 1024);
    EXPECT_TRUE(s.sceneShadows->blurBuffer);
    EXPECT_EQ(int(s.flashlight->depthResolution), 512);
    EXPECT_EQ(int(s.flashlight->depthBits), 16);

    // isFlag tells which of flag and value counts; the other one is just a filler.
    struct Stored {
        const char* key;
        bool flag;
        float value;
        bool isFlag;
    };
    for (const Stored& k :
         {Stored{"togglessaa", false, 0, true}, Stored{"togglenoise", true, 0, true},
          Stored{"toggledirtyflare", true, 0, true}, Stored{"togglechromaticaberration", true, 0, true},
          Stored{"togglehdr", false, 0, true}, Stored{"togglebloom", true, 0, true},
          Stored{"togglelensflare", true, 0, true}, Stored{"togglevigneaberration", false, 0, true},
          Stored{"msaalevel", false, 0, false}, Stored{"bloomBrightness", false, 0.25f, false},
          Stored{"ambientlight", false, 0.1f, false}, Stored{"gameFPS", false, 0.5f, false}}) {
        // The key has to be checked first, because the getters return a value for an absent key
        // too, and an expected false could then pass unnoticed.
        ASSERT_TRUE(GlobalDataPreferences::HasKey(k.key)) << k.key;
        if (k.isFlag)
            EXPECT_EQ(GlobalDataPreferences::GetBool(k.key), k.flag) << k.key;
        else
            EXPECT_FLOAT_EQ(GlobalDataPreferences::GetFloat(k.key), k.value) << k.key;
    }
    EXPECT_EQ(s.File(), "<missing>") << "stored in memory only, until the next flush";

    EXPECT_FALSE(GlobalDataPreferences::HasKey("toggleshadows")) << "the scene shadows were not ready yet";
    // By the second step both shadow systems are ready. The switch is then stored and reaches
    // three places: the scene shadows, the flashlight map and the shader keyword.
    s.Step();
    EXPECT_TRUE(GlobalDataPreferences::GetBool("toggleshadows"));
    EXPECT_TRUE(s.sceneShadows->renderShadows);
    EXPECT_TRUE(s.flashlight->renderShadows);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("DYNAMIC_SHADOWS_ENABLED"));
}

// Stored options win over the defaults, each as the table of keys says.
TEST(PostEffectsManager, StoredOptionsAreAppliedOverTheDefaults) {
    // The store function runs on a built scene that has not been stepped yet, the check function
    // after the options were applied.
    struct Row {
        const char* what;
        std::function<void()> store;
        std::function<void(PostEffectsScene&)> check;
    };
    using P = GlobalDataPreferences;
    // gameFPS picks a rate and is not one itself: 0 and below give 30, 0.5 gives 45, 0.51 already
    // gives 60. The bloom value is multiplied by 4, so 0.5 becomes 2.
    const Row rows[] = {
        {"gameFPS 0.5 is 45", [] { P::SetFloat("gameFPS", 0.5f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 45); }},
        {"gameFPS 0.51 is 60", [] { P::SetFloat("gameFPS", 0.51f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60); }},
        {"gameFPS 0 is 30", [] { P::SetFloat("gameFPS", 0.f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 30); }},
        {"gameFPS below 0 is 30", [] { P::SetFloat("gameFPS", -2.f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 30); }},
        // The level is truncated, then the platform takes the next sample count it has.
        {"msaalevel 3.9 is level 3, four samples", [] { P::SetFloat("msaalevel", 3.9f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4); }},
        {"msaalevel 1.9 is level 1, none", [] { P::SetFloat("msaalevel", 1.9f); },
         [](PostEffectsScene&) { EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0); }},
        {"bloomBrightness 0.25 is brightness 1", [] { P::SetFloat("bloomBrightness", 0.25f); },
         [](PostEffectsScene& s) { EXPECT_FLOAT_EQ(s.manager->mobileBloom->brightness, 1.f); }},
        {"bloomBrightness 0.5 is brightness 2", [] { P::SetFloat("bloomBrightness", 0.5f); },
         [](PostEffectsScene& s) { EXPECT_FLOAT_EQ(s.manager->mobileBloom->brightness, 2.f); }},
        {"ambientlight unchecked", [] { P::SetFloat("ambientlight", 1.5f); },
         [](PostEffectsScene&) {
             // A stored value above 1 is used as it is, whereas the galight command refuses
             // anything above 1.
             EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color(1.5f, 1.5f, 1.5f, 0.f));
         }},
        {"the switches",
         [] {
             // Each value is the opposite of its default, so a key that is not read leaves the
             // default in place and fails the check.
             P::SetBool("togglessaa", true);
             P::SetBool("togglenoise", false);
             P::SetBool("toggledirtyflare", false);
             P::SetBool("togglechromaticaberration", false);
             P::SetBool("togglebloom", false);
             P::SetBool("togglelensflare", false);
             P::SetBool("togglevigneaberration", true);
         },
         [](PostEffectsScene& s) {
             auto& m = *s.manager;
             EXPECT_TRUE(m.simpleAA->enabled());
             EXPECT_FALSE(m.noise->enabled());
             EXPECT_FALSE(m.dirtLensAberration->enabled()) << "both of its switches are off";
             EXPECT_FALSE(m.mobileBloom->bloomEnabled);
             EXPECT_FALSE(s.flare().enabled());
             EXPECT_TRUE(m.vignetteAberration->enabled());
             EXPECT_TRUE(m.desaturate->enabled()) << "always on";
         }},
        {"one lens switch keeps the lens effect", [] { P::SetBool("toggledirtyflare", false); },
         [](PostEffectsScene& s) {
             // Only the dirt switch is stored. The chromatic aberration takes its default, which
             // is on, and that keeps the whole effect enabled.
             EXPECT_TRUE(s.manager->dirtLensAberration->enabled());
             EXPECT_FALSE(s.manager->dirtLensAberration->lensDirtEnabled);
         }},
        {"stored shadows off", [] { P::SetBool("toggleshadows", false); },
         [](PostEffectsScene& s) {
             EXPECT_FALSE(s.sceneShadows->renderShadows);
             EXPECT_FALSE(s.flashlight->renderShadows);
             EXPECT_FALSE(engine::Shader::IsKeywordEnabled("DYNAMIC_SHADOWS_ENABLED"));
         }},
    };
    for (const Row& r : rows) {
        PostEffectsScene s;
        // Has to come before the first step, since that step reads the keys and stores defaults
        // for the missing ones.
        r.store();
        // The second step is for the shadow switch, which is applied a frame later than the rest.
        s.Step(2);
        SCOPED_TRACE(r.what);
        r.check(s);
    }
    // A stored HDR flag is taken without asking the device.
    PostEffectsScene s;
    // Half-float targets are marked as missing before the start, so HDR can only come on through
    // the stored flag.
    engine::SystemInfo::Get().unsupportedFormats.insert(engine::RenderTextureFormat::ARGBHalf);
    GlobalDataPreferences::SetBool("togglehdr", true);
    s.Step();
    EXPECT_TRUE(s.camera().allowHDR);
    s.manager->SetSupportedEffects(true, true, false, true, true, true, true, true, false, false, 45);
    EXPECT_TRUE(s.camera().allowHDR);
    // Without the key the request is held against the device. The refusal is stored as false and
    // so counts as the stored choice from then on.
    GlobalDataPreferences::DeleteKey("togglehdr");
    s.manager->SetSupportedEffects(true, true, false, true, true, true, true, true, false, false, 45);
    EXPECT_FALSE(s.camera().allowHDR) << "asked for, but the device has no half-float targets";
    EXPECT_FALSE(GlobalDataPreferences::GetBool("togglehdr"));
}

// The frame rate stored when the key is missing follows the device's default rate.
TEST(PostEffectsManager, StoresTheFrameRateOfTheDeviceDefault) {
    // Only 60 and 45 have a stored value of their own. 50 is stored as 0, like 30, while the rate
    // in force at once is still 50.
    for (auto [fps, stored] :
         {std::pair{60, 1.f}, std::pair{45, 0.5f}, std::pair{30, 0.f}, std::pair{50, 0.f}}) {
        PostEffectsScene s;
        s.Step();
        // The first step has already stored 0.5 for the default of 45, and a stored value would
        // win over the rate passed in.
        GlobalDataPreferences::DeleteKey("gameFPS");
        s.manager->SetSupportedEffects(true, true, false, true, true, true, true, false, false, true, fps);
        EXPECT_EQ(engine::QualitySettings::targetFrameRate(), fps);
        EXPECT_FLOAT_EQ(GlobalDataPreferences::GetFloat("gameFPS"), stored) << fps;
        // The first step stored msaalevel as 0, and only gameFPS was deleted.
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0) << "the stored level wins over msaa";
    }
}

// The shadow switch waits for both shadow systems, a frame at a time.
TEST(PostEffectsManager, TheShadowSwitchWaitsForBothShadowSystems) {
    PostEffectsScene s;
    GlobalDataPreferences::SetBool("toggleshadows", false);
    // Lets the switch from the start run to its end, so that what happens later comes from the
    // second call alone.
    s.Step(2);
    // Set to true by hand against the stored false, so the moment the switch is applied can be
    // seen. Both ready flags are then taken back to make the new wait last.
    s.sceneShadows->renderShadows = true;
    s.sceneShadows->isReady = false;
    s.flashlight->isReady = false;
    s.manager->SetSupportedEffects(true, true, false, true, true, true, true, false, false, false, 45);
    s.Step(3);
    EXPECT_TRUE(s.sceneShadows->renderShadows) << "not applied while neither is ready";
    // One ready system is not enough; three more steps must leave the switch unapplied.
    s.sceneShadows->isReady = true;
    s.Step(3);
    EXPECT_TRUE(s.sceneShadows->renderShadows) << "the flashlight map is not ready";
    // With both ready, the waiting switch is applied within a single step and turns both systems
    // off.
    s.flashlight->isReady = true;
    s.Step();
    EXPECT_FALSE(s.sceneShadows->renderShadows);
    EXPECT_FALSE(s.flashlight->renderShadows);
}

// A level without the shadow systems starts with the effects and stores the switch.
TEST(PostEffectsManager, WithoutShadowSystemsTheRestStillApplies) {
    // With no shadow system there is nothing to wait for: the switch is stored and the keyword set
    // in the first step, not the second.
    PostEffectsScene s(false);
    s.Step();
    EXPECT_TRUE(GlobalDataPreferences::GetBool("toggleshadows"));
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled("DYNAMIC_SHADOWS_ENABLED"));
    // The shadow commands still answer as usual although there is no object for them to act on.
    EXPECT_EQ(s.Run("tdshadows"), "Dynamic Shadows OFF");
    EXPECT_EQ(s.Run("flsmbias", "0.1"),
              "Flashlight Shadowmap default bias value: 0.05f\nFlashlight Shadowmap bias changed to: 0.1f");
    EXPECT_EQ(s.Run("flsmclip", "0.2"), "Flashlight Shadowmap near clip changed to: 0.2");
    // The flare command has to work without a layer too, and still flips its reply to OFF.
    s.manager->lensFlare = nullptr;
    EXPECT_EQ(s.Run("tlflare"), "Camera Lens Flare OFF");
    // Nothing is checked after this call; it only has to get through with the lens flare and the
    // shadow systems absent.
    s.manager->SetSupportedEffects(true, true, false, true, true, true, true, false, false, false, 45);
}

// Each number command: no argument, an empty one, a word (-1), the range's edges and just outside them.
TEST(PostEffectsManager, NumberCommandsCheckTheirArgument) {
    // The replies are compared as whole texts. A bias is printed with an "f" behind the number, a
    // clip distance without it.
    const std::string biasDone =
        "Flashlight Shadowmap default bias value: 0.05f\nFlashlight Shadowmap bias changed to: ";
    const std::string biasRefused =
        "Flashlight Shadowmap bias not changed, please use small float values between 0f and 0.3f";
    const std::string clipRefused =
        "Flashlight Shadowmap near clip not changed, please use very small values between 0.01 and 0.5";
    // An empty argument gets one of these two replies, not the range message. The first belongs to
    // the flashlight commands, whose values are not stored.
    const std::string notSerialized = "This Command is not serialized and requires at least one valid param!";
    const std::string needsParam = "This Command requires at least one valid param!";
    const std::string lightRefused = "Ambient Lighting not changed, please use values between 0.0 and 1.0";
    const std::string brightRefused = "Game Brightness not changed, please use values between 0.0 and 1.0";
    struct Row {
        const char* command;
        const char* argument;
        std::string reply;
        float applied;  // the value that reached its target; -1 for none
    };
    // A word counts as -1, which lies outside all four ranges, so it gets the range message. Both
    // edges of a range are accepted, as 0 and 0.3 for the bias show. Of "0.25 9" only the first
    // number is used.
    const Row rows[] = {
        {"flsmbias", "0.3", biasDone + "0.3f", 0.3f},
        {"flsmbias", "0", biasDone + "0f", 0.f},
        {"flsmbias", "0.31", biasRefused, -1},
        {"flsmbias", "-0.01", biasRefused, -1},
        {"flsmbias", "word", biasRefused, -1},
        {"flsmbias", "", notSerialized, -1},
        {"flsmclip", "0.01", "Flashlight Shadowmap near clip changed to: 0.01", 0.01f},
        {"flsmclip", "0.5", "Flashlight Shadowmap near clip changed to: 0.5", 0.5f},
        {"flsmclip", "0.0099", clipRefused, -1},
        {"flsmclip", "0.51", clipRefused, -1},
        {"flsmclip", "", notSerialized, -1},
        {"galight", "word", lightRefused, -1},
        {"galight", "", needsParam, -1},
        {"galight", "1", "Ambient Lighting changed to: 1", 1.f},
        {"galight", "0.25 9", "Ambient Lighting changed to: 0.25", 0.25f},
        {"galight", "1.01", lightRefused, -1},
        {"gabright", "0.5", "Game Brightness changed to: 0.5", 0.5f},
        {"gabright", "0", "Game Brightness changed to: 0", 0.f},
        {"gabright", "-1", brightRefused, -1},
        {"gabright", "", needsParam, -1},
    };
    for (const Row& r : rows) {
        PostEffectsScene s;
        // The commands must be registered and the start values settled before the old values are
        // taken down.
        s.Step(2);
        // All four targets are remembered, because each row also checks that the three targets its
        // command does not own have kept their value.
        const float bias = s.flashlight->shadowBias;
        const float clip = s.flashlightCamera->nearClipPlane;
        const float brightness = s.manager->mobileBloom->brightness;
        const engine::Color ambient = engine::RenderSettings::ambientLight();
        const std::string before = s.File();
        SCOPED_TRACE(std::string(r.command) + " '" + r.argument + "'");
        EXPECT_EQ(s.Run(r.command, r.argument), r.reply);
        const std::string command = r.command;
        // Works as a test because no accepted value is below 0; 0 itself counts as applied.
        const bool applied = r.applied >= 0.f;
        EXPECT_FLOAT_EQ(s.flashlight->shadowBias, command == "flsmbias" && applied ? r.applied : bias);
        EXPECT_FLOAT_EQ(s.flashlightCamera->nearClipPlane,
                        command == "flsmclip" && applied ? r.applied : clip);
        // The command takes the stored scale, not the effect's: gabright 0.5 gives a brightness of
        // 0.5 * 4 = 2.
        EXPECT_FLOAT_EQ(s.manager->mobileBloom->brightness,
                        command == "gabright" && applied ? r.applied * 4.f : brightness);
        // The ambient colour is grey, so its red channel is enough to build the expected colour.
        const float a = command == "galight" && applied ? r.applied : ambient.r;
        EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color(a, a, a, 0.f));
        // Stays null for the two flashlight commands: even when their value is accepted, the file
        // must remain as it was.
        const char* key = command == "galight"    ? "ambientlight"
                          : command == "gabright" ? "bloomBrightness"
                                                  : nullptr;
        if (key && applied) {
            EXPECT_FLOAT_EQ(GlobalDataPreferences::GetFloat(key), r.applied);
            EXPECT_NE(s.File().find(std::string(key) + " : "), std::string::npos) << "written at once";
        } else {
            EXPECT_EQ(s.File(), before) << "nothing written";
        }
    }
}

// Each switch flips, is stored under its key (but the lens flare) and written at once, and replies.
TEST(PostEffectsManager, ConsoleSwitchesFlipStoreAndReply) {
    // A null key marks the command that stores nothing. The text is the reply up to ON or OFF, and
    // state reads the switch from the component itself, not from the preferences.
    struct Row {
        const char* command;
        const char* key;
        const char* text;
        std::function<bool(PostEffectsScene&)> state;
    };
    // The texts are compared letter for letter, with the two blanks at the end of the tvig text.
    // The shadow row looks at whether both components are enabled, not at their renderShadows
    // flags, which the stored option sets.
    const Row rows[] = {
        {"tdesat", "toggledesaturate", "Desaturate ",
         [](auto& s) { return s.manager->desaturate->enabled(); }},
        {"tssaa", "togglessaa", "SSAA ", [](auto& s) { return s.manager->simpleAA->enabled(); }},
        {"tnoise", "togglenoise", "Noise ", [](auto& s) { return s.manager->noise->enabled(); }},
        {"tvig", "togglevigneaberration", "Vignetting Aberrration  ",
         [](auto& s) { return s.manager->vignetteAberration->enabled(); }},
        {"tbloom", "togglebloom", "Bloom ", [](auto& s) { return s.manager->mobileBloom->bloomEnabled; }},
        {"tcaber", "togglechromaticaberration", "Chromatic Aberration ",
         [](auto& s) { return s.manager->dirtLensAberration->chromaticAberrationEnabled; }},
        {"thdr", "togglehdr", "High Dynamic Range Lighting ", [](auto& s) { return s.camera().allowHDR; }},
        {"tlflare", nullptr, "Camera Lens Flare ", [](auto& s) { return s.flare().enabled(); }},
        {"tdflare", "toggledirtyflare", "Camera Dirty Flare ",
         [](auto& s) { return s.manager->dirtLensAberration->lensDirtEnabled; }},
        {"tdshadows", "toggleshadows", "Dynamic Shadows ",
         [](auto& s) { return s.sceneShadows->enabled() && s.flashlight->enabled(); }},
    };
    for (const Row& r : rows) {
        PostEffectsScene s;
        s.Step(2);
        SCOPED_TRACE(r.command);
        // Taken from the scene, so a row need not know its default. tssaa starts off and must go
        // ON, then OFF; tnoise goes the other way round.
        const bool before = r.state(s);
        for (int flip = 1; flip <= 2; ++flip) {
            const bool now = flip == 1 ? !before : before;
            EXPECT_EQ(s.Run(r.command), std::string(r.text) + (now ? "ON" : "OFF"));
            EXPECT_EQ(r.state(s), now);
            if (r.key) {
                EXPECT_EQ(GlobalDataPreferences::GetBool(r.key), now);
                // Searches for the line as it stands in the file, for example "togglenoise :
                // False", which shows that the command wrote at once.
                EXPECT_NE(s.File().find(std::string(r.key) + " : " + (now ? "True" : "False")),
                          std::string::npos);
            } else {
                // Matters after the flip that turns the flare off: a stored switch would then
                // appear in the file as False.
                EXPECT_EQ(s.File().find("togglelensflare : False"), std::string::npos) << "not stored";
            }
        }
    }
    // The desaturation's stored switch is never read: the effect is on after every start.
    PostEffectsScene s;
    // The key and the component are both switched off before the first step, so only the start can
    // have enabled the effect again.
    GlobalDataPreferences::SetBool("toggledesaturate", false);
    s.manager->desaturate->SetEnabled(false);
    s.Step();
    EXPECT_TRUE(s.manager->desaturate->enabled());
    const game::ConsoleCommand* help = SimpleConsole::FindCommand("tvig");
    // The description is read through this pointer next, so a missing command must end the test
    // here.
    ASSERT_TRUE(help);
    EXPECT_EQ(help->description, "Toggle On/Off Vignetting Aberrration effect.");
}

// The lens switches go through the effect's state: it is on exactly while one of them is.
TEST(PostEffectsManager, LensSwitchesDriveTheLensEffect) {
    PostEffectsScene s;
    s.Step(2);
    auto& dirt = *s.manager->dirtLensAberration;
    // Both switches are on after the start. The first one going off leaves the effect enabled for
    // the other; the second one disables it.
    EXPECT_EQ(s.Run("tcaber"), "Chromatic Aberration OFF");
    EXPECT_TRUE(dirt.enabled());
    EXPECT_EQ(s.Run("tdflare"), "Camera Dirty Flare OFF");
    EXPECT_FALSE(dirt.enabled());
    // The command must also work while the effect is disabled: turning one switch on enables the
    // whole component again.
    EXPECT_EQ(s.Run("tcaber"), "Chromatic Aberration ON");
    EXPECT_TRUE(dirt.enabled());
}

}  // namespace
