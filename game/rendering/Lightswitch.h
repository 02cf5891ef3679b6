#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace game {

// Swaps which of two lights is on each time the "Jump" button is released (a test aid, not for shipped
// levels).
class Lightswitch : public engine::Component {
  public:
    engine::Ref<engine::Light> lightA;
    engine::Ref<engine::Light> lightB;

    void Update() override;
};

}  // namespace game
