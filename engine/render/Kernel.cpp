/*
 * Gives shader kernels their inputs and runs their per-pixel work across threads. The typed
 * getters go through one lookup and fall back to neutral values when a property is missing, so
 * kernels need no null checks for numbers, though a texture can still be null. The two loops split
 * the destination into bands of rows with ParallelRows, which returns only after all bands are
 * done.
 */
#include "engine/render/Kernel.h"

#include <algorithm>
#include <thread>

#include "engine/render/RenderState.h"

namespace engine {

// A value set on the material hides a global of the same name, and the shader's default comes
// last. The pointer refers into those containers, so use it before they change.
const ShaderValue* PassContext::Lookup(const std::string& n) const {
    if (material) {
        auto& own = material->properties();
        if (auto it = own.find(n); it != own.end()) return &it->second;
    }
    if (auto it = state.globals.find(n); it != state.globals.end()) return &it->second;
    if (material && material->shader) return material->shader->DefaultValue(n);
    return nullptr;
}

float PassContext::Float(const std::string& n) const {
    auto* v = Lookup(n);
    return v ? ShaderFloat(*v) : 0.f;
}
int PassContext::Int(const std::string& n) const {
    auto* v = Lookup(n);
    return v ? ShaderInt(*v) : 0;
}
Vec4 PassContext::Vector(const std::string& n) const {
    static const std::string suffix = "_TexelSize";
    // Texel sizes are derived from the bound texture: for a 512x256 source, "_MainTex_TexelSize"
    // yields (1/512, 1/256, 512, 256). If no such texture is found, the name is looked up like an
    // ordinary vector.
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
        if (const Texture* t = TextureOf(n.substr(0, n.size() - suffix.size())))
            return Vec4(1.f / float(t->width()), 1.f / float(t->height()), float(t->width()),
                        float(t->height()));
    }
    auto* v = Lookup(n);
    return v ? ShaderVector(*v) : Vec4(0);
}
Mat4 PassContext::Matrix(const std::string& n) const {
    auto* v = Lookup(n);
    return v ? ShaderMatrix(*v) : Mat4(1);
}
const Texture* PassContext::TextureOf(const std::string& n) const {
    if (n == "_MainTex") return source;
    auto* v = Lookup(n);
    return v ? ShaderTexture(*v).get() : nullptr;
}
bool PassContext::Keyword(const std::string& k) const {
    return (material && material->IsKeywordEnabled(k)) || state.keywords.count(k) > 0;
}

// Coordinates are pixel centres: with a width of 4, x = 0 gives u = 0.125. The callback may run on
// several threads at once, so it must not write shared state without synchronization.
void PassContext::ForEachPixel(const std::function<Color(int, int, float, float)>& f) {
    RenderTexture& dst = destination;
    const int w = dst.width(), h = dst.height();
    Color* out = dst.data();
    const float iw = 1.f / float(w), ih = 1.f / float(h);
    ParallelRows(h, w, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const float v = (float(y) + 0.5f) * ih;
            Color* row = out + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x)
                row[x] = dst.Store(f(x, y, (float(x) + 0.5f) * iw, v));
        }
    });
}

void PassContext::ForEachRow(const std::function<void(int, Color*)>& f) {
    RenderTexture& dst = destination;
    const int w = dst.width(), h = dst.height();
    Color* out = dst.data();
    // Row callbacks write straight into the pixel memory, bypassing Store, so low-precision
    // formats are clamped to 0..1 afterwards.
    const bool clamp = IsLowPrecision(dst.format);
    ParallelRows(h, w, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            Color* row = out + size_t(y) * size_t(w);
            f(y, row);
            if (clamp)
                for (int x = 0; x < w; ++x)
                    row[x] = glm::clamp(row[x], Color(0), Color(1));
        }
    });
}

void ParallelRows(int rows, long long workPerRow, const std::function<void(int, int)>& fn) {
    constexpr long long kMinWorkPerThread = 1 << 15;
    // Each thread should have at least 32768 units of work: 256 rows of 256 make 65536, so at most
    // two threads run. The cast keeps the product from overflowing int.
    const long long total = (long long)rows * std::max(workPerRow, 1LL);
    int threads = int(std::min<long long>(std::max(1u, std::thread::hardware_concurrency()),
                                          std::max(1LL, total / kMinWorkPerThread)));
    threads = std::min(threads, std::max(rows, 1));
    if (threads <= 1) {
        fn(0, rows);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads - 1));
    // Rounded up so that the bands cover all rows: 10 rows on 4 threads give 3, 3, 3 and 1.
    // Rounding can also leave a late band empty, as with 5 rows on 4 threads, and the check below
    // skips it.
    const int band = (rows + threads - 1) / threads;
    for (int t = 1; t < threads; ++t) {
        int y0 = t * band, y1 = std::min(rows, y0 + band);
        if (y0 < y1) pool.emplace_back(fn, y0, y1);
    }
    // The calling thread takes the first band itself, which is why the pool holds one thread
    // fewer.
    fn(0, std::min(rows, band));
    for (auto& th : pool)
        th.join();
}

}  // namespace engine
