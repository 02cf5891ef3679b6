/*
 * Runs the character's state machine. Update counts down the timers, keeps the looping states
 * animated and runs a one-shot state's entry actions once. The state changes through
 * SetPlayerState, StruggleEventStarted or a direct write, and stateEntered_ and seenState_ make
 * these count alike. Attack and reload events arrive separately; they start clips, timers and
 * routines, and Update derives isAttacking from the timer they leave. OnDataReady collects the
 * sibling components, and until then the attack and reload handlers return at once.
 */
#include "game/player/PlayerStates.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveWriters.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerWeapons.h"
#include "game/touch/TouchScreenControl.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/ReadyChain.h"

namespace game {

constexpr int kSaveOrder = 0;  // in a full save: the player's place first

REGISTER_COMPONENT(PlayerStates,
                   .Field("interactionAnimation", &PlayerStates::interactionAnimation)
                       .Field("playerState", &PlayerStates::playerState)
                       .Field("isAlive", &PlayerStates::isAlive)
                       .Field("isReloading", &PlayerStates::isReloading)
                       .Field("isAttacking", &PlayerStates::isAttacking)
                       .Field("isSpotted", &PlayerStates::isSpotted)
                       .Field("isInDanger", &PlayerStates::isInDanger)
                       .Field("isCritical", &PlayerStates::isCritical)
                       .Field("isInHitReaction", &PlayerStates::isInHitReaction)
                       .Field("isStealthing", &PlayerStates::isStealthing)
                       .Field("isMoving", &PlayerStates::isMoving)
                       .Field("isMovingBackwards", &PlayerStates::isMovingBackwards)
                       .Field("isAiming", &PlayerStates::isAiming)
                       .Field("isRunning", &PlayerStates::isRunning)
                       .Field("runAnimationSpeed", &PlayerStates::runAnimationSpeed)
                       .Field("walkAnimationSpeed", &PlayerStates::walkAnimationSpeed)
                       .Field("idleLongDelay", &PlayerStates::idleLongDelay)
                       .Field("comboPushMultiplier", &PlayerStates::comboPushMultiplier)
                       .Field("comboDamageMultiplier", &PlayerStates::comboDamageMultiplier)
                       .Field("finisherPushMultiplier", &PlayerStates::finisherPushMultiplier)
                       .Field("finisherDamageMultiplier", &PlayerStates::finisherDamageMultiplier)
                       .Field("singleCooldownFactor", &PlayerStates::singleCooldownFactor)
                       .Field("singleCooldownFactorTired", &PlayerStates::singleCooldownFactorTired)
                       .Field("comboCooldownFactor", &PlayerStates::comboCooldownFactor)
                       .Field("comboCooldownFactorTired", &PlayerStates::comboCooldownFactorTired)
                       .Field("idleTime", &PlayerStates::idleTime));

namespace {
constexpr float kOneShotFade = 0.3f;
// Seconds before the end of a reaction clip at which the character returns to Normal.
constexpr float kTimedReturnLong = 0.75f;

// The escape counts as struggling too, so isStruggling stays set until its timed return to Normal.
bool InStruggle(PlayerState s) {
    return s == PlayerState::Struggle || s == PlayerState::Grabbed || s == PlayerState::StruggleEscape;
}
}  // namespace

// The references are empty until OnDataReady fills them, so the methods test them before use and
// fall back to neutral values such as type 0 or length 0.
struct PlayerStates::Siblings {
    engine::Ref<engine::Animation> animation;
    engine::Ref<PlayerController> controller;
    engine::Ref<PlayerHealth> health;
    engine::Ref<PlayerWeapons> weapons;
    engine::Ref<PlayerAnimations> animations;
    engine::Ref<PlayerSounds> sounds;
    engine::Ref<GameEventManager> hub;
};

PlayerStates::PlayerStates() : siblings_(std::make_unique<Siblings>()) {}
// Defined here because unique_ptr needs the complete Siblings type to delete it.
PlayerStates::~PlayerStates() = default;

// ---- Becoming ready ----

void PlayerStates::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &PlayerStates::Serialize);
}

void PlayerStates::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

