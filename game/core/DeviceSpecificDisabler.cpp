/*
 * Switches an object off as it is enabled if the flag is set; the flag alone decides, as no
 * platform is tested here.
 */
#include "game/core/DeviceSpecificDisabler.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

REGISTER_COMPONENT(DeviceSpecificDisabler,
                   .Field("disableOnAndroid", &DeviceSpecificDisabler::disableOnAndroid));

void DeviceSpecificDisabler::OnEnable() {
    if (disableOnAndroid) gameObject().SetActive(false);
    engine::Log::Info("Android plaform disabling: " + gameObject().name);
}

}  // namespace game
