/*
 * Drives a third-person camera that orbits a target. Once the data is ready it loads the settings,
 * detaches from its parent and takes its first angles from the save or the player. Each frame then
 * turns stick input, an assisted-aim lock or a custom target into a wanted rotation, eases
 * rotation and position, and casts a ray from the pivot that sets the distance for the next frame.
 * A custom target runs as a routine that borrows the target, distance and speeds until
 * EndCustomTarget gives them up again.
 */
#include "game/player/OrbitCollision.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveWriters.h"
#include "game/core/SimpleConsole.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/MouseOrbit.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEnemyDetector.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/touch/TouchScreenControl.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/ReadyChain.h"

namespace game {

constexpr int kSaveOrder = 10;  // in a full save: after the player's place

using engine::Input;
using engine::Quat;
using engine::Time;
using engine::Vec3;

REGISTER_COMPONENT(OrbitCollision, .Field("player", &OrbitCollision::player)
                                       .Field("target", &OrbitCollision::target)
                                       .Field("aimHeightTarget", &OrbitCollision::aimHeightTarget)
                                       .Field("playerStates", &OrbitCollision::playerStates)
                                       .Field("distanceFactor", &OrbitCollision::distanceFactor)
                                       .Field("smoothSpeed", &OrbitCollision::smoothSpeed)
                                       .Field("followSpeed", &OrbitCollision::followSpeed)
                                       .Field("aimFollowSpeed", &OrbitCollision::aimFollowSpeed)
                                       .Field("pitchMin", &OrbitCollision::pitchMin)
                                       .Field("pitchMax", &OrbitCollision::pitchMax)
                                       .Field("yawSpeed", &OrbitCollision::yawSpeed)
                                       .Field("pitchSpeed", &OrbitCollision::pitchSpeed)
                                       .Field("idleSwaySpeed", &OrbitCollision::idleSwaySpeed)
                                       .Field("moveSwaySpeed", &OrbitCollision::moveSwaySpeed)
                                       .Field("swayAngle", &OrbitCollision::swayAngle)
                                       .Field("cameraOffset", &OrbitCollision::cameraOffset)
                                       .Field("lookOffset", &OrbitCollision::lookOffset)
                                       .Field("aimCameraOffset", &OrbitCollision::aimCameraOffset)
                                       .Field("aimLookOffset", &OrbitCollision::aimLookOffset)
                                       .Field("collisionLayers", &OrbitCollision::collisionLayers));

namespace {

// EndCustomTarget sets the three speeds to these constants after the custom target has lowered
// them to kCustomTargetRate.
constexpr float kDefaultSmoothSpeed = 12.f;
constexpr float kDefaultFollowSpeed = 12.f;
constexpr float kDefaultAimFollowSpeed = 48.f;
constexpr float kCustomTargetRate = 3.f;
// Seconds one assisted-aim lock may last. LateUpdate refills the timer while the player is not
// aiming.
constexpr float kAutoAimTime = 0.3f;

// A vector shorter than 1e-5 gives zero, so a nearly empty offset does not divide by zero and
// spread NaN into the camera's position.
Vec3 NormalizedOrZero(const Vec3& v) {
    const float length = engine::Magnitude(v);
    return length < 1e-5f ? Vec3(0.f) : v / length;
}

// In these states the pivot takes the height of aimHeightTarget even when the player is not
// aiming.
bool UsesAimHeight(PlayerState state) {
    return state == PlayerState::Struggle || state == PlayerState::Grabbed ||
           state == PlayerState::StruggleEscape;
}

}  // namespace

float OrbitCollision::ClampAngle(float angle, float min, float max) {
    return MouseOrbit::ClampAngle(angle, min, max);
}

void OrbitCollision::Awake() {
    Ins = this;
    SaveWriters::Add(kSaveOrder, this, &OrbitCollision::Serialize);
    camera = &gameObject();
    if (auto* body = GetComponent<engine::Rigidbody>()) body->freezeRotation = true;
}

void OrbitCollision::OnApplicationQuit() {
    // Clears the shared pointer only while it still refers to this object, so another instance
    // that has taken its place stays registered.
    if (Ins == this) Ins.reset();
}

void OrbitCollision::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins), DoorManager::Ins && DoorManager::Ins->isReady(),
                   DoorManager::OnReady, &OrbitCollision::OnDataReady);
}

