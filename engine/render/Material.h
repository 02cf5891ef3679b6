/*
 * Holds a shader together with the values, keywords and queue that override it. Setters write only
 * to the material, and reads fall back to the shader, so one shader can serve many materials with
 * different settings. The shader may be null: passCount() is then 0 and only values set here are
 * found.
 */
#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/core/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValue.h"

namespace engine {

// A shader with named property values and keywords. Copying keeps the name, shader, values and keywords.
class Material : public Asset {
  public:
    // Takes its name from the shader when there is one.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    Material(const Material& other);
    Material& operator=(const Material& other);
    static std::shared_ptr<Material> New(std::shared_ptr<Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }

    // May be replaced at any time. Values and keywords stay, names not set here then read the new
    // shader's defaults, and the material's name does not follow.
    std::shared_ptr<Shader> shader;

    int renderQueue() const;  // the shader's unless set
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int passCount() const { return shader ? shader->passCount() : 0; }

    // A property is there when it was set or the shader declares it.
    bool HasProperty(const std::string& name) const;
    const ShaderValue* Find(const std::string& name) const;  // set value, else the shader's default
    // Only the values set on this material, without the shader's defaults.
    const ShaderValues& properties() const { return values_; }

    // All kinds share one map, so a name has a single value: SetInt("a", 1) after SetFloat("a",
    // 0.5f) replaces the float.
    void SetFloat(const std::string& name, float v) { values_[name] = v; }
    void SetInt(const std::string& name, int v) { values_[name] = v; }
    void SetVector(const std::string& name, const Vec4& v) { values_[name] = v; }
    void SetColor(const std::string& name, const Color& v) { values_[name] = v; }
    void SetMatrix(const std::string& name, const Mat4& v) { values_[name] = v; }
    // A null texture still makes an entry, so it hides the shader's default and HasProperty
    // answers true.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { values_[name] = std::move(t); }
    void SetTexture(const std::string& name, Texture& t);  // t must be held by a shared pointer
    void SetTextureOffset(const std::string& name, const Vec2& offset);
    void SetTextureScale(const std::string& name, const Vec2& scale);

    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Mat4 GetMatrix(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    Vec2 GetTextureOffset(const std::string& name) const;
    Vec2 GetTextureScale(const std::string& name) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // Keywords form a set: enabling one twice and disabling it once leaves it off.
    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    const std::set<std::string>& shaderKeywords() const { return keywords_; }

    void CopyPropertiesFromMaterial(const Material& other);

  private:
    ShaderValues values_;
    std::set<std::string> keywords_;
    // Negative means unset.
    int renderQueue_ = -1;
};

}  // namespace engine
