#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene: positional sources are heard from the first enabled listener. The global volume and
// pause belong to the current world's audio system.
class AudioListener : public Component {
  public:
    static float volume();
    static void SetVolume(float v);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);  // paused: no source advances and nothing is heard

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