// Events can arrive from here on, before the data is ready; the two handlers test isReady_ for
// that reason.
void PlayerStates::OnEnable() {
    GameEventManager::OnPlayerAttackEvent.Add(this, &PlayerStates::OnPlayerAttack);
    GameEventManager::OnPlayerReloadEvent.Add(this, &PlayerStates::OnPlayerReload);
}

void PlayerStates::OnDisable() {
    GameEventManager::OnPlayerAttackEvent.Remove(this, &PlayerStates::OnPlayerAttack);
    GameEventManager::OnPlayerReloadEvent.Remove(this, &PlayerStates::OnPlayerReload);
}

void PlayerStates::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins), DoorManager::Ins && DoorManager::Ins->isReady(),
                   DoorManager::OnReady, &PlayerStates::OnDataReady);
}

void PlayerStates::OnDataReady() {
    // Unsubscribed first, so raising the event again doesn't repeat the set-up.
    DoorManager::OnReady.Remove(this, &PlayerStates::OnDataReady);
    Siblings& s = *siblings_;
    s.animation = GetComponent<engine::Animation>();
    s.controller = GetComponent<PlayerController>();
    s.health = GetComponent<PlayerHealth>();
    s.weapons = GetComponent<PlayerWeapons>();
    s.animations = GetComponent<PlayerAnimations>();
    s.sounds = GetComponent<PlayerSounds>();
    s.hub = GameEventManager::Ins;
    // Comes before SetReady, so OnReady handlers find the character at its restored position.
    RestorePositionAndFacing();
    SetReady(true);
}

void PlayerStates::SetReady(bool value) {
    isReady_ = value;
    if (value && OnReady.HasHandlers()) OnReady.Raise();
}

void PlayerStates::RestorePositionAndFacing() {
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) return;
    auto door = data->GetString(keys::kCurrentDoorName);
    // Only a door name that is stored and empty leads to a restore. With no entry, or with a door
    // named, the character keeps its current place.
    if (!door || !door->empty()) return;
    transform().SetForward(engine::Vec3(data->GetFloat(keys::kPlayerDirectionX),
                                        data->GetFloat(keys::kPlayerDirectionY),
                                        data->GetFloat(keys::kPlayerDirectionZ)));
    transform().SetPosition(engine::Vec3(data->GetFloat(keys::kPlayerPositionX),
                                         data->GetFloat(keys::kPlayerPositionY),
                                         data->GetFloat(keys::kPlayerPositionZ)));
    engine::Log::Info("Player position/direction setted from save data.");
}

void PlayerStates::Serialize() {
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 f = transform().forward();
    data->SetFloat(keys::kPlayerPositionX, p.x);
    data->SetFloat(keys::kPlayerPositionY, p.y);
    data->SetFloat(keys::kPlayerPositionZ, p.z);
    data->SetFloat(keys::kPlayerDirectionX, f.x);
    data->SetFloat(keys::kPlayerDirectionY, f.y);
    data->SetFloat(keys::kPlayerDirectionZ, f.z);
}

// ---- Queries ----

int PlayerStates::MountedType() const {
    // A missing weapon manager gives 0, which OnPlayerAttack sends to FireGun; that then ends
    // without a shot.
    return siblings_->weapons ? siblings_->weapons->GetMountedWeaponType() : 0;
}

bool PlayerStates::Tired() const {
    return siblings_->health && siblings_->health->IsTired();
}

bool PlayerStates::MedTired() const {
    return siblings_->health && siblings_->health->IsMedTired();
}

bool PlayerStates::Wounded() const {
    return siblings_->health && siblings_->health->IsWounded();
}

// True for types 1 and 2 only; with a type of 3 or more in hand it is false.
bool PlayerStates::HasAnyMountedWeapon() const {
    const int type = MountedType();
    return type == 1 || type == 2;
}

// isAttacking is refreshed in Update, so this turns true at the next Update step, not within the
// attack event itself.
bool PlayerStates::IsFiring() const {
    return MountedType() <= 2 && isAttacking;
}

bool PlayerStates::IsMeleeing() const {
    return MountedType() >= 3 && isAttacking;
}

