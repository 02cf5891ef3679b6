/*
 * Registers the settings component with its one nested settings field.
 */
#include "engine/navigation/NavMeshSettings.h"

#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(NavMeshSettings, .Field("settings", &NavMeshSettings::settings));

}  // namespace engine
