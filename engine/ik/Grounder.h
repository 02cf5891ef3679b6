#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/ik/LimbSolver.h"

namespace engine {

// Puts the feet of its legs on the ground: after every frame's updates each enabled leg's end is moved up
// or down onto the ground found below it (within maxStep of its animated height) and the leg is solved.
class Grounder : public Component {
  public:
    std::vector<Ref<LimbSolver>> legs;
    uint32_t layers = LayerMask::Everything;  // what counts as ground
    float weight = 1.f;                       // 0 leaves the feet as animated
    float maxStep = 0.5f;                     // metres above and below the animated foot searched for ground
    float footHeight = 0.f;                   // height of the foot bone above the ground it stands on

    void LateUpdate() override;
};

}  // namespace engine
