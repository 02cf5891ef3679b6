#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"

namespace game {

// Renders the level once from high above through a hidden camera into a tiny texture, so that its assets
// are loaded before the screen fade shows the level, then reports ready.
class LevelWarmup : public engine::Component, public engine::Singleton<LevelWarmup> {
  public:
    static inline engine::Event<> OnReady;

    uint32_t warmupLayers = engine::LayerMask::Nothing;  // layer mask of what the warm-up renders
    engine::Ref<engine::SceneObject> warmupCameraObject;
    engine::Ref<engine::Camera> warmupCamera;
    std::shared_ptr<engine::RenderTexture> warmupTexture;

    bool isReady() const { return isReady_; }

    // Individual warm-up is switched off; only warns.
    void WarmupObject(engine::SceneObject* object);

    engine::Routine WarmupRoutine();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    bool isReady_ = false;
};

}  // namespace game
