/*
 * Swaps a button between two pairs of sprites, moving the toggle's and the button's references
 * along with the visible pair. One flag drives everything, so the references and the enabled
 * sprites change together.
 */
#include "game/ui/DynamicHudInventorySprite.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

REGISTER_COMPONENT(DynamicHudInventorySprite,
                   .Field("defaultBackground", &DynamicHudInventorySprite::defaultBackground)
                       .Field("defaultCheckmark", &DynamicHudInventorySprite::defaultCheckmark)
                       .Field("mountedBackground", &DynamicHudInventorySprite::mountedBackground)
                       .Field("mountedCheckmark", &DynamicHudInventorySprite::mountedCheckmark));

void DynamicHudInventorySprite::Awake() {
    // Gives the button a definite look from the start, whichever sprites the scene left enabled.
    SwitchItemSprite(true);
}

void DynamicHudInventorySprite::SwitchItemSprite(bool useDefault) {
    const engine::Ref<engine::UISprite>& checkmark = useDefault ? defaultCheckmark : mountedCheckmark;
    const engine::Ref<engine::UISprite>& background = useDefault ? defaultBackground : mountedBackground;
    // The toggle must point at the checkmark of the visible pair, or it would go on driving a
    // disabled sprite. An empty reference is passed on as null.
    if (auto* toggle = GetComponent<engine::UIToggle>()) toggle->activeSprite = checkmark.get();
    if (auto* button = GetComponent<engine::UIButton>())
        button->tweenTarget = background ? &background->gameObject() : nullptr;
    for (const auto* s : {&defaultBackground, &defaultCheckmark})
        if (*s) (*s)->SetEnabled(useDefault);
    for (const auto* s : {&mountedBackground, &mountedCheckmark})
        if (*s) (*s)->SetEnabled(!useDefault);
}

}  // namespace game