// Needs GameDataManager::Ins, which is read below without a test. The order matters: defaults
// first, then preferences over them, then the starting angles, and the ready signal last.
void OrbitCollision::OnDataReady() {
    DoorManager::OnReady.Remove(this, &OrbitCollision::OnDataReady);
    if (PlayerStates::Ins) enemyDetector = PlayerStates::Ins->GetComponent<PlayerEnemyDetector>();
    eventManager = GameEventManager::Ins;
    if (!player || !target || !playerStates)
        engine::Log::Warning(
            "OrbitCollision needs its player, target and playerStates; the camera stays put.");

    // These values hold when a preference is absent. The current distance starts at 2 even if the
    // preferred one differs; LateUpdate then eases it across.
    cameraSensibilityExplo = 0.5f;
    cameraSensibilityCombat = 0.5f;
    distance = 2.f;
    distanceOriginal = 2.f;

    using Prefs = GlobalDataPreferences;
    if (Prefs::HasKey(keys::kCameraExplorationSensibility))
        cameraSensibilityExplo = Prefs::GetFloat(keys::kCameraExplorationSensibility);
    if (Prefs::HasKey(keys::kCameraCombatSensibility))
        cameraSensibilityCombat = Prefs::GetFloat(keys::kCameraCombatSensibility);
    if (Prefs::HasKey(keys::kAssistedAimSystem)) isAutoAimEnabled = Prefs::GetBool(keys::kAssistedAimSystem);
    // A missing key is written with the current value, so the preference exists from the first run
    // on.
    if (Prefs::HasKey(keys::kCameraInvertYAxis))
        invertYAxis = Prefs::GetBool(keys::kCameraInvertYAxis);
    else
        Prefs::SetBool(keys::kCameraInvertYAxis, invertYAxis);
    if (Prefs::HasKey(keys::kCameraDistanceToPlayerExplo))
        distanceOriginal = Prefs::GetFloat(keys::kCameraDistanceToPlayerExplo);

    engine::Transform& cam = camera->transform();
    // Without a parent, the camera moves only through the eased position and rotation; a parent's
    // own movement would be added on top.
    cam.SetParent(nullptr);

    GameDataManager& data = *GameDataManager::Ins;
    // This entry serves only as a marker that a camera place was saved. Its text is not read any
    // further.
    const auto saved = data.GetString(keys::kSetCameraPosRot);
    if (saved && !saved->empty()) {
        cam.SetPosition(Vec3(data.GetFloat(keys::kPlayerCamPositionX),
                             data.GetFloat(keys::kPlayerCamPositionY),
                             data.GetFloat(keys::kPlayerCamPositionZ)));
        cam.SetForward(Vec3(data.GetFloat(keys::kPlayerCamDirectionX),
                            data.GetFloat(keys::kPlayerCamDirectionY),
                            data.GetFloat(keys::kPlayerCamDirectionZ)));
        // The angles are read back from the restored direction, so the first orbit input continues
        // from there.
        const Vec3 e = cam.eulerAngles();
        yaw = e.y;
        pitch = e.x;
        engine::Log::Info("Maincamera position/direction setted from save data.");
    } else if (player) {
        // Without a saved place the camera takes the player's heading, with 7 degrees added to the
        // pitch: a level player gives a pitch of 7.
        const Vec3 e = player->transform().eulerAngles();
        yaw = e.y;
        pitch = e.x + 7.f;
    }

    // Joins a member function pointer with this object, so that both commands can be registered as
    // plain callables.
    auto bind = [this](std::string (OrbitCollision::*m)(const ConsoleCommandArgs&)) {
        return [this, m](const ConsoleCommandArgs& a) { return (this->*m)(a); };
    };
    SimpleConsole::AddCommand("camtaas", "Toggle On/Off Assisted Aim System.",
                              bind(&OrbitCollision::ToggleAssistedAim), this);
    SimpleConsole::AddCommand("camiya", "Invert Camera Y Axis!", bind(&OrbitCollision::ToggleInvertY), this);

    SetReady();
}

// The flag is set before the event is raised, so a listener that asks isReady_ through the camera
// finds it true. A second call raises nothing.
void OrbitCollision::SetReady() {
    if (isReady_) return;
    isReady_ = true;
    OnReady.Raise();
}

