/*
 * Turns shader text into a linked GL program and remembers where its uniforms are. Build and
 * BuildPass differ only in the vertex text they hand to Link, which compiles both stages, joins
 * them and reports failures through the error string. Uniform then looks names up in the linked
 * program. The GL context must be current in these calls and in the destructor.
 */
#include "engine/gl/GlProgram.h"

#include <epoxy/gl.h>

namespace engine::gl {

namespace {

// The log of a shader or program whose status is not set, else empty.
template <class GetStatus, class GetLog>
std::string FailureLog(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog) {
    // Shaders and programs have separate query functions of the same shape, so the caller passes
    // the pair that fits the id.
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return {};
    char log[2048] = {};
    getLog(id, GLsizei(sizeof log - 1), nullptr, log);
    // Callers take an empty string for success, so a failure without a log still needs some text.
    return log[0] ? log : "no reason given";
}

// Returns 0 on failure, with the shader object already deleted, so the caller frees only what it
// got earlier.
GLuint Compile(GLenum stage, const std::string& text, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    std::string log = FailureLog(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (!log.empty()) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " part: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence positions (-1,-1), (3,-1) and (-1,3).
// The part inside the target has texCoord from 0 to 1.
constexpr const char* kPassVertex =
    "out vec2 texCoord;\n"
    "void main() {\n"
    "    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "    texCoord = p;\n"
    "    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

}  // namespace

bool GlProgram::Build(const std::string& source, const std::string& defines, std::string& error) {
    return Link("#version 330 core\n" + defines + "#define VERTEX\n#line 1\n" + source, source, defines,
                error);
}

bool GlProgram::BuildPass(const std::string& source, const std::string& defines, std::string& error) {
    // The defines reach the fragment part alone, since the built-in vertex text has no use for
    // them.
    return Link(std::string("#version 330 core\n") + kPassVertex, source, defines, error);
}

bool GlProgram::Link(const std::string& vertex, const std::string& source, const std::string& defines,
                     std::string& error) {
    const std::string head = "#version 330 core\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n#line 1\n" + source, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Bindings take effect at link time, so they precede it. The numbers are the attribute slots
    // GlRasterizer's mesh upload fills.
    glBindAttribLocation(id_, 0, "position");
    glBindAttribLocation(id_, 1, "normal");
    glBindAttribLocation(id_, 2, "uv");
    glLinkProgram(id_);
    // A shader still attached is only marked for deletion and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    std::string log = FailureLog(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    if (!log.empty()) {
        error = "link: " + log;
        return false;
    }
    return true;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

int GlProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    // A result of -1 is stored too, so a missing name is asked of GL once.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
    return it->second;
}

}  // namespace engine::gl
