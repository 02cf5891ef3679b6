#pragma once
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/PlayerPresence.h"
#include "game/player/PlayerState.h"

namespace game {

// The player character's state machine: the current state, the flags the camera, HUD, weapons and enemies
// read, the clips of each state, the one-shot reactions, attacks, reloads, and the saved position.
class PlayerStates : public PlayerPresence, public engine::Singleton<PlayerStates> {
  public:
    PlayerStates();
    ~PlayerStates() override;

    // Written by the interaction sequence before it sets Interacting; Floor plays the floor clip.
    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    PlayerState playerState = PlayerState::Normal;
    bool isAlive = true;
    bool isReloading = false;
    bool isAttacking = false;
    bool isSpotted = false;
    bool isInDanger = false;
    bool isCritical = false;
    bool isInHitReaction = false;
    bool isStruggling = false;  // from the start of a struggle until the player is out of it
    bool isStealthing = false;
    bool isMoving = false;
    bool isMovingBackwards = false;
    bool isAiming = false;
    bool isRunning = false;
    float runAnimationSpeed = 1.f;
    float walkAnimationSpeed = 1.f;
    float idleLongDelay = 15.f;
    float comboPushMultiplier = 1.3f;
    float comboDamageMultiplier = 2.f;
    float finisherPushMultiplier = 3.5f;
    float finisherDamageMultiplier = 4.f;
    float singleCooldownFactor = 0.4f;
    float singleCooldownFactorTired = 0.7f;
    float comboCooldownFactor = 0.6f;
    float comboCooldownFactorTired = 0.9f;
    float idleTime = 0.f;

    bool isReady() const override { return isReady_; }
    void SetReady(bool value);  // true raises OnReady

    bool IsCritical() const { return isCritical; }
    void SetIsCritical(bool value) { isCritical = value; }
    bool GetSpotted() const { return isSpotted; }
    void SetSpotted(bool value) { isSpotted = value; }
    int GetHideQuality() const { return hideQuality_; }
    void SetHideQuality(int value) { hideQuality_ = value; }
    void SetHideType(bool againstWall) { isHideWall_ = againstWall; }
    bool IsStealthing() const { return isStealthing; }
    bool IsGrabFront() const { return isGrabFront_; }
    bool IsEnemySpectre() const { return isEnemySpectre_; }
    IncomingDirection GetIncomingAttackDirection() const { return incomingAttackDirection_; }
    void SetIncomingAttackDirection(IncomingDirection d) { incomingAttackDirection_ = d; }
    IncomingDirection GetIncomingScareDirection() const { return incomingScareDirection_; }
    void SetIncomingScareDirection(IncomingDirection d) { incomingScareDirection_ = d; }
    IncomingDirection GetDodgeDirection() const { return dodgeDirection_; }
    void SetDodgeDirection(IncomingDirection d) { dodgeDirection_ = d; }
    // Entering a zone keeps it; leaving clears the flag only for the zone kept.
    void SetStealthing(bool on, engine::SceneObject* zone);

    bool CanPlayerReload() const { return reloadTimer_ < 0.f; }
    bool HasAnyMountedWeapon() const;
    bool IsFiring() const;
    bool IsMeleeing() const;
    // -1 none, 0 pistol, 1 small shotgun, 2 large shotgun, 3 knife, 4 pipe, 5 bat.
    int GetMountedWeapon() const;
    // (|horizontal input|, |vertical input|), keys and gamepad plus the touch stick.
    engine::Vec2 IsWalkingSlow() const;

    void PlayPainSounds();
    void PlayGrabbedSounds();
    void PlayDodgeSounds();

    // Ignored once Dead. Normal also ends the centring and the grab.
    void SetPlayerState(PlayerState s);
    // Waits delay seconds of scaled time (a negative delay one frame), then sets the state.
    engine::Routine SwitchStateTimed(PlayerState s, float delay);
    // An enemy grabbed the player: fromEnemy is the unit vector from the enemy to the player.
    void StruggleEventStarted(bool isSpectre, bool grabFront, int pressesNeeded, float timeLimit,
                              const engine::Vec3& fromEnemy);
    void ResetPlayerReloadEvent();
    void ResetPlayerAttackReloadEvents();
    void OnPlayerAttack();
    void OnPlayerReload();
    engine::Routine ReloadSequence();
    void Serialize();

    // Read by tests and the HUD.
    int comboIndex() const { return comboIndex_; }
    int reloadStep() const { return reloadStep_; }
    float attackTimer() const { return attackTimer_; }
    float comboWindowTimer() const { return comboWindowTimer_; }
    float reloadTimer() const { return reloadTimer_; }
    int strugglePresses() const { return strugglePresses_; }
    const std::string& currentClip() const { return currentClip_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();
    void RestorePositionAndFacing();
    int MountedType() const;
    bool Tired() const;
    bool MedTired() const;
    bool Wounded() const;
    float ClipLength(const std::string& clip) const;
    void CrossFade(const std::string& clip, float fade,
                   engine::PlayMode mode = engine::PlayMode::StopSameLayer);
    void Replay(const std::string& clip, float fade);  // rewinds, then cross-fades
    void PlayOneShot(const std::string& clip);
    void GoBackIn(const std::string& clip, float beforeEnd);
    void InertialStop();
    bool EnterStep();  // true once for the frame a state was entered
    void UpdateNormal();
    void UpdateGrabbed();
    void UpdateEntered();
    void FireGun();
    void SwingMelee();
    engine::Routine DelayedReload(float delay);
    std::string ReloadClip(int step) const;  // 0 the pistol clip, 1 to 3 the shotgun steps

    struct Siblings;  // the character's other components, taken when ready
    std::unique_ptr<Siblings> siblings_;

    bool isReady_ = false;
    bool stateEntered_ = true;
    PlayerState seenState_ = PlayerState::Normal;  // the state of the last step, to notice direct writes
    std::string currentClip_;
    std::string lastScareClip_;
    std::string lastHeavyHitClip_;
    float moveAmount_ = 0.f;
    float comboWindowTimer_ = -1.f;
    float attackTimer_ = -1.f;
    float reloadTimer_ = -1.f;
    int reloadStep_ = 1;
    int comboIndex_ = 0;
    bool comboStepDone_ = false;
    bool canAutoReload_ = true;
    int strugglePresses_ = 0;
    int strugglePressesNeeded_ = 0;
    float struggleTimeLeft_ = 0.f;
    bool isGrabFront_ = false;
    bool isEnemySpectre_ = false;
    bool isHideWall_ = false;
    int hideQuality_ = 0;
    IncomingDirection incomingAttackDirection_ = IncomingDirection::Front;
    IncomingDirection incomingScareDirection_ = IncomingDirection::Front;
    IncomingDirection dodgeDirection_ = IncomingDirection::Back;
    engine::Ref<engine::SceneObject> stealthZone_;
    float frameTime_ = 0.f;
};

}  // namespace game