// ---- placement ----

void OrbitCollision::LateUpdate() {
    if (!isReady_ || Time::timeScale() < 0.5f) return;
    if (eventManager && eventManager->state().isInventoryOn) return;
    if (!target || !player || !playerStates) return;
    const float dt = Time::deltaTime;
    // Kept for ReplaceCameraBehindPlayerInOneFrame and the turn routine, which ease with the time
    // of the last frame placed here.
    frameTime = dt;
    engine::Transform& cam = camera->transform();
    const PlayerStates& states = *playerStates;

    // 1. Orbit input.
    if (isMovingToCustomTarget) {
        // Yaw and pitch follow the camera while it is led by a custom target, so stick input later
        // resumes from the view reached and not from the old angles.
        const Vec3 e = cam.eulerAngles();
        yaw = e.y;
        pitch = e.x;
        targetRotation = target->transform().rotation();
    } else {
        // Sensitivity is held to 0..1 and doubled below. The default of 0.5 therefore leaves
        // yawSpeed and pitchSpeed as degrees per second at an axis value of 1, and 1 doubles them.
        const float sens =
            engine::Clamp01(states.isAiming ? cameraSensibilityCombat : cameraSensibilityExplo);
        engine::Vec2 stick(0.f);
        if (eventManager && eventManager->lookTouchControl)
            stick = eventManager->lookTouchControl->stickValue;
        yaw += dt * ((Input::GetAxis("Right Stick X Mobile") + stick.x * 0.1f) * yawSpeed * sens * 2.f);
        const float d =
            dt * ((Input::GetAxis("Right Stick Y Mobile") + stick.y * 0.1f) * pitchSpeed * sens * 2.f);
        // Angles read from the camera may come as 350 where -10 is meant; the clamp removes whole
        // turns before it applies the limits, if these allow -10.
        pitch = ClampAngle(invertYAxis ? pitch + d : pitch - d, pitchMin, pitchMax);
    }

    // 2. Mode.
    const bool aimView = states.isAiming && !isMovingToCustomTarget;
    // A dead player keeps the last wanted rotation, and a custom target has already set it above,
    // so neither gets sway, recentring or assisted aim.
    if (!states.isAlive || isMovingToCustomTarget) {
        replacingBehindPlayer = false;
    } else if (!aimView && !autoAimLocked) {
        autoAimLocked = false;
        // Each frame of ordinary orbiting arms the lock again with a full timer, so every new aim
        // can start one lock.
        autoAimArmed = true;
        autoAimTimer = kAutoAimTime;
        // Running uses the full sway speed, walking half of it, and standing still the idle speed.
        swaySpeed =
            states.isMoving ? (states.isRunning ? moveSwaySpeed : moveSwaySpeed * 0.5f) : idleSwaySpeed;
        // Must come before the rotation is built, so that a recentring takes effect in the same
        // frame.
        Recentre();
        // The sine lies within -1..1, so the tilt never exceeds swayAngle to either side.
        const float roll = std::sin(static_cast<float>(Time::time) * swaySpeed) * swayAngle;
        targetRotation = engine::Euler(pitch, yaw, roll);
    } else if (!autoAimArmed || !isAutoAimEnabled) {
        // Manual aiming: the lock is spent, found no enemy or is switched off, and the view holds
        // without sway.
        targetRotation = engine::Euler(pitch, yaw, 0.f);
    } else {
        // Also reached after aiming has stopped while a lock is still running, so the lock ends
        // through its own timer or the loss of its enemy.
        AssistedAim(dt);
    }

    // 3. Orbit direction, 4. pivot.
    orbitDirection = NormalizedOrZero(OrbitVector(aimView));
    pivot = PivotPoint(aimView || UsesAimHeight(states.playerState));

    // 5.-8. Smoothed rotation and position.
    currentRotation = engine::Lerp(currentRotation, targetRotation, smoothSpeed * dt);
    // The distance is the one the ray test chose at the end of the previous frame.
    desiredPosition = pivot + orbitDirection * distance * distanceFactor;
    // Entering aim raises the follow speed gradually instead of at once. From 12 towards 48 at 60
    // frames a second, the first frame reaches 12.6; leaving aim drops it straight back to
    // followSpeed.
    if (!states.isAiming || isMovingToCustomTarget)
        currentFollowSpeed = followSpeed;
    else
        currentFollowSpeed = engine::Lerp(currentFollowSpeed, aimFollowSpeed, dt);
    currentPosition = engine::Lerp(currentPosition, desiredPosition, dt * currentFollowSpeed);
    cam.SetPositionAndRotation(currentPosition, currentRotation);

    // 9. Collision: the ray from the pivot shortens the distance.
    float limit = distanceOriginal;
    if (states.isAiming) {
        const bool fireable = PlayerWeapons::Ins && PlayerWeapons::Ins->IsCurrentWeaponFireable();
        // A fireable weapon brings the camera to 1.2 whatever the chosen distance. With any other
        // weapon, aiming uses nine tenths of it, so 2 becomes 1.8.
        limit = fireable ? 0.6f * 2.f : 1.f * 0.9f * distanceOriginal;
    }
    engine::RaycastHit hit;
    const float goal =
        engine::Physics::Raycast(pivot, orbitDirection, hit, limit, collisionLayers) ? hit.distance : limit;
    // The distance eases towards an obstacle and away from it alike. From 2 with a hit at 1, speed
    // 12 and 60 frames a second, the next distance is 1.8.
    distance = engine::Lerp(distance, goal, smoothSpeed * dt);
}

