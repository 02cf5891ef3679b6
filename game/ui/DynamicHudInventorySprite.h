#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace game {

// The two looks of a HUD toggle button: the default one and the one of a mounted weapon.
class DynamicHudInventorySprite : public engine::Component {
  public:
    engine::Ref<engine::UISprite> defaultBackground;
    engine::Ref<engine::UISprite> defaultCheckmark;
    engine::Ref<engine::UISprite> mountedBackground;
    engine::Ref<engine::UISprite> mountedCheckmark;

    // The toggle's checkmark and the button's tint target become the default or the mounted pair, which is
    // enabled while the other is disabled.
    void SwitchItemSprite(bool useDefault);

    void Awake() override;  // the default look
};

}  // namespace game
