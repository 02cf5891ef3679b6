/*
 * Builds and caches GL programs from shader sources, uploads textures, and sets the uniforms that
 * draw with them. KeywordDefines makes the defines text that Program takes as part of its cache
 * key, so equal keywords lead back to the same program. Set hands texture values to BindTexture,
 * which gets the GL name from TextureOf. Programs and the white texture live as long as the
 * object; other textures last until EndDraw. The GL calls need a current context, at destruction
 * too.
 */
#include "engine/gl/GlResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/texture/Texture.h"

namespace engine::gl {

namespace {

// Keeps spaces and line breaks out of the generated #define lines; an empty keyword fails as well.
bool IsName(const std::string& k) {
    return !k.empty() && std::all_of(k.begin(), k.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A shader name is a path below Shaders/ ("Hidden/Blur"); one that would leave the folder finds no asset.
bool StaysInFolder(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is seen: for "Hidden/" (7 characters) the last
    // round starts at 7, finds an empty part and refuses the name.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadShader(const std::string& name) {
    if (!StaysInFolder(name)) return std::nullopt;
    return Files::ReadAllText(Paths::shippedFolder() / "Shaders" / (name + ".glsl"));
}

}  // namespace

std::string KeywordDefines(const Material* m) {
    // The sorted set drops duplicates and fixes the order: a material with FOG and global keywords
    // FOG and BLUR give BLUR, then FOG once.
    std::set<std::string> all = RenderState::Current().keywords;
    if (m) all.insert(m->shaderKeywords().begin(), m->shaderKeywords().end());
    std::string out;
    for (const std::string& k : all)
        if (IsName(k)) out += "#define " + k + "\n";
    return out;
}

GlResources::~GlResources() {
    EndDraw();
    if (white_) glDeleteTextures(1, &white_);
}

GlProgram* GlResources::Program(const std::string& shaderName, const std::string& defines, Use use) {
    // The use is in the key because the same source is built differently as a pass and as a
    // surface.
    std::string key = (use == Use::Pass ? "pass:" : "surface:") + shaderName + "\n" + defines;
    if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
    auto source = ReadShader(shaderName);
    if (!source && use == Use::Surface) source = ReadShader("Standard");
    std::unique_ptr<GlProgram> program;
    if (source) {
        program = std::make_unique<GlProgram>();
        std::string error;
        bool built = use == Use::Pass ? program->BuildPass(*source, defines, error)
                                      : program->Build(*source, defines, error);
        if (!built) {
            // Reported by shader name alone, so a second failing variant of the same shader stays
            // silent.
            if (reported_.insert(shaderName).second)
                Log::Error("Shader '" + shaderName + "' cannot be drawn: " + error);
            program.reset();
        }
    } else if (use == Use::Surface && reported_.insert(shaderName).second) {
        Log::Error("Shader '" + shaderName + "' cannot be drawn: no shader asset (Shaders/" + shaderName +
                   ".glsl or Shaders/Standard.glsl)");
    }
    // A failure is stored as null too, so later calls return at once instead of reading and
    // building again. The cache keeps ownership of the program.
    return programs_.emplace(key, std::move(program)).first->second.get();
}

unsigned GlResources::TextureOf(const Texture* t) {
    if (!t) {
        if (!white_) {
            const float one[4] = {1, 1, 1, 1};
            glGenTextures(1, &white_);
            glBindTexture(GL_TEXTURE_2D, white_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 1, 1, 0, GL_RGBA, GL_FLOAT, one);
            // GL's default minifying filter needs mipmaps, and none are uploaded; without this the
            // texture would be incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        return white_;
    }
    if (auto it = textures_.find(t); it != textures_.end()) return it->second;
    // An empty image still gets one texel, so the upload has a valid size.
    int w = std::max(1, t->width()), h = std::max(1, t->height());
    std::vector<Color> texels(size_t(w) * size_t(h));
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            texels[size_t(y) * size_t(w) + size_t(x)] = t->Texel(x, y);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed from y = 0: with w = 4, texel (1, 2) is at 2 * 4 + 1 = 9. GL reads four
    // floats per texel here, so Color must have that layout.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, w, h, 0, GL_RGBA, GL_FLOAT, texels.data());
    GLint filter = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The pointer is the key: an image changed after its first use in a draw keeps its old upload
    // until EndDraw.
    textures_.emplace(t, id);
    return id;
}

void GlResources::BindTexture(int location, const Texture* texture, int& unit) {
    // The unit is selected first because TextureOf binds when it uploads; otherwise it could
    // replace the texture on an earlier unit.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, TextureOf(texture));
    glUniform1i(location, unit++);
}

// glUniform calls act on the program in use, so p must be that program.
void GlResources::Set(GlProgram& p, const std::string& name, const ShaderValue& v, int& unit) {
    int at = p.Uniform(name);
    // A uniform the program lacks is skipped and takes no texture unit.
    if (at < 0) return;
    if (auto f = std::get_if<float>(&v)) {
        glUniform1f(at, *f);
    } else if (auto i = std::get_if<int>(&v)) {
        glUniform1i(at, *i);
    } else if (auto c = std::get_if<Vec4>(&v)) {
        glUniform4fv(at, 1, &(*c)[0]);
    } else if (auto m = std::get_if<Mat4>(&v)) {
        glUniformMatrix4fv(at, 1, GL_FALSE, &(*m)[0][0]);
    } else if (auto t = std::get_if<std::shared_ptr<Texture>>(&v)) {
        BindTexture(at, t->get(), unit);
    }
}

void GlResources::EndDraw() {
    for (auto& [t, id] : textures_)
        glDeleteTextures(1, &id);
    textures_.clear();
}

}  // namespace engine::gl
