/*
 * Performs blits on the CPU or through the scene rasterizer and logs them in the journal. Both
 * public blit paths resolve the destination, record the operation, then let Run do the pixel work
 * unless skipUnseenPasses is set. Run chooses between a plain copy, a tap average, the rasterizer
 * and the shader's kernels. Journal, active target and screen image all live in the shared
 * RenderState, which the GL functions use too.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/Kernel.h"
#include "engine/render/RenderState.h"

namespace engine {

static RenderTexture* Resolve(RenderState& s, RenderTexture* dst) {
    if (dst) return dst;
    if (auto a = s.active.lock()) return a.get();
    return s.ScreenImage().get();
}

// Values are copied out of the material, so later changes to it don't alter the journal. The two
// texture pointers are stored without ownership and must not be dereferenced once the textures may
// be gone.
static void Record(RenderState& s, const Texture* src, RenderTexture& dst, const Material* mat, int pass,
                   const std::vector<Vec2>& taps) {
    BlitRecord r;
    r.frame = s.frame;
    r.source = src ? src->name : std::string();
    r.sourceWidth = src ? src->width() : 0;
    r.sourceHeight = src ? src->height() : 0;
    r.destination = dst.name;
    r.destinationWidth = dst.width();
    r.destinationHeight = dst.height();
    r.destinationTexture = &dst;
    r.sourceTexture = src;
    r.pass = pass;
    r.taps = taps;
    if (mat) {
        r.material = mat->name;
        r.shader = mat->shader ? mat->shader->name : std::string();
        r.keywords.assign(mat->shaderKeywords().begin(), mat->shaderKeywords().end());
        r.properties = mat->properties();
    }
    s.journal.push_back(std::move(r));
}

static void Copy(const Texture* src, RenderTexture& dst) {
    // Without a source the destination becomes transparent black instead of keeping its old
    // contents.
    if (!src) {
        dst.Clear(Color(0, 0, 0, 0));
        return;
    }
    // Equal sizes map texel to texel, so this path avoids sampling; other sizes sample the source
    // at the centre of each destination pixel.
    if (src->width() == dst.width() && src->height() == dst.height()) {
        const int w = dst.width(), h = dst.height();
        Color* out = dst.data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out[size_t(y) * size_t(w) + size_t(x)] = dst.Store(src->Texel(x, y));
        return;
    }
    PassContext ctx{src, dst, nullptr, RenderState::Current(), 0, {}};
    ctx.ForEachPixel([&](int, int, float u, float v) { return src->Sample(u, v); });
}

static void Run(const Texture* src, RenderTexture& dst, const Material* mat, int pass,
                std::vector<Vec2> taps) {
    auto& s = RenderState::Current();
    // A kernel must not read the image it writes: a source or a material texture that is the destination
    // is read from a copy taken before the pass.
    std::shared_ptr<RenderTexture> scratch;
    // The copy is made on first use and shared, so a pass that reads the destination both as
    // source and as a material texture pays for one copy. It takes the destination's name as well,
    // so code that looks at the name sees the same one.
    auto snapshot = [&] {
        if (!scratch) {
            scratch = RenderTexture::New(dst.width(), dst.height(), 0, dst.format);
            Copy(&dst, *scratch);
            scratch->name = dst.name;
        }
        return scratch;
    };
    if (src == &dst) src = snapshot().get();
    std::unique_ptr<Material> readable;
    if (mat)
        for (const auto& [property, value] : mat->properties())
            if (ShaderTexture(value).get() == &dst) {
                // The texture is swapped in a private copy, leaving the caller's material
                // untouched. The loop keeps walking the original's properties, since mat is
                // redirected only after it ends.
                if (!readable) readable = std::make_unique<Material>(*mat);
                readable->SetTexture(property, snapshot());
            }
    if (readable) mat = readable.get();
    if (!mat) {
        if (taps.empty()) {
            Copy(src, dst);
            return;
        }
        PassContext ctx{src, dst, nullptr, s, 0, taps};
        const Vec2 ts = src ? src->texelSize() : Vec2(0);
        // Offsets are in source texels, scaled by the texel size into UV units. The result is an
        // unweighted mean: four taps contribute a quarter each. The empty list was handled above,
        // so the division is never by zero.
        ctx.ForEachPixel([&](int, int, float u, float v) {
            Color sum(0);
            for (auto& t : taps)
                sum += src ? src->Sample(u + t.x * ts.x, v + t.y * ts.y) : Color(0);
            return sum / float(taps.size());
        });
        return;
    }
    if (!mat->shader) {
        Log::Warning("Graphics.Blit: material '" + mat->name + "' has no shader; the source is copied");
        Copy(src, dst);
        return;
    }
    const Shader& sh = *mat->shader;
    // An invalid pass leaves the destination as it was, unlike a missing shader, which falls back
    // to a copy. The second test is needed for pass -1, which the first one lets through when the
    // shader has no passes.
    if (pass >= sh.passCount() || sh.passCount() == 0) {
        Log::Error("Graphics.Blit: shader '" + sh.name + "' has no pass " + std::to_string(pass));
        return;
    }
    // The device runs the pass when the shader has a program there; else the shader's kernels do.
    if (s.rasterizer && s.rasterizer->Blit(src, dst, *mat, pass, taps)) return;
    // A negative pass covers the whole shader: with three passes, -1 runs 0 to 2. They all read
    // the same src, so a later pass doesn't receive an earlier one's output as its source.
    int first = pass < 0 ? 0 : pass, last = pass < 0 ? sh.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        PassContext ctx{src, dst, mat, s, p, taps};
        if (const ShaderPass* sp = sh.pass(p); sp && sp->kernel) sp->kernel(ctx);
    }
}

void Graphics::Blit(const Texture* src, RenderTexture* dst) {
    Blit(src, dst, nullptr, -1);
}

void Graphics::Blit(const Texture* src, RenderTexture* dst, const Material* mat, int pass) {
    auto& s = RenderState::Current();
    RenderTexture& out = *Resolve(s, dst);
    // Recording comes before the skip test, so the journal lists the blit even when no pixels are
    // written.
    Record(s, src, out, mat, pass, {});
    if (!s.skipUnseenPasses) Run(src, out, mat, pass, {});
}

void Graphics::BlitMultiTap(const Texture* src, RenderTexture* dst, const Material* mat,
                            std::initializer_list<Vec2> offsets) {
    auto& s = RenderState::Current();
    RenderTexture& out = *Resolve(s, dst);
    std::vector<Vec2> taps(offsets);
    // With a material this is pass 0; without one, -1 is recorded and Run averages the taps.
    Record(s, src, out, mat, mat ? 0 : -1, taps);
    if (!s.skipUnseenPasses) Run(src, out, mat, mat ? 0 : -1, taps);
}

const std::vector<BlitRecord>& Graphics::journal() {
    return RenderState::Current().journal;
}
void Graphics::ClearJournal() {
    RenderState::Current().journal.clear();
}
const std::vector<RenderRecord>& Graphics::renders() {
    return RenderState::Current().renders;
}
std::shared_ptr<RenderTexture> Graphics::screenImage() {
    return RenderState::Current().ScreenImage();
}

void GL::Clear(bool, bool clearColor, const Color& background, float) {
    auto& s = RenderState::Current();
    if (clearColor) Resolve(s, nullptr)->Clear(background);
}
bool GL::invertCulling() {
    return RenderState::Current().invertCulling;
}
void GL::SetInvertCulling(bool v) {
    RenderState::Current().invertCulling = v;
}

}  // namespace engine
