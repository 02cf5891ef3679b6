#pragma once
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace game {

// The surviving music manager of the run: the level's ambient and combat themes.
class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
  public:
    bool isMuted = false;  // fades all music out while set

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
