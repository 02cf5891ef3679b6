#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISlider;
}

namespace game {

// Moves a selected slider with the gamepad's "Horizontal" axis in real time, so it works in a paused menu:
// a slider without steps sweeps its range in sweepTime seconds, a stepped one moves a step every 0.3 s.
class UISliderGamepad : public engine::Component {
  public:
    static constexpr float kRepeatTime = 0.3f;

    engine::Ref<engine::UISlider> slider;
    float sweepTime = 2.f;

    float repeatTimer = kRepeatTime;
    bool isSelected = false;

    // The toolkit's selection notice.
    void OnSelect(bool selected);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool started_ = false;
};

}  // namespace game
