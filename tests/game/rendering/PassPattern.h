#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"

// An image of w x h whose pixels vary in every channel, for comparing image passes.
inline std::shared_ptr<engine::RenderTexture> PassPattern(int w, int h, int seed) {
    auto t = engine::RenderTexture::New(w, h, 0, engine::RenderTextureFormat::ARGBFloat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (x * 7 + y * 13 + seed * 5) % 17;
            t->SetPixel(x, y,
                        engine::Color(float(k) / 16.f, float((k * 3) % 17) / 16.f, float(x) / float(w),
                                      0.25f + float(y) / float(2 * h)));
        }
    return t;
}
