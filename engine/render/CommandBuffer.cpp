/*
 * Records render commands as plain data and later replays them in recorded order against a camera
 * image. Recording only appends a Command, so sizes and ids are resolved when Execute runs, and
 * one buffer can serve images of different sizes. Execute keeps its temporaries in a local map, so
 * an id acquired in one run is not held for the next, while the globals it sets go to Shader.
 */
#include "engine/render/CommandBuffer.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"

namespace engine {

void CommandBuffer::GetTemporaryRT(int id, int w, int h, int depth, FilterMode filter) {
    Command c;
    c.op = Op::GetTemporaryRT;
    c.id = id;
    c.width = w;
    c.height = h;
    c.depth = depth;
    c.filter = filter;
    commands_.push_back(std::move(c));
}
void CommandBuffer::ReleaseTemporaryRT(int id) {
    Command c;
    c.op = Op::ReleaseTemporaryRT;
    c.id = id;
    commands_.push_back(std::move(c));
}
void CommandBuffer::Blit(const RenderTargetIdentifier& src, const RenderTargetIdentifier& dst,
                         std::shared_ptr<Material> mat, int pass) {
    Command c;
    c.op = Op::Blit;
    c.source = src;
    c.destination = dst;
    c.material = std::move(mat);
    c.pass = pass;
    commands_.push_back(std::move(c));
}
void CommandBuffer::SetGlobalTexture(const std::string& property, const RenderTargetIdentifier& tex) {
    Command c;
    c.op = Op::SetGlobalTexture;
    c.name = property;
    c.source = tex;
    commands_.push_back(std::move(c));
}
void CommandBuffer::SetGlobalFloat(const std::string& property, float value) {
    Command c;
    c.op = Op::SetGlobalFloat;
    c.name = property;
    c.value = value;
    commands_.push_back(std::move(c));
}
void CommandBuffer::ClearRenderTarget(bool, bool clearColor, const Color& background) {
    Command c;
    c.op = Op::ClearRenderTarget;
    // Execute reads this float as a flag: any nonzero value means the colour is cleared.
    c.value = clearColor ? 1.f : 0.f;
    c.color = background;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Execute(RenderTexture& image) const {
    auto& s = RenderState::Current();
    std::map<int, std::shared_ptr<RenderTexture>> temps;
    // Halving is integer division: for a 1281-pixel side, -1 gives 1281 and -2 gives 640. Other
    // values pass through unchanged.
    auto size = [](int v, int full) { return v == -1 ? full : v == -2 ? full / 2 : v; };
    // The first match wins: an explicit texture, then a built-in target, then a temporary of this
    // run, then a global stored under the id's decimal text. Both built-in types mean the camera
    // image, which has to be owned by a shared_ptr for the lock to yield it.
    auto resolve = [&](const RenderTargetIdentifier& r) -> std::shared_ptr<Texture> {
        if (r.texture) return r.texture;
        if (r.builtin != BuiltinRenderTextureType::None)
            return std::static_pointer_cast<Texture>(image.weak_from_this().lock());
        auto it = temps.find(r.id);
        if (it != temps.end()) return it->second;
        if (auto g = Shader::GetGlobalTexture(std::to_string(r.id))) return g;
        Log::Warning("CommandBuffer '" + name + "': no texture for id " + std::to_string(r.id));
        return nullptr;
    };
    for (const auto& c : commands_) {
        switch (c.op) {
            case Op::GetTemporaryRT:
                // Asking again for an id still held gives the old texture back first; overwriting
                // the map entry alone would skip that release.
                if (temps.count(c.id)) RenderTexture::ReleaseTemporary(temps[c.id]);
                temps[c.id] = s.TakeTemporary(size(c.width, image.width()), size(c.height, image.height()),
                                              c.depth, RenderTextureFormat::Default, c.filter, 1, true);
                break;
            case Op::ReleaseTemporaryRT:
                if (auto it = temps.find(c.id); it != temps.end()) {
                    RenderTexture::ReleaseTemporary(it->second);
                    temps.erase(it);
                }
                break;
            case Op::Blit: {
                auto src = resolve(c.source);
                auto dst = std::dynamic_pointer_cast<RenderTexture>(resolve(c.destination));
                // Only the destination is mandatory. An unresolved source stays null and is passed
                // on, and a plain blit then clears the destination to transparent black.
                if (!dst) {
                    Log::Warning("CommandBuffer '" + name + "': blit destination is not a render texture");
                    break;
                }
                Graphics::Blit(src.get(), dst.get(), c.material.get(), c.pass);
                break;
            }
            case Op::SetGlobalTexture:
                Shader::SetGlobalTexture(c.name, resolve(c.source));
                break;
            case Op::SetGlobalFloat:
                Shader::SetGlobalFloat(c.name, c.value);
                break;
            case Op::ClearRenderTarget:
                if (c.value != 0.f) image.Clear(c.color);
                break;
        }
    }
    for (auto& [id, t] : temps)
        RenderTexture::ReleaseTemporary(t);
}

}  // namespace engine
