/*
 * Checks a planar mirror that renders the scene a second time through a reflected view and gives
 * the picture to its materials. The matrix functions are tested alone first; MirrorScene then puts
 * a main camera 4 m in front of a glass, and the tests look at what the reflection camera renders
 * with, which settings it takes and when it stays idle. The stored option togglemirrors decides
 * whether mirrors are on, and the component takes it only once the game data is ready. Shader
 * keyword and console commands are shared by the whole process, so the scene resets them at both
 * ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/SimpleConsole.h"
#include "game/surfaces/MirrorReflection.h"
#include "game/surfaces/NearVector.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"

namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;
using game::GlobalDataPreferences;
using game::MirrorReflection;

// A plane is (normal, d) with normal * p + d = 0, and a point moves by twice its distance along
// the normal. For the floor row, 3 - 1.07 = 1.93 is the height above the plane, and 3 - 2 * 1.93 =
// -0.86. For the plane facing -z, -5 - 2 = -7 is the distance, and 5 - 14 = -9.
TEST(MirrorMath, ReflectionMatrixMirrorsPointsInThePlane) {
    const float s = 0.70710678f;
    struct Row {
        Vec4 plane;
        Vec3 point, mirrored;
    } rows[] = {
        {{0, 1, 0, -1}, {2, 3, 4}, {2, -1, 4}},          // the plane y = 1
        {{1, 0, 0, 0}, {3, 1, 2}, {-3, 1, 2}},           // x = 0
        {{0, 0, 1, -2}, {0, 0, 5}, {0, 0, -1}},          // z = 2
        {{0, 0, -1, -2}, {0, 0, 5}, {0, 0, -9}},         // z = -2, facing -z
        {{s, s, 0, 0}, {1, 0, 0}, {0, -1, 0}},           // a tilted plane through the origin
        {{0, 1, 0, -1.07f}, {0, 3, 0}, {0, -0.86f, 0}},  // the floor at 1 with the 0.07 offset
    };
    for (const Row& r : rows) {
        const Mat4 m = MirrorReflection::BuildReflectionMatrix(r.plane);
        const std::string what = "plane " + std::to_string(r.plane.x) + " " + std::to_string(r.plane.y) +
                                 " " + std::to_string(r.plane.z) + " " + std::to_string(r.plane.w);
        ExpectNearVector(Vec3(m * Vec4(r.point, 1.f)), r.mirrored, what);
        // Mirroring twice gives the point back, so one matrix serves for both directions.
        ExpectNearVector(Vec3(m * Vec4(r.mirrored, 1.f)), r.point, what + ", back");
        // The first index is the column, so this reads the bottom row. It has to be 0, 0, 0, 1, or
        // a mirrored point would no longer have w = 1.
        EXPECT_FLOAT_EQ(m[0][3], 0.f);
        EXPECT_FLOAT_EQ(m[3][3], 1.f) << what;
    }
}

// The plane in camera space tells the sides apart as the world-space plane through point + offset * normal
// does, for cameras anywhere, turned any way.
TEST(MirrorMath, ClipPlaneInCameraSpaceKeepsTheWorldPlane) {
    struct Row {
        Vec3 cameraPosition, cameraEuler, point, normal;
        float side, offset;
    } rows[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, -1}, 1.f, 0.5f},
        {{1, 2, 3}, {0, 90, 0}, {4, 1, 3}, {-1, 0, 0}, 1.f, 0.07f},
        {{-2, 1.5f, -4}, {20, 200, 10}, {0, 1, 0}, {0, 1, 0}, -1.f, 0.07f},
        {{0, 5, 0}, {90, 0, 0}, {0, 0, 0}, {0, 1, 0}, 1.f, 0.f},
    };
    // The last probe lies exactly on the plane of the third row, a floor at 1 raised by 0.07,
    // where the expected distance is 0.
    const std::vector<Vec3> probes = {{0, 0, 0}, {1, 2, 3}, {-3, 0.5f, 7}, {2, -1, -2}, {0, 1.07f, 0}};
    GameTestWorld tw;
    auto& camera = tw.world().Create("Eye").AddComponent<engine::Camera>();
    for (const Row& r : rows) {
        // One camera serves all rows, so the view has to be read after each move.
        camera.transform().SetPositionAndRotation(r.cameraPosition, engine::Euler(r.cameraEuler));
        const Mat4 view = camera.worldToCameraMatrix();
        const Vec4 plane =
            MirrorReflection::ClipPlaneInCameraSpace(view, r.point, r.normal, r.side, r.offset);
        // With a normal of length 1 the dot product below is a true distance and not just a sign.
        EXPECT_NEAR(glm::length(Vec3(plane)), 1.f, 1e-5f);
        for (const Vec3& x : probes) {
            // The signed distance in world space; side = -1 swaps which half counts as positive.
            // In the second row the plane is x = 4 - 0.07 = 3.93 facing -x, so the probe at the
            // origin gives 3.93.
            const float want = r.side * glm::dot(r.normal, x - (r.point + r.normal * r.offset));
            EXPECT_NEAR(glm::dot(plane, view * Vec4(x, 1.f)), want, 1e-4f)
                << "camera at " << r.cameraPosition.x << " " << r.cameraPosition.y << " "
                << r.cameraPosition.z;
        }
    }
}

// A wall mirror at z = 0 facing a camera 4 m in front of it, its material reading the reflection.
struct MirrorScene : GameTestWorld {
    // Passing false leaves the game data out, so that a test can add it later and watch the mirror
    // wait; data then stays null.
    explicit MirrorScene(bool ready = true) {
        game::SimpleConsole::ResetForTests();
        engine::Shader::DisableKeyword(MirrorReflection::kKeyword);
        if (ready) {
            data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
            // ASSERT_TRUE returns from its function and cannot be used in a constructor, so a
            // failure here is reported and the setup goes on.
            EXPECT_TRUE(StepUntil([&] { return data->IsReady(); }));
        }
        auto& eye = world().Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 1.5f, -4});
        camera = &eye.AddComponent<engine::Camera>();
        camera->fieldOfView = 50.f;
        camera->farClipPlane = 80.f;

        auto& glass = world().Create("Mirror");
        glass.transform().SetPositionAndRotation({0, 1.5f, 0}, engine::Euler(0, 180, 0));  // facing -z
        glass.AddComponent<engine::MeshRenderer>();
        reflecting = std::make_shared<engine::Material>();
        // Setting a null texture is enough to give the material the property. The mirror writes
        // only to materials that have it, which is why plain gets neither this nor the vector.
        reflecting->SetTexture("_ReflectionTex", std::shared_ptr<engine::Texture>());
        reflecting->SetVector("_EnvBoxPosition", Vec4(0));
        plain = std::make_shared<engine::Material>();
        glass.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({reflecting, plain});
        mirror = &glass.AddComponent<MirrorReflection>();
        mirror->normalAxis = game::MirrorAxis::Forward;
        mirror->textureSize = 64;
        mirror->mirrorRenderers = {glass.GetComponent<engine::MeshRenderer>()};
        box = &world().Create("EnvBox").transform();
        box->SetPosition({1, 2, 3});
        mirror->envBox = box;
    }
    ~MirrorScene() {
        game::SimpleConsole::ResetForTests();
        engine::Shader::DisableKeyword(MirrorReflection::kKeyword);
    }
    // Counts by the start of the name, since the rest holds instance ids that differ from run to
    // run. Renders of earlier frames are not added up: once the camera is off, the count falls
    // back to 0.
    int ReflectionRenders() const {
        int n = 0;
        for (auto& r : engine::Graphics::renders())
            if (r.camera.rfind("Mirror Refl Camera id", 0) == 0) ++n;
        return n;
    }
    // As the options menu does: the option stored, then taken anew.
    void MirrorsOn() {
        // The option has to be stored before the routine starts, because the routine takes the
        // stored value. The two frames let it finish and let a reflection be rendered.
        GlobalDataPreferences::SetBool("togglemirrors", true);
        mirror->StartRoutine(mirror->UpdateMirrorReflection());
        Step(2);
    }
    game::GameDataManager* data = nullptr;
    engine::Camera* camera;
    MirrorReflection* mirror;
    engine::Transform* box;
    std::shared_ptr<engine::Material> reflecting, plain;
};

TEST(MirrorReflection, TakesTheStoredOptionOnceTheGameDataIsReady) {
    // With nothing stored the mirrors are off, and the key must exist afterwards with the value
    // false, so the default is written back.
    struct Row {
        const char* stored;  // "" for none
        bool on;
    } rows[] = {{"", false}, {"false", false}, {"true", true}};
    for (const Row& r : rows) {
        MirrorScene s(false);
        // The game data reads the preference file when it starts.
        if (*r.stored) {
            GlobalDataPreferences::SetBool("togglemirrors", std::string(r.stored) == "true");
            GlobalDataPreferences::Flush();
        }
        // Switched on beforehand, so the rows that end up off prove that the component clears the
        // keyword and does not merely leave it alone.
        engine::Shader::EnableKeyword(MirrorReflection::kKeyword);
        s.Step(3);
        EXPECT_FALSE(s.mirror->isReady()) << "waits for the game data";
        EXPECT_EQ(s.ReflectionRenders(), 0);
        auto& data = s.world().Create("GameManager").AddComponent<game::GameDataManager>();
        ASSERT_TRUE(s.StepUntil([&] { return data.IsReady(); }));
        s.Step(2);
        EXPECT_TRUE(s.mirror->isReady());
        EXPECT_EQ(s.mirror->mirrorsEnabled(), r.on) << r.stored;
        EXPECT_TRUE(GlobalDataPreferences::HasKey("togglemirrors")) << r.stored;
        EXPECT_EQ(GlobalDataPreferences::GetBool("togglemirrors"), r.on) << r.stored;
        EXPECT_EQ(engine::Shader::IsKeywordEnabled(MirrorReflection::kKeyword), r.on) << r.stored;
        EXPECT_EQ(s.ReflectionRenders(), r.on ? 1 : 0) << r.stored;
    }
}

// What the reflection camera renders with, seen while it renders.
struct Seen {
    Vec3 position;
    Mat4 view, projection;
    bool inverted = false;
    uint32_t mask = 0;
    std::shared_ptr<engine::RenderTexture> target;
};

TEST(MirrorReflection, RendersTheMirroredViewThroughTheOffsetPlane) {
    MirrorScene s;
    std::vector<Seen> seen;
    // The event is static and outlives this test, while the handler refers to the local vector and
    // the scene; it has to be removed before they go. The main camera raises the event too and is
    // skipped.
    auto token = engine::Camera::onPreRender.Add([&](engine::Camera& c) {
        if (&c != s.camera)
            seen.push_back({c.transform().position(), c.worldToCameraMatrix(), c.projectionMatrix(),
                            engine::GL::invertCulling(), c.cullingMask, c.targetTexture});
    });
    s.MirrorsOn();
    engine::Camera::onPreRender.Remove(token);
    ASSERT_FALSE(seen.empty());
    // The last entry, from a frame in which the option is surely on.
    const Seen& r = seen.back();
    // The plane z = -0.07 (pushed along the normal, toward the camera): the eye at z = -4 is 3.93 m off it.
    ExpectNearVector(r.position, {0, 1.5f, 3.86f}, "the mirrored eye");
    // The rightmost matrix acts first: a world point is mirrored and then seen by the main
    // camera's view.
    const Mat4 mirrored =
        s.camera->worldToCameraMatrix() * MirrorReflection::BuildReflectionMatrix({0, 0, -1, -0.07f});
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(r.view[c][k], mirrored[c][k], 1e-4f);
    // Mirroring reverses the winding of triangles, so culling must be turned round or back faces
    // would be drawn in place of front faces. The flag is global; left on, it would spoil the
    // cameras that render afterwards.
    EXPECT_TRUE(r.inverted);
    EXPECT_FALSE(engine::GL::invertCulling()) << "restored";
    // Every layer except layer 4, whose bit is 1u << 4 = 16.
    EXPECT_EQ(r.mask, engine::LayerMask::Everything & ~(1u << 4));
    EXPECT_EQ(r.target, s.mirror->reflectionTexture());
    // Points of the clip plane lie on the near plane of the projection; the far plane is kept.
    for (Vec3 onPlane : {Vec3(0, 1.5f, -0.07f), Vec3(0.8f, 0.9f, -0.07f), Vec3(-0.5f, 2.1f, -0.07f)}) {
        // In clip space -1 after the division by w is the near plane. With the glass plane as near
        // plane, things behind the mirror are cut away and do not block the reflected view.
        Vec4 clip = r.projection * r.view * Vec4(onPlane, 1.f);
        EXPECT_NEAR(clip.z / clip.w, -1.f, 1e-3f) << onPlane.x << " " << onPlane.y;
    }
    // After the render the camera stands at the eye again.
    engine::Camera* reflection = s.mirror->ReflectionCameraOf(*s.camera);
    ASSERT_TRUE(reflection);
    ExpectNearVector(reflection->transform().position(), {0, 1.5f, -4}, "back at the eye");
    EXPECT_FALSE(reflection->enabled()) << "renders only when asked";
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(MirrorReflection::kKeyword));
}

TEST(MirrorReflection, MakesItsTextureAndCameraFromTheMainCamera) {
    MirrorScene s;
    // Changed before the mirror is switched on, because the reflection camera takes its settings
    // when it is made.
    s.camera->clearFlags = engine::CameraClearFlags::SolidColor;
    s.camera->nearClipPlane = 0.2f;
    s.MirrorsOn();
    const auto& texture = s.mirror->reflectionTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 64);
    EXPECT_EQ(texture->depth, 16);
    EXPECT_TRUE(texture->isPowerOfTwo);
    EXPECT_EQ(texture->name, "__MirrorReflection" + std::to_string(s.mirror->GetInstanceID()));
    engine::Camera* reflection = s.mirror->ReflectionCameraOf(*s.camera);
    ASSERT_TRUE(reflection);
    // Both ids are part of the name, the mirror's and the source camera's, so each pair has its
    // own name.
    EXPECT_EQ(reflection->name(), "Mirror Refl Camera id" + std::to_string(s.mirror->GetInstanceID()) +
                                      " for " + std::to_string(s.camera->GetInstanceID()));
    EXPECT_EQ(reflection->gameObject().hideFlags, engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(reflection->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(reflection->backgroundColor, engine::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(reflection->fieldOfView, 50.f);
    EXPECT_FLOAT_EQ(reflection->nearClipPlane, 0.2f);
    EXPECT_FLOAT_EQ(reflection->farClipPlane, 80.f) << "the main camera's without a far clip of its own";
    EXPECT_FLOAT_EQ(reflection->aspect(), s.camera->aspect());
    EXPECT_FALSE(reflection->useOcclusionCulling);
    ASSERT_TRUE(reflection->GetComponent<engine::FlareLayer>());
    // The flare layer is there but switched off, so its presence and its state are checked apart.
    EXPECT_FALSE(reflection->GetComponent<engine::FlareLayer>()->enabled());
    ASSERT_TRUE(reflection->GetComponent<engine::Skybox>());
    // Only materials with the properties receive them.
    EXPECT_EQ(s.reflecting->GetTexture("_ReflectionTex"), texture);
    // The position goes into the first three components; w is 0.
    EXPECT_EQ(s.reflecting->GetVector("_EnvBoxPosition"), Vec4(1, 2, 3, 0));
    EXPECT_FALSE(s.plain->HasProperty("_ReflectionTex"));
    EXPECT_FALSE(s.plain->HasProperty("_EnvBoxPosition"));
    // Further frames must find the existing camera for this source again and not make another.
    s.Step(3);
    EXPECT_EQ(s.mirror->reflectionCameraCount(), 1) << "one camera for one source";
}

TEST(MirrorReflection, AFarClipOfItsOwnNoEnvBoxAndTheDefaultSize) {
    MirrorScene s;
    // Overrides the main camera's 80; in the test above the field is left at its default and the
    // main camera's value is taken.
    s.mirror->farClipPlane = 12.f;
    s.mirror->envBox = nullptr;
    // A size of 0 stands for the default of 1024, not for an empty texture.
    s.mirror->textureSize = 0;
    s.MirrorsOn();
    ASSERT_TRUE(s.mirror->reflectionTexture());
    EXPECT_EQ(s.mirror->reflectionTexture()->width(), 1024) << "without a size of its own";
    engine::Camera* reflection = s.mirror->ReflectionCameraOf(*s.camera);
    ASSERT_TRUE(reflection);
    EXPECT_FLOAT_EQ(reflection->farClipPlane, 12.f);
    EXPECT_EQ(s.reflecting->GetVector("_EnvBoxPosition"), Vec4(0)) << "left alone without an env box";
}

// The pair-swap puzzle switches the main camera off for its close-up; the mirror leaves it off.
TEST(MirrorReflection, SkipsWhileTheMainCameraIsSwitchedOff) {
    MirrorScene s;
    s.MirrorsOn();
    ASSERT_EQ(s.ReflectionRenders(), 1);
    // First the component is switched off and then, further down, its whole object; either has to
    // stop the reflection, and the mirror may not undo either.
    s.camera->SetEnabled(false);
    s.Step(3);
    EXPECT_FALSE(s.camera->enabled()) << "not switched back on";
    EXPECT_EQ(s.ReflectionRenders(), 0);
    s.camera->SetEnabled(true);
    s.Step();
    EXPECT_EQ(s.ReflectionRenders(), 1);
    s.camera->gameObject().SetActive(false);
    s.Step();
    EXPECT_FALSE(s.camera->gameObject().activeSelf());
    EXPECT_EQ(s.ReflectionRenders(), 0);
}

TEST(MirrorReflection, NothingRendersWithoutRenderersOrFromInsideAReflection) {
    MirrorScene s;
    s.MirrorsOn();
    // The flag is static and so shared by all mirrors; it keeps a mirror seen in a reflection from
    // starting a render of its own.
    MirrorReflection::isRenderingReflection = true;
    s.Step();
    EXPECT_EQ(s.ReflectionRenders(), 0);
    // Cleared before the renderers are, so that the second zero comes from the empty list alone.
    // Left set, the flag would also stop the mirrors in later tests.
    MirrorReflection::isRenderingReflection = false;
    s.mirror->mirrorRenderers.clear();
    s.Step();
    EXPECT_EQ(s.ReflectionRenders(), 0);
}

TEST(MirrorReflection, SwitchedOffItFreesItsTargetsAndSwitchedOnItBindsNewOnes) {
    MirrorScene s;
    s.MirrorsOn();
    engine::Camera* first = s.mirror->ReflectionCameraOf(*s.camera);
    ASSERT_TRUE(first);
    // The reference turns false when its camera is destroyed; the plain pointer would go on
    // pointing to freed memory and could not be tested.
    engine::Ref<engine::Camera> firstRef(first);
    std::weak_ptr<engine::RenderTexture> firstTexture = s.mirror->reflectionTexture();
    s.mirror->SetEnabled(false);
    s.Step();
    EXPECT_FALSE(firstRef) << "the reflection camera is destroyed";
    EXPECT_EQ(s.mirror->reflectionCameraCount(), 0);
    EXPECT_FALSE(s.mirror->reflectionTexture());
    // Changed while the mirror is off: only a newly made camera can have 70, since the first one
    // took 50.
    s.camera->fieldOfView = 70.f;
    s.mirror->SetEnabled(true);
    // The option is not stored again here, so switching the component on is enough to bring the
    // reflection back.
    s.Step();
    engine::Camera* second = s.mirror->ReflectionCameraOf(*s.camera);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->fieldOfView, 70.f) << "a new camera takes the settings";
    ASSERT_TRUE(s.mirror->reflectionTexture());
    EXPECT_EQ(s.reflecting->GetTexture("_ReflectionTex"), s.mirror->reflectionTexture())
        << "the materials read the new texture";
}

TEST(MirrorReflection, TheConsoleFlipsAndWritesTheOption) {
    MirrorScene s;
    s.Step(2);
    const game::ConsoleCommand* c = game::SimpleConsole::FindCommand("togglemirrors");
    ASSERT_TRUE(c);
    // Without an argument the command flips the current value. Nothing is stored at first, which
    // counts as off, so the first call gives ON and the second OFF.
    EXPECT_EQ(c->handler(game::ConsoleCommandArgs("")), "Mirror reflections ON");
    s.Step();
    EXPECT_TRUE(s.mirror->mirrorsEnabled());
    EXPECT_EQ(s.ReflectionRenders(), 1);
    // Reads the text of the file instead of asking the preferences, and no Flush is called here,
    // so the command itself must have written it.
    EXPECT_NE(s.ReadData("/GameData/DataSave/VQ_GlobalDataPreferences.txt").find("togglemirrors : True"),
              std::string::npos);
    EXPECT_EQ(c->handler(game::ConsoleCommandArgs("")), "Mirror reflections OFF");
    s.Step();
    EXPECT_FALSE(s.mirror->mirrorsEnabled());
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(MirrorReflection::kKeyword));
    EXPECT_EQ(s.ReflectionRenders(), 0);
}

// On the device: a red crate behind the camera shows in the glass once the mirror is on.
TEST(MirrorReflection, TheGlassShowsWhatStandsBehindTheCamera) {
    MirrorScene s;
    std::string error;
    auto rasterizer = engine::gl::GlRasterizer::Create(error);
    // Without a working device the test fails with the reason and does not pass silently.
    ASSERT_TRUE(rasterizer) << error;
    s->GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
    s.camera->clearFlags = engine::CameraClearFlags::SolidColor;
    s.camera->backgroundColor = engine::Color(0, 0, 0, 1);
    // A square target of its own gives known texels: (32, 32) is in the middle of the glass. At 4
    // m the view reaches about 1.87 to each side and the glass 1, so the glass covers roughly
    // columns 15 to 49 and column 2 lies beside it.
    s.camera->targetTexture = engine::RenderTexture::New(64, 64, 24);
    auto& glass = s.mirror->gameObject();
    glass.transform().SetLocalScale({2, 2, 1});
    glass.AddComponent<engine::MeshFilter>().mesh = "Quad";
    auto shader = std::make_shared<engine::Shader>(engine::ShaderDesc{"Surfaces/Mirror"});
    s.reflecting->shader = shader;
    s.reflecting->SetColor(engine::Color(1, 1, 1, 1));
    glass.GetComponent<engine::MeshRenderer>()->SetSharedMaterials({s.reflecting});
    auto& crate = s.world().Create("Crate");
    // The cube is 2 deep and spans z = -7 to -5, wholly behind the eye at -4 that looks toward +z,
    // so red can reach the picture only by way of the mirror.
    crate.transform().SetPosition({0, 1.5f, -6});
    crate.transform().SetLocalScale({2, 2, 2});
    crate.AddComponent<engine::MeshFilter>().mesh = "Cube";
    auto red = std::make_shared<engine::Material>();
    red->SetColor(engine::Color(1, 0, 0, 1));
    red->EnableKeyword("NW_UNLIT");
    crate.AddComponent<engine::MeshRenderer>().SetSharedMaterial(red);

    // The baseline with the option still off: red and green are nearly equal, so the red found
    // later comes from the reflection and not from the glass itself.
    s.Step(2);
    const engine::Color plain = s.camera->targetTexture->Texel(32, 32);
    EXPECT_LT(plain.r, 0.7f) << "the plain glass";
    EXPECT_NEAR(plain.r, plain.g, 0.05f) << "the plain glass is grey";
    s.MirrorsOn();
    const engine::Color mirrored = s.camera->targetTexture->Texel(32, 32);
    EXPECT_GT(mirrored.r, 0.9f) << "the crate in the glass";
    EXPECT_LT(mirrored.g, 0.1f);
    EXPECT_LT(mirrored.b, 0.1f);
    const engine::Color edge = s.camera->targetTexture->Texel(2, 32);
    EXPECT_LT(edge.r, 0.1f) << "beside the glass: the background";
    // The render system shares ownership of the rasterizer; its reference is given up here so that
    // the scene is torn down without it.
    s->GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
}

}  // namespace