// Type 1 gives 0, type 2 gives 1 for ShotgunSmall and 2 otherwise, and types 3 to 5 keep their
// number. Any other type, or no weapon manager, gives -1.
int PlayerStates::GetMountedWeapon() const {
    const PlayerWeapons* weapons = siblings_->weapons.get();
    if (!weapons) return -1;
    switch (weapons->GetMountedWeaponType()) {
        case 1:
            return 0;
        case 2:
            return weapons->GetMountedWeapon() == Weapons::ShotgunSmall ? 1 : 2;
        case 3:
            return 3;
        case 4:
            return 4;
        case 5:
            return 5;
        default:
            return -1;
    }
}

// Returns amounts, not a yes or no: the size of axis plus touch input in the two directions. An
// axis of -0.6 with a stick of 0.2 gives 0.4, and the sum isn't capped at 1.
engine::Vec2 PlayerStates::IsWalkingSlow() const {
    engine::Vec2 stick(0.f);
    if (GameEventManager::Ins && GameEventManager::Ins->moveTouchControl)
        stick = GameEventManager::Ins->moveTouchControl->stickValue;
    return engine::Vec2(std::abs(engine::Input::GetAxis("Horizontal") + stick.x),
                        std::abs(engine::Input::GetAxis("Vertical") + stick.y));
}

// Only the zone entered last can end stealth here. With overlapping zones, entering the second and
// then leaving the first keeps the character stealthy.
void PlayerStates::SetStealthing(bool on, engine::SceneObject* zone) {
    if (on) {
        stealthZone_ = zone;
        isStealthing = true;
    } else if (stealthZone_.get() == zone) {
        isStealthing = false;
    }
}

void PlayerStates::PlayPainSounds() {
    if (auto* sounds = GetComponent<PlayerSounds>()) sounds->PlayPainSounds();
}

void PlayerStates::PlayGrabbedSounds() {
    if (auto* sounds = GetComponent<PlayerSounds>()) sounds->PlayPlayerGrabbedSounds();
}

void PlayerStates::PlayDodgeSounds() {
    if (auto* sounds = GetComponent<PlayerSounds>()) sounds->PlayDodgeSounds();
}

// ---- Commands ----

void PlayerStates::SetPlayerState(PlayerState s) {
    // Death is final: later calls, including timed returns, change nothing.
    if (playerState == PlayerState::Dead) return;
    if (s == PlayerState::Normal) {
        // Returning to Normal releases what a grab holds, the centring and the hub's grabbed flag.
        if (auto* controller = GetComponent<PlayerController>()) controller->CenterPlayer(false);
        if (GameEventManager::Ins) GameEventManager::Ins->SetPlayerGrabbed(false);
    }
    // Set even when the state stays the same, so a second Hurt during the first plays its entry
    // again.
    stateEntered_ = true;
    playerState = s;
    if (!InStruggle(s)) isStruggling = false;
    // A pending timed return or reload must not outlive the character.
    if (s == PlayerState::Dead) StopAllRoutines();
}

engine::Routine PlayerStates::SwitchStateTimed(PlayerState s, float delay) {
    co_await engine::Seconds{delay};
    SetPlayerState(s);
}

void PlayerStates::StruggleEventStarted(bool isSpectre, bool grabFront, int pressesNeeded, float timeLimit,
                                        const engine::Vec3& fromEnemy) {
    if (playerState == PlayerState::Dead) return;
    // A pending timed return would otherwise switch the character to Normal in the middle of the
    // struggle.
    StopAllRoutines();
    isGrabFront_ = grabFront;
    stateEntered_ = true;
    isEnemySpectre_ = isSpectre;
    strugglePressesNeeded_ = pressesNeeded;
    struggleTimeLeft_ = timeLimit;
    playerState = PlayerState::Struggle;
    isStruggling = true;
    if (auto* controller = GetComponent<PlayerController>()) {
        controller->CenterPlayerDirection(grabFront ? -fromEnemy : fromEnemy, 10.f);
        controller->CenterPlayer(true);
    }
}

void PlayerStates::ResetPlayerReloadEvent() {
    // ReloadSequence keeps running, but if it is in its loading loop it sees the cleared flag and
    // leaves the loop.
    isReloading = false;
    reloadStep_ = 1;
}

