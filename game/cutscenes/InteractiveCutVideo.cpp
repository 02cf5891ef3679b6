/*
 * Plays a video in place of the level's picture and then returns to the level or leaves for the
 * next scene. SetUpRoutine readies an unsolved cut, Update polls the trigger rule and the skip
 * presses, and PlayCutRoutine runs the sequence by awaiting VideoSteps, CloseInLevel and
 * EndMessageRoutine in turn. Update and the video player's events steer it through videoPrepared_,
 * videoFailed_ and videoRunning_, which VideoSteps waits on. Timed waits use real seconds, so they
 * do not depend on game time during the interactive pause. Finish raises movieFinished_ for
 * whoever waits on the cut and turns the object off.
 */
#include "game/cutscenes/InteractiveCutVideo.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Texture.h"
#include "engine/ui/UIWidget.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SoundManager.h"
#include "game/cutscenes/CutSceneSteps.h"
#include "game/cutscenes/SkipVideoTextBehavior.h"
#include "game/hub/GameEventControls.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/DynamicHudManager.h"

namespace game {

REGISTER_COMPONENT(InteractiveCutVideo,
                   .Field("cutTrigger", &InteractiveCutVideo::cutTrigger)
                       .Field("note", &InteractiveCutVideo::note)
                       .Field("videoFileName", &InteractiveCutVideo::videoFileName)
                       .Field("videoVolume", &InteractiveCutVideo::videoVolume)
                       .Field("startDelay", &InteractiveCutVideo::startDelay)
                       .Field("waitForScreenFade", &InteractiveCutVideo::waitForScreenFade)
                       .Field("fadeOutBefore", &InteractiveCutVideo::fadeOutBefore)
                       .Field("fadeOutTime", &InteractiveCutVideo::fadeOutTime)
                       .Field("fadeOutColor", &InteractiveCutVideo::fadeOutColor)
                       .Field("fadeInAfter", &InteractiveCutVideo::fadeInAfter)
                       .Field("fadeInTime", &InteractiveCutVideo::fadeInTime)
                       .Field("fadeInColor", &InteractiveCutVideo::fadeInColor)
                       .Field("pauseBeforeFade", &InteractiveCutVideo::pauseBeforeFade)
                       .Field("subtitlesDelay", &InteractiveCutVideo::subtitlesDelay)
                       .Field("subtitles", &InteractiveCutVideo::subtitles)
                       .With(ConditionSet::SpawnFields<InteractiveCutVideo>)
                       .Field("achievementsToComplete", &InteractiveCutVideo::achievementsToComplete)
                       .Field("achievementsToFail", &InteractiveCutVideo::achievementsToFail)
                       .Field("endMessage", &InteractiveCutVideo::endMessage)
                       .Field("nextScene", &InteractiveCutVideo::nextScene)
                       .Field("endPicture", &InteractiveCutVideo::endPicture)
                       .Field("endSound", &InteractiveCutVideo::endSound)
                       .Field("alertTarget", &InteractiveCutVideo::alertTarget)
                       .Field("playerPlacement", &InteractiveCutVideo::playerPlacement)
                       .Field("playerEnergyAfter", &InteractiveCutVideo::playerEnergyAfter)
                       .Field("playerStaminaAfter", &InteractiveCutVideo::playerStaminaAfter)
                       .Field("flashlightChargeAfter", &InteractiveCutVideo::flashlightChargeAfter)
                       .Field("shineRenderers", &InteractiveCutVideo::shineRenderers)
                       .With(CutObjectLists::Fields<InteractiveCutVideo>)
                       .Message("TriggerTheCut", &InteractiveCutVideo::TriggerTheCut));

namespace {

// Looked up by tag on each call; callers must handle null.
engine::SceneObject* CameraGui(engine::World& world) {
    return world.FindWithTag("CameraGUI");
}

// A video drawn into a render texture leaves its last frame there: free it, so no old frame shows.
void ReleaseTarget(engine::VideoPlayer* player) {
    // Takes null, so callers need not test the player first. Targets of other kinds are left
    // alone.
    if (!player || player->renderMode != engine::VideoRenderMode::RenderTexture) return;
    if (auto* target = dynamic_cast<engine::RenderTexture*>(player->targetTexture.get())) target->Release();
}

void SetFlareLayer(bool on) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* flare = camera->GetComponent<engine::FlareLayer>()) flare->SetEnabled(on);
}

}  // namespace

