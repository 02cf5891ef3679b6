// A 1280 x 720 image through a 9-tap (3 x 3 box) blur: the shader kernel path (a blit through a material,
// rows on all cores) against a plain single loop over the same image.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/render/Graphics.h"
#include "engine/render/Kernel.h"

using namespace engine;

namespace {

// Blurs one generated image in two ways: as a shader pass run by Graphics::Blit and as PlainLoop
// on the calling thread. The pass is registered under a name while the program's globals are
// initialized, so the benchmarks can find it by that name and wrap it in a Material. Source and
// destination are made before the timed loops, and both ways clamp at the edges and weight the
// nine taps equally. These constants size the images and also bound PlainLoop.
constexpr int kW = 1280, kH = 720;

// The blur as a shader pass: rows in parallel, direct pixel access, edges clamped.
const bool kBlur = Shader::Register(
    {"Bench/Blur9", {{"blur", [](PassContext& c) {
                          const RenderTexture* src = c.sourceImage();
                          if (!src) return;
                          const Color* in = src->pixels().data();
                          const int w = src->width(), h = src->height();
                          // Rows may run at the same time on several cores. The lambda is fit for
                          // that because it reads the source through shared references and writes
                          // just the row it was given.
                          c.ForEachRow([&](int y, Color* row) {
                              // Row pointers above, at and below y, clamped to the image: y = 0
                              // uses rows 0, 0 and 1, and the last row is likewise used twice at
                              // the bottom.
                              const Color* r[3];
                              for (int k = 0; k < 3; ++k)
                                  r[k] = in + size_t(std::clamp(y + k - 1, 0, h - 1)) * size_t(w);
                              for (int x = 0; x < w; ++x) {
                                  int xl = x > 0 ? x - 1 : 0, xr = x + 1 < w ? x + 1 : w - 1;
                                  Color sum(0);
                                  for (auto* line : r)
                                      sum += line[xl] + line[x] + line[xr];
                                  // Dividing by nine keeps flat areas unchanged: nine taps of 0.5
                                  // sum to 4.5 and come back as 0.5. Alpha is averaged too.
                                  row[x] = sum * (1.f / 9.f);
                              }
                          });
                      }}}});

std::shared_ptr<RenderTexture> Source() {
    auto src = RenderTexture::New(kW, kH, 0, RenderTextureFormat::ARGBHalf);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            src->SetPixel(x, y, Color(float(x % 7) / 7.f, float(y % 5) / 5.f, 0.5f, 1.f));
    return src;
}

// Both images must be kW by kH, since the loops and the row-major index use the constants rather
// than the textures' own sizes.
void PlainLoop(const RenderTexture& src, RenderTexture& dst) {
    const Color* in = src.pixels().data();
    Color* out = dst.data();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Color sum(0);
            for (int dy = -1; dy <= 1; ++dy) {
                int yy = std::clamp(y + dy, 0, kH - 1);
                for (int dx = -1; dx <= 1; ++dx)
                    sum += in[yy * kW + std::clamp(x + dx, 0, kW - 1)];
            }
            out[y * kW + x] = sum * (1.f / 9.f);
        }
}

void SetRate(benchmark::State& state) {
    // One iteration is 1280 x 720 = 921,600 pixels, or 0.9216 MPix, so 100 iterations in 0.5 s
    // report about 184. Call it after the loop, when the iteration count is final.
    state.counters["MPix/s"] =
        benchmark::Counter(double(kW) * kH * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_BlurKernel(benchmark::State& state) {
    auto src = Source();
    auto dst = RenderTexture::New(kW, kH, 0, RenderTextureFormat::ARGBHalf);
    Material mat(Shader::Find("Bench/Blur9"));
    for (auto _ : state) {
        Graphics::Blit(src.get(), dst.get(), &mat, 0);
        // The journal is cleared in each iteration so that it does not carry over from blit to
        // blit; the clearing counts towards the kernel's time.
        Graphics::ClearJournal();
        benchmark::DoNotOptimize(dst->data());
    }
    SetRate(state);
}

void BM_BlurPlainLoop(benchmark::State& state) {
    auto src = Source();
    auto dst = RenderTexture::New(kW, kH, 0, RenderTextureFormat::ARGBHalf);
    for (auto _ : state) {
        PlainLoop(*src, *dst);
        benchmark::DoNotOptimize(dst->data());
    }
    SetRate(state);
}

// Both side by side; "ratio" is the kernel path's speed over the plain loop's.
void BM_BlurKernelOverPlainLoop(benchmark::State& state) {
    auto src = Source();
    auto dst = RenderTexture::New(kW, kH, 0, RenderTextureFormat::ARGBHalf);
    Material mat(Shader::Find("Bench/Blur9"));
    using Clock = std::chrono::steady_clock;
    double kernel = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Graphics::Blit(src.get(), dst.get(), &mat, 0);
        Graphics::ClearJournal();
        auto t1 = Clock::now();
        PlainLoop(*src, *dst);
        auto t2 = Clock::now();
        kernel += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = kernel > 0 ? plain / kernel : 0;
}

}  // namespace

// Wall time is used because the kernel's rows run on several cores, and the calling thread's CPU
// time would leave out work done elsewhere. The plain loop uses it too, so the rows compare
// directly.
BENCHMARK(BM_BlurKernel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlurPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlurKernelOverPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