void PlayerStates::ResetPlayerAttackReloadEvents() {
    // Below zero, not zero: FireGun still refuses a shot while the timer is exactly 0.
    comboWindowTimer_ = attackTimer_ = -1.f;
    isAttacking = false;
    comboIndex_ = 0;
    comboStepDone_ = false;
    isReloading = false;
    reloadStep_ = 1;
}

// ---- Clips ----

float PlayerStates::ClipLength(const std::string& clip) const {
    engine::AnimationState* state = siblings_->animation ? siblings_->animation->GetState(clip) : nullptr;
    // An unknown clip counts as length 0; FireGun's timer then becomes -0.1, which means no
    // cooldown.
    return state ? state->length() : 0.f;
}

void PlayerStates::CrossFade(const std::string& clip, float fade, engine::PlayMode mode) {
    if (siblings_->animation) siblings_->animation->CrossFade(clip, fade, mode);
}

void PlayerStates::Replay(const std::string& clip, float fade) {
    if (!siblings_->animation) return;
    siblings_->animation->Rewind(clip);
    siblings_->animation->CrossFade(clip, fade);
}

void PlayerStates::PlayOneShot(const std::string& clip) {
    if (!siblings_->animation) return;
    siblings_->animation->Rewind(clip);
    siblings_->animation->CrossFade(clip, kOneShotFade, engine::PlayMode::StopAll);
}

void PlayerStates::GoBackIn(const std::string& clip, float beforeEnd) {
    // A 2 s clip with beforeEnd 0.75 returns to Normal after 1.25 s, so the next clip can blend in
    // over the end of this one.
    StartRoutine(SwitchStateTimed(PlayerState::Normal, ClipLength(clip) - beforeEnd));
}

void PlayerStates::InertialStop() {
    if (siblings_->controller) siblings_->controller->InertialStop();
}

// ---- Per frame ----

void PlayerStates::Update() {
    if (isStruggling && !InStruggle(playerState)) isStruggling = false;  // the state was written directly
    // Below half speed the step ends here, so cooldowns, idle time and state entries wait until
    // time runs faster.
    if (!isReady_ || engine::Time::timeScale() < 0.5f) return;
    Siblings& s = *siblings_;
    if (s.hub && s.hub->state().isInventoryOn) {
        if (playerState == PlayerState::Normal && s.animations)
            CrossFade(s.animations->GetAnimNameExplorationIdle(), 0.7f);
        return;
    }
    frameTime_ = engine::Time::deltaTime * engine::Time::timeScale();
    if (engine::Input::anyKeyDown() || playerState != PlayerState::Normal || isMoving)
        idleTime = 0.f;
    else
        idleTime += frameTime_;
    comboWindowTimer_ -= frameTime_;
    attackTimer_ -= frameTime_;
    reloadTimer_ -= frameTime_;
    // Derived anew in this step, so attackTimer_ alone decides how long an attack lasts.
    isAttacking = attackTimer_ > 0.f;
    // Stealth isn't given back when the danger ends; it takes another SetStealthing call.
    if (isInDanger) isStealthing = false;

    // Hide zones, the interaction sequence and the elevator panel write the state directly: a state found
    // changed since the last step counts as entered.
    if (playerState != seenState_) stateEntered_ = true;

    const int state = static_cast<int>(playerState);
    // Numbers 1 to 9 are Hiding to HurtCharged, so the enum's order matters here. These states
    // hold the character still on every step, while Dead and UsingPanel stop it once on entry.
    if (state >= 1 && state <= 9) InertialStop();
    switch (playerState) {
        case PlayerState::Normal:
            UpdateNormal();
            break;
        case PlayerState::Hiding:
            stateEntered_ = true;
            currentClip_ = isHideWall_ ? "clip_explo_idle_hide_wall" : "clip_explo_idle_hide_floor";
            CrossFade(currentClip_, kOneShotFade, engine::PlayMode::StopAll);
            break;
        case PlayerState::Grabbed:
            UpdateGrabbed();
            break;
        default:
            if (stateEntered_) {
                // Cleared before the entry actions, so a state change made during them still
                // counts as a new entry.
                stateEntered_ = false;
                UpdateEntered();
            }
            break;
    }
    seenState_ = playerState;
}

