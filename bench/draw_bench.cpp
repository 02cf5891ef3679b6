// Frames of the Prologue at 1280x720 drawn on the GL device (the software rasteriser on a machine without a
// GPU), image effects included, against the same frames with rendering off; frame times are CPU times of
// the whole frame (the rasteriser's own threads are not counted), and the last line gives the ratio. Then
// the ghost shadow's blur pass on one 1280x720 image into a quarter-size one, as a full-screen draw on the
// device (upload and read-back included) against its CPU kernel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/RegisterTypes.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gl/GlRasterizer.h"
#include "engine/io/Paths.h"
#include "engine/io/SceneFile.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/RegisterTypes.h"
#include "game/rendering/GhostShadowKernels.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;

void BM_PrologueFrame(benchmark::State& state, bool drawn) {
    fs::path folder = fs::temp_directory_path() / "nightward-draw-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Paths::SetDataFolder(folder);
    engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
    engine::Time::Reset();
    engine::World world;
    engine::InstallSceneFiles(world);
    world.scenes().LoadScene("Prologue");
    world.scenes().ApplyPendingLoad();
    engine::Screen::SetResolution(1280, 720, false);
    for (int i = 0; i < 60; ++i)
        world.Step(kFrame);
    std::string error;
    if (drawn) {
        auto rasterizer = engine::gl::GlRasterizer::Create(error);
        if (!rasterizer) {
            state.SkipWithError(error.c_str());
            return;
        }
        world.GetSystem<engine::RenderSystem>().state().rasterizer = rasterizer;
    }
    for (auto _ : state)
        world.Step(kFrame);
    world.GetSystem<engine::RenderSystem>().state().rasterizer = nullptr;
    world.Quit();
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_PrologueFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrologueFrame, not_drawn, false)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Blur(benchmark::State& state, bool device) {
    engine::Paths::SetShippedFolder(NIGHTWARD_SOURCE_ASSETS);
    game::GhostShadowKernels::Register();
    auto& render = engine::RenderState::Current();  // no world: the process's own state
    if (device) {
        std::string error;
        auto rasterizer = engine::gl::GlRasterizer::Create(error);
        if (!rasterizer) {
            state.SkipWithError(error.c_str());
            return;
        }
        render.rasterizer = rasterizer;
    }
    auto source = engine::RenderTexture::New(1280, 720, 0, engine::RenderTextureFormat::ARGBHalf);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            source->SetPixel(x, y, engine::Color(float(x % 7) / 7.f, float(y % 5) / 5.f, 0.5f, 1.f));
    auto destination = engine::RenderTexture::New(640, 360, 0, engine::RenderTextureFormat::ARGBHalf);
    engine::Material blur(engine::Shader::Find(game::GhostShadowKernels::kBlur));
    blur.SetFloat("_BlurOffset", 1.5f);
    for (auto _ : state) {
        engine::Graphics::Blit(*source, *destination, blur);
        engine::Graphics::ClearJournal();
        benchmark::DoNotOptimize(destination->data());
    }
    render.rasterizer = nullptr;
}
BENCHMARK_CAPTURE(BM_Blur, device, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Blur, cpu_kernel, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the runs, then the drawn frame's time over the undrawn one's and the device blur's over the
// kernel's.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double drawn = times_["BM_PrologueFrame/drawn"], bare = times_["BM_PrologueFrame/not_drawn"];
        if (drawn > 0 && bare > 0)
            std::printf("Prologue frame at 1280x720: %.2f ms drawn, %.2f ms with rendering off, %.1fx\n",
                        drawn, bare, drawn / bare);
        double device = times_["BM_Blur/device"], kernel = times_["BM_Blur/cpu_kernel"];
        if (device > 0 && kernel > 0)
            std::printf("Blur 1280x720 to 640x360: %.2f ms on the device, %.2f ms on the CPU kernel, %.2fx\n",
                        device, kernel, device / kernel);
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::RegisterTypes();
    game::RegisterTypes();
    engine::Registry::RunStartupRegistrations();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
