#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraEvent {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeImageEffectsOpaque,
    AfterImageEffectsOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};

enum class BuiltinRenderTextureType { None, CurrentActive, CameraTarget };

// A texture a command refers to: a built-in target, a temporary by property id, or a texture.
struct RenderTargetIdentifier {
    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;
    int id = 0;
    std::shared_ptr<Texture> texture;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType b) : builtin(b) {}
    RenderTargetIdentifier(int propertyId) : id(propertyId) {}
    RenderTargetIdentifier(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
};

// Commands recorded for a camera event and run each time the camera renders.
class CommandBuffer {
  public:
    enum class Op {
        GetTemporaryRT,
        ReleaseTemporaryRT,
        Blit,
        SetGlobalTexture,
        SetGlobalFloat,
        ClearRenderTarget
    };
    struct Command {
        Op op = Op::Blit;
        int id = 0, width = 0, height = 0, depth = 0;
        FilterMode filter = FilterMode::Point;
        RenderTargetIdentifier source, destination;
        std::shared_ptr<Material> material;
        int pass = -1;
        std::string name;
        float value = 0;
        Color color{0};
    };

    std::string name;

    // Sizes of -1 mean the camera's pixel size, -2 half of it.
    void GetTemporaryRT(int id, int width, int height, int depth = 0, FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(int id);
    void Blit(const RenderTargetIdentifier& src, const RenderTargetIdentifier& dst,
              std::shared_ptr<Material> mat = nullptr, int pass = -1);
    void SetGlobalTexture(const std::string& property, const RenderTargetIdentifier& tex);
    void SetGlobalFloat(const std::string& property, float value);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& background);
    void Clear() { commands_.clear(); }
    int sizeInCommands() const { return int(commands_.size()); }
    const std::vector<Command>& commands() const { return commands_; }

    // Runs the commands against a camera image of the given pixel size; temporaries still held at the end
    // are released.
    void Execute(RenderTexture& cameraImage) const;

  private:
    std::vector<Command> commands_;
};

}  // namespace engine
