#pragma once
// The material file (PATH.mat.json) and the render texture file (PATH.rendertexture.json), see
// assets/README.md.
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/JsonFields.h"

namespace engine {

class Material;
class RenderTexture;

struct RenderAssetFile {
    static constexpr int kMaxTextureSize = 4096;

    // A material from its JSON: an entry with a problem is logged against `where` and left out; null when
    // the file is not a JSON object.
    static std::shared_ptr<Material> ReadMaterial(const Json& file, const std::string& name,
                                                  const std::string& where);
    // A render texture from its JSON; null, with the problem logged, when its size is missing or out of
    // range. A bad depth or format is logged and the default kept.
    static std::shared_ptr<RenderTexture> ReadRenderTexture(const Json& file, const std::string& name,
                                                            const std::string& where);
    // The same from the files' text.
    static std::shared_ptr<Material> MaterialFromText(std::string_view text, const std::string& name,
                                                      const std::string& where);
    static std::shared_ptr<RenderTexture> RenderTextureFromText(std::string_view text,
                                                                const std::string& name,
                                                                const std::string& where);
};

}  // namespace engine
