#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

class InteractivePairSwap;

// One object of a pair-swap puzzle, or its close button. A tap slides it out (selected) or back; movements
// run in real time, so they go on while the open puzzle pauses the level.
class InteractivePairSwapObject : public engine::Component {
  public:
    engine::Ref<InteractivePairSwap> pairSwap;
    int objectId = 0;
    bool isCloseButton = false;
    bool selected = false;
    bool tintOnStart = true;
    engine::Color tintColor{0.5f, 0.5f, 0.5f, 1.f};
    float moveSpeed = 6.f;
    float selectDistance = 0.25f;
    engine::Vec3 selectDirection{0.f, 0.f, 1.f};

    engine::Vec3 startPosition{};
    engine::Vec3 moveTarget{};
    bool moving = false;

    // The object's tap.
    void UpdateInteraction();
    // Slides back when selected.
    void Unselect();

    void Awake() override;
    void Update() override;
};

}  // namespace game
