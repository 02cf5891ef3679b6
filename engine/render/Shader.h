#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/ShaderValue.h"

namespace engine {

struct PassContext;
// One pass of a shader: a C++ function over images that reads the material's and the global properties.
using Kernel = std::function<void(PassContext&)>;

struct ShaderPass {
    std::string name;
    Kernel kernel;
};

// What a shader is made of; register it once at start-up with Shader::Register.
struct ShaderDesc {
    std::string name;
    std::vector<ShaderPass> passes{};
    ShaderValues properties{};                  // declared properties with their defaults
    std::map<std::string, std::string> tags{};  // e.g. "RenderType" -> "Opaque"
    int renderQueue = 2000;
    bool supported = true;
};

// A shader found by name from the registry of CPU kernels. Global properties and keywords live here too
// and are kept per world.
class Shader : public Asset {
  public:
    explicit Shader(ShaderDesc desc);

    // The registered shader of that name, or null (logged) when there is none.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // The same without the log: null when there is none.
    static std::shared_ptr<Shader> TryFind(const std::string& name);
    // Adds a shader to the registry, replacing one of the same name; returns true so it can seed a static.
    static bool Register(ShaderDesc desc);

    bool isSupported() const;
    int passCount() const { return int(desc_.passes.size()); }
    const ShaderPass* pass(int index) const;
    int FindPass(const std::string& passName) const;  // -1 when absent
    int renderQueue() const { return desc_.renderQueue; }
    std::string GetTag(const std::string& tag) const;  // empty when absent
    bool HasProperty(const std::string& property) const { return desc_.properties.count(property) > 0; }
    const ShaderValue* DefaultValue(const std::string& property) const;

    // Global properties, seen by every kernel whose material does not set the property itself.
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalInt(const std::string& name, int value);
    static void SetGlobalVector(const std::string& name, const Vec4& value);
    static void SetGlobalColor(const std::string& name, const Color& value);
    static void SetGlobalMatrix(const std::string& name, const Mat4& value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> value);
    static float GetGlobalFloat(const std::string& name);
    static int GetGlobalInt(const std::string& name);
    static Vec4 GetGlobalVector(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static Mat4 GetGlobalMatrix(const std::string& name);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);
    static bool HasGlobal(const std::string& name);

    // A stable number for a property name (command buffers name temporaries by it).
    static int PropertyToID(const std::string& name);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

  private:
    ShaderDesc desc_;
};

}  // namespace engine
