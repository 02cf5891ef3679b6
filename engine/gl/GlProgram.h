#pragma once
#include <string>
#include <unordered_map>

namespace engine::gl {

// A linked GLSL program made from one shader source with a vertex part (under VERTEX) and a fragment part
// (under FRAGMENT); the given defines (keywords) are set in both.
class GlProgram {
  public:
    // Compiles and links; false with the compiler's log in error.
    bool Build(const std::string& source, const std::string& defines, std::string& error);
    // A full-screen pass: the source's fragment part over one triangle covering the target, whose vertex
    // stage is built in (it hands texCoord, 0 to 1 across the target, to the fragment part).
    bool BuildPass(const std::string& source, const std::string& defines, std::string& error);
    ~GlProgram();
    unsigned id() const { return id_; }
    // The location of a uniform, -1 when the program has none of that name.
    int Uniform(const std::string& name);

  private:
    bool Link(const std::string& vertex, const std::string& source, const std::string& defines,
              std::string& error);
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine::gl
