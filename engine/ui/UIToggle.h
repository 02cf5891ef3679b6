#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIWidget;

// An on/off widget. A click flips it. Setting the value raises onChange only when the value changes, and
// not while another toggle's change handlers run (the value still changes then).
class UIToggle : public Component, public UIEventHandler {
  public:
    Ref<UIWidget> activeSprite;  // the checkmark: fully opaque when on, transparent when off
    bool startsActive = false;
    std::vector<EventDelegate> onChange;

    // The toggle whose change handlers are running, otherwise null.
    static inline Ref<UIToggle> current;

    bool value() const { return value_; }
    void SetValue(bool v) { Set(v, true); }
    void Set(bool state, bool notify);

    void Awake() override;
    void OnClick() override;

  private:
    bool value_ = false;
};

}  // namespace engine
