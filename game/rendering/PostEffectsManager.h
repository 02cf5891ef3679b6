#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace game {

class Desaturate;
class NoiseEffectSimple;
class SimpleBlur;

// Owns the main camera's image effects; others reach the effects through Ins, which may be absent.
class PostEffectsManager : public engine::Component, public engine::Singleton<PostEffectsManager> {
  public:
    engine::Ref<Desaturate> desaturate;
    engine::Ref<NoiseEffectSimple> noise;
    engine::Ref<SimpleBlur> simpleBlur;
    int defaultDeviceFPS = 60;

    // The menu look: the blur on and the grain standing still while a menu covers the game. False when the
    // scene has no post-effects manager (nothing changes then).
    static bool SetMenuBlur(bool on);

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
