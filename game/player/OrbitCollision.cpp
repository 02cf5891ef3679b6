#include "game/player/OrbitCollision.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(OrbitCollision, .Field("target", &OrbitCollision::target));

void OrbitCollision::Awake() {
    Ins = this;
}

void OrbitCollision::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

}  // namespace game
