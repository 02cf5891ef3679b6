#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class Desaturate;
class GameDataManager;
class PlayerSounds;
class PlayerStates;

// The character's energy, stamina and fear, the invincibility and adrenaline timers and the conditions
// derived from them; at zero energy it runs the game over.
class PlayerHealth : public engine::Component, public engine::Singleton<PlayerHealth> {
  public:
    PlayerHealth();
    ~PlayerHealth() override;  // out of line: the handles below are to declared-only types

    static inline engine::Event<> OnReady;

    // The game-over video under the shipped files folder.
    static constexpr const char* kGameOverVideo = "/Videos/ZK_VQ/ZK_GameOver.mp4";
    // Real seconds the game over waits for a video that does not prepare, beyond its length once it has.
    static constexpr float kVideoTimeout = 10.f;
    // A fear zone's rise stops here.
    static constexpr int kMaxFear = 100;

    engine::Ref<Desaturate> healthDesaturate;
    engine::Ref<engine::SceneObject> burstParticlesObject;
    engine::Ref<engine::SceneObject> woundedParticlesObject;
    std::shared_ptr<engine::ObjectTemplate> bloodParticleTemplate;
    bool playHurtSounds = true;
    int fear = 0;
    int energy = 100;
    int stamina = 100;
    float staminaDrainInterval = 0.25f;
    float staminaMoveRegenInterval = 0.5f;
    float staminaIdleRegenInterval = 0.25f;
    float meleeRegenDelay = 1.f;
    std::vector<int> meleeStaminaCosts{3, 5, 7};  // first, second and third swing
    int medTiredThreshold = 25;
    int woundedThreshold = 30;
    int criticalThreshold = 15;
    float invincibilityDuration = 5.f;
    float adrenalineDuration = 30.f;
    bool isInFearZone = false;
    bool isInLight = true;
    float adrenalineTimer = 0.f;

    // Conditions, kept up to date from energy, stamina and fear.
    bool isWounded = false;
    bool isCritical = false;
    bool isTired = false;
    bool isMedTired = false;
    bool isPanic = false;
    bool isDead = false;
    float postMeleeTimer = -1.f;  // no stamina regeneration while at or above 0

    bool isReady() const { return isReady_; }
    void SetReady(bool value);  // true raises OnReady

    bool IsDeath() const { return isDead; }
    bool IsPanic() const { return isPanic; }
    bool IsCritical() const { return isCritical; }
    bool IsWounded() const { return isWounded; }
    bool IsTired() const { return isTired; }
    bool IsMedTired() const { return isMedTired; }
    float GetInvincibilityTimer() const { return invincibilityTimer; }
    bool IsGameOverStarted() const { return gameOverStarted; }

    // Handed over by fear and light zones. While the player faces a fear zone, fear rises by the shock
    // amount at the zone's rate (times a second), never past 100; the others are only stored.
    void SetFearZoneShockRate(float rate) { fearZoneShockRate = rate; }
    void SetPenumbraShockRate(float rate) { penumbraShockRate = rate; }
    void SetFearShockAmount(int amount) { fearShockAmount = amount; }
    void SetLightRecoveryAmount(int amount) { lightRecoveryAmount = amount; }
    float GetFearZoneShockRate() const { return fearZoneShockRate; }
    float GetPenumbraShockRate() const { return penumbraShockRate; }
    int GetFearShockAmount() const { return fearShockAmount; }
    int GetLightRecoveryAmount() const { return lightRecoveryAmount; }

    // Scares the player half a second (scaled) later.
    void FreeScareThePlayer();
    engine::Routine FreeScareDelay();
    void ActivateAdrenalineEffect();
    // Swing 1, 2 or any other (third); stamina may go below zero until the next tick.
    void RemoveMeleeStamina(int swing, int multiplier);
    void SpawnBloodParticle();
    engine::Routine BloodBurst();
    void Serialize();
    engine::Routine GameOverSequence();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void UpdateHealth();
    void UpdateStamina();
    void UpdateFearZoneRise();
    void SetAdrenalineLook(bool on);
    void Heartbeat(bool play, float maximum, float value);
    void MuteSceneSounds();

    float invincibilityTimer = 0.f;
    int fearShockAmount = 5;
    int lightRecoveryAmount = 5;
    float fearZoneShockRate = 1.f;
    float penumbraShockRate = 1.f;
    float fearRiseTimer = 0.f;
    bool gameOverStarted = false;
    bool adrenalineLookShown = true;
    bool videoPrepared = false;
    bool videoFailed = false;
    float frameTime = 0.f;
    float staminaTickTimer = 0.f;
    float hurtSoundTimer = 5.f;
    std::string sceneToLoad = "MainMenu";
    std::string startSceneName;
    bool isEasyMode = false;
    bool isReady_ = false;

    engine::Ref<PlayerStates> states;
    engine::Ref<PlayerSounds> sounds;
    engine::Ref<engine::ParticleSystem> woundedParticles;
    engine::Ref<engine::ParticleSystem> burstParticles;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<GameDataManager> data;
};

}  // namespace game