void InteractiveCutVideo::Awake() {
    entityName = gameObject().name;
    movieFinished_ = false;
}

void InteractiveCutVideo::Start() {
    ready_wait_.OnEventManager(*this, &InteractiveCutVideo::OnDataReady);
}

void InteractiveCutVideo::OnDataReady() {
    ready_wait_.Finish(*this, &InteractiveCutVideo::OnDataReady);
    StartRoutine(SetUpRoutine());
}

// A routine because it may have to wait for the screen fade. Until ready_ is set as its last step,
// Update neither counts presses nor starts the cut.
engine::Routine InteractiveCutVideo::SetUpRoutine() {
    playerTransform_ = world().FindWithTag("Player");
    EntityStateHelper::GetOrCreateEntityState(entityName);
    if (EntityStateHelper::IsSolved(entityName)) {
        // A count of -1 locks skipping, since Update only counts presses from 0 upwards.
        skipPressCount_ = -1;
        SwitchAfterCut();
        InteractionActions::HighlightOff(shineRenderers);
        armed_ = false;
        // Whoever waits on this cut goes on: it will not play again.
        movieFinished_ = true;
        gameObject().SetActive(false);
        co_return;
    }
    skipPressCount_ = 0;
    engine::SceneObject* gui = CameraGui(world());
    skipText_ = gui ? gui->GetComponent<SkipVideoTextBehavior>() : nullptr;
    SwitchBeforeCut();
    if (endPicture) {
        engine::SceneObject& picture =
            InteractionActions::CreateGuiObject(world(), gameObject().name + "_messageGUItex");
        engine::Camera* camera = engine::Camera::main();
        // The picture is built now but hidden, so EndMessageRoutine only has to switch it on and
        // off. Without a main camera its size is 0 by 0.
        pictureWidget_ = &InteractionActions::AddPictureWidget(picture, endPicture, {1.f, 1.f, 1.f, 1.f}, 1,
                                                               camera ? camera->pixelWidth() : 0,
                                                               camera ? camera->pixelHeight() : 0);
        pictureWidget_->SetEnabled(false);
        pictureObject_ = &picture;
    }
    if (!videoFileName.empty()) {
        videoPlayer_ = gui ? gui->GetComponent<engine::VideoPlayer>() : nullptr;
        if (!videoPlayer_)
            engine::Log::Warning(gameObject().name +
                                 ": no video player on an object tagged CameraGUI; the cut shows no video.");
        ReleaseTarget(videoPlayer_.get());
    }
    // A missing fade manager counts as ready, otherwise the cut would wait here for good.
    if (waitForScreenFade)
        co_await engine::Until{[] { return !ScreenFadeManager::Ins || ScreenFadeManager::Ins->isReady(); }};
    ready_ = true;
}

bool InteractiveCutVideo::TriggerRuleHolds() const {
    switch (cutTrigger) {
        case CutVideoTrigger::ON_START:
            return true;
        case CutVideoTrigger::ON_ENTER:
            return playerInZone_;
        case CutVideoTrigger::ON_REQUEST:
            // A request from outside works wherever the player is; entering the zone is enough as
            // well.
            return calledFromOutside || playerInZone_;
    }
    // A number outside the enum, which a data field could hold, never starts the cut.
    return false;
}

