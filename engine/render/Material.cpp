/*
 * Resolves material properties in two layers: values set on the material, then the shader's
 * defaults. The getters go through Find and turn the result into the type asked for, with a fixed
 * fallback when neither layer has the name. Texture scale and offset share one vector named after
 * the texture plus "_ST".
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> s) : shader(std::move(s)) {
    if (shader) name = shader->name;
}

// The shader is shared with the source, while the value map and keyword set are the copy's own.
Material::Material(const Material& o)
    : Asset(o), shader(o.shader), values_(o.values_), keywords_(o.keywords_), renderQueue_(o.renderQueue_) {}

Material& Material::operator=(const Material& o) {
    name = o.name;
    shader = o.shader;
    values_ = o.values_;
    keywords_ = o.keywords_;
    renderQueue_ = o.renderQueue_;
    return *this;
}

// Any negative stored queue counts as unset, so SetRenderQueue(-1) returns to the shader's queue.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader ? shader->renderQueue() : 2000;
}

bool Material::HasProperty(const std::string& n) const {
    return values_.count(n) > 0 || (shader && shader->HasProperty(n));
}

// The pointer is borrowed from the map or the shader; do not keep it across changes to either.
const ShaderValue* Material::Find(const std::string& n) const {
    auto it = values_.find(n);
    if (it != values_.end()) return &it->second;
    return shader ? shader->DefaultValue(n) : nullptr;
}

// On failure the value set before stays in place.
void Material::SetTexture(const std::string& n, Texture& t) {
    auto owned = t.weak_from_this().lock();
    if (!owned) {
        Log::Warning("Material '" + name + "': texture '" + t.name + "' for " + n +
                     " is not held by a shared pointer and is not kept");
        return;
    }
    values_[n] = std::move(owned);
}

void Material::SetTextureOffset(const std::string& n, const Vec2& offset) {
    Vec4 st = GetVector(n + "_ST");
    // A missing vector reads as zero, which would make the scale 0. Starting from (1, 1, 0, 0), an
    // offset of (0.5, 0) stores (1, 1, 0.5, 0).
    if (!Find(n + "_ST")) st = Vec4(1, 1, 0, 0);
    values_[n + "_ST"] = Vec4(st.x, st.y, offset.x, offset.y);
}

void Material::SetTextureScale(const std::string& n, const Vec2& scale) {
    Vec4 st = Find(n + "_ST") ? GetVector(n + "_ST") : Vec4(1, 1, 0, 0);
    values_[n + "_ST"] = Vec4(scale.x, scale.y, st.z, st.w);
}

float Material::GetFloat(const std::string& n) const {
    auto* v = Find(n);
    return v ? ShaderFloat(*v) : 0.f;
}
int Material::GetInt(const std::string& n) const {
    auto* v = Find(n);
    return v ? ShaderInt(*v) : 0;
}
Vec4 Material::GetVector(const std::string& n) const {
    auto* v = Find(n);
    return v ? ShaderVector(*v) : Vec4(0);
}
Color Material::GetColor(const std::string& n) const {
    return GetVector(n);
}
Mat4 Material::GetMatrix(const std::string& n) const {
    auto* v = Find(n);
    return v ? ShaderMatrix(*v) : Mat4(1);
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    auto* v = Find(n);
    return v ? ShaderTexture(*v) : nullptr;
}
Vec2 Material::GetTextureOffset(const std::string& n) const {
    auto* v = Find(n + "_ST");
    return v ? Vec2(ShaderVector(*v).z, ShaderVector(*v).w) : Vec2(0);
}
Vec2 Material::GetTextureScale(const std::string& n) const {
    auto* v = Find(n + "_ST");
    return v ? Vec2(ShaderVector(*v).x, ShaderVector(*v).y) : Vec2(1);
}

// Replaces the whole set rather than merging; name, shader and render queue stay.
void Material::CopyPropertiesFromMaterial(const Material& o) {
    values_ = o.values_;
    keywords_ = o.keywords_;
}

}  // namespace engine
