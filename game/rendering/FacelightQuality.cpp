/*
 * Enables the assigned light and sets its render mode to Auto, once, or logs a warning when no
 * light is assigned.
 */
#include "game/rendering/FacelightQuality.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Light.h"

namespace game {

REGISTER_COMPONENT(FacelightQuality, .Field("faceLight", &FacelightQuality::faceLight));

void FacelightQuality::Start() {
    if (faceLight) {
        faceLight->SetEnabled(true);
        faceLight->renderMode = engine::LightRenderMode::Auto;
        engine::Log::Info("Facelight Render Mode changed successfully to Auto!");
    } else {
        engine::Log::Warning("FacelightQuality '" + name() + "': no face light to switch on");
    }
    // The work is done once, so the component goes off in both cases, with or without a light.
    SetEnabled(false);
}

}  // namespace game