// Tries the cases in order of priority: aim, run, walk, idle, turn in place. The first four return
// once their clip is chosen, so one step fades to a single locomotion clip.
void PlayerStates::UpdateNormal() {
    Siblings& s = *siblings_;
    isInHitReaction = false;
    isRunning = s.hub && s.hub->IsRunning() && !(s.health && s.health->IsCritical());
    // The aim flag is frozen during an attack and until less than 0.1 s of the combo window is
    // left, so letting go of aim doesn't cut a combo short.
    if (attackTimer_ < 0.f && comboWindowTimer_ < 0.1f) isAiming = s.hub && s.hub->IsAiming();
    if (!s.animations) return;
    PlayerController* controller = s.controller.get();
    const bool stairs = s.animations->groundSlope != GroundSlope::Flat;

    if (isAiming) {
        if (attackTimer_ > 0.f && MountedType() > 2) InertialStop();
        if (!isMoving) {
            CrossFade(s.animations->GetAnimNameAim(), 0.2f);
            return;
        }
        moveAmount_ = controller ? controller->GetTargetDirectionMagnitude() : 0.f;
        const std::string clip = s.animations->GetAnimNameWalkAim();
        if (auto* state = s.animation ? s.animation->GetState(clip) : nullptr) {
            // An input of 0.1 still plays at 0.2 of the walk speed, so the clip never stands
            // still; walking backwards runs it in reverse.
            const float speed = std::clamp(moveAmount_, 0.2f, 1.f) * walkAnimationSpeed;
            state->speed = isMovingBackwards ? -speed : speed;
        }
        // Weak input fades in slowly: 0.1 takes 0.9 s, while 0.5 and above takes 0.15 s.
        CrossFade(clip, moveAmount_ < 0.5f ? 1.f - moveAmount_ : 0.15f);
        return;
    }
    if (isMoving && isRunning) {
        const std::string clip = s.animations->GetAnimNameExplorationRun();
        if (auto* state = s.animation ? s.animation->GetState(clip) : nullptr) {
            const float speed = controller ? controller->GetControllerSpeedWhileRunning() : 0.f;
            state->speed = std::clamp(speed, 0.8f, 1.f) * runAnimationSpeed * (stairs ? 1.25f : 1.f);
        }
        CrossFade(clip, kOneShotFade);
        return;
    }
    if (isMoving) {
        moveAmount_ = controller ? controller->GetTargetDirectionMagnitude() : 0.f;
        const std::string clip = s.animations->GetAnimNameExplorationWalk();
        if (auto* state = s.animation ? s.animation->GetState(clip) : nullptr)
            state->speed = std::clamp(moveAmount_, 0.2f, 1.f) * walkAnimationSpeed * (stairs ? 1.5f : 1.f);
        CrossFade(clip, moveAmount_ < 0.5f ? 1.f - moveAmount_ : 0.5f);
        return;
    }
    moveAmount_ = controller ? controller->GetPlayerRightTurning() : 0.f;
    if (moveAmount_ == 0.f) {
        // The long idle needs a character out of danger, unhurt and rested, with more than
        // idleLongDelay of idle time.
        const bool longIdle = !isInDanger && !Wounded() && !Tired() && idleTime > idleLongDelay;
        CrossFade(longIdle ? "clip_explo_idle_long" : s.animations->GetAnimNameExplorationIdle(), 0.7f);
        return;
    }
    // Keeps the sign but not less than 0.2 in size: -0.05 becomes -0.2, which plays the left turn
    // forwards at speed 0.2 with a fade of 0.8 s.
    const float turn =
        moveAmount_ > 0.f ? std::clamp(moveAmount_, 0.2f, 1.f) : std::clamp(moveAmount_, -1.f, -0.2f);
    const std::string clip = s.animations->GetAnimNameExplorationTurnLeft();
    // The left-turn clip plays forward for a left turn and backwards for a right one.
    if (auto* state = s.animation ? s.animation->GetState(clip) : nullptr) state->speed = -turn;
    CrossFade(clip, std::abs(turn) < 0.5f ? 1.f - std::abs(turn) : 0.5f);
}

