#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIWidget;

// A value from 0 to 1 along the width of its object's widget (left to right), optionally in steps.
// onChange runs when the value changes; onDragFinished when a press or drag on it ends.
class UISlider : public Component, public UIEventHandler {
  public:
    int numberOfSteps = 0;           // 0 or 1: continuous
    Ref<UIWidget> foregroundWidget;  // its fill amount (sprites) follows the value
    std::vector<EventDelegate> onChange;
    std::vector<EventDelegate> onDragFinished;

    static inline Ref<UISlider> current;

    float value() const { return value_; }
    void SetValue(float v);
    void FinishDrag();
    // Sets the value from a point in UI space.
    void SetFromPoint(const Vec2& uiPoint);

    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;

  private:
    float value_ = 1.f;
};

}  // namespace engine
