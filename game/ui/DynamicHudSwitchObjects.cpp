/*
 * Two object lists are switched by active state, either by the four flags each time the component
 * is enabled or by the SwitchObjects message, which ignores the flags.
 */
#include "game/ui/DynamicHudSwitchObjects.h"

#include "engine/core/Registry.h"
#include "game/util/ObjectList.h"

namespace game {

REGISTER_COMPONENT(DynamicHudSwitchObjects,
                   .Field("activateShowListOnEnable", &DynamicHudSwitchObjects::activateShowListOnEnable)
                       .Field("activateHideListOnEnable", &DynamicHudSwitchObjects::activateHideListOnEnable)
                       .Field("deactivateShowListOnEnable",
                              &DynamicHudSwitchObjects::deactivateShowListOnEnable)
                       .Field("deactivateHideListOnEnable",
                              &DynamicHudSwitchObjects::deactivateHideListOnEnable)
                       .Field("showList", &DynamicHudSwitchObjects::showList)
                       .Field("hideList", &DynamicHudSwitchObjects::hideList)
                       .Message("SwitchObjects", &DynamicHudSwitchObjects::SwitchObjects));

void DynamicHudSwitchObjects::OnEnable() {
    // The activations run before the deactivations, so with both flags set for one list its
    // objects end up inactive.
    if (activateShowListOnEnable) SetObjectsActive(showList, true);
    if (activateHideListOnEnable) SetObjectsActive(hideList, true);
    if (deactivateShowListOnEnable) SetObjectsActive(showList, false);
    if (deactivateHideListOnEnable) SetObjectsActive(hideList, false);
}

void DynamicHudSwitchObjects::SwitchObjects() {
    // Hiding comes first, so an object that stands in both lists ends up shown.
    SetObjectsActive(hideList, false);
    SetObjectsActive(showList, true);
}

}  // namespace game
