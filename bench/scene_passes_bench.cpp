// The scene passes at 1280x720 on the GL device (frames a picture is taken of; upload and read-back
// included): a room's floor and a model drawn by a camera, with and without each pass (a planar shadow, a fog
// volume, a depth texture maker's hidden camera, the screen grab). "pass ms" is the frame's time with the
// pass less its time without, and "x copy" that time over a full-screen copy pass's on the same device.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/rendering/CreateDepthTexture.h"
#include "game/rendering/GrabScreenRT.h"
#include "game/rendering/PlanarShadowsCaster.h"
#include "game/rendering/ScreenBrightness.h"
#include "game/rendering/SphericalFog.h"

namespace {

constexpr int kPassW = 1280, kPassH = 720;

using PassClock = std::chrono::steady_clock;

// A camera looking down at a floor and a box, on the device.
struct PassBench {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::SceneObject* box = nullptr;
    std::shared_ptr<engine::RenderTexture> source = engine::RenderTexture::New(kPassW, kPassH);
    std::shared_ptr<engine::RenderTexture> destination = engine::RenderTexture::New(kPassW, kPassH);

    bool Open(benchmark::State& state) {
        engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
        engine::Screen::SetResolution(kPassW, kPassH, false);
        std::string error;
        auto rasterizer = engine::gl::GlRasterizer::Create(error);
        if (!rasterizer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        world.GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
        auto& eye = world.Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPositionAndRotation(engine::Vec3(0, 4, -6), engine::Euler(30, 0, 0));
        camera = &eye.AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->targetTexture = engine::RenderTexture::New(kPassW, kPassH, 24);
        // Rendered by hand: the world takes no steps.
        Shape("Floor", "Plane", engine::Vec3(0), engine::Vec3(2, 1, 2));
        box = &Shape("Box", "Cube", engine::Vec3(0, 1, 0), engine::Vec3(1, 2, 1));
        return true;
    }
    engine::SceneObject& Shape(const char* name, const char* mesh, engine::Vec3 at, engine::Vec3 scale) {
        auto& o = world.Create(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.AddComponent<engine::MeshFilter>().mesh = mesh;
        o.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
        return o;
    }
    double RenderSeconds(int runs) {
        const auto start = PassClock::now();
        for (int i = 0; i < runs; ++i) {
            camera->Render();
            engine::Graphics::ClearJournal();
        }
        return std::chrono::duration<double>(PassClock::now() - start).count() / runs;
    }
    double CopySeconds(int runs) {
        auto& copy = world.Create("Copy").AddComponent<game::ScreenBrightness>();  // brightness 1: a copy
        copy.OnRenderImage(*source, *destination);
        const auto start = PassClock::now();
        for (int i = 0; i < runs; ++i)
            copy.OnRenderImage(*source, *destination);
        engine::Graphics::ClearJournal();
        return std::chrono::duration<double>(PassClock::now() - start).count() / runs;
    }
};

// Sets the pass up and returns its switch.
using PassSetup = std::function<std::function<void(bool)>(PassBench&)>;

void BM_ScenePass(benchmark::State& state, const PassSetup& setup) {
    PassBench b;
    if (!b.Open(state)) return;
    const double copy = b.CopySeconds(5);
    const std::function<void(bool)> on = setup(b);
    on(true);
    b.RenderSeconds(1);  // programs built
    const auto start = PassClock::now();
    for (auto _ : state) {
        b.camera->Render();
        engine::Graphics::ClearJournal();
        benchmark::DoNotOptimize(b.camera->targetTexture->data());
    }
    const double with =
        std::chrono::duration<double>(PassClock::now() - start).count() / double(state.iterations());
    // The same frames without the pass, as many of them.
    on(false);
    b.RenderSeconds(1);
    const double without = b.RenderSeconds(int(state.iterations()));
    state.counters["ms"] = with * 1e3;
    state.counters["pass ms"] = (with - without) * 1e3;
    state.counters["x copy"] = (with - without) / copy;
    b.world.GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
}

void RegisterScenePasses() {
    const std::pair<const char*, PassSetup> passes[] = {
        {"PlanarShadow",
         [](PassBench& b) -> std::function<void(bool)> {
             auto shader = std::make_shared<engine::Shader>(
                 engine::ShaderDesc{"Effects/PlanarShadow", {}, {}, {}, 3000});
             auto shadow = std::make_shared<engine::Material>(shader);
             shadow->SetFloat(game::PlanarShadowsCaster::kAlpha, 0.7f);
             shadow->SetMatrix(
                 game::PlanarShadowsCaster::kMatrix,
                 game::PlanarShadowsCaster::ProjectionMatrix(0.f, engine::Vec4(-0.3f, -0.7f, 0.5f, 0)));
             auto* r = b.box->GetComponent<engine::MeshRenderer>();
             auto body = r->sharedMaterial();
             return [r, body, shadow](bool on) {
                 r->SetSharedMaterials(on ? std::vector{body, shadow} : std::vector{body});
             };
         }},
        {"SphericalFog",
         [](PassBench& b) -> std::function<void(bool)> {
             auto& sphere = b.Shape("Steam", "Sphere", engine::Vec3(1, 1, 0), engine::Vec3(3));
             auto& fog = sphere.AddComponent<game::SphericalFog>();
             auto* r = sphere.GetComponent<engine::MeshRenderer>();
             return [r, &fog](bool on) {
                 r->SetEnabled(on);
                 fog.SetEnabled(on);  // the camera keeps the depth texture the fog asked for
             };
         }},
        {"CreateDepthTexture",
         [](PassBench& b) -> std::function<void(bool)> {
             auto& maker = b.camera->gameObject().AddComponent<game::CreateDepthTexture>();
             return [&maker](bool on) { maker.SetEnabled(on); };
         }},
        {"GrabScreenRT",
         [](PassBench& b) -> std::function<void(bool)> {
             auto& grab = b.world.Create("Grab").AddComponent<game::GrabScreenRT>();
             return [&grab](bool on) { grab.SetEnabled(on); };
         }},
    };
    for (const auto& [name, setup] : passes) {
        const std::string label = std::string("Device/") + name;
        benchmark::RegisterBenchmark(label.c_str(), [setup = setup](benchmark::State& state) {
            BM_ScenePass(state, setup);
        })->Unit(benchmark::kMillisecond);
    }
}

const bool kScenePassesRegistered = (RegisterScenePasses(), true);

}  // namespace