void PlayerStates::UpdateGrabbed() {
    Siblings& s = *siblings_;
    if (s.hub && !s.hub->IsPlayerGrabbed()) {
        engine::Log::Warning("Breaking player strungled.");
        // Through SetPlayerState, so the centring ends and the character can walk again.
        SetPlayerState(PlayerState::Normal);
    }
    if (s.animations)
        CrossFade(s.animations->GetAnimNameStruggleLoop(), kOneShotFade, engine::PlayMode::StopAll);
    if (engine::Input::anyKeyDown()) ++strugglePresses_;
    struggleTimeLeft_ -= frameTime_;
    // Both ways out lead to the escape: the time running out, or more presses than needed. With 10
    // needed, the eleventh press frees the character.
    if (struggleTimeLeft_ < 0.f || strugglePresses_ > strugglePressesNeeded_) {
        playerState = PlayerState::StruggleEscape;
        // Needed here because Update copies the new state into seenState_ right after this call
        // and would not see a difference in the next step.
        stateEntered_ = true;
    }
}

// Entry actions of the one-shot, final and panel states.
void PlayerStates::UpdateEntered() {
    Siblings& s = *siblings_;
    PlayerAnimations* anims = s.animations.get();
    PlayerSounds* sounds = s.sounds.get();
    switch (playerState) {
        case PlayerState::Interacting: {
            currentClip_ = interactionAnimation == InteractionAnimation::Floor ? "clip_explo_interact_floor"
                                                                               : "clip_explo_interact";
            PlayOneShot(currentClip_);
            GoBackIn(currentClip_, 0.5f);
            break;
        }
        case PlayerState::MeleeRebound:
            isInHitReaction = true;
            currentClip_ = anims ? anims->GetAnimNameMeleeRebound() : "";
            PlayOneShot(currentClip_);
            GoBackIn(currentClip_, 0.15f);
            if (sounds) sounds->PlayMeleeSounds(0);
            break;
        case PlayerState::Struggle:
            isInHitReaction = true;
            // Struggle starts no timed return, so it lasts until the state is changed from
            // elsewhere.
            strugglePresses_ = 0;
            currentClip_ = anims ? anims->GetAnimNameStruggleLaunch() : "";
            PlayOneShot(currentClip_);
            // UpdateGrabbed fades to the loop on each step and so can't rewind it; it is rewound
            // once here to start from its beginning.
            if (anims && s.animation) s.animation->Rewind(anims->GetAnimNameStruggleLoop());
            if (sounds) sounds->PlayPainSounds();
            break;
        case PlayerState::StruggleEscape:
            isInHitReaction = true;
            currentClip_ = anims ? anims->GetAnimNameStruggleEscape() : "";
            PlayOneShot(currentClip_);
            GoBackIn(currentClip_, kTimedReturnLong);
            if (sounds) {
                sounds->PlayMeleeSounds(2);
                sounds->PlayGrabFreeSounds();
            }
            break;
        case PlayerState::Scared:
            isInHitReaction = false;
            lastScareClip_ = anims ? anims->GetAnimNameScared() : "";
            currentClip_ = lastScareClip_;
            PlayOneShot(currentClip_);
            GoBackIn(currentClip_, kTimedReturnLong);
            if (sounds) sounds->PlayShockSounds();
            break;
        case PlayerState::Hurt:
        case PlayerState::HurtCharged:
            isInHitReaction = true;
            if (playerState == PlayerState::Hurt) {
                currentClip_ = anims ? anims->GetAnimNameGetHit() : "";
            } else {
                lastHeavyHitClip_ = anims ? anims->GetAnimNameGetHitCharged() : "";
                currentClip_ = lastHeavyHitClip_;
            }
            PlayOneShot(currentClip_);
            GoBackIn(currentClip_, kTimedReturnLong);
            if (sounds) sounds->PlayPainSounds();
            break;
        case PlayerState::Dead:
            InertialStop();
            isInHitReaction = false;
            isAlive = false;
            currentClip_ = anims ? anims->GetAnimNameDie() : "";
            CrossFade(currentClip_, kOneShotFade, engine::PlayMode::StopAll);
            // Also needed here, since a Dead state written directly doesn't pass through
            // SetPlayerState.
            StopAllRoutines();
            if (sounds) sounds->PlayDeathSounds();
            break;
        case PlayerState::UsingPanel:
            InertialStop();
            isInHitReaction = false;
            break;
        default:
            break;
    }
}