void InteractiveCutVideo::Update() {
    if (!ready_) return;
    // Unscaled time lets the cooldown run down even at time scale 0.
    skipCooldown_ -= engine::Time::unscaledDeltaTime;
    // Presses count only while the video runs and the cooldown is below zero, so a quick burst of
    // keys counts once.
    if (videoRunning_ && engine::Input::anyKeyDown() && skipCooldown_ < 0.f && skipPressCount_ >= 0) {
        ++skipPressCount_;
        skipCooldown_ = kSkipCooldown;
        if (skipText_) skipText_->SetEnabled(true);
        if (skipPressCount_ >= kSkipPresses) {
            engine::Log::Info(gameObject().name + ": the video is skipped");
            // Clearing this ends the wait in VideoSteps, which then does all the clean-up; nothing
            // is stopped here.
            videoRunning_ = false;
            skipPressCount_ = -1;
        }
    }
    if (armed_ && TriggerRuleHolds()) {
        // Conditions are asked each frame while the trigger rule holds, until they pass once.
        // After that the result is kept.
        if (!conditionsMet_) conditionsMet_ = CheckConditions();
        if (conditionsMet_) {
            // Cleared before the routine starts, so the next frame cannot start a second one.
            armed_ = false;
            StartRoutine(PlayCutRoutine());
        }
    }
}

void InteractiveCutVideo::OnTriggerEnter(engine::Collider& other) {
    // Only noted here, and also before ready_ is set, so a player already inside counts once
    // set-up ends.
    if (InteractionTrigger::IsPlayer(other)) playerInZone_ = true;
}

void InteractiveCutVideo::OnTriggerExit(engine::Collider& other) {
    if (InteractionTrigger::IsPlayer(other)) playerInZone_ = false;
}

engine::Routine InteractiveCutVideo::PlayCutRoutine() {
    armed_ = false;
    co_await engine::RealSeconds{startDelay};
    const bool hasVideo = !videoFileName.empty();
    if (DynamicHudManager::Ins) DynamicHudManager::Ins->TurnOffDynamicHud();
    if (GameEventManager::Ins) GameEventManager::Ins->SetPlayingCut(true);
    // With pauseBeforeFade the pause covers the fade too; otherwise VideoSteps starts it after the
    // fade.
    if (hasVideo && pauseBeforeFade) InteractivePause(true);
    if (fadeOutBefore) {
        if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor(fadeOutTime, fadeOutColor);
        co_await engine::RealSeconds{fadeOutTime};
        // Switched after the fade-out time, when the screen has had time to be covered.
        // CloseInLevel applies the same lists again, which serves cuts without this fade.
        SwitchAfterCut();
        SwitchOnCut();
    }
    if (hasVideo) co_await VideoSteps();
    // Reached whether the video ended, was skipped or failed, so a failed video also marks the cut
    // as solved.
    ApplyConsequences();
    if (!nextScene.empty()) {
        // The object is off from here: a closing message would never be closed.
        CutSceneSteps::LoadNextScene(world(), nextScene);
        gameObject().SetActive(false);
    } else {
        co_await CloseInLevel();
    }
    if (endSound) {
        // On the path that stays in the level PlacePlayer has already run, so the sound comes from
        // the player's new place. Without a player it comes from the cut itself.
        const engine::Vec3 at =
            playerTransform_ ? playerTransform_->transform().position() : transform().position();
        engine::AudioSource::PlayClipAtPoint(endSound, at);
    }
    // A picture without text is enough to open the closing message and wait for a press.
    if (!endMessage.LocalizedText().empty() || endPicture) co_await EndMessageRoutine();
    Finish();
}

