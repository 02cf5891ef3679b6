/*
 * Keeps a slider's value and reports its changes. Presses and drags read the last pointer position
 * in UI space, SetFromPoint maps it onto the widget's width, and SetValue clamps, snaps, stores
 * and notifies. Both sets of handlers run with `current` set to this slider and restored
 * afterwards, so they may drive another slider.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::SetValue(float v) {
    v = Clamp01(v);
    // Steps include both ends: with 5 steps 0.3 becomes round(1.2) / 4 = 0.25. A single step would
    // divide by zero, hence the test for more than 1.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    // Stops here when nothing changed, so a handler that sets the same value again does not start
    // another round of onChange.
    if (v == value_) return;
    value_ = v;
    if (auto* sp = dynamic_cast<UISprite*>(foregroundWidget.get())) sp->fillAmount = v;
    Ref<UISlider> previous = current;
    current = this;
    EventDelegate::Execute(onChange);
    current = previous;
}

void UISlider::FinishDrag() {
    Ref<UISlider> previous = current;
    current = this;
    EventDelegate::Execute(onDragFinished);
    current = previous;
}

void UISlider::SetFromPoint(const Vec2& p) {
    UIWidget* w = GetComponent<UIWidget>();
    if (!w) return;
    Rect r = w->worldRect();
    // With the left edge at -100 and a width of 200, x = 50 gives 0.75. Points beyond the ends are
    // clamped by SetValue.
    if (r.width > 0.f) SetValue((p.x - r.x) / r.width);
}

void UISlider::OnPress(bool down) {
    if (!isActiveAndEnabled()) return;
    if (down)
        SetFromPoint(UICamera::lastEventPosition());
    else
        FinishDrag();
}

void UISlider::OnDrag(Vec2) {
    if (isActiveAndEnabled()) SetFromPoint(UICamera::lastEventPosition());
}

REGISTER_COMPONENT(UISlider, .Field("numberOfSteps", &UISlider::numberOfSteps)
                                 .Field("foregroundWidget", &UISlider::foregroundWidget)
                                 .Field("onChange", &UISlider::onChange)
                                 .Field("onDragFinished", &UISlider::onDragFinished));

}  // namespace engine