// ---- Attacks ----

void PlayerStates::OnPlayerAttack() {
    if (!isReady_) return;
    if (MountedType() < 3)
        FireGun();
    else
        SwingMelee();
}

void PlayerStates::FireGun() {
    Siblings& s = *siblings_;
    // A press during a reload clip only asks the reload to stop; a looping ReloadSequence reads
    // the cleared flag after its current pass. The shot needs another press once the timer has run
    // out.
    if (reloadTimer_ >= 0.f) {
        isReloading = false;
        reloadStep_ = 1;
        if (s.hub) s.hub->ResetReloadButtons();
        return;
    }
    if (attackTimer_ >= 0.f) return;
    isReloading = false;
    reloadStep_ = 1;
    if (s.hub) s.hub->ResetReloadButtons();
    PlayerWeapons* weapons = s.weapons.get();
    if (!weapons || !weapons->IsThereClipAmmoToBeFired()) {
        if (weapons) weapons->WeaponTickSound();
        // The flag keeps further presses from queuing more automatic reloads during the 0.4 s
        // wait; ReloadSequence sets it again.
        if (canAutoReload_ && weapons && weapons->IsThereTotalAmmoToFillClip()) {
            canAutoReload_ = false;
            StartRoutine(DelayedReload(0.4f));
        }
        return;
    }
    const std::string clip = s.animations ? s.animations->GetAnimNameFireGuns() : "";
    // A 0.6 s clip blocks the next shot for 0.5 s; the last 0.1 s is left for the fade into it.
    attackTimer_ = ClipLength(clip) - 0.1f;
    Replay(clip, 0.1f);
    weapons->WeaponAttack(1.f, 1.f);
}

void PlayerStates::SwingMelee() {
    Siblings& s = *siblings_;
    // A press in the open window moves the combo on by one step, provided the last swing's attack
    // time is over. With the window closed, or after the finisher, the combo starts again from 0.
    if (comboWindowTimer_ > 0.f && comboIndex_ < 2) {
        if (attackTimer_ < 0.f && comboStepDone_) {
            ++comboIndex_;
            // Stays cleared until a swing is really made, so presses can't skip a step.
            comboStepDone_ = false;
        }
    } else {
        comboIndex_ = 0;
        comboStepDone_ = false;
    }
    if (attackTimer_ > 0.f) return;
    PlayerAnimations* anims = s.animations.get();
    PlayerWeapons* weapons = s.weapons.get();
    PlayerHealth* health = s.health.get();
    const int multiplier = weapons ? weapons->GetCurrentMeleeStaminaMultiplier() : 0;
    auto swing = [&](const std::string& clip, int sound, float damage, float push) {
        comboStepDone_ = true;
        Replay(clip, 0.1f);
        if (s.sounds) s.sounds->PlayMeleeSounds(sound);
        if (weapons) weapons->WeaponAttack(damage, push);
    };
    // When no case matches, the press makes no swing: a tired character stays at index 1 until the
    // window closes and a later press starts from 0.
    if (comboIndex_ == 0) {
        // With a 1 s clip the window is 0.75 s; a cooldown factor of 0.6 makes the attack 0.45 s,
        // so the second swing can follow between 0.45 and 0.75 s. A factor of 1 or more would
        // leave no gap to chain in.
        comboWindowTimer_ = 0.75f * ClipLength(anims ? anims->GetAnimNameMeleeCombo(0) : "");
        attackTimer_ = comboWindowTimer_ * (Tired() ? singleCooldownFactorTired : singleCooldownFactor);
        if (health) health->RemoveMeleeStamina(1, multiplier);
        swing(anims ? anims->GetAnimNameMeleeSingle() : "", 0, 1.f, 1.f);
    } else if (comboIndex_ == 1 && !Tired()) {
        if (health) health->RemoveMeleeStamina(2, multiplier);
        const std::string clip = anims ? anims->GetAnimNameMeleeCombo(1) : "";
        comboWindowTimer_ = 0.75f * ClipLength(clip);
        // Asks again after the stamina was taken, because this swing may have tired the character.
        attackTimer_ = comboWindowTimer_ * (Tired() ? comboCooldownFactorTired : comboCooldownFactor);
        swing(clip, 1, comboDamageMultiplier, comboPushMultiplier);
    } else if (comboIndex_ == 2 && !Tired() && !MedTired()) {
        if (health) health->RemoveMeleeStamina(3, multiplier);
        const std::string clip = anims ? anims->GetAnimNameMeleeCombo(2) : "";
        // Window and attack end together, so nothing can follow the finisher but a new combo.
        comboWindowTimer_ = attackTimer_ = 0.75f * ClipLength(clip);
        swing(clip, 2, finisherDamageMultiplier, finisherPushMultiplier);
    }
}

