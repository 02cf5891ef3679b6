// Each image effect's full-screen passes on one 1280x720 image, on the CPU kernels (every frame) and as
// full-screen draws on the GL device (frames a picture is taken of; upload and read-back included), each
// against a pass that only copies the image: its "x copy" counter is its time over the copy's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture2D.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/DirtLensChromaticAberration.h"
#include "game/rendering/DreamEffect.h"
#include "game/rendering/GlareFxBlurred.h"
#include "game/rendering/GlareFxCheap.h"
#include "game/rendering/GlareKernels.h"
#include "game/rendering/MobileBloom.h"
#include "game/rendering/MobileHDR.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/ScreenBrightness.h"
#include "game/rendering/SimpleAA.h"
#include "game/rendering/SimpleBloom.h"
#include "game/rendering/SimpleBlur.h"
#include "game/rendering/VignetteAberrationEffect.h"

namespace {

constexpr int kW = 1280, kH = 720;

using Clock = std::chrono::steady_clock;

// A world with a 1280x720 camera, the effect under test on it, and the image it runs on.
struct EffectBench {
    // No setup or benchmark here steps this world; the passes are started by direct OnRenderImage
    // calls. A setup whose effect needs Start before it can draw therefore calls Start itself.
    engine::World world;
    engine::SceneObject* cam = nullptr;
    std::shared_ptr<engine::RenderTexture> source = engine::RenderTexture::New(kW, kH);
    std::shared_ptr<engine::RenderTexture> destination = engine::RenderTexture::New(kW, kH);
    engine::ImageEffect* copy = nullptr;

