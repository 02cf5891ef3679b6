#include "game/core/SoundManager.h"

#include "engine/core/Registry.h"

namespace game {

REGISTER_COMPONENT(SoundManager, );

void SoundManager::Awake() {
    Ins = this;
}

void SoundManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

}  // namespace game
