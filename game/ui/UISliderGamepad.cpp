/*
 * Polls the horizontal axis each Update and moves the slider while isSelected is set. OnSelect
 * sets that flag only once Start has run, and OnDisable clears it and refills the repeat timer.
 */
#include "game/ui/UISliderGamepad.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UISlider.h"

namespace game {

REGISTER_COMPONENT(UISliderGamepad, .Field("slider", &UISliderGamepad::slider)
                                        .Field("sweepTime", &UISliderGamepad::sweepTime)
                                        .Message("OnSelect", &UISliderGamepad::OnSelect));

void UISliderGamepad::Awake() {
    if (!slider) SetEnabled(false);
}

void UISliderGamepad::Start() {
    started_ = true;
}

void UISliderGamepad::OnSelect(bool selected) {
    if (enabled() && started_) isSelected = selected;
}

void UISliderGamepad::OnDisable() {
    if (!started_) return;
    repeatTimer = kRepeatTime;
    isSelected = false;
}

void UISliderGamepad::Update() {
    if (!started_ || !isSelected || !slider) return;
    const float dt = engine::Time::unscaledDeltaTime;
    // Runs down even while the axis rests, so the first push after 0.3 s of selection steps at
    // once.
    repeatTimer -= dt;
    const float axis = engine::Input::GetAxis("Horizontal");
    if (axis == 0.f) return;
    const float sign = axis > 0.f ? 1.f : -1.f;
    // At the default sweepTime of 2, a frame of 0.02 s moves the value by 0.01.
    if (slider->numberOfSteps < 1) {
        // A sweep time of zero or less jumps to the end.
        slider->SetValue(slider->value() + (sweepTime > 0.f ? sign * dt / sweepTime : sign));
    } else if (repeatTimer < 0.f) {
        repeatTimer = kRepeatTime;
        // With numberOfSteps at 4, a step is 0.25.
        slider->SetValue(slider->value() + sign / float(slider->numberOfSteps));
    }
}

}  // namespace game