// Recentring only copies the player's angles into yaw and pitch; the smoothing in LateUpdate makes
// the actual turn. It needs the Normal state, and without an event manager nothing else forbids
// it.
void OrbitCollision::Recentre() {
    const bool doubleTap =
        eventManager && eventManager->lookTouchControl && eventManager->lookTouchControl->isDoubleTapUp();
    const bool request = doubleTap || Input::GetButton("Replace Camera Android") ||
                         Input::GetKeyDown(engine::KeyCode::LeftControl);
    const bool canCentre = !eventManager || eventManager->CanTheCameraBeCentered();
    if (request && playerStates->playerState == PlayerState::Normal && canCentre) {
        replacingBehindPlayer = true;
        const Vec3 e = player->transform().eulerAngles();
        yaw = e.y;
        pitch = e.x;
    } else {
        replacingBehindPlayer = false;
    }
}

// Runs one lock from search to end. The first call looks for an active enemy nearby, and later
// calls keep turning towards the closest one until the time is spent.
void OrbitCollision::AssistedAim(float dt) {
    if (!autoAimLocked) {
        autoAimLocked = enemyDetector && enemyDetector->IsAnyActiveEnemyNearBy();
        if (!autoAimLocked) {
            targetRotation = engine::Euler(pitch, yaw, 0.f);
            // Disarming stops the search for the rest of this aim; an orbit frame without aiming
            // arms it again.
            autoAimArmed = false;
            return;
        }
    }
    // A locked enemy that no longer exists ends the lock as a spent timer does.
    const auto enemy = enemyDetector ? enemyDetector->GetClosestActiveEnemyPosition() : std::nullopt;
    if (autoAimTimer > 0.f && enemy) {
        autoAimTimer -= dt;
        engine::Transform& cam = camera->transform();
        // Yaw and pitch follow the camera during the lock, so manual aiming takes over from the
        // locked view.
        const Vec3 e = cam.eulerAngles();
        yaw = e.y;
        pitch = e.x;
        autoAimDirection = NormalizedOrZero(*enemy - cam.position());
        targetRotation = engine::LookRotation(autoAimDirection, engine::vec3::up);
    } else {
        // The wanted rotation is left as it was for this frame. Being disarmed, the next frame
        // goes to manual aim or ordinary orbiting.
        autoAimLocked = false;
        autoAimArmed = false;
    }
}

// Only the height is swapped: a target at (1, 1, 4) with the aim object at height 1.6 gives (1,
// 1.6, 4). Without an aim object the target's own position is used.
Vec3 OrbitCollision::PivotPoint(bool aimHeight) const {
    const Vec3 p = target->transform().position();
    if (!aimHeight || !aimHeightTarget) return p;
    return Vec3(p.x, aimHeightTarget->transform().position().y, p.z);
}

