/*
 * Switches all listed objects on or off together when the EnableObjects or DisableObjects message
 * arrives; empty slots in the list are skipped.
 */
#include "game/cutscenes/AutoDisableObjects.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

REGISTER_COMPONENT(AutoDisableObjects, .Field("objects", &AutoDisableObjects::objects)
                                           .Message("EnableObjects", &AutoDisableObjects::EnableObjects)
                                           .Message("DisableObjects", &AutoDisableObjects::DisableObjects));

void AutoDisableObjects::SetObjectsActive(bool on) {
    for (const auto& o : objects)
        if (o) o->SetActive(on);
}

}  // namespace game
