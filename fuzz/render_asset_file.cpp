// A material or render texture file: read as its asset; what it gives must be usable as it is: a render
// texture of a size inside the limits with a depth of 0, 16 or 24 bits, a material whose values are finite.
#include <cmath>
#include <string>
#include <variant>

#include "engine/io/RenderAssetFile.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const std::string text = fuzz::Text(data, size);
    if (auto t = engine::RenderAssetFile::RenderTextureFromText(text, "fuzz", "fuzz.rendertexture.json")) {
        const int limit = engine::RenderAssetFile::kMaxTextureSize;
        if (t->width() < 1 || t->width() > limit || t->height() < 1 || t->height() > limit)
            fuzz::Broken("a render texture size out of range");
        if (t->depth != 0 && t->depth != 16 && t->depth != 24) fuzz::Broken("a depth of no depth buffer");
    }
    if (auto m = engine::RenderAssetFile::MaterialFromText(text, "fuzz", "fuzz.mat.json")) {
        for (const auto& [name, value] : m->properties()) {
            if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f))
                fuzz::Broken("a float that is not finite: " + name);
            if (const engine::Vec4* v = std::get_if<engine::Vec4>(&value))
                for (int i = 0; i < 4; ++i)
                    if (!std::isfinite((*v)[i])) fuzz::Broken("a vector that is not finite: " + name);
        }
        if (m->renderQueue() < 0 || m->renderQueue() > 5000) fuzz::Broken("a render queue out of range");
    }
    return 0;
}
