#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/ConditionSet.h"
#include "game/core/LocalizedTextObject.h"
#include "game/core/VideoCut.h"
#include "game/cutscenes/CutSceneSteps.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractiveMessageSubTitle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Renderer;
class SceneObject;
class Texture;
class Transform;
class UITexture;
class VideoPlayer;
}  // namespace engine

namespace game {

class SkipVideoTextBehavior;

// When a video cut starts, once it is set up and still armed and its conditions pass.
enum class CutVideoTrigger : int32_t {
    ON_START = 0,    // at once
    ON_ENTER = 1,    // while the player is inside the cut's trigger
    ON_REQUEST = 2,  // after TriggerTheCut, or while the player is inside the trigger
};

// A full-screen video cut scene, played once per game (its entity record's solved flag): it fades the screen,
// pauses play, shows the video of the "CameraGUI" object's player with timed subtitles, skips on the third
// key press, then applies its consequences: note, achievements, player values and placement, an alert,
// object lists, and a next scene or a closing message with a picture. Every wait is in real time.
class InteractiveCutVideo : public VideoCut, public ConditionSet, public CutObjectLists {
  public:
    static constexpr const char* kVideoFolder = "/Videos/ZK_VQ/";
    static constexpr float kSkipCooldown = 0.15f;  // real seconds between two counted skip presses
    static constexpr int kSkipPresses = 3;

    CutVideoTrigger cutTrigger = CutVideoTrigger::ON_START;
    InteractionNoteData note;
    std::string videoFileName;  // under kVideoFolder of the shipped files; empty: no video
    float videoVolume = 1.f;
    float startDelay = 0.f;
    bool waitForScreenFade = false;
    bool fadeOutBefore = true;
    float fadeOutTime = 1.f;
    engine::Color fadeOutColor{0.f, 0.f, 0.f, 1.f};
    bool fadeInAfter = true;
    float fadeInTime = 1.f;
    engine::Color fadeInColor{0.f, 0.f, 0.f, 1.f};  // also held on screen while a next scene loads
    bool pauseBeforeFade = false;
    float subtitlesDelay = 0.f;
    // Here a line's delay is its time on the video's timeline.
    std::vector<InteractiveMessageSubTitle> subtitles;
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    LocalizedTextObject endMessage;
    std::string nextScene;
    std::shared_ptr<engine::Texture> endPicture;
    std::shared_ptr<engine::AudioClip> endSound;
    engine::Ref<engine::Transform> alertTarget;  // receives "AlertMe" after the cut
    engine::Ref<engine::Transform> playerPlacement;
    int playerEnergyAfter = 0;          // applied when at least 1
    int playerStaminaAfter = 0;         // applied when at least 1
    float flashlightChargeAfter = 0.f;  // applied when above 0
    std::vector<engine::Ref<engine::Renderer>> shineRenderers;

    std::string entityName;  // the object's name, taken when created

    // Run-time state.
    bool ready() const { return ready_; }
    bool armed() const { return armed_; }
    bool playerInZone() const { return playerInZone_; }
    bool videoRunning() const { return videoRunning_; }
    int skipPressCount() const { return skipPressCount_; }
    engine::UITexture* pictureWidget() const { return pictureWidget_.get(); }

    // The start rule of cutTrigger.
    bool TriggerRuleHolds() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void OnDataReady();
    engine::Routine SetUpRoutine();
    engine::Routine PlayCutRoutine();
    engine::Routine VideoSteps();
    engine::Routine CloseInLevel();
    engine::Routine EndMessageRoutine();
    engine::Routine SubtitlesRoutine();
    engine::Routine ClearSubtitleRoutine(float hold);
    void PrepareVideo();
    void OnVideoPrepared(engine::VideoPlayer& player);
    void OnVideoEnded(engine::VideoPlayer& player);
    void OnVideoError(engine::VideoPlayer& player, const std::string& message);
    // Logs the error and ends the wait for the video; callers waiting on the cut go on.
    void FailVideo(const std::string& message);
    void LeaveVideoEvents();
    void ApplyConsequences();
    void PlacePlayer();
    void InteractivePause(bool on);
    void MuteWorldSounds();
    void UnmuteWorldSounds();
    void SetSubtitle(const std::string& text);
    void Finish();

    InteractionReady ready_wait_;
    bool ready_ = false;
    bool armed_ = true;
    bool conditionsMet_ = false;
    bool playerInZone_ = false;
    bool videoPrepared_ = false;
    bool videoFailed_ = false;
    bool videoRunning_ = false;
    int skipPressCount_ = 0;
    float skipCooldown_ = -1.f;
    uint32_t savedCullingMask_ = 0;
    engine::Ref<engine::SceneObject> playerTransform_;
    engine::Ref<engine::VideoPlayer> videoPlayer_;
    engine::Ref<SkipVideoTextBehavior> skipText_;
    engine::Ref<engine::SceneObject> pictureObject_;
    engine::Ref<engine::UITexture> pictureWidget_;
    std::vector<engine::Ref<engine::AudioSource>> mutedSources_;  // only those this cut muted
    engine::RoutineHandle subtitles_;
};

}  // namespace game
