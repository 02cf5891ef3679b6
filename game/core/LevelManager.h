#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// Per-level owner of the time scale: every frame it sets paused, else slowed, else normal. It also shows
// the level title when the level starts and becomes ready after the data manager.
class LevelManager : public engine::Component, public engine::Singleton<LevelManager> {
  public:
    static inline engine::Event<> OnReady;

    LocalizedTextObject levelTitle;
    float normalTimeScale = 1.f;  // 0.3 during slow motion
    float slowTimeScale = 0.5f;
    float pauseTimeScale = 0.00001f;  // not 0: parts that divide by the time scale keep working
    bool isSlowed = false;            // the HUD inventory is open
    bool isPaused = false;            // a message, the pause menu or a panel holds the level
    bool useAltPlayerMaterials = false;

    bool isReady() const { return isReady_; }
    bool IsReady() const { return isReady_; }

    // For scene bindings. Each call lasts its own time: an overlapping one neither cuts it short nor is cut,
    // and the timed pause holds the pause scale for its whole duration, as if isPaused were set.
    void SlowMotionStart(float seconds);
    void PauseTheGameTimed(float seconds);

    // Shows the text in the event hub's level title label for the given scaled seconds.
    static engine::Routine ShowLevelTitle(std::string text, float seconds);
    engine::Routine SlowMotionRoutine(float seconds);
    engine::Routine PauseRoutine(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void ApplyTimeScale();

    bool isReady_ = false;
    int slowMotions_ = 0;  // slow motions running
    int timedPauses_ = 0;  // timed pauses running
};

}  // namespace game
