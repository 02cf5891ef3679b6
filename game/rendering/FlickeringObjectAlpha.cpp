/*
 * Drives the alpha of a material colour with the inherited Flicker step. Start records the colour
 * and its alpha as the maximum; Update advances its own running alpha, which begins at 0, so the
 * object fades in from transparent.
 */
#include "game/rendering/FlickeringObjectAlpha.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_COMPONENT(FlickeringObjectAlpha,
                   .Field("ignoreTimeScale", FlickerField<FlickeringObjectAlpha>(&Flicker::ignoreTimeScale))
                       .Field("flickerSpeed", FlickerField<FlickeringObjectAlpha>(&Flicker::flickerSpeed))
                       .Field("smoothing", FlickerField<FlickeringObjectAlpha>(&Flicker::smoothing)));

void FlickeringObjectAlpha::Start() {
    renderer_ = GetComponent<engine::Renderer>();
    engine::Material* material = renderer_ ? renderer_->material() : nullptr;  // its own copy from now on
    if (!material) {
        // A renderer without a material counts as no renderer; clearing the reference makes Update
        // return early.
        renderer_ = nullptr;
        engine::Log::Warning(
            "Please provide a valid meshRenderer or attach this script to an objet with a renderer, "
            "disabling "
            "gameObject!");
        SetEnabled(false);
        return;
    }
    baseColor_ = material->color();
    maxAlpha_ = baseColor_.a;
}

void FlickeringObjectAlpha::Update() {
    if (!renderer_) return;
    currentAlpha_ = Next(currentAlpha_, maxAlpha_);
    // Red, green and blue come from the start colour, so a colour set elsewhere on this material
    // is overwritten at the next update.
    renderer_->material()->SetColor(engine::Color(baseColor_.r, baseColor_.g, baseColor_.b, currentAlpha_));
}

}  // namespace game
