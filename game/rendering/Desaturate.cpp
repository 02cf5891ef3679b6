#include "game/rendering/Desaturate.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(Desaturate, .Field("saturation", &Desaturate::saturation));

void Desaturate::OnEnable() {
    adrenalineEffect_ = false;
    flashDangerEffect_ = false;
}

}  // namespace game
