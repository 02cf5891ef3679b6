/*
 * Steers a scroll view's centring to the object hovered with a controller. Two rules run in turn
 * on each LateUpdate: one follows hovered objects other than ignoredObject, the other uses
 * centeredObjects, if filled, to decide whether centring stays enabled.
 */
#include "game/ui/UIDragScrollViewGamepad.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIScrollView.h"

namespace game {

REGISTER_COMPONENT(UIDragScrollViewGamepad,
                   .Field("centerOnChild", &UIDragScrollViewGamepad::centerOnChild)
                       .Field("ignoredObject", &UIDragScrollViewGamepad::ignoredObject)
                       .Field("centeredObjects", &UIDragScrollViewGamepad::centeredObjects));

void UIDragScrollViewGamepad::Start() {
    started_ = bool(centerOnChild);
}

void UIDragScrollViewGamepad::LateUpdate() {
    if (!started_ || !centerOnChild) return;
    if (engine::UICamera::currentScheme() != engine::ControlScheme::Controller) return;
    engine::SceneObject* hovered = engine::UICamera::hoveredObject();
    // This rule applies only while ignoredObject is set; without one, just the list below can
    // centre.
    if (ignoredObject && hovered && hovered != ignoredObject.get())
        centerOnChild->CenterOn(hovered->transform());
    if (centeredObjects.empty()) return;
    const bool listed = hovered && std::any_of(centeredObjects.begin(), centeredObjects.end(),
                                               [&](const auto& o) { return o.get() == hovered; });
    // Hovering nothing counts as not listed. Recenter is called before the component is disabled,
    // and a listed object enables it again before centring.
    if (listed) {
        centerOnChild->SetEnabled(true);
        centerOnChild->CenterOn(hovered->transform());
    } else {
        centerOnChild->Recenter();
        centerOnChild->SetEnabled(false);
    }
}

}  // namespace game
