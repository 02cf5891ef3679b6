#include "game/rendering/DirtLensChromaticAberration.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(DirtLensChromaticAberration,
                   .Field("lensDirtEnabled", &DirtLensChromaticAberration::lensDirtEnabled)
                       .Field("dirtIntensity", &DirtLensChromaticAberration::dirtIntensity)
                       .Field("chromaticAberrationEnabled",
                              &DirtLensChromaticAberration::chromaticAberrationEnabled)
                       .Field("chromaticAberrationOffset",
                              &DirtLensChromaticAberration::chromaticAberrationOffset));

void DirtLensChromaticAberration::UpdateFXState() {
    SetEnabled(lensDirtEnabled || chromaticAberrationEnabled);
}

}  // namespace game