engine::Routine InteractiveCutVideo::VideoSteps() {
    if (!pauseBeforeFade) InteractivePause(true);
    SetFlareLayer(false);
    // The pointer is kept across the waits below, so this camera must live until its mask is put
    // back.
    engine::Camera* camera = engine::Camera::main();
    if (camera) {
        // The mask is saved first because Nothing hides the whole world from this camera while the
        // video is up.
        savedCullingMask_ = camera->cullingMask;
        camera->cullingMask = engine::LayerMask::Nothing;
    }
    PrepareVideo();
    // A video that fails before it is prepared (a missing file) ends the wait too.
    co_await engine::Until{[this] { return videoPrepared_ || videoFailed_; }};

    GameEventManager* hub = GameEventManager::Ins.get();
    // After a failure this block is skipped; videoRunning_ is then false, so the wait below ends
    // at once and the clean-up still runs.
    if (videoPrepared_ && !videoFailed_) {
        if (hub && hub->levelTitleLabel) hub->levelTitleLabel->SetEnabled(false);
        MuteWorldSounds();
        videoPlayer_->Play();
        engine::Log::Info(gameObject().name + ": the video " + videoFileName + " plays");
        // From here Update accepts skip presses. The flag falls when the video ends, fails or is
        // skipped.
        videoRunning_ = true;
        subtitles_ = StartRoutine(SubtitlesRoutine());
        if (hub && hub->videoSubtitleLabel) hub->videoSubtitleLabel->gameObject().SetActive(true);
        if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->SetEnabled(false);
        if (SoundManager::Ins) SoundManager::Ins->isMuted = true;
    }
    co_await engine::While{[this] { return videoRunning_; }};

    // On the way to another scene the sources stay muted, so the old level is not heard again
    // while loading.
    if (nextScene.empty()) UnmuteWorldSounds();
    skipPressCount_ = -1;
    if (skipText_) skipText_->SetEnabled(false);
    // Stopped before the text is cleared, or a later line could still appear. Clearing routines
    // already started may run on, but they only write an empty text.
    StopRoutine(subtitles_);
    SetSubtitle("");
    if (hub && hub->videoSubtitleLabel) hub->videoSubtitleLabel->gameObject().SetActive(false);
    SetFlareLayer(true);
    if (camera) camera->cullingMask = savedCullingMask_;
    if (!nextScene.empty()) {
        // The screen stays covered while the next scene loads.
        if (ScreenFadeManager::Ins) {
            // Set while the manager is still off, so it already has its forced colour when it is
            // switched on a frame later.
            ScreenFadeManager::Ins->forceFadeColor = fadeInColor;
            ScreenFadeManager::Ins->forceDrawTexture = true;
        }
        co_await engine::NextFrame{};
    }
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->SetEnabled(true);
    if (SoundManager::Ins) SoundManager::Ins->isMuted = false;
    // Each handler removes only itself when it fires. After a skip, for example, the end and error
    // handlers are still attached and would act on the next video of this player.
    LeaveVideoEvents();
    if (videoPlayer_) videoPlayer_->Stop();
    ReleaseTarget(videoPlayer_.get());
}

engine::Routine InteractiveCutVideo::CloseInLevel() {
    // With pauseBeforeFade the pause is kept through the fade-in and the closing message, until
    // Finish lifts it.
    if (!pauseBeforeFade) InteractivePause(false);
    // The player is moved before the fade-in starts, so the jump happens ahead of the picture
    // coming back.
    PlacePlayer();
    if (alertTarget) InteractionActions::AlertObjects({alertTarget}, transform().position());
    SwitchAfterCut();
    SwitchOnCut();
    InteractionActions::HighlightOff(shineRenderers);
    if (fadeInAfter) {
        co_await engine::RealSeconds{0.1f};
        if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToAlpha(fadeInTime, fadeInColor);
        co_await engine::RealSeconds{fadeInTime};
    }
    if (GameEventManager* hub = GameEventManager::Ins.get()) {
        // The playing flag falls only after the fade-in time has passed.
        hub->SetPlayingCut(false);
        if (hub->levelTitleLabel) hub->levelTitleLabel->SetEnabled(true);
    }
}

engine::Routine InteractiveCutVideo::EndMessageRoutine() {
    if (pictureWidget_) pictureWidget_->SetEnabled(true);
    if (GameEventManager::Ins)
        GameEventManager::Ins->DisplayInteractMessage(endMessage.LocalizedText(), false);
    // The wait for a press begins half a second later, so a key used to skip the video does not
    // close the message at once.
    co_await engine::RealSeconds{0.5f};
    co_await GameEventManager::WaitForInteractPress();
    if (GameEventManager::Ins) GameEventManager::Ins->ClearInteractMessage(false);
    if (pictureWidget_) pictureWidget_->SetEnabled(false);
}