// ---- Reloads ----

void PlayerStates::OnPlayerReload() {
    if (!isReady_) return;
    StartRoutine(ReloadSequence());
}

engine::Routine PlayerStates::DelayedReload(float delay) {
    co_await engine::Seconds{delay};
    OnPlayerReload();
}

std::string PlayerStates::ReloadClip(int step) const {
    PlayerAnimations* anims = siblings_->animations.get();
    if (!anims) return "";
    // Step 0 is the one-clip gun reload; 1 to 3 are the shotgun's opening, loading loop and
    // closing.
    return step == 0 ? anims->GetAnimNameReloadGun() : anims->GetAnimNameReloadShotgun(step);
}

// Drives the reload clips, flags and timers; the weapon manager moves the ammunition from the clips' events.
engine::Routine PlayerStates::ReloadSequence() {
    canAutoReload_ = true;
    const int type = MountedType();
    isReloading = true;
    reloadStep_ = 1;

    if (type == 1) {
        const std::string clip = ReloadClip(0);
        reloadTimer_ = ClipLength(clip);
        Replay(clip, 0.3f);
        // The wait takes the full length now, while Update counts reloadTimer_ down for FireGun to
        // test.
        co_await engine::Seconds{reloadTimer_};
        isReloading = false;
        if (GameEventManager::Ins) GameEventManager::Ins->ResetReloadButtons();
        co_return;
    }

    std::string clip = ReloadClip(1);
    // Cut by 0.3 s, the length of the fade into the next stage.
    reloadTimer_ = ClipLength(clip) - 0.3f;
    Replay(clip, 0.3f);
    co_await engine::Seconds{reloadTimer_};
    isReloading = false;
    reloadStep_ = 2;

    for (;;) {
        PlayerWeapons* weapons = siblings_->weapons.get();
        // The counts are read anew on each pass because the clips' events change them during the
        // waits. A clip that is full already skips the loop and goes straight to the closing
        // stage.
        if (!weapons || weapons->GetMountedWeaponCurrentClipSize() >= weapons->GetMountedWeaponClipSize() ||
            !weapons->IsThereTotalAmmoToFillClip())
            break;
        // Doubles as the stop signal: FireGun or a reset clears it during the wait.
        isReloading = true;
        clip = ReloadClip(2);
        reloadTimer_ = ClipLength(clip);
        // The wait ends 0.15 s before the clip does but the next fade takes 0.3 s, so the clip
        // loops to keep moving under that fade.
        if (engine::AnimationState* state =
                siblings_->animation ? siblings_->animation->GetState(clip) : nullptr)
            state->wrapMode = engine::WrapMode::Loop;
        Replay(clip, 0.3f);
        co_await engine::Seconds{reloadTimer_ - 0.15f};
        if (!isReloading) break;  // an attack press ends the loop after this pass
        isReloading = false;
    }

    reloadStep_ = 3;
    isReloading = true;
    clip = ReloadClip(3);
    // The extra 0.2 s keeps FireGun from shooting until shortly after the closing clip ends.
    reloadTimer_ = ClipLength(clip) + 0.2f;
    Replay(clip, 0.3f);
    co_await engine::Seconds{reloadTimer_};
    isReloading = false;
    if (GameEventManager::Ins) GameEventManager::Ins->ResetReloadButtons();
}

}  // namespace game
