#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class SceneObject;

// A clickable widget object. Its tint target's widget takes the colour of the state; a disabled button
// ignores clicks.
class UIButton : public Component, public UIEventHandler {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    Ref<SceneObject> tweenTarget;  // this object when unset
    Color defaultColor{1, 1, 1, 1};
    Color hover{0.88f, 0.78f, 0.59f, 1.f};
    Color pressed{0.72f, 0.64f, 0.47f, 1.f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};
    std::vector<EventDelegate> onClick;

    // The button being clicked while its handlers run, otherwise null.
    static inline Ref<UIButton> current;

    bool isEnabled() const { return isActiveAndEnabled(); }
    void SetIsEnabled(bool value);
    State state() const { return state_; }
    // As a real click: runs the handlers (for tests and gamepad submit).
    void Click() { OnClick(); }

    void OnClick() override;
    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnEnable() override { SetState(State::Normal); }
    void OnDisable() override { SetState(State::Disabled); }

  private:
    void SetState(State s);
    State state_ = State::Normal;
};

}  // namespace engine
