#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// Loads a named scene after a fade and a delay (at the first frame, on any key or from a button), or
// continues the saved game instead.
class LoadGameScene : public engine::Component {
  public:
    std::string sceneName = "scene_name_to_load";
    std::shared_ptr<engine::AudioClip> loadSound;  // played when the load begins
    bool continueGame = false;                     // load the saved game instead of sceneName
    bool loadOnStart = false;
    bool loadOnAnyKey = true;
    float loadDelay = 1.f;  // seconds between the fade and the load
    bool isWaitingForKey = false;

    void LoadTheScene();  // for buttons
    engine::Routine LoadSceneRoutine();

    void Start() override;
    void Update() override;
};

}  // namespace game
