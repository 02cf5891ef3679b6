/*
 * Plays the Prologue level from its scene file and checks that its parts work together, from
 * navigation, camera and step sounds to the fade from black, the HUD and drawn pictures. The
 * Prologue fixture loads the level and steps it until the character and LevelManager are ready;
 * tests then press keys, let frames pass and read positions, clips and component state. Image
 * passes are skipped except while a picture is taken, which Pictures does one frame at a time. The
 * managers' OnReady events are static, so they are cleared when a level ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/io/SceneFile.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUISystem.h"
#include "game/GameTestWorld.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelWarmup.h"
#include "game/core/ScreenFadeManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerSounds.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/FlameLight.h"
#include "game/rendering/WaterParticleObject.h"
#include "game/ui/DynamicHudHealthItem.h"
#include "game/ui/DynamicHudItem.h"
#include "game/ui/DynamicHudManager.h"

using engine::Vec3;

namespace {

// The shipped Prologue loaded from its build index, stepped until the character can walk.
struct Prologue : GameTestWorld {
    // Both stay null if no object is tagged Player. A constructor cannot use ASSERT, so tests
    // check these pointers before using them.
    engine::SceneObject* player = nullptr;
    game::PlayerSounds* sounds = nullptr;

    Prologue() {
        // As in the program: the image passes of frames that no picture is taken of do not run.
        world().GetSystem<engine::RenderSystem>().state().skipUnseenPasses = true;
        engine::InstallSceneFiles(world());
        world().scenes().LoadScene(5);
        Step();
        player = world().FindWithTag("Player");
        sounds = player ? player->GetComponent<game::PlayerSounds>() : nullptr;
        // The controller and LevelManager may need more frames after loading. The result is not
        // looked at here: at the limit of 600 the constructor returns with a level that is not
        // ready, which the first test checks for.
        StepUntil(
            [&] {
                auto* c = player ? player->GetComponent<game::PlayerController>() : nullptr;
                return c && c->IsInitialized() && game::LevelManager::Ins &&
                       game::LevelManager::Ins->isReady();
            },
            600);
    }
    // Handlers left in these static events would otherwise still be called when the next level
    // gets ready.
    ~Prologue() {
        game::GameEventManager::OnReady.Clear();
        game::LevelManager::OnReady.Clear();
    }
    // An empty string means that nothing overrides the step sound and the level's default clip is
    // in use. It reads through sounds, so that pointer must be checked first.
    std::string StepClip() const {
        return sounds->footStepOverrideClip ? sounds->footStepOverrideClip->name : "";
    }
};

}  // namespace

TEST(Prologue, TheLevelComesUpWiredWithAWalkableWayFromTheCellToTheOffice) {
    Prologue p;
    ASSERT_TRUE(p.player && p.sounds);
    EXPECT_EQ(p->scenes().GetActiveScene().name, "Prologue");
    EXPECT_TRUE(game::LevelManager::Ins && game::LevelManager::Ins->isReady());
    for (const auto& line : p.logs())
        EXPECT_TRUE(line.type != engine::LogType::Warning && line.type != engine::LogType::Error)
            << line.text;
    EXPECT_NEAR(p.player->transform().position().y, 0.f, 0.1f);  // on the cell's floor

    engine::NavMeshPath path;
    // The points are 27 apart in z and 1 in height, about 27.02 in a straight line. The limit of
    // 26 leaves a unit of slack and still catches a path that ends early.
    ASSERT_TRUE(engine::NavMesh::CalculatePath({0, 0, -3}, {0, 1, 24}, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Length(), 26.f);
}

TEST(Prologue, TheCameraStandsBehindTheCharacterAtItsDistance) {
    Prologue p;
    ASSERT_TRUE(p.player);
    auto* camera = engine::Camera::main();
    auto* orbit = camera ? camera->GetComponent<game::OrbitCollision>() : nullptr;
    ASSERT_NE(orbit, nullptr);
    ASSERT_TRUE(orbit->target);
    p.StepSeconds(3.f);
    const Vec3 pivot = orbit->target->transform().position();
    const Vec3 away = orbit->transform().position() - pivot;
    // Also keeps the direction below meaningful, as an offset near zero has none.
    EXPECT_GT(engine::Magnitude(away), 1.f);
    EXPECT_NEAR(engine::Magnitude(away), orbit->distance * orbit->distanceFactor, 0.1f);
    // Below -0.9 means within about 26 degrees of straight behind the character.
    EXPECT_LT(engine::Dot(engine::Normalized(away), p.player->transform().forward()), -0.9f) << "behind";
}

TEST(Prologue, TheCharactersHealthDrivesTheCamerasSaturation) {
    Prologue p;
    ASSERT_TRUE(p.player);
    auto* health = p.player->GetComponent<game::PlayerHealth>();
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(health && camera);
    auto* desaturate = camera->GetComponent<game::Desaturate>();
    ASSERT_NE(desaturate, nullptr);
    // Compares addresses: the health must hold the very component on the main camera, not another
    // of the same type.
    EXPECT_EQ(health->healthDesaturate.get(), desaturate);
}

TEST(Prologue, TheCharacterWalksUpTheStepAndStairsThroughTheFootStepZones) {
    Prologue p;
    ASSERT_TRUE(p.sounds);
    ASSERT_NE(p.sounds->footStepClip, nullptr);
    EXPECT_EQ(p.sounds->footStepClip->name, "concrete");  // the level's default
    EXPECT_EQ(p.StepClip(), "");
    // The key stays down for the whole test, so the character walks on along z and the stops below
    // must be listed in rising z.
    p.Press(engine::KeyCode::W);
    struct Stop {
        float z;
        const char* clip;
        float floor;
    };
    // Metal is already in use at z = 8 on the flat and still at 13, where the floor has risen to
    // 0.2; by 21 it has given way to carpet at height 1.
    for (const Stop& s : {Stop{8.f, "metal", 0.f}, Stop{13.f, "metal", 0.2f}, Stop{21.f, "carpet", 1.f}}) {
        ASSERT_TRUE(p.StepUntil([&] { return p.player->transform().position().z > s.z; }, 60 * 30)) << s.z;
        EXPECT_EQ(p.StepClip(), s.clip) << s.z;
        EXPECT_NEAR(p.player->transform().position().y, s.floor, 0.1f) << s.z;
    }
}

// The two candles of the cell breathe between 0.8 and 1.0 of their colour and jitter around their wicks.
TEST(Prologue, TheCellsCandlesFlicker) {
    Prologue p;
    for (const char* name : {"Level/Cell/CellCandleLeft/Flame", "Level/Cell/CellCandleRight/Flame"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* flame = p->Find(name);
        ASSERT_TRUE(flame && flame->GetComponent<game::CandleLight1>());
        EXPECT_TRUE(flame->GetComponent<game::CandleLight1>()->enabled());
    }
    auto* flame = p->Find("Level/Cell/CellCandleLeft/Flame");
    auto* light = flame->GetComponent<engine::Light>();
    // Measured from the flame's parent, since the flame itself is what moves.
    const Vec3 wick = flame->transform().parent()->position() + Vec3(0, 0.3f, 0);
    float lowest = 2.f, highest = 0.f;
    bool moved = false;
    // 720 frames, or 12 s at 60 a second, give the light time to reach both ends of its range.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        p.Step();
        lowest = std::min(lowest, light->color.r);
        highest = std::max(highest, light->color.r);
        const Vec3 off = flame->transform().position() - wick;
        for (int axis = 0; axis < 3; ++axis)
            ASSERT_LE(std::abs(off[axis]), 0.0075f + 1e-5f);
        moved = moved || engine::Magnitude(off) > 0.002f;
    }
    EXPECT_TRUE(moved);
    // Red is 1 in the level's colour, so the light's red is the breathing factor itself and needs
    // no scaling before it is compared with 1.0 and 0.8.
    EXPECT_NEAR(highest, 1.f, 0.01f);  // the level's colour is (1, 0.62, 0.3)
    EXPECT_NEAR(lowest, 0.8f, 0.01f);
}

namespace {

// Frames of the level drawn on the device at 160x90.
struct Pictures {
    Prologue& p;
    std::shared_ptr<engine::gl::GlRasterizer> rasterizer;
    // Create reports failure through an empty pointer and the error text. The EXPECT prints the
    // reason, and the tests assert rasterizer before they take a picture. The level is held by
    // reference and must outlive this object.
    explicit Pictures(Prologue& level) : p(level) {
        std::string error;
        rasterizer = engine::gl::GlRasterizer::Create(error);
        EXPECT_TRUE(rasterizer) << error;
        engine::Screen::SetResolution(160, 90, false);
    }
    engine::RenderState& render() { return p->GetSystem<engine::RenderSystem>().state(); }
    // The screen of the next frame, drawn.
    std::shared_ptr<engine::RenderTexture> Next() {
        // The rasterizer and the full image passes are on for this one Step and off again right
        // after, so frames between pictures cost no drawing. The world moves on by that frame, so
        // two pictures show successive moments.
        render().rasterizer = rasterizer;
        render().skipUnseenPasses = false;
        p.Step();
        render().rasterizer = nullptr;
        render().skipUnseenPasses = true;
        return render().ScreenImage();
    }
};

}  // namespace
// The puddle in the cell: the character's steps splash with the puddle's clip while it wades, its trail
// follows it at the surface and emits while it moves; out of the puddle the steps are the level's again.
TEST(Prologue, ThePuddleInTheCellChangesTheStepsAndATrailFollowsTheCharacter) {
    Prologue p;
    ASSERT_TRUE(p.player && p.sounds);
    auto* wader = p.player->GetComponent<game::WaterParticleObject>();
    ASSERT_NE(wader, nullptr);
    // Held until the checks on the trail are done, because the trail emits only while the
    // character moves.
    p.Press(engine::KeyCode::D);
    ASSERT_TRUE(p.StepUntil([&] { return p.player->transform().position().x > 3.f; }, 60 * 10));
    EXPECT_EQ(p.StepClip(), "puddle_step");
    ASSERT_TRUE(wader->isInWater());
    engine::SceneObject* trail = wader->trailObject();
    ASSERT_NE(trail, nullptr);
    p.Step();
    const Vec3 at = p.player->transform().position();
    EXPECT_NEAR(trail->transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(trail->transform().position().y, 0.02f, 1e-4f);
    EXPECT_TRUE(trail->GetComponent<engine::ParticleSystem>()->emission.enabled);
    p.Release(engine::KeyCode::D);
    // Gives the character time to come to rest after the key is let go.
    p.StepSeconds(1.f);
    EXPECT_FALSE(trail->GetComponent<engine::ParticleSystem>()->emission.enabled) << "standing still";
    p.Press(engine::KeyCode::A);
    ASSERT_TRUE(p.StepUntil([&] { return p.player->transform().position().x < 1.f; }, 60 * 10));
    p.Release(engine::KeyCode::A);
    EXPECT_EQ(p.StepClip(), "");
    EXPECT_FALSE(wader->isInWater());
}

TEST(Prologue, APictureOfTheFirstRoomShowsItsFloorAndWalls) {
    Prologue p;
    Pictures pictures(p);
    ASSERT_TRUE(pictures.rasterizer);
    auto screen = pictures.Next();
    ASSERT_EQ(screen->width(), 160);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const engine::Color sky = camera->backgroundColor;
    // Adds up the differences of the three channels, so small deviations of up to 0.03 in all
    // count as the same colour.
    auto differs = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.03f;
    };
    // The camera stands in the cell: the floor fills the bottom of the picture, the walls rise around it and
    // the sky shows above them (the cell has no ceiling).
    const engine::Color floor = screen->Texel(80, 2);
    EXPECT_TRUE(differs(floor, sky)) << "floor";
    // room counts pixels that are not sky, walls those that also differ from the floor. Of 14400
    // pixels, more than 4800 must be room and more than 720 walls.
    int room = 0, walls = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            engine::Color c = screen->Texel(x, y);
            room += differs(c, sky);
            walls += differs(c, sky) && differs(c, floor);
        }
    EXPECT_GT(room, 160 * 90 / 3) << "the room fills much of the picture";
    EXPECT_GT(walls, 160 * 90 / 20) << "walls lit otherwise than the floor";
    EXPECT_TRUE(differs(screen->Texel(80, 88), floor)) << "the top of the picture is not floor";
}

// The character's skinned body and head and the cell's locker are drawn where they stand.
TEST(Prologue, APictureShowsTheCharacterAndTheLocker) {
    Prologue p;
    Pictures pictures(p);
    ASSERT_TRUE(pictures.rasterizer);
    p.StepSeconds(2.f);  // the camera settles behind the character
    // The order matters: the first entry must be the skinned body, and the last, at index 2, is
    // the locker that is switched alone further down.
    std::vector<engine::Renderer*> shown;
    for (const char* path :
         {"Player/Model/Body", "Player/Model/Head", "Level/Cell/prologue_cell_locker/Mesh"}) {
        engine::SceneObject* o = p->Find(path);
        ASSERT_TRUE(o) << path;
        auto* r = o->GetComponent<engine::Renderer>();
        ASSERT_TRUE(r) << path;
        shown.push_back(r);
    }
    ASSERT_TRUE(dynamic_cast<engine::SkinnedMeshRenderer*>(shown[0]));
    // Takes one frame with all three renderers on or off and copies its pixels, so that the next
    // picture cannot overwrite them.
    auto picture = [&](bool drawn) {
        for (engine::Renderer* r : shown)
            r->SetEnabled(drawn);
        auto image = pictures.Next();
        return std::vector<engine::Color>(image->pixels().begin(), image->pixels().end());
    };
    const auto without = picture(false);
    const auto with = picture(true);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Tells whether the pixel where a world point lands differs between the two pictures. A
    // positive z means the point is in front of the camera. Rows are 160 long, so pixel (80, 45)
    // is entry 45 * 160 + 80 = 7280.
    auto changedAt = [&](const engine::Vec3& world) {
        const engine::Vec3 s = camera->WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0.f);
        const int x = int(s.x), y = int(s.y);
        EXPECT_TRUE(x >= 0 && x < 160 && y >= 0 && y < 90) << x << "," << y;
        // EXPECT reports but does not stop, so the range is tested again before the index is used.
        if (x < 0 || x >= 160 || y < 0 || y >= 90) return false;
        const size_t k = size_t(y) * 160 + size_t(x);
        return engine::Magnitude(engine::Vec3(with[k]) - engine::Vec3(without[k])) > 0.05f;
    };
    engine::SceneObject* chest = p->Find("Player/Skeleton/Hips/Spine/Chest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(changedAt(chest->transform().position())) << "the body at the chest bone";
    // The locker stands behind the main camera at the start: a camera in front of it looks at it.
    engine::SceneObject& look = p->Create("LockerCamera");
    look.transform().SetPosition(p->Find("Level/Cell/prologue_cell_locker")->transform().position() +
                                 engine::Vec3(0, 1, -2));
    auto& lockerCamera = look.AddComponent<engine::Camera>();
    lockerCamera.SetEnabled(false);  // rendered by hand below
    lockerCamera.targetTexture =
        engine::RenderTexture::New(16, 16, 24, engine::RenderTextureFormat::ARGBFloat);
    // Next has taken the rasterizer away again, so it is put in place for the renders made by
    // hand.
    pictures.render().rasterizer = pictures.rasterizer;
    engine::Color centre[2];
    // No Step runs between the two renders, so the locker's mesh is the only thing changed. Texel
    // (8, 8) is the middle of the 16 by 16 target.
    for (int drawn = 0; drawn < 2; ++drawn) {
        shown[2]->SetEnabled(drawn == 1);
        lockerCamera.Render();
        centre[drawn] = lockerCamera.targetTexture->Texel(8, 8);
    }
    pictures.render().rasterizer = nullptr;
    EXPECT_GT(engine::Magnitude(engine::Vec3(centre[1]) - engine::Vec3(centre[0])), 0.05f) << "the locker";
}

// The level comes up black; the black clears only after the warm-up has rendered and one more second.
TEST(Prologue, TheLevelStartsFromBlack) {
    // A bare GameTestWorld, because Prologue's constructor steps on until the level is ready and
    // could pass the black frames checked here.
    GameTestWorld w(0.02f);
    w->GetSystem<engine::RenderSystem>().state().skipUnseenPasses = true;
    engine::InstallSceneFiles(w.world());
    w->scenes().LoadScene(5);
    // Reads the fade from what the GUI drew: the alpha of the first ScreenFadeWhite record, or 0
    // when there is none, which counts as fully clear.
    auto overlayAlpha = [] {
        for (const auto& r : engine::GUISystem::Current().drawn())
            if (r.texture == "ScreenFadeWhite") return r.color.a;
        return 0.f;
    };
    w.Step(2);
    ASSERT_TRUE(game::ScreenFadeManager::Ins && game::LevelWarmup::Ins);
    EXPECT_EQ(overlayAlpha(), 1.f);
    ASSERT_TRUE(w.StepUntil([] { return game::LevelWarmup::Ins->isReady(); }, 600));
    const double warm = engine::Time::time;
    ASSERT_TRUE(w.StepUntil([] { return game::ScreenFadeManager::Ins->isReady(); }, 600));
    const double ready = engine::Time::time;
    // Allows 0.01 s of rounding on the one second. The overlay must still be fully black at its
    // end, and only then does the fade's own time begin.
    EXPECT_GE(ready - warm, 0.99);
    EXPECT_EQ(overlayAlpha(), 1.f);
    ASSERT_TRUE(w.StepUntil([&] { return overlayAlpha() == 0.f; }, 600));
    EXPECT_NEAR(engine::Time::time - ready, game::ScreenFadeManager::Ins->fadeToAlphaTime, 0.05);
    // This test has no Prologue whose destructor would clear the events.
    game::GameEventManager::OnReady.Clear();
    game::LevelManager::OnReady.Clear();
}

// The HUD of the level: the first aid kit's slot shows once one is carried, the inventory panel lists the
// usable items left and closes when an enemy grabs the player, and the idle HUD fades down.
TEST(Prologue, TheHudListsTheItemsAndClosesTheInventoryOnAGrab) {
    Prologue p;
    auto* manager = game::DynamicHudManager::Ins.get();
    ASSERT_TRUE(manager && manager->isReady());
    ASSERT_EQ(manager->dynamicHudHealthItems.size(), 1u);
    engine::SceneObject* kit = &manager->dynamicHudHealthItems[0]->gameObject();
    EXPECT_FALSE(kit->activeSelf());
    game::IM& im = *game::IM::Ins;
    im.AddItemToInventory(*im.CreateItemByName("First Aid Kit", 1));
    // The slot must be active as soon as the call returns, with no frame in between.
    manager->UnlockHudHealthItem("First Aid Kit");
    EXPECT_TRUE(kit->activeSelf());

    im.AddItemToInventory(*im.CreateItemByName("Small Pipe", 1));
    im.AddItemToInventory(*im.CreateItemByName("Floppy Disk", 2));
    p.Tap(engine::KeyCode::Tab);
    p.Step(2);
    engine::SceneObject* panel = p->Find("HUD/DynamicHud/InventoryPanel");
    ASSERT_TRUE(panel && panel->activeSelf());
    // Three items are carried but two are listed, as the first aid kit has its own slot.
    ASSERT_EQ(manager->hudItemObjects.size(), 2u);
    EXPECT_EQ(manager->hudItemObjects[0]->name, "SmallPipeButton");
    EXPECT_EQ(manager->hudItemObjects[1]->name, "FloppyDiskButton");
    EXPECT_EQ(manager->hudItemObjects[1]->transform().localPosition().x, 240.f);
    auto* floppy = manager->hudItemObjects[1]->GetComponent<game::DynamicHudItem>();
    ASSERT_TRUE(floppy && floppy->quantityLabel);
    EXPECT_EQ(floppy->quantityLabel->text, "2");

    // Raised directly, so no enemy has to reach the player. Panel and flag are checked without a
    // Step, so the inventory must be closed before Raise returns.
    game::GameEventManager::OnPlayerGrabEvent.Raise();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(game::GameEventManager::Ins->state().isInventoryOn);

    auto* hudPanel = manager->dynamicHudPanelToAutoFade.get();
    ASSERT_NE(hudPanel, nullptr);
    // After 3.5 s without input the fade must have arrived at its final alpha, not be still under
    // way.
    p.StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(hudPanel->alpha, game::DynamicHudManager::kFadedAlpha);
}
