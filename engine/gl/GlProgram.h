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
    ~GlProgram();
    unsigned id() const { return id_; }
    // The location of a uniform, -1 when the program has none of that name.
    int Uniform(const std::string& name);

  private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine::gl
