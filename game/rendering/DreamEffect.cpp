/*
 * Finds its shader when enabled and draws the camera image through it, sending the sway settings
 * and the clock to the material before each draw.
 */
#include "game/rendering/DreamEffect.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/rendering/ImageEffectKernels.h"

namespace game {

REGISTER_COMPONENT(DreamEffect, .Field("speed", &DreamEffect::speed)
                                    .Field("frequency", &DreamEffect::frequency)
                                    .Field("amplitude", &DreamEffect::amplitude)
                                    .Field("shader", ShaderFieldOf<DreamEffect>()));

void DreamEffect::OnEnable() {
    FindShader(ImageEffectKernels::kDream, true);
    SetValues();
}

// The shader's clock is the game time.
void DreamEffect::SetValues() {
    // Without a shader there is no material to fill, so the settings are skipped.
    if (!shader) return;
    engine::Material& m = material();
    m.SetFloat("_Speed", speed);
    m.SetFloat("_Frequency", frequency);
    m.SetFloat("_Amplitude", amplitude);
    m.SetFloat("_DreamTime", static_cast<float>(engine::Time::time));
}

void DreamEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Sent anew for each image: the clock has to advance for the sway to move, and changed fields
    // show up at the next draw.
    SetValues();
    BlitThrough(source, destination);
}

}  // namespace game