void InteractiveCutVideo::Finish() {
    engine::Log::Info(gameObject().name + ": the cut has played");
    InteractivePause(false);
    // Set before the object goes off, so the result is in place for anyone who reacts to that.
    movieFinished_ = true;
    gameObject().SetActive(false);
}

// Shows the lines on a schedule. Here m_textDelay is counted from the end of subtitlesDelay, not
// from the previous line, so the delays are expected in rising order.
engine::Routine InteractiveCutVideo::SubtitlesRoutine() {
    co_await engine::RealSeconds{subtitlesDelay};
    for (size_t i = 0; i < subtitles.size(); ++i) {
        const float since = i == 0 ? 0.f : subtitles[i - 1].m_textDelay;
        // Only the gap to the previous line is waited: delays of 2 and 5 wait 2 s and then 3 s.
        co_await engine::RealSeconds{subtitles[i].m_textDelay - since};
        const std::string& line = subtitles[i].textMessageLocalized.LocalizedText();
        SetSubtitle(line);
        engine::Log::Info(gameObject().name + ": subtitle \"" + line + "\"");
        float hold = subtitles[i].m_textDuration;
        // A line is cleared just before the next one appears, or the late clearing would wipe the
        // new text. With delays 2 and 5 and a duration of 4, hold is min(4, 3) - 0.05 = 2.95 s.
        // The last line keeps its full duration.
        if (i + 1 < subtitles.size())
            hold = std::min(hold, subtitles[i + 1].m_textDelay - subtitles[i].m_textDelay) - 0.05f;
        // Clearing runs as its own routine, so the time a line is held does not push back the
        // lines after it.
        StartRoutine(ClearSubtitleRoutine(hold));
    }
}

engine::Routine InteractiveCutVideo::ClearSubtitleRoutine(float hold) {
    co_await engine::RealSeconds{hold};
    SetSubtitle("");
}

void InteractiveCutVideo::SetSubtitle(const std::string& text) {
    GameEventManager* hub = GameEventManager::Ins.get();
    if (hub && hub->videoSubtitleLabel) hub->videoSubtitleLabel->text = text;
}

void InteractiveCutVideo::PrepareVideo() {
    // Both flags are reset first, so the wait in VideoSteps cannot end on values left from before.
    videoPrepared_ = videoFailed_ = false;
    // A second lookup, for a video player that was not found at set-up.
    if (!videoPlayer_) {
        engine::SceneObject* gui = CameraGui(world());
        videoPlayer_ = gui ? gui->GetComponent<engine::VideoPlayer>() : nullptr;
    }
    if (!videoPlayer_) {
        FailVideo("no video player on an object tagged CameraGUI to play " + videoFileName);
        return;
    }
    engine::VideoPlayer& player = *videoPlayer_;
    // The parts are joined as plain text with no separator added, so kVideoFolder must bring its
    // own slashes.
    player.url = engine::Paths::shippedFolder().string() + kVideoFolder + videoFileName;
    if (auto* source = player.GetComponent<engine::AudioSource>()) source->volume = videoVolume;
    // The handlers are attached before Prepare, so a result that comes at once is not missed.
    player.loopPointReached.Add(this, &InteractiveCutVideo::OnVideoEnded);
    player.errorReceived.Add(this, &InteractiveCutVideo::OnVideoError);
    player.prepareCompleted.Add(this, &InteractiveCutVideo::OnVideoPrepared);
    player.Prepare();
}

void InteractiveCutVideo::OnVideoPrepared(engine::VideoPlayer& player) {
    player.prepareCompleted.Remove(this, &InteractiveCutVideo::OnVideoPrepared);
    videoPrepared_ = true;
}

