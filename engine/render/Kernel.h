#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RenderState;

// What a kernel sees while a blit runs one pass: the images, the material and the global values.
// Property lookup: the material's own value, else the global, else the shader's default, else zero.
struct PassContext {
    const Texture* source = nullptr;  // "_MainTex"; may be null
    RenderTexture& destination;
    const Material* material = nullptr;
    const RenderState& state;
    int pass = 0;
    std::vector<Vec2> taps;  // pixel offsets given to a multi-tap blit

    float Float(const std::string& name) const;
    int Int(const std::string& name) const;
    Vec4 Vector(const std::string& name) const;
    Color ColorOf(const std::string& name) const { return Vector(name); }
    Mat4 Matrix(const std::string& name) const;
    // "_MainTex" is the source; "<name>_TexelSize" vectors are (1/w, 1/h, w, h) of that texture.
    const Texture* TextureOf(const std::string& name) const;
    bool Keyword(const std::string& keyword) const;  // on in the material or globally

    // Writes every destination pixel from f(x, y, u, v) with u, v at the pixel centre; rows run in parallel
    // on large images. f must only read shared data.
    void ForEachPixel(const std::function<Color(int x, int y, float u, float v)>& f);
    // Faster form: f(y, row) fills one destination row (width() pixels); rows run in parallel.
    void ForEachRow(const std::function<void(int y, Color* row)>& f);
    // The source as a CPU image when it is one (direct pixel access), else null.
    const RenderTexture* sourceImage() const { return dynamic_cast<const RenderTexture*>(source); }

  private:
    const ShaderValue* Lookup(const std::string& name) const;
};

// Runs fn(y0, y1) over [0, rows) split into bands on several threads when the work is large enough.
void ParallelRows(int rows, long long workPerRow, const std::function<void(int y0, int y1)>& fn);

}  // namespace engine