// Both offsets pass through the same camera transform, so the camera's position cancels out and
// the difference is a direction that turns with the view.
Vec3 OrbitCollision::OrbitVector(bool aim) const {
    const engine::Transform& cam = camera->transform();
    return cam.TransformPoint(aim ? aimCameraOffset : cameraOffset) -
           cam.TransformPoint(aim ? aimLookOffset : lookOffset);
}

// Takes the last wanted rotation at once but moves the position by a single eased step. The
// player's angles are stored for the next LateUpdate. Unlike there, the orbit vector is only
// shortened to the distance, never stretched to it.
void OrbitCollision::ReplaceCameraBehindPlayerInOneFrame() {
    if (!target || !player || !playerStates) return;
    const bool aiming = playerStates->isAiming;
    const Vec3 e = player->transform().eulerAngles();
    yaw = e.y;
    pitch = e.x;
    pivot = PivotPoint(aiming);
    orbitDirection = engine::ClampMagnitude(OrbitVector(aiming), distance);
    currentRotation = targetRotation;
    desiredPosition = pivot + orbitDirection;
    currentPosition =
        engine::Lerp(currentPosition, desiredPosition, frameTime * (aiming ? aimFollowSpeed : followSpeed));
    camera->transform().SetPositionAndRotation(currentPosition, currentRotation);
}

// ---- custom target ----

void OrbitCollision::SetCustonTarget(engine::SceneObject* customTarget, float duration, float customDistance,
                                     bool canMove, bool flashlightOn, bool flashlightOffAtEnd,
                                     bool runOffAtEnd, bool aimOffAtEnd) {
    // Stopping the routine also skips its closing call, so the end is run here by hand. Otherwise
    // the new routine would save the borrowed target and distance as the originals. The false
    // flags force nothing off; the flashlight just returns to its earlier state.
    if (isMovingToCustomTarget) {
        StopAllRoutines();
        EndCustomTarget(false, false, false);
    }
    StartRoutine(CustomTargetRoutine(customTarget, duration, customDistance, canMove, flashlightOn,
                                     flashlightOffAtEnd, runOffAtEnd, aimOffAtEnd));
}

// The parameters live in the routine's own frame across the waits, which is why the target is
// taken as a handle by value and not as a reference to the caller's.
engine::Routine OrbitCollision::CustomTargetRoutine(engine::Ref<engine::SceneObject> customTarget,
                                                    float duration, float customDistance, bool canMove,
                                                    bool flashlightOn, bool flashlightOffAtEnd,
                                                    bool runOffAtEnd, bool aimOffAtEnd) {
    isMovingToCustomTarget = true;
    // Target and distance must be saved before the lines below overwrite them, since
    // EndCustomTarget restores from these copies.
    savedTarget = target;
    savedDistanceOriginal = distanceOriginal;
    target = customTarget;
    // Zero becomes 0.001, which keeps the length of the collision ray above zero.
    distanceOriginal = customDistance == 0.f ? 0.001f : customDistance;
    smoothSpeed = followSpeed = aimFollowSpeed = kCustomTargetRate;
    SetPlayerCanMove(canMove);
    flashlightWasOn = FlashlightBehavior::Ins && FlashlightBehavior::Ins->IsOn();
    // The toggle has to come before isPlayerInTutorial is set below, because the switch refuses to
    // work while that flag is on.
    if (flashlightWasOn != flashlightOn && eventManager) eventManager->ToggleFlashlight();
    if (eventManager) eventManager->HideHud(true, false, false);
    if (FlashlightBehavior::Ins) FlashlightBehavior::Ins->isPlayerInTutorial = true;
    co_await TurnPlayerToTargetRoutine(duration);
    EndCustomTarget(flashlightOffAtEnd, runOffAtEnd, aimOffAtEnd);
}

