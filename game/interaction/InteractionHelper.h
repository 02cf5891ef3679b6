#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/ConditionSet.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractiveMessageHelperSound.h"

namespace engine {
class Renderer;
}

namespace game {

struct EntityStateData;
class GameEventManager;

// A one-shot trigger for a small scripted moment: on entering its trigger, at level start or when a voiced
// message fires it, it waits its delay, then plays its clip and timed sounds, adds its note, turns its
// highlight off and may scare the player. It is then solved in the entity store and never fires again.
class InteractionHelper : public engine::Component, public ConditionSet {
  public:
    enum class LaunchMode { OnEnter = 0, OnLevelStart = 1 };

    LaunchMode launchMode = LaunchMode::OnEnter;
    InteractionNoteData noteData;
    float launchDelay = 0.f;  // seconds of game time
    bool pitchFollowsTimeScale = false;
    bool freeScarePlayer = false;
    bool playClipAsOneShot = true;  // false: the clip becomes the source's own and the source plays it
    std::shared_ptr<engine::AudioClip> audioClip;
    std::vector<InteractiveMessageHelperSound> timedSounds;
    std::vector<engine::Ref<engine::Renderer>> highlightRenderers;

    std::string entityName = "floor_area_room_interactive_info_name";
    std::shared_ptr<EntityStateData> entityState;
    engine::Ref<GameEventManager> gameEventManager;
    bool isActive = false;  // it has fired
    bool isReady = false;

    // Fires it on request, whatever its conditions; nothing for an inactive object or a solved one.
    void LaunchInteractionExternally();

    bool IsSolved() const;
    void SetSolved(bool value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void WaitForReady();
    void OnDataReady();
    void PrepareSoundSources();
    void StartInteraction();
    void DisableCollider();
    engine::Routine DelayedActivation();

    InteractionReady ready_;
};

}  // namespace game
