#include "game/rendering/VignetteAberrationEffect.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(VignetteAberrationEffect,
                   .Field("intensity", &VignetteAberrationEffect::intensity)
                       .Field("chromaticAberration", &VignetteAberrationEffect::chromaticAberration)
                       .Field("blur", &VignetteAberrationEffect::blur)
                       .Field("blurSpread", &VignetteAberrationEffect::blurSpread));

}  // namespace game
