#include "game/rendering/NoiseEffectSimple.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(NoiseEffectSimple, .Field("animate", &NoiseEffectSimple::animate)
                                          .Field("intensity", &NoiseEffectSimple::intensity)
                                          .Field("scale", &NoiseEffectSimple::scale));

}  // namespace game
