/*
 * Tests the water ripples at two levels. The kernel tests run the ripple shader alone: a material
 * carries the damping and the drop, a Blit reads one texture and writes the other, and a swap
 * makes the result the source of the next step. The system tests build a PoolScene, step its world
 * and look in the blit journal for the parameters and the destination texture the pool used in
 * that frame. Time scale and console are static state, so the scene resets them both when it is
 * built and when it is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/SimpleConsole.h"
#include "game/player/PlayerInteractionTransform.h"
#include "game/surfaces/RippleKernel.h"
#include "game/surfaces/RippleSystem.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::GlobalDataPreferences;
using game::RippleKernel;
using game::RippleSystem;

// The texels of one row (or column) that are not still water.
std::vector<int> MovingTexels(const engine::RenderTexture& t, int line, bool column = false) {
    // Indices are gathered in ascending order, so front() and back() are the two ends of the
    // disturbance. For a row, line is y and i runs along x; for a column the roles change. The
    // comparison with 0 is exact, so the faintest ripple counts as moving.
    std::vector<int> at;
    for (int i = 0; i < (column ? t.height() : t.width()); ++i)
        if (RippleKernel::Height(column ? t.Texel(line, i) : t.Texel(i, line)) != 0.f) at.push_back(i);
    return at;
}

// One drop in the middle of still water; each step carries the disturbance one texel further out.
TEST(RippleKernel, ADropSpreadsOneTexelAStep) {
    RippleKernel::Register();
    engine::Material m(engine::Shader::Find(RippleKernel::kShader));
    m.SetFloat("_Damping", 1.f);
    m.SetVector("_Center", Vec4(0.5f, 0.5f, 0, 0));
    m.SetFloat("_DropSize", 5.f);  // 1.6 texels of 32
    m.SetFloat("_IsMoving", 1.f);
    auto a = engine::RenderTexture::New(32, 32, 0, engine::RenderTextureFormat::ARGB32);
    auto b = engine::RenderTexture::New(32, 32, 0, engine::RenderTextureFormat::ARGB32);
    a->Clear(engine::Color(0));
    b->Clear(engine::Color(0));
    engine::Graphics::Blit(a.get(), b.get(), &m);
    // A cosine dimple: the texel centre at (16.5, 16.5) / 32 lies 0.0221 off the centre, of a radius of 0.05.
    const float d = std::sqrt(2.f) * 0.5f / 32.f;
    // Here d / 0.05 is about 0.44, so the cosine is about 0.18 and the expected height is about
    // 0.59 of kDropDepth, below the still surface.
    EXPECT_NEAR(RippleKernel::Height(b->Texel(16, 16)),
                -RippleKernel::kDropDepth * 0.5f * (1.f + std::cos(d / 0.05f * 3.14159265f)), 1e-5f);
    // The source was still water, so the height kept from the step before is exactly 0 even under
    // the drop.
    EXPECT_EQ(RippleKernel::Previous(b->Texel(16, 16)), 0.f);
    // The drop has to be switched off after the first pass; otherwise later passes would add it
    // again and the spread could not be told from new drops.
    m.SetFloat("_IsMoving", 0.f);
    for (int step = 0; step <= 6; ++step) {
        for (bool column : {false, true}) {
            const auto xs = MovingTexels(*b, 16, column);
            ASSERT_FALSE(xs.empty()) << "step " << step;
            EXPECT_EQ(xs.front(), 14 - step) << "step " << step << (column ? ", column" : ", row");
            EXPECT_EQ(xs.back(), 17 + step) << "step " << step << (column ? ", column" : ", row");
        }
        engine::Graphics::Blit(b.get(), a.get(), &m);
        // After the swap b holds the newest state and a the one it was computed from, which is
        // what the next check and the next round rely on.
        std::swap(a, b);
        EXPECT_EQ(RippleKernel::Previous(b->Texel(16, 16)), RippleKernel::Height(a->Texel(16, 16)))
            << "the step before is kept";
    }
}

// The edges hold the waves back alike on every side, so a drop in the middle stays symmetric after its rings
// have come back from them.
TEST(RippleKernel, TheEdgesReflectAlike) {
    RippleKernel::Register();
    engine::Material m(engine::Shader::Find(RippleKernel::kShader));
    m.SetFloat("_Damping", 1.f);
    m.SetVector("_Center", Vec4(0.5f, 0.5f, 0, 0));
    // By the same scale as above, 12 is a radius of 0.12, or 1.92 texels of 16. The drop covers
    // texels 6 to 9 of the middle rows, so at one texel a step the rings meet the edges after
    // about 6 of the 30 passes.
    m.SetFloat("_DropSize", 12.f);
    m.SetFloat("_IsMoving", 1.f);
    auto a = engine::RenderTexture::New(16, 16, 0, engine::RenderTextureFormat::ARGBFloat);
    auto b = engine::RenderTexture::New(16, 16, 0, engine::RenderTextureFormat::ARGBFloat);
    a->Clear(engine::Color(0));
    b->Clear(engine::Color(0));
    for (int i = 0; i < 30; ++i) {
        engine::Graphics::Blit(a.get(), b.get(), &m);
        m.SetFloat("_IsMoving", 0.f);
        // Swapping after each pass leaves the latest result in a, which is the texture read once
        // the loop is done.
        std::swap(a, b);
    }
    float largest = 0.f;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float h = RippleKernel::Height(a->Texel(x, y));
            largest = std::max(largest, std::fabs(h));
            // With 16 texels the centre at 0.5 lies between texels 7 and 8, so x mirrors to 15 - x
            // without a middle texel. An edge treated differently from the opposite one would show
            // up as a difference here.
            ASSERT_NEAR(h, RippleKernel::Height(a->Texel(15 - x, y)), 1e-5f) << x << "," << y;
            ASSERT_NEAR(h, RippleKernel::Height(a->Texel(x, 15 - y)), 1e-5f) << x << "," << y;
        }
    // Flat water is symmetric too, so without this check the test would pass on a texture where
    // nothing moves.
    EXPECT_GT(largest, 0.01f) << "still moving";
}

TEST(RippleKernel, DampingTakesEnergyOut) {
    RippleKernel::Register();
    // Each call makes its own material and textures, so the runs share no water and differ in the
    // damping alone.
    auto energyAfter = [](float damping) {
        engine::Material m(engine::Shader::Find(RippleKernel::kShader));
        m.SetFloat("_Damping", damping);
        m.SetVector("_Center", Vec4(0.5f, 0.5f, 0, 0));
        m.SetFloat("_DropSize", 10.f);
        m.SetFloat("_IsMoving", 1.f);
        auto a = engine::RenderTexture::New(16, 16, 0, engine::RenderTextureFormat::ARGB32);
        auto b = engine::RenderTexture::New(16, 16, 0, engine::RenderTextureFormat::ARGB32);
        a->Clear(engine::Color(0));
        b->Clear(engine::Color(0));
        for (int i = 0; i < 12; ++i) {
            engine::Graphics::Blit(a.get(), b.get(), &m);
            m.SetFloat("_IsMoving", 0.f);
            std::swap(a, b);
        }
        float sum = 0.f;
        // Absolute heights are summed, since crests and troughs would otherwise cancel each other
        // out.
        for (const auto& c : a->pixels())
            sum += std::fabs(RippleKernel::Height(c));
        return sum;
    };
    EXPECT_GT(energyAfter(1.f), 0.f);
    // After 12 passes the damped water must keep less than half the summed height of the undamped
    // one, not merely a little less.
    EXPECT_LT(energyAfter(0.8f), energyAfter(1.f) * 0.5f);
}

// A pool of 4 x 4 m at (10, 0, 20) under a player with two feet, its textures 128 texels wide.
struct PoolScene : GameTestWorld {
    // With ready set, the game data is loaded before the pool exists. With false no
    // GameDataManager is made and data stays null, so a test can watch the pool wait and add the
    // manager later. The pool makes its textures during later steps, so a test can still change
    // its fields before it steps the scene.
    explicit PoolScene(bool ready = true) : GameTestWorld(0.02f) {
        game::SimpleConsole::ResetForTests();
        engine::Time::SetTimeScale(1.f);
        if (ready) {
            data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
            EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        }
        auto& body = world().Create("Player");
        body.tag = "Player";
        body.transform().SetPosition({10, 0, 20});
        player = &body.transform();
        playerCollider = &body.AddComponent<engine::BoxCollider>();
        rig = &body.AddComponent<game::PlayerInteractionTransform>();
        left = &world().Create("LeftFoot").transform();
        right = &world().Create("RightFoot").transform();
        // The feet are children of the player, so moving or turning the body carries them along
        // and their local positions are offsets from it.
        left->SetParent(player, false);
        right->SetParent(player, false);
        left->SetLocalPosition({-0.2f, 0, 0.3f});
        right->SetLocalPosition({0.2f, 0, -0.3f});
        rig->leftFoot = left;
        rig->rightFoot = right;

        auto& surface = world().Create("Pool");
        surface.transform().SetPosition({10, 0, 20});
        auto& renderer = surface.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<engine::Material>());
        pool = &surface.AddComponent<RippleSystem>();
        pool->waterSize = {4, 1, 4};
        pool->textureResolution = game::RippleTextureSize::Size128;
        pool->waterRenderer = &renderer;
        water = &renderer;
    }
    ~PoolScene() {
        engine::Time::SetTimeScale(1.f);
        game::SimpleConsole::ResetForTests();
    }
    void WaterOn() {
        // The option is stored before the routine that takes it over is started. The wait then
        // ends once the pool reports both ready and high quality, and a further frame runs with
        // the water on before the test goes on.
        GlobalDataPreferences::SetBool("togglewater", true);
        pool->StartRoutine(pool->UpdateWaterQuality());
        EXPECT_TRUE(StepUntil([&] { return pool->isReady() && pool->highQualityWater(); }));
        Step();
    }
    // The ripple step of this frame, or null.
    const engine::BlitRecord* RippleStep() const {
        // The result points into the journal, so it is to be read before the next Step and fetched
        // again afterwards.
        for (auto& b : engine::Graphics::journal())
            if (b.shader == RippleKernel::kShader) return &b;
        return nullptr;
    }
    static float Value(const engine::BlitRecord& b, const char* name) {
        // A property that was not set gives -1, which keeps "no drop set" apart from a real 0.
        // Asking for a float where another type is stored makes std::get throw.
        auto it = b.properties.find(name);
        return it == b.properties.end() ? -1.f : std::get<float>(it->second);
    }
    static Vec4 Vector(const engine::BlitRecord& b, const char* name) {
        auto it = b.properties.find(name);
        return it == b.properties.end() ? Vec4(-1) : std::get<Vec4>(it->second);
    }
    // Stays null when the scene is built with ready set to false; such a test keeps its own
    // reference to the manager.
    game::GameDataManager* data = nullptr;
    engine::Transform *player, *left, *right;
    engine::BoxCollider* playerCollider;
    game::PlayerInteractionTransform* rig;
    RippleSystem* pool;
    engine::MeshRenderer* water;
};

TEST(RippleSystem, TakesTheStoredOptionOnceTheGameDataIsReady) {
    struct Row {
        const char* stored;
        bool on;
    } rows[] = {{"", false}, {"false", false}, {"true", true}};
    for (const Row& r : rows) {
        PoolScene s(false);
        // A row with an empty entry writes nothing beforehand and so covers the first start; the
        // others are flushed before the manager that loads the data is created.
        if (*r.stored) {
            GlobalDataPreferences::SetBool("togglewater", std::string(r.stored) == "true");
            GlobalDataPreferences::Flush();
        }
        s.Step(3);
        EXPECT_FALSE(s.pool->isReady()) << "waits for the game data";
        auto& data = s.world().Create("GameManager").AddComponent<game::GameDataManager>();
        ASSERT_TRUE(s.StepUntil([&] { return data.IsReady(); }));
        s.Step(3);
        EXPECT_TRUE(s.pool->isReady());
        EXPECT_TRUE(s.HasLog("RippleSystem is ready."));
        EXPECT_EQ(s.pool->highQualityWater(), r.on) << r.stored;
        // The key has to exist afterwards in every row, including the one that did not store it.
        EXPECT_TRUE(GlobalDataPreferences::HasKey("togglewater")) << r.stored;
        EXPECT_EQ(GlobalDataPreferences::GetBool("togglewater"), r.on) << r.stored;
        EXPECT_EQ(s.water->material()->IsKeywordEnabled(RippleSystem::kKeyword), r.on) << r.stored;
        EXPECT_EQ(s.RippleStep() != nullptr, r.on) << r.stored;
        if (r.on) {
            ASSERT_TRUE(s.RippleStep());
            // The water must show the texture written in this frame, not the one the step read
            // from.
            EXPECT_EQ(s.water->material()->GetTexture("_RenderTex").get(),
                      s.RippleStep()->destinationTexture);
        }
    }
}

TEST(RippleSystem, StartsFromStillWaterAtASizeOfItsList) {
    struct Row {
        int asked, made;
        // Being a power of two is not enough: 32 and 8192 are refused just like 300, and all three
        // fall back to 1024 with a warning.
        bool warned;
    } rows[] = {
        {32, 1024, true}, {128, 128, false}, {256, 256, false}, {300, 1024, true}, {8192, 1024, true}};
    for (const Row& r : rows) {
        PoolScene s;
        s.pool->textureResolution = game::RippleTextureSize(r.asked);
        s.Step(2);
        ASSERT_TRUE(s.pool->bufferA() && s.pool->bufferB()) << r.asked;
        EXPECT_EQ(s.pool->bufferA()->width(), r.made) << r.asked;
        EXPECT_EQ(s.pool->bufferB()->height(), r.made) << r.asked;
        EXPECT_EQ(s.HasLog("is not 128, 256, 512, 1024, 2048 or 4096; using 1024"), r.warned) << r.asked;
        // A 1024 texture has 1,048,576 texels, so the check texel by texel is kept to the sizes up
        // to 256.
        if (r.made > 256) continue;
        for (const auto* buffer : {s.pool->bufferA().get(), s.pool->bufferB().get()})
            for (const engine::Color& c : buffer->pixels())
                ASSERT_EQ(c, engine::Color(0, 0, 0, 0)) << "still water, " << r.asked;
    }
}

TEST(RippleSystem, MapsWorldPositionsOntoTheWater) {
    PoolScene s;
    struct Row {
        Vec3 position;
        // The rows follow u = 0.5 + (z - 20) / 4 and v = 0.5 - (x - 10) / 4. For the corner (8,
        // 18) that gives u = 0.5 - 0.5 = 0 and v = 0.5 + 0.5 = 1.
        Vec2 uv;
    } rows[] = {
        {{10, 0, 20}, {0.5f, 0.5f}},   // its own place: the offset
        {{10, 3, 21}, {0.75f, 0.5f}},  // along z: u; the height does not count
        {{11, 0, 20}, {0.5f, 0.25f}},  // along x: v backwards
        {{8, 0, 18}, {0.f, 1.f}},      // a corner
    };
    for (const Row& r : rows) {
        const Vec2 uv = s.pool->TextureCoordinates(r.position);
        EXPECT_NEAR(uv.x, r.uv.x, 1e-5f) << r.position.x << " " << r.position.z;
        EXPECT_NEAR(uv.y, r.uv.y, 1e-5f) << r.position.x << " " << r.position.z;
    }
}

TEST(RippleSystem, APlayerMovingInsideRipplesAtTheLeadingFoot) {
    struct Row {
        const char* what;
        Vec3 leftFoot, rightFoot;
        bool atBody;
        Vec3 drop;   // where the drop lands, in world space
        float size;  // 0: no drop
        // The drops are given for the body at z = 20.5, after its move: a foot 0.3 ahead is then
        // at 20.8. At equal distance the right foot wins, and a drop at the body takes the place
        // of the one at the feet.
        bool atFeet = true;
    } rows[] = {
        {"the left foot ahead", {-0.2f, 0, 0.3f}, {0.2f, 0, -0.3f}, false, {9.8f, 0, 20.8f}, 2.f},
        {"the right foot ahead", {-0.2f, 0, -0.3f}, {0.2f, 0, 0.3f}, false, {10.2f, 0, 20.8f}, 2.f},
        {"side by side: the second foot", {-0.2f, 0, 0}, {0.2f, 0, 0}, false, {10.2f, 0, 20.5f}, 2.f},
        {"with the body too: the body's", {-0.2f, 0, 0.3f}, {0.2f, 0, -0.3f}, true, {10, 0, 20.5f}, 3.f},
        {"the body alone", {-0.2f, 0, 0.3f}, {0.2f, 0, -0.3f}, true, {10, 0, 20.5f}, 3.f, false},
        {"neither: moving, but no drop", {-0.2f, 0, 0.3f}, {0.2f, 0, -0.3f}, false, {}, 0.f, false},
    };
    for (const Row& r : rows) {
        PoolScene s;
        s.pool->rippleAtBody = r.atBody;
        s.pool->rippleAtFeet = r.atFeet;
        // An interval of 100 s keeps random drops out of these few frames, as they would set
        // _IsMoving as well.
        s.pool->randomDropInterval = 100.f;
        s.left->SetLocalPosition(r.leftFoot);
        s.right->SetLocalPosition(r.rightFoot);
        s.WaterOn();
        // The trigger callback is called directly, so being inside does not depend on the physics
        // finding an overlap.
        s.pool->OnTriggerEnter(*s.playerCollider);
        EXPECT_TRUE(s.pool->isPlayerInside());
        s.player->SetPosition({10, 0, 20.5f});
        s.Step();
        const engine::BlitRecord* step = s.RippleStep();
        ASSERT_TRUE(step) << r.what;
        EXPECT_EQ(s.Value(*step, "_IsMoving"), 1.f) << r.what;
        if (r.size > 0.f) {
            EXPECT_EQ(s.Value(*step, "_DropSize"), r.size) << r.what;
            // For the left foot at (9.8, 0, 20.8) this gives u = 0.5 + 0.8 / 4 = 0.7 and v = 0.5 +
            // 0.2 / 4 = 0.55.
            const Vec2 uv = s.pool->TextureCoordinates(r.drop);
            EXPECT_NEAR(s.Vector(*step, "_Center").x, uv.x, 1e-5f) << r.what;
            EXPECT_NEAR(s.Vector(*step, "_Center").y, uv.y, 1e-5f) << r.what;
        } else {
            EXPECT_EQ(s.Value(*step, "_DropSize"), -1.f) << r.what << ": no drop set";
            EXPECT_EQ(s.Vector(*step, "_Center"), Vec4(-1)) << r.what;
        }
        // A frame without a move must clear the flag again, or the last drop would be repeated in
        // each step.
        s.Step();
        EXPECT_EQ(s.Value(*s.RippleStep(), "_IsMoving"), 0.f) << r.what << ": standing still";
        s.player->SetRotation(engine::Euler(0, 10, 0));
        s.Step();
        EXPECT_EQ(s.Value(*s.RippleStep(), "_IsMoving"), 1.f) << r.what << ": turning";
        // The player moves another half metre after leaving, so a 0 here comes from being outside
        // and not from standing still.
        s.pool->OnTriggerExit(*s.playerCollider);
        s.player->SetPosition({10, 0, 21});
        s.Step();
        EXPECT_EQ(s.Value(*s.RippleStep(), "_IsMoving"), 0.f) << r.what << ": outside";
    }
}

TEST(RippleSystem, RandomDropsLandOnTheWaterWhileThePlayerStandsStill) {
    PoolScene s;
    s.pool->randomDropInterval = 0.05f;
    s.WaterOn();
    s.pool->OnTriggerEnter(*s.playerCollider);
    int drops = 0;
    for (int frame = 0; frame < 150; ++frame) {
        s.Step();
        const engine::BlitRecord* step = s.RippleStep();
        ASSERT_TRUE(step);
        // The player does not move in this test, so a step with the flag set comes from a random
        // drop.
        if (s.Value(*step, "_IsMoving") != 1.f) continue;
        ++drops;
        EXPECT_EQ(s.Value(*step, "_DropSize"), 1.1f);
        const Vec4 c = s.Vector(*step, "_Center");
        EXPECT_TRUE(c.x >= 0.f && c.x <= 1.f && c.y >= 0.f && c.y <= 1.f) << c.x << " " << c.y;
    }
    // The timer passes 0.05 at 0.06, in the third frame, and starts again from zero: 150 / 3 = 50.
    // Carrying the spare 0.01 over would give 3 s / 0.05 s = 60 drops.
    EXPECT_EQ(drops, 50) << "one every third frame of 0.02 s";
}

TEST(RippleSystem, FreezesBelowHalfSpeedAndTakesTurnsByStep) {
    PoolScene s;
    s.WaterOn();
    std::vector<const engine::RenderTexture*> written;
    auto frame = [&](float scale) {
        engine::Time::SetTimeScale(scale);
        s.Step();
        // A frozen frame has no ripple step and adds nothing, so written lists the destinations of
        // real steps in order.
        if (const engine::BlitRecord* b = s.RippleStep()) written.push_back(b->destinationTexture);
    };
    frame(1.f);
    frame(1.f);
    const long before = s.pool->steps();
    // If the textures took turns by frame number, three frozen frames would make the steps before
    // and after the pause write the same texture; counting steps avoids that.
    for (int i = 0; i < 3; ++i)  // an odd number of frozen frames
        frame(0.3f);
    EXPECT_EQ(s.pool->steps(), before) << "frozen";
    frame(1.f);
    frame(1.f);
    // Exactly half speed still runs, which makes five steps in all: two before the pause and three
    // after it.
    frame(0.5f);
    ASSERT_EQ(written.size(), 5u);
    for (size_t i = 1; i < written.size(); ++i)
        EXPECT_NE(written[i], written[i - 1]) << "step " << i << " writes the other texture";
    EXPECT_EQ(s.water->material()->GetTexture("_RenderTex").get(), written.back());
}

TEST(RippleSystem, OffItLeavesThePlainLookAndTheConsoleSwitchesIt) {
    PoolScene s;
    s.Step(2);
    EXPECT_FALSE(s.water->material()->IsKeywordEnabled(RippleSystem::kKeyword));
    EXPECT_FALSE(s.RippleStep());
    const game::ConsoleCommand* c = game::SimpleConsole::FindCommand("togglewater");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->handler(game::ConsoleCommandArgs("")), "High quality water ON");
    s.Step(2);  // taken in this frame's sequences, applied in the next frame
    EXPECT_TRUE(s.water->material()->IsKeywordEnabled(RippleSystem::kKeyword));
    EXPECT_TRUE(s.RippleStep());
    // The switch must also reach the saved file, not just the material, so that it lasts beyond
    // this world.
    EXPECT_NE(s.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt").find("togglewater : True"),
              std::string::npos);
    EXPECT_EQ(c->handler(game::ConsoleCommandArgs("")), "High quality water OFF");
    s.Step(2);
    EXPECT_FALSE(s.water->material()->IsKeywordEnabled(RippleSystem::kKeyword));
    EXPECT_FALSE(s.RippleStep());
}

TEST(RippleSystem, GivesTheLightToTheRippleMaterialAndFreesItsTexturesWhenDestroyed) {
    PoolScene s;
    auto& lamp = s.world().Create("Lamp").transform();
    lamp.SetPosition({1, 4, 2});
    // The lamp is assigned before the water is switched on; its position then arrives in the
    // material with a w of 0.
    s.pool->lightSource = &lamp;
    s.WaterOn();
    ASSERT_TRUE(s.pool->rippleMaterial());
    EXPECT_EQ(s.pool->rippleMaterial()->GetVector("_WorldLightPosition"), Vec4(1, 4, 2, 0));
    EXPECT_EQ(s.pool->rippleMaterial()->GetFloat("_Damping"), 0.99f);
    // These shared pointers keep the texture objects alive past the pool, so they can still be
    // asked below. IsCreated turning false therefore shows that the textures were released
    // explicitly, not just dropped with their last owner.
    std::shared_ptr<engine::RenderTexture> a = s.pool->bufferA(), b = s.pool->bufferB();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 128);
    EXPECT_EQ(a->format, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(a->depth, 0) << "no depth buffer";
    EXPECT_TRUE(a->IsCreated() && b->IsCreated());
    // The pool goes with its object, so s.pool must not be used from here on.
    s.world().Destroy(s.pool->gameObject());
    s.Step();
    EXPECT_FALSE(a->IsCreated());
    EXPECT_FALSE(b->IsCreated());
}

}  // namespace
