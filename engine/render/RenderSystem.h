#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderState.h"

namespace engine {

// The renderer's part of the frame: at the render phase every enabled camera renders, lowest depth first,
// through its image effects. It owns the world's render state.
class RenderSystem : public WorldSystem {
  public:
    RenderState& state() { return state_; }

    void BeginFrame(World&) override;
    void Render(World&) override;
    void EndFrame(World&) override;
    // The old scene's temporaries are dropped.
    void BeforeSceneUnload(World&) override;
    void AfterSceneLoad(World&) override;

    void AddCamera(Camera& c);
    void RemoveCamera(Camera& c);
    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;

  private:
    RenderState state_;
    std::vector<Ref<Camera>> cameras_;
    long began_ = -1, rendered_ = -1, ended_ = -1;  // phases run once per frame even if systems are re-sorted
};

}  // namespace engine
