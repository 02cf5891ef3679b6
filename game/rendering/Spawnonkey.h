#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class ObjectTemplate;
}

namespace game {

// A test aid: each press of the "r" key drops a resting copy of a rigid body at its object (not for shipped
// levels, where "r" reloads).
class Spawnonkey : public engine::Component {
  public:
    std::shared_ptr<engine::ObjectTemplate> projectile;

    void Update() override;
};

}  // namespace game
