#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace engine {
class ObjectTemplate;
}

namespace game {

// After a delay drops a blood decal on the floor below (within 5 units), then removes its own object.
class BloodFloorSpawnTimed : public engine::Component {
  public:
    static constexpr float kReach = 5.f;
    static constexpr float kLift = 0.01f;  // above the floor, so the decal does not fight with it

    uint32_t floorLayers = engine::LayerMask::Everything;
    std::shared_ptr<engine::ObjectTemplate> bloodTemplate;
    float delay = 2.f;
    float lifetime = 3.f;

    void Start() override;

  private:
    engine::Routine Drop();
};

}  // namespace game
