#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderValue.h"
#include "engine/render/SystemInfo.h"

namespace engine {

class Component;

// Everything the renderer keeps between calls, one per world (owned by its RenderSystem). With no world
// (benchmarks, bare kernel tests) a process-wide default instance is used.
class RenderState {
  public:
    static RenderState& Current();

    ShaderValues globals;
    std::set<std::string> keywords;
    ScreenState screen;
    QualityState quality;
    RenderSettingsState renderSettings;
    SystemInfoState system;
    bool invertCulling = false;
    std::weak_ptr<RenderTexture> active;
    std::vector<BlitRecord> journal;
    std::vector<RenderRecord> renders;
    long frame = 0;
    Component* renderingCamera = nullptr;  // set only while a camera renders
    // Draws the cameras' renderers into their images; without one an image is the camera's background.
    std::shared_ptr<SceneRasterizer> rasterizer;
    // Set by the program on frames that no picture is taken of: blits are journalled but not run, as nothing
    // looks at the images (the logic around them runs as on every frame).
    bool skipUnseenPasses = false;

    std::shared_ptr<RenderTexture> ScreenImage();

    // Temporary pool
    std::shared_ptr<RenderTexture> TakeTemporary(int w, int h, int depth, RenderTextureFormat f,
                                                 FilterMode filter, int aa, bool internal);
    void ReturnTemporary(RenderTexture* rt);
    int temporariesInUse() const;
    int temporariesPooled() const { return int(pool_.size()); }
    // Called when a frame begins / ends: reports leaked temporaries and drops long-unused ones.
    void BeginFrame();
    void EndFrame();
    // Around a scene change: temporaries out before the old scene goes and still out once the new one is in
    // are reported, and the free ones are dropped, so a level leaves none pooled behind it.
    void BeforeSceneUnload();
    void AfterSceneLoad();

  private:
    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        bool internal = false;
        bool reported = false;
        bool outBeforeUnload = false;
        long takenFrame = 0;
        long lastUsedFrame = 0;
    };
    std::vector<Temporary> pool_;
    std::shared_ptr<RenderTexture> screenImage_;
};

}  // namespace engine
