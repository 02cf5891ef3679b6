/*
 * Reads a property by testing which type the variant holds, so a mismatch gives the fallback
 * instead of throwing.
 */
#include "engine/render/ShaderValue.h"

namespace engine {

float ShaderFloat(const ShaderValue& v, float fallback) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return float(*i);
    return fallback;
}

int ShaderInt(const ShaderValue& v, int fallback) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v)) return int(*f);
    return fallback;
}

Vec4 ShaderVector(const ShaderValue& v, const Vec4& fallback) {
    if (auto* p = std::get_if<Vec4>(&v)) return *p;
    return fallback;
}

Mat4 ShaderMatrix(const ShaderValue& v, const Mat4& fallback) {
    if (auto* p = std::get_if<Mat4>(&v)) return *p;
    return fallback;
}

std::shared_ptr<Texture> ShaderTexture(const ShaderValue& v) {
    if (auto* p = std::get_if<std::shared_ptr<Texture>>(&v)) return *p;
    // A property of another kind looks the same to the caller as a stored null texture.
    return nullptr;
}

}  // namespace engine
