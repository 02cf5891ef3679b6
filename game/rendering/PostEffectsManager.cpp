/*
 * Keeps the current manager in the shared Ins and lets menu code switch the blur and the grain
 * through one static call.
 */
#include "game/rendering/PostEffectsManager.h"

#include "engine/core/Registry.h"
#include "game/rendering/Desaturate.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SimpleBlur.h"

namespace game {

REGISTER_COMPONENT(PostEffectsManager, .Field("desaturate", &PostEffectsManager::desaturate)
                                           .Field("noise", &PostEffectsManager::noise)
                                           .Field("simpleBlur", &PostEffectsManager::simpleBlur));

// The newest manager replaces the last one.
void PostEffectsManager::Awake() {
    Ins = this;
}

void PostEffectsManager::OnApplicationQuit() {
    // An older manager must not clear the reference once a newer one has taken it over.
    if (Ins == this) Ins.reset();
}

bool PostEffectsManager::SetMenuBlur(bool on) {
    PostEffectsManager* effects = Ins.get();
    if (!effects) return false;
    // Each effect is optional; a missing one is skipped and the result is still true.
    if (effects->simpleBlur) effects->simpleBlur->SetEnabled(on);
    if (effects->noise) effects->noise->animate = !on;
    return true;
}

}  // namespace game