void InteractiveCutVideo::OnVideoEnded(engine::VideoPlayer& player) {
    player.loopPointReached.Remove(this, &InteractiveCutVideo::OnVideoEnded);
    // Ends the wait in VideoSteps, just as a skip does.
    videoRunning_ = false;
}

void InteractiveCutVideo::OnVideoError(engine::VideoPlayer& player, const std::string& message) {
    player.errorReceived.Remove(this, &InteractiveCutVideo::OnVideoError);
    // An error can come before or during play; FailVideo sets the flags that end either wait.
    FailVideo(message);
}

void InteractiveCutVideo::FailVideo(const std::string& message) {
    engine::Log::Error(gameObject().name + ": the cut's video failed: " + message);
    // Whoever waits on the cut is let go here already, before the consequences are applied and
    // Finish runs.
    movieFinished_ = true;
    videoFailed_ = true;
    videoRunning_ = false;
}

void InteractiveCutVideo::LeaveVideoEvents() {
    if (!videoPlayer_) return;
    // Remove is called for all three even if a handler has already taken itself off, so it must
    // accept one that is absent.
    videoPlayer_->prepareCompleted.Remove(this, &InteractiveCutVideo::OnVideoPrepared);
    videoPlayer_->loopPointReached.Remove(this, &InteractiveCutVideo::OnVideoEnded);
    videoPlayer_->errorReceived.Remove(this, &InteractiveCutVideo::OnVideoError);
}

void InteractiveCutVideo::ApplyConsequences() {
    EntityStateHelper::SetSolved(entityName, true);
    InteractionActions::AddNote(gameObject(), note);
    InteractionActions::UpdateAchievements(achievementsToComplete, achievementsToFail);
    if (PlayerHealth* health = PlayerHealth::Ins.get()) {
        // Values below 1 mean no change: 0 leaves the energy as it was, 50 sets it to 50. Stamina
        // follows the same rule, and the flashlight charge applies from anything above 0.
        if (playerEnergyAfter >= 1) health->energy = playerEnergyAfter;
        if (playerStaminaAfter >= 1) health->stamina = playerStaminaAfter;
    }
    if (flashlightChargeAfter > 0.f && FlashlightBehavior::Ins)
        FlashlightBehavior::Ins->power = flashlightChargeAfter;
}

void InteractiveCutVideo::PlacePlayer() {
    if (!playerPlacement || !playerTransform_) return;
    engine::Transform& player = playerTransform_->transform();
    player.SetPositionAndRotation(playerPlacement->position(), playerPlacement->rotation());
    // Stopped after the move, so speed from before the cut does not carry the player away from the
    // placement.
    if (auto* controller = playerTransform_->GetComponent<PlayerController>()) controller->InertialStop();
    if (OrbitCollision::Ins) OrbitCollision::Ins->ReplaceCameraBehindPlayerInOneFrame();
    // ToggleAim flips the state, so it is called only while aiming; otherwise it would start an
    // aim.
    if (GameEventManager::Ins && GameEventManager::Ins->IsAiming()) GameEventManager::Ins->ToggleAim();
}

void InteractiveCutVideo::InteractivePause(bool on) {
    GameEventManager* hub = GameEventManager::Ins.get();
    // The controls sit on the event manager's object; without either, the call does nothing.
    if (auto* controls = hub ? hub->GetComponent<GameEventControls>() : nullptr)
        controls->InteractivePause(on);
}

void InteractiveCutVideo::MuteWorldSounds() {
    mutedSources_.clear();
    for (engine::AudioSource* source : world().FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying() && !source->mute && !source->CompareTag("CameraGUI")) {
            source->mute = true;
            mutedSources_.emplace_back(source);
        }
}

void InteractiveCutVideo::UnmuteWorldSounds() {
    // A source may have been destroyed while the video ran, so each reference is tested.
    for (auto& source : mutedSources_)
        if (source) source->mute = false;
    mutedSources_.clear();
}

}  // namespace game
