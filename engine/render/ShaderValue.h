#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/math/Math.h"
#include "engine/texture/Texture.h"

namespace engine {

// A material or global shader property: float, int, vector (colours too), matrix or texture.
using ShaderValue = std::variant<float, int, Vec4, Mat4, std::shared_ptr<Texture>>;
using ShaderValues = std::map<std::string, ShaderValue>;

// Reads a property as the asked type; floats and ints convert into each other, other kinds give `fallback`.
float ShaderFloat(const ShaderValue& v, float fallback = 0.f);
int ShaderInt(const ShaderValue& v, int fallback = 0);
Vec4 ShaderVector(const ShaderValue& v, const Vec4& fallback = Vec4(0));
Mat4 ShaderMatrix(const ShaderValue& v, const Mat4& fallback = Mat4(1));
std::shared_ptr<Texture> ShaderTexture(const ShaderValue& v);

}  // namespace engine
