#pragma once
#include "engine/core/Component.h"

namespace engine {
struct Scene;
}

namespace game {

// Keeps the screen awake and full-screen; gameplay levels render at the stored fraction "ScreenScale" of the
// device's full resolution, menus (build index below 5) at the full one. Applied again at every scene load.
class GameQuality : public engine::Component {
  public:
    bool isFullResolution = true;

    void ApplyScreenResolution();
    // "ScreenScale" of the global preferences; 0.5, with a warning, when absent, out of range or not a
    // number.
    static float StoredScreenScale();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded(const engine::Scene& scene);
};

}  // namespace game
