/*
 * Turns toolkit events into a button's look and its click handlers. Press, hover, enable and
 * disable all end in SetState, which records the state and then recolours the target widget and
 * may swap its sprite. OnClick does not touch the state; it runs the delegates while `current`
 * names this button.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIButton::SetIsEnabled(bool value) {
    SetEnabled(value);
}

void UIButton::OnClick() {
    if (!isEnabled()) return;
    // Saved and put back so that nested clicks work: when a handler of button A clicks button B,
    // `current` is B during B's handlers and A again afterwards.
    Ref<UIButton> previous = current;
    current = this;
    EventDelegate::Execute(onClick);
    current = previous;
}

void UIButton::OnPress(bool down) {
    if (isEnabled()) SetState(down ? State::Pressed : State::Normal);
}

void UIButton::OnHover(bool over) {
    if (isEnabled()) SetState(over ? State::Hover : State::Normal);
}

void UIButton::SetState(State s) {
    // Recorded before the widget lookup, so state() is right even when the target has no widget to
    // tint.
    state_ = s;
    SceneObject* target = tweenTarget ? tweenTarget.get() : &gameObject();
    UIWidget* w = target->GetComponent<UIWidget>();
    if (!w) return;
    const Color& c = s == State::Hover      ? hover
                     : s == State::Pressed  ? pressed
                     : s == State::Disabled ? disabledColor
                                            : defaultColor;
    // Only the colour channels follow the state; the widget keeps its own alpha, so a fade in
    // progress is not undone by a hover or press.
    w->color = Color(c.r, c.g, c.b, w->color.a);
    // A state without a sprite of its own falls back to normalSprite. If that is empty too, the
    // widget keeps the sprite name it has.
    const std::string& sprite = s == State::Hover && !hoverSprite.empty()         ? hoverSprite
                                : s == State::Pressed && !pressedSprite.empty()   ? pressedSprite
                                : s == State::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                                  : normalSprite;
    if (auto* sp = dynamic_cast<UISprite*>(w); sp && !sprite.empty()) sp->spriteName = sprite;
}

REGISTER_COMPONENT(UIButton, .Field("normalSprite", &UIButton::normalSprite)
                                 .Field("hoverSprite", &UIButton::hoverSprite)
                                 .Field("pressedSprite", &UIButton::pressedSprite)
                                 .Field("disabledSprite", &UIButton::disabledSprite)
                                 .Field("tweenTarget", &UIButton::tweenTarget)
                                 .Field("defaultColor", &UIButton::defaultColor)
                                 .Field("hover", &UIButton::hover)
                                 .Field("pressed", &UIButton::pressed)
                                 .Field("disabledColor", &UIButton::disabledColor)
                                 .Field("onClick", &UIButton::onClick));

}  // namespace engine
