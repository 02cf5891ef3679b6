#include "game/rendering/MobileBloom.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(MobileBloom, .Field("bloomEnabled", &MobileBloom::bloomEnabled)
                                    .Field("brightness", &MobileBloom::brightness)
                                    .Field("intensity", &MobileBloom::intensity)
                                    .Field("threshold", &MobileBloom::threshold)
                                    .Field("blurSize", &MobileBloom::blurSize)
                                    .Field("blurIterations", &MobileBloom::blurIterations)
                                    .Field("exposureAdjustment", &MobileBloom::exposureAdjustment));

}  // namespace game
