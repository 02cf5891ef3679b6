/*
 * Builds materials and render textures from parsed JSON or from its text. The text versions parse
 * first and pass the result to the JSON readers, so both routes apply the same checks. A material
 * is made first and then filled in section by section, which lets one bad entry be logged and
 * dropped while the rest still counts. A render texture needs its size, format and depth at
 * creation, so these are all settled before it is made. Textures named by a material are loaded
 * through Resources while the material is being read.
 */
#include "engine/io/RenderAssetFile.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/texture/Texture.h"

namespace engine {

namespace {

// The count must equal the number of rows: a larger one would add rows with a null name, which the
// string comparison in ReadRenderTexture cannot take. Names match exactly, including case.
constexpr std::array<std::pair<const char*, RenderTextureFormat>, 11> kFormats = {{
    {"Default", RenderTextureFormat::Default},
    {"ARGB32", RenderTextureFormat::ARGB32},
    {"R8", RenderTextureFormat::R8},
    {"RGB565", RenderTextureFormat::RGB565},
    {"ARGBHalf", RenderTextureFormat::ARGBHalf},
    {"ARGBFloat", RenderTextureFormat::ARGBFloat},
    {"RHalf", RenderTextureFormat::RHalf},
    {"RFloat", RenderTextureFormat::RFloat},
    {"DefaultHDR", RenderTextureFormat::DefaultHDR},
    {"Depth", RenderTextureFormat::Depth},
    {"Shadowmap", RenderTextureFormat::Shadowmap},
}};

// 2 to 4 finite numbers; the rest of a vector is 0 (1 for a colour's alpha).
bool ReadVector(const Json& j, Vec4& out, float missingW) {
    // The size limit also keeps the index into the four components of Vec4 in range.
    if (!j.is_array() || j.size() < 2 || j.size() > 4) return false;
    Vec4 v(0.f, 0.f, 0.f, missingW);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        const double d = j[i].get<double>();
        // The largest float is about 3.4e38, so a double within this bound cannot overflow in the
        // conversion below.
        if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
        v[int(i)] = float(d);
    }
    // Written only once every element has passed, so a rejected array leaves the caller's value
    // untouched.
    out = v;
    return true;
}

// A table of named entries, each read by `read`; a bad one is logged and left out.
template <class F>
void ReadTable(const Json& file, const char* key, const std::string& where, F read) {
    // A missing table is normal and stays silent. A bad entry does not stop the ones after it,
    // since read reports failure by returning false and the loop goes on.
    auto it = file.find(key);
    if (it == file.end()) return;
    if (!it->is_object()) {
        Log::Warning(where + ": '" + key + "' must be an object of named entries");
        return;
    }
    for (auto& [name, value] : it->items())
        if (!read(name, value))
            Log::Warning(where + ": " + key + " '" + Log::Excerpt(name, 32) + "' is malformed");
}

}  // namespace

