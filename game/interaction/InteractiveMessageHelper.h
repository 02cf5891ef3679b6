/*
 * Declares the helper's settings, which choose the moment, the action and the delay, along with
 * the state it builds up at run time. The private steps run in order from data ready to target
 * ready, and only then do the trigger callbacks take effect.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/ConditionSet.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractiveMessageHelperSound.h"

namespace engine {
class AudioSource;
}

namespace game {

struct EntityStateData;
class InteractiveMessage;

// A trigger that launches or stops one voiced message after a delay and plays timed sounds with it; by
// default it fires once per game.
class InteractiveMessageHelper : public engine::Component, public ConditionSet {
  public:
    enum class LaunchMode { OnEnter = 0, OnExit = 1, OnLevelStart = 2 };
    // The two conditional actions look at the target's isPlaying when the trigger fires, not after
    // actionDelay.
    enum class MessageAction { Launch = 0, Stop = 1, LaunchIfNotPlaying = 2, StopIfPlaying = 3 };

    LaunchMode launchMode = LaunchMode::OnEnter;
    MessageAction messageAction = MessageAction::Launch;
    bool onceOnly = true;
    bool freeScarePlayer = false;
    float actionDelay = 0.f;  // seconds of game time
    engine::Ref<InteractiveMessage> targetMessage;
    std::vector<InteractiveMessageHelperSound> timedSounds;

    // Set during setup, and only if a timed sound has a clip.
    engine::Ref<engine::AudioSource> audioSource;
    std::string entityName = "floor_area_room_interactive_message_name";
    // Filled only when onceOnly is set.
    std::shared_ptr<EntityStateData> entityState;
    // Opens the trigger callbacks; it stays false for a level-start helper, which launches
    // directly.
    bool isReady = false;

    bool IsSolved() const;
    void SetSolved(bool value);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnDataReady();
    void PrepareSoundSources();
    void TryLaunch();
    engine::Routine WaitForTargetReady();
    engine::Routine DelayedAction();

    InteractionReady ready_;
};

}  // namespace game
