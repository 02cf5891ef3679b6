/*
 * Draws full-screen shader passes into an RGBA32F target and copies the result back to the
 * destination's pixels in memory. Run first finds the program of each wanted pass, then takes a
 * target of the destination's size from the pool and loads the present pixels into it. For each
 * pass SetUniforms fills the program from a PassContext, and three vertices without buffers cover
 * the target. One read-back after the last pass ends the work. The pool, its use counter and the
 * vertex array live as long as the object, and the GL context must be current in Run and in the
 * destructor.
 */
#include "engine/gl/GlImagePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/gl/GlResources.h"
#include "engine/render/Kernel.h"
#include "engine/render/Material.h"
#include "engine/render/RenderState.h"
#include "engine/render/RenderTexture.h"

namespace engine::gl {

namespace {

// Sets every uniform the program uses, as the kernels would read it.
void SetUniforms(GlResources& resources, GlProgram& program, PassContext& ctx,
                 const std::vector<Vec2>& taps) {
    // Asking the linked program for its active uniforms means that names the GLSL compiler dropped
    // are not looked up in the material.
    GLint count = 0;
    glGetProgramiv(program.id(), GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    const RenderTexture& dst = ctx.destination;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.id(), GLuint(i), GLsizei(sizeof buffer - 1), nullptr, &size, &type,
                           buffer);
        std::string name = buffer;
        // GL reports an array with an index, so "nw_Taps[0]" is cut to "nw_Taps" to match the
        // names tested below.
        if (auto bracket = name.find('['); bracket != std::string::npos) name.resize(bracket);
        const int at = program.Uniform(name);
        // An active uniform can lack a location of its own, as members of a uniform block do;
        // there is nothing to set for it here.
        if (at < 0) continue;
        if (name == "nw_TargetSize") {
            glUniform4f(at, float(dst.width()), float(dst.height()), 1.f / float(dst.width()),
                        1.f / float(dst.height()));
        } else if (name == "nw_TapCount") {
            glUniform1i(at, int(std::min<size_t>(taps.size(), GlImagePass::kMaxTaps)));
        } else if (name == "nw_Taps") {
            // Unused entries are zero: three taps fill 0 to 2 and leave 3 to 7 at (0, 0). The
            // upload is also limited to the length the program reports for its array.
            std::vector<Vec2> padded(GlImagePass::kMaxTaps, Vec2(0));
            std::copy_n(taps.begin(), std::min<size_t>(taps.size(), padded.size()), padded.begin());
            glUniform2fv(at, std::min<GLint>(size, GlImagePass::kMaxTaps), &padded[0][0]);
        } else if (type == GL_FLOAT) {
            glUniform1f(at, ctx.Float(name));
        } else if (type == GL_INT || type == GL_BOOL) {
            glUniform1i(at, ctx.Int(name));
        } else if (type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
            const Vec4 v = ctx.Vector(name);
            if (type == GL_FLOAT_VEC2) glUniform2f(at, v.x, v.y);
            if (type == GL_FLOAT_VEC3) glUniform3f(at, v.x, v.y, v.z);
            if (type == GL_FLOAT_VEC4) glUniform4fv(at, 1, &v[0]);
        } else if (type == GL_FLOAT_MAT4) {
            const Mat4 m = ctx.Matrix(name);
            glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]);
        } else if (type == GL_SAMPLER_2D) {
            resources.BindTexture(at, ctx.TextureOf(name), unit);
        }
    }
}

}  // namespace

GlImagePass::~GlImagePass() {
    for (Target& t : pool_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
    }
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Finds a target by exact size or makes one. The reference points into the pool's vector, so it
// holds only until the next call, which may erase or add an element.
GlImagePass::Target& GlImagePass::Take(int w, int h) {
    ++uses_;
    auto found = std::find_if(pool_.begin(), pool_.end(),
                              [&](const Target& t) { return t.width == w && t.height == h; });
    if (found == pool_.end()) {
        if (int(pool_.size()) >= kMaxPooled) {
            // With eight sizes held, a ninth evicts the one with the smallest lastUse: uses at 12,
            // 5 and 9 lose the 5.
            auto oldest = std::min_element(pool_.begin(), pool_.end(), [](const Target& a, const Target& b) {
                return a.lastUse < b.lastUse;
            });
            glDeleteFramebuffers(1, &oldest->fbo);
            glDeleteTextures(1, &oldest->color);
            pool_.erase(oldest);
        }
        Target t;
        t.width = w, t.height = h;
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        // Null data reserves storage without filling it, so Run has to load the pixels before it
        // draws.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, w, h, 0, GL_RGBA, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        pool_.push_back(t);
        // Adding to the vector may move its elements, so the iterator is taken again.
        found = pool_.end() - 1;
    }
    found->lastUse = uses_;
    return *found;
}

bool GlImagePass::Run(GlResources& resources, const Texture* source, RenderTexture& dst,
                      const Material& material, int pass, const std::vector<Vec2>& taps) {
    if (!material.shader) return false;
    const Shader& shader = *material.shader;
    // A negative pass means the whole shader in order: with three passes, -1 gives 0 to 2, while 2
    // gives 2 to 2.
    const int first = pass < 0 ? 0 : pass, last = pass < 0 ? shader.passCount() - 1 : pass;
    const std::string keywords = KeywordDefines(&material);
    std::vector<GlProgram*> programs;
    for (int p = first; p <= last; ++p) {
        // Programs are gathered before any GL drawing, so a failure at a later pass leaves the
        // destination as it was.
        GlProgram* program = resources.Program(
            shader.name, keywords + "#define NW_PASS " + std::to_string(p) + "\n", GlResources::Use::Pass);
        if (!program) return false;
        programs.push_back(program);
    }
    const int w = dst.width(), h = dst.height();
    // An empty destination counts as success, but only once its programs have been found.
    if (w <= 0 || h <= 0) return true;
    // A core context refuses to draw without a vertex array bound, even though the vertices come
    // from gl_VertexID alone.
    if (!vao_) glGenVertexArrays(1, &vao_);

    // Textures are uploaded before the target is written, so a pass may read the image it writes.
    Target& target = Take(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_FLOAT, dst.data());
    glBindVertexArray(vao_);
    for (int p = first; p <= last; ++p) {
        GlProgram& program = *programs[size_t(p - first)];
        glUseProgram(program.id());
        PassContext ctx{source, dst, &material, RenderState::Current(), p, taps};
        SetUniforms(resources, program, ctx, taps);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, dst.data());
    // The float target keeps values such as 1.5 or -0.2 whatever the destination's format; here
    // they become 1 and 0.
    if (IsLowPrecision(dst.format)) {
        Color* px = dst.data();
        for (size_t k = 0, n = size_t(w) * size_t(h); k < n; ++k)
            px[k] = glm::clamp(px[k], Color(0), Color(1));
    }
    resources.EndDraw();
    return true;
}

}  // namespace engine::gl
