/*
 * Finds the current world's lighting and fog settings on each call.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderState.h"

namespace engine {

RenderSettingsState& RenderSettings::Get() {
    return RenderState::Current().renderSettings;
}

}  // namespace engine
