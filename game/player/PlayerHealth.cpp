/*
 * Keeps the character's energy, stamina and fear, and turns them into states, sounds, screen looks
 * and finally the game over. Start waits for PlayerStates, then OnDataReady loads the saved
 * values; until that is done Update does nothing and OnDestroy saves nothing. Each frame handles
 * health first, then fear, then either the adrenaline countdown or the stamina ticks, which rest
 * while adrenaline lasts. Death is a flag set in one frame and acted on in the next, when the
 * game-over routine starts. Serialize serves both the registered full save and OnDestroy.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostEffectsManager.h"
#include "game/core/SaveWriters.h"
#include "game/core/ScreenFadeManager.h"
#include "game/core/SoundManager.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerStates.h"
#include "game/rendering/Desaturate.h"
#include "game/util/PreferenceKeys.h"

namespace game {

constexpr int kSaveOrder = 20;  // in a full save: after the player and the camera

REGISTER_COMPONENT(PlayerHealth,
                   .Field("healthDesaturate", &PlayerHealth::healthDesaturate)
                       .Field("burstParticlesObject", &PlayerHealth::burstParticlesObject)
                       .Field("woundedParticlesObject", &PlayerHealth::woundedParticlesObject)
                       .Field("bloodParticleTemplate", &PlayerHealth::bloodParticleTemplate)
                       .Field("playHurtSounds", &PlayerHealth::playHurtSounds)
                       .Field("fear", &PlayerHealth::fear)
                       .Field("energy", &PlayerHealth::energy)
                       .Field("stamina", &PlayerHealth::stamina)
                       .Field("staminaDrainInterval", &PlayerHealth::staminaDrainInterval)
                       .Field("staminaMoveRegenInterval", &PlayerHealth::staminaMoveRegenInterval)
                       .Field("staminaIdleRegenInterval", &PlayerHealth::staminaIdleRegenInterval)
                       .Field("meleeRegenDelay", &PlayerHealth::meleeRegenDelay)
                       .Field("meleeStaminaCosts", &PlayerHealth::meleeStaminaCosts)
                       .Field("medTiredThreshold", &PlayerHealth::medTiredThreshold)
                       .Field("woundedThreshold", &PlayerHealth::woundedThreshold)
                       .Field("criticalThreshold", &PlayerHealth::criticalThreshold)
                       .Field("invincibilityDuration", &PlayerHealth::invincibilityDuration)
                       .Field("adrenalineDuration", &PlayerHealth::adrenalineDuration)
                       .Field("isInFearZone", &PlayerHealth::isInFearZone)
                       .Field("isInLight", &PlayerHealth::isInLight)
                       .Field("adrenalineTimer", &PlayerHealth::adrenalineTimer));

PlayerHealth::PlayerHealth() = default;
PlayerHealth::~PlayerHealth() = default;

namespace {

// Loads a saved value into the field, or saves the field when the key is missing.
void LoadOrWrite(GameDataManager& data, const std::string& key, int& field) {
    // Writing the field when the key is missing means that a new game's starting values are in the
    // data from the first load on.
    if (data.HasKey(key))
        field = data.GetInt(key);
    else
        data.SetInt(key, field);
}

void LoadOrWrite(GameDataManager& data, const std::string& key, float& field) {
    if (data.HasKey(key))
        field = data.GetFloat(key);
    else
        data.SetFloat(key, field);
}

}  // namespace

void PlayerHealth::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &PlayerHealth::Serialize);
}

void PlayerHealth::OnApplicationQuit() {
    // Only the current instance clears the pointer, so an older one cannot wipe out its successor.
    if (Ins == this) Ins.reset();
}

void PlayerHealth::SetReady(bool value) {
    // The flag is set before the event, so a listener that asks isReady during the call already
    // gets the new value.
    isReady_ = value;
    if (value) OnReady.Raise();
}

void PlayerHealth::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    states = GetComponent<PlayerStates>();
    if (!states) {
        engine::Log::Error("PlayerHealth needs PlayerStates on '" + gameObject().name +
                           "'. Disabling component!");
        SetEnabled(false);
        return;
    }
    // PlayerStates may have become ready before this Start, in which case waiting for its event
    // would miss it.
    if (states->isReady())
        OnDataReady();
    else
        PlayerStates::OnReady.Add(this, &PlayerHealth::OnDataReady);
}

void PlayerHealth::OnDataReady() {
    PlayerStates::OnReady.Remove(this, &PlayerHealth::OnDataReady);
    startSceneName = world().scenes().GetActiveScene().name;
    // Zero is what gets saved for a timer whose key is missing; an existing key replaces it below,
    // so an effect that was running when saved goes on.
    invincibilityTimer = adrenalineTimer = 0.f;
    woundedParticles =
        woundedParticlesObject ? woundedParticlesObject->GetComponent<engine::ParticleSystem>() : nullptr;
    burstParticles =
        burstParticlesObject ? burstParticlesObject->GetComponent<engine::ParticleSystem>() : nullptr;
    engine::SceneObject* gui = world().FindWithTag("CameraGUI");
    videoPlayer = gui ? gui->GetComponent<engine::VideoPlayer>() : nullptr;
    if (!videoPlayer)
        engine::Log::Warning(
            "PlayerHealth found no video player on an object tagged CameraGUI; the game over "
            "shows no video.");
    sounds = GetComponent<PlayerSounds>();
    data = GameDataManager::Ins;
    LoadOrWrite(*data, keys::kPlayerEnergy, energy);
    LoadOrWrite(*data, keys::kPlayerStamina, stamina);
    LoadOrWrite(*data, keys::kPlayerFear, fear);
    LoadOrWrite(*data, keys::kPlayerInvincibilityDuration, invincibilityTimer);
    LoadOrWrite(*data, keys::kPlayerAdrenalineDuration, adrenalineTimer);
    isEasyMode = data->gameDifficulty == 2;
    SetReady(true);
}

void PlayerHealth::Update() {
    if (!isReady_) return;
    frameTime = engine::Time::deltaTime * engine::Time::timeScale();
    UpdateHealth();
    UpdateFearZoneRise();
    // While adrenaline lasts, stamina neither drains nor recovers here. Easy mode counts down at
    // half speed, so a timer of 10 lasts 20 seconds.
    if (adrenalineTimer > 0.f)
        adrenalineTimer -= isEasyMode ? frameTime * 0.5f : frameTime;
    else
        UpdateStamina();
}

void PlayerHealth::Heartbeat(bool play, float maximum, float value) {
    if (sounds) sounds->PlayHeartBeatSounds(play, maximum, value);
}

void PlayerHealth::SetAdrenalineLook(bool on) {
    if (PostEffectsManager::Ins && PostEffectsManager::Ins->desaturate)
        PostEffectsManager::Ins->desaturate->SetAdrenalineEffect(on);
}

void PlayerHealth::UpdateHealth() {
    // A dead character skips the rest of the health update for good; the second flag makes the
    // game-over routine start once.
    if (isDead) {
        if (!gameOverStarted) {
            gameOverStarted = true;
            StartRoutine(GameOverSequence());
        }
        return;
    }
    // Returns before energy is looked at, so a character whose energy reaches zero does not die
    // until this timer has run out.
    if (invincibilityTimer > 0.f) {
        invincibilityTimer -= frameTime;
        // Gives the shaders the share of time left: 4 seconds of a duration of 10 give 0.4.
        engine::Shader::SetGlobalFloat("_AdrenalineAmount", invincibilityTimer / invincibilityDuration);
        if (!adrenalineLookShown) {
            adrenalineLookShown = true;
            SetAdrenalineLook(true);
        }
        Heartbeat(true, 30.f, 1.f);
        return;
    }
    // The shown flag limits the switch to the first frame after the effect. It also lets a timer
    // loaded from a save turn the look on, since the test is on the timer and not on the
    // activation.
    if (adrenalineLookShown) {
        adrenalineLookShown = false;
        SetAdrenalineLook(false);
    }

    if (energy <= 0) {
        if (states) states->SetPlayerState(PlayerState::Dead);
        Heartbeat(false, 30.f, 0.f);
        // Takes effect on the next update; the fear, saturation and particle steps below still run
        // in this one.
        isDead = true;
    } else if (energy >= woundedThreshold) {
        isWounded = isCritical = false;
        if (states) states->SetIsCritical(false);
    } else {
        isWounded = true;
        // With thresholds of 60 and 30, an energy of 45 is wounded but not critical, and 29 is
        // both.
        isCritical = energy < criticalThreshold;
        if (states) states->SetIsCritical(isCritical);
        if (isCritical && playHurtSounds) {
            hurtSoundTimer -= frameTime;
            if (hurtSoundTimer <= 0.f) {
                // A new random pause of 5 to 7 seconds after each hurt sound keeps them from
                // falling into a rhythm.
                hurtSoundTimer = engine::Random::Range(5.f, 7.f);
                if (sounds) sounds->PlayHurtSounds();
            }
        }
        if (energy <= 29) Heartbeat(true, 30.f, static_cast<float>(energy));
    }

    if (fear > 99) isPanic = true;
    // Energy doubles as a percentage of colour: 75 gives a saturation of 0.75.
    if (healthDesaturate) healthDesaturate->saturation = static_cast<float>(energy) / 100.f;
    if (woundedParticles) {
        if (isWounded)
            woundedParticles->Play(true);
        else
            woundedParticles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

void PlayerHealth::UpdateFearZoneRise() {
    if (isDead || !isInFearZone || !(fearZoneShockRate > 0.f)) {
        fearRiseTimer = 0.f;
        return;
    }
    fearRiseTimer += frameTime;
    // Whole ticks that fit into the gathered time. At a rate of 2 per second, 1.25 seconds give
    // 2.5, so 2 ticks are paid out and 0.25 seconds stay in the timer for later frames. A long
    // frame can therefore pay out several ticks at once.
    const float ticks = std::floor(fearRiseTimer * fearZoneShockRate);
    if (!(ticks >= 1.f)) return;
    // The lower bound catches a rounding error that would leave the timer slightly negative.
    fearRiseTimer = std::max(0.f, fearRiseTimer - ticks / fearZoneShockRate);
    // The rise stops at the bounds; a shock that went past them is left as it is.
    const double raised = fear + static_cast<double>(fearShockAmount) * std::min(ticks, 1000.f);
    // The bounds widen to take in the present value: with a maximum of 100, a fear of 120 stays at
    // 120 instead of dropping. The sum is formed in double and clamped before the cast, so it
    // cannot overflow an int.
    fear = static_cast<int>(std::clamp(raised, static_cast<double>(std::min(fear, 0)),
                                       static_cast<double>(std::max(fear, kMaxFear))));
}

void PlayerHealth::UpdateStamina() {
    // Runs on below zero on purpose, because recovery asks for a value under zero; a finished
    // delay stays finished until the next swing.
    if (postMeleeTimer >= 0.f) postMeleeTimer -= frameTime;
    // Stamina moves one point per interval. What the character is doing when the interval ends
    // decides both the direction and the length of the next one.
    if (staminaTickTimer > 0.f) {
        staminaTickTimer -= frameTime;
    } else {
        bool running = states && states->isMoving && states->isRunning && !states->isAiming;
        if (running) {
            // Easy mode doubles the time between losses here and halves the time between gains
            // below.
            staminaTickTimer = staminaDrainInterval * (isEasyMode ? 2.f : 1.f);
            if (stamina >= 1) stamina -= 1;
        } else {
            bool moving = states && states->isMoving;
            staminaTickTimer =
                (moving ? staminaMoveRegenInterval : staminaIdleRegenInterval) * (isEasyMode ? 0.5f : 1.f);
            if (stamina <= 99 && postMeleeTimer < 0.f) stamina += 1;
        }

        if (stamina < medTiredThreshold) isMedTired = true;
        // Also brings a value that melee swings have pushed below zero back to 0.
        if (stamina <= 0) {
            stamina = 0;
            isTired = true;
        } else if (isTired) {
            // Exhaustion begins at 0 but ends only at 99, so a single recovered point does not
            // switch it off again. The milder state has one threshold for both directions.
            if (stamina >= 99) {
                isTired = false;
                if (stamina >= medTiredThreshold) isMedTired = false;
            }
        } else if (stamina >= medTiredThreshold) {
            isMedTired = false;
        }
    }

    if (!sounds) return;
    if (isDead)
        sounds->PlayTiredSounds(false, false);
    else if (isTired)
        sounds->PlayTiredSounds(true, true);
    else
        sounds->PlayTiredSounds(isMedTired, false);
}

void PlayerHealth::FreeScareThePlayer() {
    StartRoutine(FreeScareDelay());
}

engine::Routine PlayerHealth::FreeScareDelay() {
    co_await engine::Seconds{0.5f};
    // States are tested after the wait, since they may have gone during the half second.
    if (states) states->SetPlayerState(PlayerState::Scared);
}

void PlayerHealth::ActivateAdrenalineEffect() {
    stamina = 100;
    isTired = isMedTired = false;
    // The two timers run independently: this one holds off death and drives the look, the other
    // one rests the stamina ticks. UpdateHealth turns the look on in its next run.
    invincibilityTimer = invincibilityDuration;
    adrenalineTimer = adrenalineDuration;
    if (sounds) sounds->PlayAdrenalineSound();
}

void PlayerHealth::RemoveMeleeStamina(int swing, int multiplier) {
    // Set before the cost check, so a swing delays recovery even when no costs are listed.
    postMeleeTimer = meleeRegenDelay;
    if (meleeStaminaCosts.empty()) return;
    // Swings 1 and 2 take the first two entries and any other number the third, limited to the
    // last entry present. With only two costs, swing 3 uses the second; a cost of 5 and a
    // multiplier of 2 take 10.
    size_t index = std::min<size_t>(swing == 1 ? 0 : swing == 2 ? 1 : 2, meleeStaminaCosts.size() - 1);
    stamina -= multiplier * meleeStaminaCosts[index];
}

void PlayerHealth::SpawnBloodParticle() {
    if (!bloodParticleTemplate) {
        engine::Log::Warning("PlayerHealth has no blood particle template; no blood is shown.");
        return;
    }
    if (!sounds || !sounds->headSource) return;
    bloodParticleTemplate->Instantiate(world(), sounds->headSource->transform().position(),
                                       transform().rotation());
}

engine::Routine PlayerHealth::BloodBurst() {
    if (!burstParticles) co_return;
    burstParticles->Play(true);
    co_await engine::Seconds{1.f};
    // Tested again because the particle object may have been destroyed during the second of
    // waiting.
    if (burstParticles) burstParticles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void PlayerHealth::Serialize() {
    GameDataManager* manager = GameDataManager::Ins.get();
    if (!manager) return;
    manager->SetInt(keys::kPlayerEnergy, energy);
    manager->SetInt(keys::kPlayerStamina, stamina);
    manager->SetInt(keys::kPlayerFear, fear);
    manager->SetFloat(keys::kPlayerInvincibilityDuration, invincibilityTimer);
    manager->SetFloat(keys::kPlayerAdrenalineDuration, adrenalineTimer);
}

void PlayerHealth::OnDestroy() {
    // Before it is ready the values were never loaded: writing them would replace the saved ones.
    if (!isReady_ || startSceneName == "MainMenu" || startSceneName == "EndCredits") return;
    Serialize();
}

void PlayerHealth::MuteSceneSounds() {
    // Sources tagged CameraGUI are left alone, as the video player sits on an object with that
    // tag.
    for (engine::AudioSource* source : world().FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying() && !source->CompareTag("CameraGUI")) source->mute = true;
}

engine::Routine PlayerHealth::GameOverSequence() {
    if (GameEventManager* hub = GameEventManager::Ins.get()) {
        hub->SetPlayingCut(true);
        hub->SetIsPlayerDeath(true);
    }
    if (sounds && sounds->headSource && OrbitCollision::Ins)
        OrbitCollision::Ins->target = &sounds->headSource->gameObject();
    // Reset before the handlers are added and Prepare is called, so a quick answer from the player
    // is not overwritten.
    videoPrepared = videoFailed = false;
    if (videoPlayer) {
        videoPlayer->url = (engine::Paths::shippedFolder().string() + kGameOverVideo);
        videoPlayer->prepareCompleted.Add(*this, [this](engine::VideoPlayer& video) {
            video.renderMode = engine::VideoRenderMode::CameraNearPlane;
            video.aspectRatio = engine::VideoAspectRatio::FitHorizontally;
            if (!video.targetCamera) video.targetCamera = video.GetComponent<engine::Camera>();
            videoPrepared = true;
        });
        videoPlayer->errorReceived.Add(
            *this, [this](engine::VideoPlayer&, const std::string&) { videoFailed = true; });
        videoPlayer->Prepare();
    }
    if (GameEventManager* hub = GameEventManager::Ins.get()) hub->GameOverEvent();
    // The waits count real seconds, so slowing or stopping the game clock does not hold up the
    // sequence. The fade begins after 8 seconds, and the video is told to play 1 second later.
    co_await engine::RealSeconds{8.f};

    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->ScreenFadeToColor();
    if (SoundManager::Ins) SoundManager::Ins->isMuted = true;
    co_await engine::RealSeconds{1.f};

    // With no layers left to draw, the scene disappears from the main camera and does not show
    // around or behind the video.
    if (engine::Camera* camera = engine::Camera::main()) camera->cullingMask = engine::LayerMask::Nothing;
    MuteSceneSounds();
    if (videoPlayer) videoPlayer->Play();
    co_await engine::RealSeconds{0.5f};

    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->SetEnabled(false);
    // Ends when the video has played, and also when it fails or does not prepare in time.
    double waitStart = engine::Time::realtimeSinceStartup;
    // Returns true to keep waiting. Until the video is prepared only the timeout counts;
    // afterwards its length is added, so a timeout of 10 and a video of 30 seconds give 40 from
    // the start of this wait.
    auto waiting = [this, waitStart] {
        if (!videoPlayer || videoFailed) return false;
        double limit = kVideoTimeout + (videoPrepared ? videoPlayer->length() : 0.0);
        if (engine::Time::realtimeSinceStartup - waitStart > limit) return false;
        return !videoPrepared || videoPlayer->isPlaying();
    };
    co_await engine::While{waiting};
    // Tells a normal end from a timeout: the video either never got prepared or is still playing.
    // A reported failure is left out.
    if (videoPlayer && !videoFailed && (!videoPrepared || videoPlayer->isPlaying()))
        engine::Log::Warning("The game-over video did not finish in time; going on to the menu.");

    // The fade manager and the sound switch changed earlier are put back before the next scene is
    // loaded.
    if (ScreenFadeManager::Ins) ScreenFadeManager::Ins->SetEnabled(true);
    if (SoundManager::Ins) SoundManager::Ins->isMuted = false;
    if (GameDataManager::Ins) GameDataManager::Ins->DisplayLoadingTextObject();
    world().scenes().LoadScene(sceneToLoad);
}

}  // namespace game
