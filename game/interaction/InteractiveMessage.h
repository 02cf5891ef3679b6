#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractiveMessageSubTitle.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Animation;
class AudioSource;
class Renderer;
class SceneObject;
class Transform;
class UILabel;
}  // namespace engine

namespace game {

struct EntityStateData;
class GameEventManager;
class InteractionHelper;

// A voiced message placed in the level: its voice with timed subtitles on the hub's subtitle label, an
// optional animation and click. It starts on a press, on entering or leaving its trigger, at level start
// or when asked; it may loop until stopped, stops other messages when it starts and, when it ends, adds its
// note, reports achievements, switches objects on, chains the next message and fires a one-shot trigger.
// Solved once played; its stored state is 1 while it plays, so a message saved while playing resumes.
class InteractiveMessage : public InteractivePoint<InteractiveMessage>, public ConditionSet {
  public:
    enum class LaunchMode { OnInteract = 0, OnEnter = 1, OnExit = 2, OnLevelStart = 3, OnDemand = 4 };

    static constexpr const char* kPlayMark = "[339966]►";
    static constexpr const char* kStopMark = "[FF3300]■";
    static constexpr float kSpeakerRange = 100.f;  // farther messages do not compete for the label

    LaunchMode launchMode = LaunchMode::OnEnter;
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    InteractionNoteData noteData;
    bool needsFlashlight = true;
    bool showPlaySymbol = true;
    bool playOnce = false;
    bool pitchFollowsTimeScale = true;
    bool playAtLevelStart = false;
    bool loop = false;
    engine::Ref<engine::Animation> messageAnimation;
    std::shared_ptr<engine::AudioClip> audioClip;
    std::shared_ptr<engine::AudioClip> clickClip;
    float launchDelay = 0.f;    // seconds of game time, for a message not started by a press
    float subtitleRange = 0.f;  // 0 becomes 100 when the component is created
    std::vector<InteractiveMessageSubTitle> subtitles;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> moreObjectsToEnable;
    std::vector<engine::Ref<engine::Renderer>> highlightRenderers;
    std::vector<engine::Ref<engine::Renderer>> highlightRenderersAtEnd;
    std::vector<engine::Ref<InteractiveMessage>> messagesToStop;
    engine::Ref<InteractiveMessage> nextMessage;
    engine::Ref<InteractionHelper> interactionHelper;
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;

    std::string entityName = "floor_area_room_interactive_message_name";
    std::shared_ptr<EntityStateData> entityState;
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<GameEventManager> gameEventManager;
    float duration = 0.f;  // seconds
    bool isBusy = false;
    bool isLooping = false;
    bool isPlaying = false;
    bool isShowingSubtitles = false;
    bool isReady = false;
    bool isInitialised = false;
    std::vector<engine::Ref<InteractiveMessage>> allMessages;

    // Plays it from the start when its conditions hold (a playing message is restarted, not stopped).
    void OnLaunchMessage();
    // Stops it at once; it counts as solved.
    void OnStopMessage();

    // One start or, while it plays, a stop.
    engine::Routine PlaySequence(bool fromInteraction, bool withClick);
    // Whether this message writes subtitles now: no other message showing subtitles is nearer the player
    // (within 100 units).
    bool IsNearestSpeakingMessage() const;
    bool IsSolved() const;
    void SetSolved(bool value);
    void SetState(int value);
    void Interact(const std::string& itemName, const std::string& itemTitle);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnDataReady();
    void StopPlaying(bool withClick);
    void EnableObjects();
    void SetSubtitle(const std::string& text);
    bool ShowsPlayMark() const;
    void PlayClick();
    float SqrDistanceFromPlayer(const InteractiveMessage& message) const;
    engine::AudioSource* Source() const;
    engine::Routine SubtitleSequence();
    engine::Routine StopSymbolSequence(bool fromInteraction);

    InteractionReady ready_;
};

}  // namespace game