    EffectBench() {
        engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
        engine::Screen::SetResolution(kW, kH, false);
        cam = &world.Create("Main Camera");
        // Disabled, since the camera only carries the components and no frame is rendered through
        // it.
        cam->AddComponent<engine::Camera>().SetEnabled(false);
        // This component stays on the camera beside the effect under test. The two never run
        // together, because each is called on its own.
        copy = &cam->AddComponent<game::ScreenBrightness>();  // brightness 1: the image as it is
        // The pattern repeats every 7 pixels across and 5 down, so neighbours differ and a pass
        // has edges to work on. Pixel (8, 6), for example, gets red 1/7 and green 1/5.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                source->SetPixel(x, y, engine::Color(float(x % 7) / 7.f, float(y % 5) / 5.f, 0.5f, 1.f));
    }
    // On failure the run is marked as skipped and false comes back; the caller then has to return
    // before it sets up an effect or measures.
    bool UseDevice(benchmark::State& state) {
        std::string error;
        auto rasterizer = engine::gl::GlRasterizer::Create(error);
        if (!rasterizer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        // Set on this world's render state, so it must be in place before the setup and the first
        // pass if they are to run on the device. BM_Effect takes it out again at the end.
        world.GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
        return true;
    }
    // Seconds a run of the effect takes, averaged over a few runs.
    double Seconds(engine::ImageEffect& effect, int runs) {
        // The divisor is runs, so it must be at least 1. Clearing the journal lies inside the
        // timed span, here as in the measured loop of BM_Effect, so the effect and the copy both
        // carry that cost.
        const auto start = Clock::now();
        for (int i = 0; i < runs; ++i) {
            effect.OnRenderImage(*source, *destination);
            engine::Graphics::ClearJournal();
        }
        return std::chrono::duration<double>(Clock::now() - start).count() / runs;
    }
};

std::shared_ptr<engine::Texture2D> Speckles(int w, int h) {
    // Red takes one of eleven levels from 0 to 1, the same on each run. Texel (1, 1) gives (31 +
    // 17) % 11 = 4, so 0.4.
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, engine::Color(float((x * 31 + y * 17) % 11) / 10.f, 0.5f, 0.5f, 1.f));
    return t;
}

using Setup = std::function<engine::ImageEffect&(EffectBench&)>;

// The glare's shaders as a scene sets them.
template <class T>
void SetGlareShaders(T& glare) {
    // Registration has to come before the two lookups by name. It runs again for each glare
    // benchmark, so it must bear being repeated.
    game::GlareKernels::Register();
    glare.shader = engine::Shader::Find(game::GlareKernels::kGlare);
    glare.blurShader = engine::Shader::Find(game::GlareKernels::kGlareBlur);
}

// The benchmark library may call this several times with growing iteration counts. Each call
// builds its own world and measures its own copy time, so an effect is compared with a copy timed
// moments before it.
void BM_Effect(benchmark::State& state, bool device, const Setup& setup) {
    EffectBench b;
    if (device && !b.UseDevice(state)) return;
    engine::ImageEffect& effect = setup(b);
    b.Seconds(effect, 1);  // materials and programs built
    // The baseline uses the same images and the same rasteriser state as the effect, so the ratio
    // compares like with like on the device as well as on the kernels.
    const double copySeconds = b.Seconds(*b.copy, device ? 3 : 5);
    // The counters need the elapsed time inside this function, so the loop is timed here as well
    // as by the library.
    const auto start = Clock::now();
    for (auto _ : state) {
        effect.OnRenderImage(*b.source, *b.destination);
        engine::Graphics::ClearJournal();
        benchmark::DoNotOptimize(b.destination->data());
    }
    // The iteration count is read after the loop, when it holds the number of passes that were
    // run.
    const double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    // Both counters come from wall time. At 0.004 s a pass against a copy of 0.001 s, "ms" is 4
    // and "x copy" is 4.
    state.counters["ms"] = seconds * 1e3;
    state.counters["x copy"] = seconds / copySeconds;
    b.world.GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
}

// Nothing is created here: the returned callable adds the component once BM_Effect hands it a
// bench. An empty tune leaves the effect at its defaults. The returned reference points into the
// bench's world and is good only while that bench lives.
template <class T>
Setup Add(std::function<void(T&)> tune = nullptr) {
    return [tune](EffectBench& b) -> engine::ImageEffect& {
        T& effect = b.cam->AddComponent<T>();
        if (tune) tune(effect);
        return effect;
    };
}

void Register() {
    // The "Copy" row measures the baseline component itself, so its "x copy" should come out near
    // 1 and shows how much noise the other ratios carry.
    const std::pair<const char*, Setup> effects[] = {
        {"Copy", [](EffectBench& b) -> engine::ImageEffect& { return *b.copy; }},
        {"Desaturate", Add<game::Desaturate>([](game::Desaturate& d) {
             d.saturation = 0.3f;
             d.SetAdrenalineEffect(true);
         })},
        {"SimpleBlur", Add<game::SimpleBlur>()},
        {"SimpleAA", Add<game::SimpleAA>()},
        {"ScreenBrightness",
         Add<game::ScreenBrightness>([](game::ScreenBrightness& s) { s.brightness = 1.5f; })},
        {"DreamEffect", Add<game::DreamEffect>()},
        {"DirtLensChromaticAberration",
         Add<game::DirtLensChromaticAberration>([](game::DirtLensChromaticAberration& d) {
             // The texture arrives after AddComponent, so the component is switched off and on
             // again to let its enabling run with the texture already set.
             d.lensDirtTexture = Speckles(64, 36);
             d.SetEnabled(false);
             d.SetEnabled(true);
         })},
        {"NoiseEffectSimple", Add<game::NoiseEffectSimple>([](game::NoiseEffectSimple& n) {
             n.noiseTexture = Speckles(64, 64);
             n.SetEnabled(false);
             n.SetEnabled(true);
         })},
        {"VignetteAberration",
         Add<game::VignetteAberrationEffect>([](game::VignetteAberrationEffect& v) { v.intensity = 0.5f; })},
        {"MobileBloom", Add<game::MobileBloom>()},
        {"MobileBloomOff", Add<game::MobileBloom>([](game::MobileBloom& m) { m.bloomEnabled = false; })},
        {"MobileHDR", Add<game::MobileHDR>([](game::MobileHDR& h) { h.Start(); })},
        {"MobileHDRAdaptationOnly", Add<game::MobileHDR>([](game::MobileHDR& h) {
             h.Start();
             h.SetBloomEnabled(false);
         })},
        {"SimpleBloom", Add<game::SimpleBloom>([](game::SimpleBloom& b) { b.Start(); })},
        {"GlareFxCheap", Add<game::GlareFxCheap>([](game::GlareFxCheap& g) {
             // Kernels first, then the shader lookup, then Start, so that Start finds both shaders
             // assigned.
             game::GlareKernels::Register();
             g.desktopShader = g.mobileShader = engine::Shader::Find(game::GlareKernels::kGlare);
             g.Start();
         })},
        {"GlareFxCheapMobile", Add<game::glareFxCheapMobile>(SetGlareShaders<game::glareFxCheapMobile>)},
        {"GlareFxCheapSM20", Add<game::glareFxCheapSM20>(SetGlareShaders<game::glareFxCheapSM20>)},
    };
    for (const auto& [name, setup] : effects) {
        for (bool device : {false, true}) {
            const std::string label = std::string(device ? "Device/" : "Kernels/") + name;
            // The setup is copied into the callable because the effects table is a local that is
            // gone before any benchmark runs.
            benchmark::RegisterBenchmark(label.c_str(), [device, setup = setup](benchmark::State& state) {
                BM_Effect(state, device, setup);
            })->Unit(benchmark::kMillisecond);
        }
    }
}

// Initialising this constant calls Register before main is entered. Only labels and callables are
// made at that point; worlds, textures and components wait until a benchmark runs.
const bool kRegistered = (Register(), true);

}  // namespace
