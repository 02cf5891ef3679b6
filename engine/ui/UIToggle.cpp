/*
 * Holds an on/off value and shows it through the alpha of the checkmark widget; Awake takes the
 * starting value without raising onChange.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIToggle::Awake() {
    value_ = startsActive;
    if (activeSprite) activeSprite->SetAlpha(value_ ? 1.f : 0.f);
}

void UIToggle::Set(bool state, bool notify) {
    if (state == value_) return;
    value_ = state;
    if (activeSprite) activeSprite->SetAlpha(state ? 1.f : 0.f);
    // The value and the sprite are already updated here, so a handler that sets another toggle
    // still changes it, without nested notifications.
    if (!notify || current) return;
    current = this;
    EventDelegate::Execute(onChange);
    current = nullptr;
}

void UIToggle::OnClick() {
    if (isActiveAndEnabled()) SetValue(!value_);
}

REGISTER_COMPONENT(UIToggle, .Field("activeSprite", &UIToggle::activeSprite)
                                 .Field("startsActive", &UIToggle::startsActive)
                                 .Field("onChange", &UIToggle::onChange));

}  // namespace engine