std::shared_ptr<Material> RenderAssetFile::ReadMaterial(const Json& file, const std::string& name,
                                                        const std::string& where) {
    if (!file.is_object()) {
        Log::Error(where + ": a material must be a JSON object");
        return nullptr;
    }
    std::shared_ptr<Shader> shader;
    if (auto it = file.find("shader"); it != file.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) {
            // A shader without kernels is drawn by its shader file alone.
            const std::string shaderName = it->get<std::string>();
            // An unregistered name still gives a usable shader: a new description that holds just
            // the name.
            shader = Shader::TryFind(shaderName);
            if (!shader) shader = std::make_shared<Shader>(ShaderDesc{shaderName});
        } else {
            Log::Warning(where + ": 'shader' must be a shader's name");
        }
    }
    // The shader may be null here, when the file names none or gives something other than a name.
    auto m = Material::New(shader);
    m->name = name;
    if (auto it = file.find("color"); it != file.end()) {
        Vec4 c;
        // ReadVector accepts two numbers, so the size is checked again: [1, 0.5] is refused, while
        // [1, 0.5, 0] gives a colour with alpha 1.
        if (ReadVector(*it, c, 1.f) && it->size() >= 3)
            m->SetColor(Color(c));
        else
            Log::Warning(where + ": 'color' must hold three or four numbers");
    }
    if (auto it = file.find("renderQueue"); it != file.end()) {
        // Only whole numbers pass, so 3000.0 is refused. An unsigned value too large for int64_t
        // turns negative in get and fails the lower bound.
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 5000)
            m->SetRenderQueue(int(it->get<int64_t>()));
        else
            Log::Warning(where + ": 'renderQueue' must be a whole number from 0 to 5000");
    }
    if (auto it = file.find("keywords"); it != file.end()) {
        if (it->is_array()) {
            for (auto& k : *it)
                if (k.is_string() && !k.get<std::string>().empty())
                    m->EnableKeyword(k.get<std::string>());
                else
                    Log::Warning(where + ": a keyword must be a name");
        } else {
            Log::Warning(where + ": 'keywords' must be a list of names");
        }
    }
    ReadTable(file, "floats", where, [&](const std::string& key, const Json& v) {
        // Same bound as in ReadVector, for the same reason; whole numbers are accepted as well as
        // fractions.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 3.0e38)
            return false;
        m->SetFloat(key, float(v.get<double>()));
        return true;
    });
    ReadTable(file, "vectors", where, [&](const std::string& key, const Json& v) {
        Vec4 out;
        // Short vectors are padded with 0, so [1, 2] is stored as (1, 2, 0, 0).
        if (!ReadVector(v, out, 0.f)) return false;
        m->SetVector(key, out);
        return true;
    });
    ReadTable(file, "textures", where, [&](const std::string& key, const Json& v) {
        // Only the kind of value is judged here. A path that fails to load is logged by
        // Resources::Load and sets the slot to null, with no "malformed" warning on top.
        if (!v.is_null() && !v.is_string()) return false;
        // null: a slot that a component fills in
        m->SetTexture(key, v.is_null() ? nullptr : Resources::Load<Texture>(v.get<std::string>()));
        return true;
    });
    return m;
}

std::shared_ptr<RenderTexture> RenderAssetFile::ReadRenderTexture(const Json& file, const std::string& name,
                                                                  const std::string& where) {
    if (!file.is_object()) {
        Log::Error(where + ": a render texture must be a JSON object");
        return nullptr;
    }
    int size[2] = {0, 0};
    const char* keys[2] = {"width", "height"};
    // Width is checked before height and the first bad one ends the read, so a file with both
    // wrong reports only width.
    for (int i = 0; i < 2; ++i) {
        auto it = file.find(keys[i]);
        if (it == file.end() || !it->is_number_integer() || it->get<int64_t>() < 1 ||
            it->get<int64_t>() > kMaxTextureSize) {
            Log::Error(where + ": '" + keys[i] + "' must be a whole number from 1 to " +
                       std::to_string(kMaxTextureSize));
            return nullptr;
        }
        size[i] = int(it->get<int64_t>());
    }
    int depth = 0;
    if (auto it = file.find("depth"); it != file.end()) {
        // Only the listed values count: 32 or 24.0 logs a warning and leaves depth at 0.
        const bool known = it->is_number_integer() &&
                           (it->get<int64_t>() == 0 || it->get<int64_t>() == 16 || it->get<int64_t>() == 24);
        if (known)
            depth = int(it->get<int64_t>());
        else
            Log::Warning(where + ": 'depth' must be 0, 16 or 24");
    }
    RenderTextureFormat format = RenderTextureFormat::Default;
    if (auto it = file.find("format"); it != file.end()) {
        bool known = false;
        // A value that is not text matches no row and so ends in the same warning as an unknown
        // name.
        for (auto& [formatName, f] : kFormats)
            if (it->is_string() && it->get<std::string>() == formatName) {
                format = f;
                known = true;
            }
        if (!known) Log::Warning(where + ": unknown 'format'; the default is kept");
    }
    auto t = RenderTexture::New(size[0], size[1], depth, format);
    t->name = name;
    return t;
}

std::shared_ptr<Material> RenderAssetFile::MaterialFromText(std::string_view text, const std::string& name,
                                                            const std::string& where) {
    // Text that does not parse gives null here, before any material is made.
    auto j = ParseJson(text, where);
    return j ? ReadMaterial(*j, name, where) : nullptr;
}

std::shared_ptr<RenderTexture> RenderAssetFile::RenderTextureFromText(std::string_view text,
                                                                      const std::string& name,
                                                                      const std::string& where) {
    auto j = ParseJson(text, where);
    return j ? ReadRenderTexture(*j, name, where) : nullptr;
}

}  // namespace engine
