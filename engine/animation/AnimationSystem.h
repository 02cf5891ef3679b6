#pragma once
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Advances every enabled Animation at the Animate phase with the scaled frame time, in the order they were
// enabled.
class AnimationSystem : public WorldSystem {
  public:
    void Add(Animation& a);
    void Remove(Animation& a);
    void Animate(World& world) override;

  private:
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
