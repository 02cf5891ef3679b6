#pragma once
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshHit.h"

namespace game {

// Drops its object onto the navigation mesh once (for objects placed slightly off it), then removes itself.
class NavmeshPosition : public engine::Component {
  public:
    float maxDistance = 100.f;
    engine::NavMeshHit navHit;

    void Update() override;

  private:
    bool done_ = false;
};

}  // namespace game