// Turns the player on the ground plane while the time runs down. The target is read anew each
// frame, so a moving one is followed, and if it disappears the wait still runs to its end. A
// duration of zero or less finishes without a turn.
engine::Routine OrbitCollision::TurnPlayerToTargetRoutine(float duration) {
    float remaining = duration;
    while (remaining > 0.f) {
        if (target && player) {
            engine::Transform& p = player->transform();
            const Vec3 t = target->transform().position();
            // Dropping both heights keeps the player upright when the target is higher or lower.
            const Vec3 flat = Vec3(t.x, 0.f, t.z) - Vec3(p.position().x, 0.f, p.position().z);
            p.SetForward(engine::Lerp(p.forward(), flat, frameTime * smoothSpeed));
        }
        remaining -= Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

// Undoes what the routine changed, both at its normal end and when a new target cuts it short.
void OrbitCollision::EndCustomTarget(bool flashlightOff, bool runOff, bool aimOff) {
    if (eventManager) eventManager->ShowHud(false);
    SetPlayerCanMove(true);
    FlashlightBehavior* flashlight = FlashlightBehavior::Ins.get();
    // Cleared before the toggles below, which would be refused while the flag is set.
    if (flashlight) flashlight->isPlayerInTutorial = false;
    const bool lightOn = flashlight && flashlight->IsOn();
    if (flashlightOff) {
        if (lightOn) {
            if (eventManager) eventManager->ToggleFlashlight();
            engine::Log::Info("Forcing Flahlight Off");
        }
    } else if (lightOn != flashlightWasOn && eventManager) {
        // Restores the state from before the target: a lamp that was off and was lit for the scene
        // differs from flashlightWasOn, so one toggle puts it out.
        eventManager->ToggleFlashlight();
    }
    if (aimOff && eventManager && eventManager->IsAiming()) {
        eventManager->ToggleAim();
        engine::Log::Info("Forcing Aim Off");
    }
    if (runOff) {
        if (eventManager) eventManager->ToggleRunOff();
        engine::Log::Info("Forcing Run Off");
    }
    // From here LateUpdate reads the stick again, starting from the angles it copied off the
    // camera.
    isMovingToCustomTarget = false;
    smoothSpeed = kDefaultSmoothSpeed;
    followSpeed = kDefaultFollowSpeed;
    aimFollowSpeed = kDefaultAimFollowSpeed;
    distanceOriginal = savedDistanceOriginal;
    target = savedTarget;
}

// The controller is looked up on the object that holds the player's states; if either is absent
// the call does nothing.
void OrbitCollision::SetPlayerCanMove(bool canMove) {
    if (!playerStates) return;
    if (auto* controller = playerStates->GetComponent<PlayerController>()) controller->canMove = canMove;
}

// ---- console and save ----

namespace {

// The reply of a setting the console changed, with the failure when the preference file was not written.
std::string StoredReply(const std::string& reply) {
    if (GlobalDataPreferences::Flush()) return reply;
    return reply + " (for this run only: the preference file cannot be written)";
}

}  // namespace

// The new value applies from the next LateUpdate and is stored as a preference, so OnDataReady
// finds it on a later start.
std::string OrbitCollision::ToggleAssistedAim(const ConsoleCommandArgs&) {
    isAutoAimEnabled = !isAutoAimEnabled;
    GlobalDataPreferences::SetBool(keys::kAssistedAimSystem, isAutoAimEnabled);
    return StoredReply(isAutoAimEnabled ? "Assisted Aim System ON" : "Assisted Aim System OFF");
}

// The flag picks the sign of the pitch step in LateUpdate; the current pitch itself does not
// change.
std::string OrbitCollision::ToggleInvertY(const ConsoleCommandArgs&) {
    invertYAxis = !invertYAxis;
    GlobalDataPreferences::SetBool(keys::kCameraInvertYAxis, invertYAxis);
    return StoredReply(invertYAxis ? "Camera Y Axis inverted: ON" : "Camera Y Axis inverted: OFF");
}

// Writes the world position and forward direction that OnDataReady reads back. That method uses
// them only when the kSetCameraPosRot entry is filled, and this one does not write that entry. A
// forward direction carries no roll, so the sway tilt is not kept.
void OrbitCollision::Serialize() {
    if (!GameDataManager::Ins) return;
    GameDataManager& data = *GameDataManager::Ins;
    const engine::Transform& cam = camera->transform();
    const Vec3 p = cam.position();
    const Vec3 f = cam.forward();
    data.SetFloat(keys::kPlayerCamPositionX, p.x);
    data.SetFloat(keys::kPlayerCamPositionY, p.y);
    data.SetFloat(keys::kPlayerCamPositionZ, p.z);
    data.SetFloat(keys::kPlayerCamDirectionX, f.x);
    data.SetFloat(keys::kPlayerCamDirectionY, f.y);
    data.SetFloat(keys::kPlayerCamDirectionZ, f.z);
}

}  // namespace game
