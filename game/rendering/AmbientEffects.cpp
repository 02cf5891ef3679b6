/*
 * Copies a level's background colour and far clip distance to the main camera once, at start, so
 * later changes to these fields do not reach the camera.
 */
#include "game/rendering/AmbientEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(AmbientEffects, .Field("farClip", &AmbientEffects::farClip)
                                       .Field("backgroundColor", &AmbientEffects::backgroundColor));

void AmbientEffects::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("Main Camera is null, can't change ambient settings.");
        return;
    }
    // Alpha is forced to 0, whatever the field holds.
    camera->backgroundColor = engine::Color(backgroundColor.r, backgroundColor.g, backgroundColor.b, 0.f);
    camera->farClipPlane = farClip;
}

}  // namespace game
