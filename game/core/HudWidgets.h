#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIToggle.h"

namespace game {

// HUD elements are shown and hidden through their objects, and only touched when the state differs.
template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (!widget) return;
    engine::SceneObject& o = widget->gameObject();
    if (o.activeSelf() != shown) o.SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
template <class W>
bool IsShown(const engine::Ref<W>& widget) {
    return widget && widget->gameObject().activeSelf();
}
inline bool IsOn(const engine::Ref<engine::UIToggle>& toggle) {
    return toggle && toggle->value();
}

}  // namespace game
