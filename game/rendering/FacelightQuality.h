#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace game {

// At start, switches the face light on with the engine's choice of per-pixel or per-vertex lighting, then
// switches itself off.
class FacelightQuality : public engine::Component {
  public:
    engine::Ref<engine::Light> faceLight;

    void Start() override;
};

}  // namespace game
