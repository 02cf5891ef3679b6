/*
 * Keeps a process-wide table of shaders by name and answers queries about one shader's passes,
 * tags and property defaults. Global properties and keywords sit in RenderState::Current()
 * instead, so each of those calls acts on whichever state is current at that moment. A setter
 * overwrites whatever value the name held, whatever its type. The typed getters share one lookup
 * and pass the result to the ShaderValue readers, which convert or fall back when the stored type
 * differs.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/RenderState.h"

namespace engine {

// The registry of shader kernels: code, filled at start-up, read-only afterwards.
static std::unordered_map<std::string, std::shared_ptr<Shader>>& ShaderRegistry() {
    // Built on the first call, so Register can run from a static initializer in another source
    // file whatever the initialization order.
    static std::unordered_map<std::string, std::shared_ptr<Shader>> registry;
    return registry;
}

Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)) {
    name = desc_.name;
}

std::shared_ptr<Shader> Shader::TryFind(const std::string& shaderName) {
    auto& r = ShaderRegistry();
    auto it = r.find(shaderName);
    return it != r.end() ? it->second : nullptr;
}

std::shared_ptr<Shader> Shader::Find(const std::string& shaderName) {
    if (auto found = TryFind(shaderName)) return found;
    Log::Warning("Shader.Find: no shader named '" + shaderName + "'");
    return nullptr;
}

bool Shader::Register(ShaderDesc desc) {
    // Copied first because desc is moved from in the next statement, whose right side is evaluated
    // before the subscript.
    std::string key = desc.name;
    // Replacing an entry does not touch the old Shader: whoever still holds its shared_ptr keeps
    // using it.
    ShaderRegistry()[key] = std::make_shared<Shader>(std::move(desc));
    return true;
}

bool Shader::isSupported() const {
    // The shader's own flag and the current state's exclusion list must both allow it, so the
    // answer can change with the current state.
    return desc_.supported && RenderState::Current().system.unsupportedShaders.count(name) == 0;
}

const ShaderPass* Shader::pass(int index) const {
    if (index < 0 || index >= passCount()) return nullptr;
    // Points into desc_, so it is valid only while this shader lives.
    return &desc_.passes[size_t(index)];
}

int Shader::FindPass(const std::string& passName) const {
    // With duplicate pass names the lowest index wins.
    for (size_t i = 0; i < desc_.passes.size(); ++i)
        if (desc_.passes[i].name == passName) return int(i);
    return -1;
}

std::string Shader::GetTag(const std::string& tag) const {
    auto it = desc_.tags.find(tag);
    return it == desc_.tags.end() ? std::string() : it->second;
}

const ShaderValue* Shader::DefaultValue(const std::string& property) const {
    auto it = desc_.properties.find(property);
    return it == desc_.properties.end() ? nullptr : &it->second;
}

// Returns a pointer into the current state's table; the callers here read it at once and do not
// keep it.
static const ShaderValue* Global(const std::string& name) {
    auto& g = RenderState::Current().globals;
    auto it = g.find(name);
    return it == g.end() ? nullptr : &it->second;
}

void Shader::SetGlobalFloat(const std::string& n, float v) {
    RenderState::Current().globals[n] = v;
}
void Shader::SetGlobalInt(const std::string& n, int v) {
    RenderState::Current().globals[n] = v;
}
void Shader::SetGlobalVector(const std::string& n, const Vec4& v) {
    RenderState::Current().globals[n] = v;
}
void Shader::SetGlobalColor(const std::string& n, const Color& v) {
    // ShaderValue has no colour alternative, so a colour is stored as a Vec4 and GetGlobalColor
    // reads it back as one.
    RenderState::Current().globals[n] = v;
}
void Shader::SetGlobalMatrix(const std::string& n, const Mat4& v) {
    RenderState::Current().globals[n] = v;
}
void Shader::SetGlobalTexture(const std::string& n, std::shared_ptr<Texture> v) {
    RenderState::Current().globals[n] = std::move(v);
}
float Shader::GetGlobalFloat(const std::string& n) {
    auto* v = Global(n);
    // A global set as int 3 reads as 3.0, while one holding a vector reads as 0, just like an
    // absent one.
    return v ? ShaderFloat(*v) : 0.f;
}
int Shader::GetGlobalInt(const std::string& n) {
    auto* v = Global(n);
    return v ? ShaderInt(*v) : 0;
}
Vec4 Shader::GetGlobalVector(const std::string& n) {
    auto* v = Global(n);
    return v ? ShaderVector(*v) : Vec4(0);
}
Color Shader::GetGlobalColor(const std::string& n) {
    return GetGlobalVector(n);
}
Mat4 Shader::GetGlobalMatrix(const std::string& n) {
    auto* v = Global(n);
    return v ? ShaderMatrix(*v) : Mat4(1);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& n) {
    auto* v = Global(n);
    return v ? ShaderTexture(*v) : nullptr;
}
bool Shader::HasGlobal(const std::string& n) {
    // True for a texture global set to null as well, since only the presence of the name counts.
    return Global(n) != nullptr;
}

int Shader::PropertyToID(const std::string& n) {
    // 32-bit FNV-1a over the bytes of the name. No table is kept, so a name gives the same number
    // in every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : n)
        h = (h ^ c) * 16777619u;
    // Clearing the top bit keeps the result non-negative as an int.
    return int(h & 0x7fffffffu);
}

void Shader::EnableKeyword(const std::string& k) {
    RenderState::Current().keywords.insert(k);
}
void Shader::DisableKeyword(const std::string& k) {
    // Enables are not counted: one disable undoes any number of them.
    RenderState::Current().keywords.erase(k);
}
bool Shader::IsKeywordEnabled(const std::string& k) {
    return RenderState::Current().keywords.count(k) > 0;
}

}  // namespace engine
