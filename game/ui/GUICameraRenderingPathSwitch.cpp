/*
 * Enabling and disabling both end in Apply, which looks the tagged camera up anew each time and
 * writes the path to it, so no reference is kept between switches.
 */
#include "game/ui/GUICameraRenderingPathSwitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(GUICameraRenderingPathSwitch,
                   .Field("pathWhenEnabled", &GUICameraRenderingPathSwitch::pathWhenEnabled)
                       .Field("pathWhenDisabled", &GUICameraRenderingPathSwitch::pathWhenDisabled));

void GUICameraRenderingPathSwitch::OnEnable() {
    Apply(pathWhenEnabled);
}

void GUICameraRenderingPathSwitch::OnDisable() {
    Apply(pathWhenDisabled);
}

void GUICameraRenderingPathSwitch::Apply(int path) {
    engine::SceneObject* gui = world().FindWithTag("CameraGUI");
    auto* camera = gui ? gui->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    // The field is a plain integer, so it is checked before the cast to the enum: 5 logs a warning
    // and becomes -1. With no camera found, the check is not reached.
    if (path < -1 || path > 3) {
        engine::Log::Warning("Rendering path " + std::to_string(path) +
                             " is not one of -1 to 3: the default is used");
        path = -1;
    }
    camera->renderingPath = engine::RenderingPath(path);
}

}  // namespace game
