#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"
#include "game/core/InteractionAnimation.h"
#include "game/cutscenes/CutSceneSteps.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/interaction/InteractiveMessageSubTitle.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// One step of an actor: a sound and a clip started together, then a wait.
struct InteractiveCutRealTimeCharacterAnimation {
    std::shared_ptr<engine::AudioClip> audioToPlay;
    float audioVolume = 1.f;
    std::shared_ptr<engine::AnimationClip> animationToPlay;
    float playSpeed = 1.f;
    float blendTime = 0.3f;
    float playDuration = 3.f;
    bool isSerialized = false;

    // After reading: negative speeds and times become 0.
    void ClampTimes();

    // A record not yet written is written with speed 1, blend 0.3 s and 3 s, and marked as written.
    static void Reflect(engine::FieldList<InteractiveCutRealTimeCharacterAnimation>& f);
};

// An actor of the cut: the player character (its animation component is found when ready) or another one.
struct InteractiveCutRealTimeCharacter {
    bool isPlayer = false;
    engine::Ref<engine::Animation> animationComponent;
    std::vector<InteractiveCutRealTimeCharacterAnimation> animations;
    engine::Ref<engine::AudioSource> audioSource;  // the source on the actor's object, made when missing

    static void Reflect(engine::FieldList<InteractiveCutRealTimeCharacter>& f);
};

enum class CutRealTimeTrigger : int32_t {
    ON_INTERACT = 0,  // the interact press in the trigger
    ON_ENTER = 1,     // the player entering the trigger, while unplayed and the conditions pass
    ON_START = 2,     // once when ready, while unplayed and the conditions pass
};

// An in-engine cut scene inside the running level: its actors play their clips and sounds side by side,
// timed subtitles show on the gameplay subtitle label, and once its time is up the cut applies its
// consequences (played flag, note, achievements, next scene, alert, object lists). It neither pauses nor
// fades, and the player keeps control. It plays once per game: its entity record's solved flag.
class InteractiveCutRealTime : public engine::Component, public ConditionSet, public CutObjectLists {
  public:
    static constexpr float kTalkReach = 100.f;  // talking cuts farther from the player are not compared

    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    CutRealTimeTrigger cutTrigger = CutRealTimeTrigger::ON_ENTER;
    InteractionNoteData note;
    bool flashlightRequired = true;
    float startDelay = 0.f;  // game time
    std::vector<InteractiveCutRealTimeCharacter> characters;
    // Here a line's delay is the pause before it and its duration how long it stays.
    std::vector<InteractiveMessageSubTitle> subtitles;
    float subtitleRadius = 0.f;  // lines are written only while the player is closer than this
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    std::string nextScene;
    engine::Ref<engine::Transform> alertTarget;

    // Between the first and the last subtitle line.
    bool isTalking = false;

    std::string entityName;  // the object's name, taken when created

    bool ready() const { return ready_; }
    bool busy() const { return busy_; }
    float cutDuration() const { return cutDuration_; }
    // Among the talking cuts with lines within reach of the player, this is the nearest (or there is none).
    bool IsNearestTalkingCut() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnDataReady();
    void OnPlayerInteract(const std::string& itemName, const std::string& itemTitle);
    bool MayStart() const;
    void PreparePlayerClips();
    void PrepareCharacters();
    void StopCharacters();
    void SetLabel(const std::string& text) const;
    engine::Animation* PlayerAnimation() const;
    engine::Routine StartInteraction();
    engine::Routine CharacterRoutine(size_t index);
    engine::Routine SubtitlesRoutine();

    InteractionReady readyWait_;
    InteractionTrigger trigger_;
    bool ready_ = false;
    bool busy_ = false;
    float cutDuration_ = 0.f;
    engine::Ref<engine::Transform> playerInteractionTransform_;
    std::vector<engine::Ref<InteractiveCutRealTime>> allRealTimeCuts_;
};

}  // namespace game
