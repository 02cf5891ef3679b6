#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/gl/GlProgram.h"
#include "engine/render/ShaderValue.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::gl {

// What scene draws and full-screen passes share on the device: the programs made from the shader assets
// (Shaders/NAME.glsl in the shipped files) by name and keywords, and the textures uploaded for one draw.
class GlResources {
  public:
    enum class Use {
        Surface,  // a mesh's shader; a shader without an asset is drawn with Shaders/Standard.glsl
        Pass      // a full-screen pass; a shader without an asset has none
    };
    GlResources() = default;
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;
    ~GlResources();

    // The program of a shader with the given defines; null when there is none or it cannot be built (the
    // reason logged once a shader).
    GlProgram* Program(const std::string& shaderName, const std::string& defines, Use use);
    // The texture's GL name, uploaded once per draw; a null texture is plain white.
    unsigned TextureOf(const Texture* texture);
    // Binds a texture to the next unit and points the sampler uniform at it.
    void BindTexture(int location, const Texture* texture, int& unit);
    // Sets a uniform of the program from a property value; textures take the next unit.
    void Set(GlProgram& program, const std::string& name, const ShaderValue& value, int& unit);
    // Frees the textures uploaded since the last call (their images may change before the next draw).
    void EndDraw();

  private:
    std::map<std::string, std::unique_ptr<GlProgram>> programs_;  // by shader name and defines
    std::set<std::string> reported_;                              // shaders whose fault was logged
    std::map<const Texture*, unsigned> textures_;
    unsigned white_ = 0;
};

// One "#define" line for each keyword on in the material or globally (names of letters, digits and _).
std::string KeywordDefines(const Material* material);

}  // namespace engine::gl
