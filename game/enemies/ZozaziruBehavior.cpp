/*
 * Drives the stalker from a hidden wait to her hunt of the player. SetUp holds everything back
 * until the player is ready; LateUpdate then counts down spawnDelay, places her near the player
 * and from there on runs one state per frame. Each of those frames refreshes the timers and the
 * path distance before the state runs, since the states share these fields. State changes go
 * through SwitchState, TakeState or the timed switch, while a hit cancels pending routines and
 * forces the chase.
 */
#include "game/enemies/ZozaziruBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameEventManager.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerStates.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kZozaziruOutOfSight = 100.f;     // height she waits at before she is placed
constexpr float kZozaziruFovEyeHeight = 1.f;     // above her floor, for the view cone
constexpr float kZozaziruSightEyeHeight = 1.7f;  // above her floor, for the ray
// Path length left to the player below which the player's gaze may turn to her.
constexpr float kZozaziruLookAtPath = 10.f;

// A flinch angle: drawn in [lo, hi], then kept at least `least` away from zero on its side, at most `most`.
float ZozaziruFlinchAngle(float lo, float hi, float least, float most) {
    const float v = engine::Random::Range(lo, hi);
    // With lo -50, hi 40, least 25 and most 40, a draw of -50 becomes -40, -3 becomes -25 and 10
    // becomes 25. Zero counts as positive.
    return v < 0.f ? std::clamp(v, -most, -least) : std::clamp(v, least, most);
}
}  // namespace

const char* ToString(ZozaziruState state) {
    static const char* const names[] = {"Spawning", "Inactive", "Teleporting", "Idle",      "Following",
                                        "Spotting", "Chase",    "Attack",      "AttackIdle"};
    // The state's number is the index, so the names must stay in the order of the enum, and a new
    // state needs both a name and a higher bound here. A number outside the table gives "?".
    const int i = static_cast<int>(state);
    return i >= 0 && i < 9 ? names[i] : "?";
}

// ---- creation and set-up

void ZozaziruBehavior::Awake() {
    animationCached = GetComponent<engine::Animation>();
    agent = GetComponent<engine::NavMeshAgent>();
    if (agent) {
        // The agent must not move or turn her while she hangs out of sight; PlaceNearPlayer gives
        // it the position back.
        agent->updatePosition = false;
        agent->updateRotation = false;
    }
    transform().SetPosition(transform().position() + Vec3(0.f, kZozaziruOutOfSight, 0.f));
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerTrans = &player->transform();
        playerStates = player->GetComponent<PlayerStates>();
        playerHealth = player->GetComponent<PlayerHealth>();
        playerIK = player->GetComponent<PlayerIK>();
    }
    // Collected once, so PlaceNearPlayer stops only the messages that exist at this moment.
    for (InteractiveMessage* message : world().FindObjectsOfType<InteractiveMessage>())
        interactiveMessages.emplace_back(message);
    if (engine::Camera* camera = engine::Camera::main()) cameraTrans = &camera->transform();
    // Taken before the first flinch is written; HurtRotations falls back on it as the unbent pose.
    if (spineBone) spineRest_ = spineBone->localRotation();
    currentDistanceToTarget = 0.f;
}

void ZozaziruBehavior::Start() {
    StartRoutine(SetUp());
}

engine::Routine ZozaziruBehavior::SetUp() {
    soundManager = SoundManager::Ins;
    if (!cameraTrans)
        if (engine::Camera* camera = engine::Camera::main()) cameraTrans = &camera->transform();
    if (!soundManager || !playerTrans || !playerStates || !playerHealth)
        engine::Log::Warning("ZozaziruBehavior on '" + name() +
                             "': no sound manager or no player with its states and health in the scene; she "
                             "waits and never appears");
    // Nothing in the loop looks the references up again, so the wait is really for the player's
    // states to become ready. Until it ends isReady stays false and LateUpdate does nothing.
    while (!soundManager || !playerTrans || !playerStates || !playerHealth || !playerStates->isReady())
        co_await engine::NextFrame{};
    spawnDelay = engine::Random::Range(3.f, 10.f);
    nextIdleSound = engine::Random::Range(0.f, 3.f);
    nextChaseSound = engine::Random::Range(0.f, 2.f);
    CrossFade("clip_attack_colddown");
    // The spawner's stalker brings her theme as well as a placed one does.
    if (isSpawned && chaseTheme && soundManager->dangerThemeSource)
        soundManager->dangerThemeSource->clip = chaseTheme;
    isReady = true;
}

// ---- after each frame

void ZozaziruBehavior::LateUpdate() {
    if (!isReady) return;
    deltaTime = engine::Time::deltaTime;
    if (!isSpawned) {
        // Written every waiting frame, so nothing else can bring her down before PlaceNearPlayer
        // succeeds.
        transform().SetPosition({0.f, kZozaziruOutOfSight, 0.f});
        spawnDelay -= deltaTime;
        if (spawnDelay < 0.f) PlaceNearPlayer();
        return;
    }
    attackTime -= deltaTime;
    const float timeScale = engine::Time::timeScale();
    if (timeScale < 1.f) {
        if (sourceHead) sourceHead->pitch = timeScale;
        if (sourceFeet) sourceFeet->pitch = timeScale;
    }
    // The frame that uses up the pause still counts as paused: with 0.01 s left and a 0.02 s
    // frame, canAttack turns true only on the next frame.
    if (nextAttack > 0.f) {
        canAttack = false;
        nextAttack -= deltaTime;
    } else {
        canAttack = true;
    }
    // The distance comes first so that the state judges by this frame's path. The flinch is
    // applied every frame, whichever state runs.
    UpdateDestination();
    HurtRotations();
    RunState();
    // Sent once, after her first full frame, for a placed stalker and a spawned one alike.
    if (!spawnMessageSent) {
        spawnMessageSent = true;
        gameObject().SendMessage("OnEnemySpawn");
    }
}

void ZozaziruBehavior::PlaceNearPlayer() {
    const Vec3 player = playerTrans->position();
    const Vec3 forward = playerTrans->forward();
    // Tries 3 to 10 m ahead of the player, then the same range behind; the second search runs only
    // if the first finds no edge. navHit holds the result of the one that succeeded. If both fail,
    // LateUpdate calls again after about a second.
    if (!engine::NavMesh::FindClosestEdge(player + forward * engine::Random::Range(3.f, 10.f), navHit) &&
        !engine::NavMesh::FindClosestEdge(player - forward * engine::Random::Range(3.f, 10.f), navHit)) {
        spawnDelay = 1.f;
        return;
    }
    // Placed before the agent is switched on and given control of the position, so it takes over
    // from the new spot and not from her waiting height.
    MoveTo(navHit.position);
    transform().SetForward(player - navHit.position);
    for (auto& o : enemyLayerObjects)
        if (o) EnemyBehavior::ChangeLayersRecursively(o->transform(), "Enemy");
    if (agent) {
        if (!agent->enabled()) agent->SetEnabled(true);
        SetAgent(false, false, true);
        agent->speed = walkSpeed;
    }
    for (auto& message : interactiveMessages)
        if (message) message->OnStopMessage();
    if (GameEventManager::Ins && GameEventManager::Ins->interactMessageLabel)
        GameEventManager::Ins->interactMessageLabel->text.clear();
    if (chaseTheme && soundManager->dangerThemeSource) soundManager->dangerThemeSource->clip = chaseTheme;
    // Set last: from the next frame LateUpdate skips the waiting branch and runs her states.
    isSpawned = true;
}

void ZozaziruBehavior::UpdateDestination() {
    if (!isSpawned || !agent || !agent->enabled() || !playerTrans) return;
    agent->SetDestination(playerTrans->position());
    // Length along the path, not the straight line, so a player behind a wall can be near and
    // still count as far. With the agent off, the last value stays.
    currentDistanceToTarget = agent->remainingDistance();
}

// Runs one handler per call. A state set inside a handler therefore gets its own turn on the next
// frame.
void ZozaziruBehavior::RunState() {
    switch (AICurrentState) {
        case ZozaziruState::Spawning:
            return Spawning();
        case ZozaziruState::Inactive:
            return Inactive();
        case ZozaziruState::Teleporting:
            return Teleporting();
        case ZozaziruState::Idle:
            return Idle();
        case ZozaziruState::Following:
            return Following();
        case ZozaziruState::Spotting:
            return Spotting();
        case ZozaziruState::Chase:
            return Chase();
        case ZozaziruState::Attack:
            return Attack();
        case ZozaziruState::AttackIdle:
            return AttackIdle();
    }
}

// ---- state switches

void ZozaziruBehavior::SwitchState(ZozaziruState state, bool move, bool rotate) {
    if (AICurrentState != ZozaziruState::Inactive) TakeState(state, move, rotate);
}

void ZozaziruBehavior::TakeState(ZozaziruState state, bool move, bool rotate) {
    isCurrentStateFinished = true;
    AICurrentState = state;
    if (agent) {
        agent->updateRotation = rotate;
        agent->isStopped = !move;
    }
}

// Switches after a delay, and through TakeState, so it can also end Inactive. The handle is
// cleared before the switch because ApplyDamage takes a set handle as a switch still pending.
engine::Routine ZozaziruBehavior::SwitchStateTimed(ZozaziruState state, float seconds, bool move,
                                                   bool rotate) {
    co_await engine::Seconds{seconds};
    timedSwitch_ = {};
    TakeState(state, move, rotate);
}

// Warp moves the agent's own position along with her; setting the transform alone would leave the
// two apart. The transform is set as well because the agent may be off or not driving it.
void ZozaziruBehavior::MoveTo(const Vec3& position) {
    if (agent && agent->enabled()) agent->Warp(position);
    transform().SetPosition(position);
}

void ZozaziruBehavior::SetAgent(bool stopped, bool rotate) {
    if (!agent) return;
    agent->isStopped = stopped;
    agent->updateRotation = rotate;
}

void ZozaziruBehavior::SetAgent(bool stopped, bool rotate, bool position) {
    if (!agent) return;
    SetAgent(stopped, rotate);
    agent->updatePosition = position;
}

// ---- being hit

void ZozaziruBehavior::ApplyDamage(HitInfo hit) {
    if (AICurrentState == ZozaziruState::Inactive) return;
    // A switch still waiting would otherwise fire later and replace the chase.
    if (timedSwitch_) StopRoutine(timedSwitch_);
    timedSwitch_ = {};
    // A hit during a teleport keeps the chase it starts; the pending search ends here.
    if (teleport_) StopRoutine(teleport_);
    teleport_ = {};
    // A cancelled strike or scare would otherwise leave her unable to strike again.
    isCurrentStateFinished = true;
    SetDangerTheme(true);
    if (bloodParticle) {
        engine::SceneObject& blood = bloodParticle->Instantiate(world(), hit.hitPoint, hit.hitRotation);
        blood.SetActive(true);
        bloodParticleClone = &blood;
    }
    // The flinch pulls while more than 0.65 s remain, so for about 0.35 s, and then eases back.
    hurtTime = 1.f;
    spineRotRandom = {ZozaziruFlinchAngle(-50.f, 40.f, 25.f, 40.f),
                      ZozaziruFlinchAngle(-10.f, 10.f, 5.f, 10.f),
                      ZozaziruFlinchAngle(-40.f, 40.f, 25.f, 40.f)};
    AICurrentState = ZozaziruState::Chase;
}

void ZozaziruBehavior::HurtRotations() {
    if (hurtTime > 0.f) hurtTime -= deltaTime;
    const Vec3 toward = hurtTime > 0.65f ? spineRotRandom : Vec3(0.f);
    const float rate = hurtTime > 0.65f ? 20.f : 10.f;
    // The factor is capped at 1 so a long frame cannot overshoot: 0.02 s at rate 20 moves 0.4 of
    // the way, while 0.1 s would give 2 and lands exactly on the target.
    spineRotDelta = engine::Lerp(spineRotDelta, toward, std::min(deltaTime * rate, 1.f));
    if (!spineBone) return;
    // A spine no clip animates keeps its rest pose under the flinch, so the flinch never adds up.
    const engine::Quat current = spineBone->localRotation();
    // If the bone still holds what was written last frame, no clip has moved it and that pose
    // already contains the flinch. Adding to it would turn 25 degrees into 50 a frame later.
    const bool animated = !spineWrittenOnce_ || engine::Angle(current, spineWritten_) > 1e-3f;
    const engine::Quat base = animated ? current : spineRest_;
    wantedEulerRotation = engine::EulerAngles(base) + spineRotDelta;
    wantedSpineRot = engine::Euler(wantedEulerRotation);
    spineBone->SetLocalRotation(wantedSpineRot);
    // Read back from the bone, so the next comparison is against what it really stores.
    spineWritten_ = spineBone->localRotation();
    spineWrittenOnce_ = true;
}

// ---- the camera and sight tests

bool ZozaziruBehavior::ImInTheFovOfTheCamera() {
    if (!cameraTrans) return false;
    const Vec3 here = transform().position();
    const Vec3 eye{here.x, here.y + kZozaziruFovEyeHeight, here.z};
    // The angle is measured from the centre of the view, so cameraViewAngle is a half angle: 40
    // covers 40 degrees to either side.
    return engine::Angle(cameraTrans->forward(), eye - cameraTrans->position()) < cameraViewAngle;
}

bool ZozaziruBehavior::ImBehindSomething() {
    // Without a camera she counts as hidden here and as outside the view above, so both answers
    // lead to "not visible".
    if (!cameraTrans) return true;
    const Vec3 here = transform().position();
    const Vec3 eye{here.x, here.y + kZozaziruSightEyeHeight, here.z};
    const Vec3 v = eye - cameraTrans->position();
    // The ray ends at her eye, so things behind her do not count; visibilityMask decides which
    // layers can hide her.
    return engine::Physics::Raycast(cameraTrans->position(), v, engine::Magnitude(v), visibilityMask);
}

bool ZozaziruBehavior::ImVisibleToTheCamera() {
    // The angle test comes first and spares the raycast when she is out of view.
    return ImInTheFovOfTheCamera() && !ImBehindSomething();
}

// Tests the angle alone, not whether something stands between them. The measured angle stays in
// angleToPlayer, and visionAngle is again a half angle.
bool ZozaziruBehavior::IsPlayerInMyFOV() {
    if (!playerTrans) return false;
    angleToPlayer = engine::Angle(transform().forward(),
                                  engine::Normalized(playerTrans->position() - transform().position()));
    return angleToPlayer < visionAngle;
}

float ZozaziruBehavior::EulerAngleToPlayer() const {
    if (!playerTrans) return 0.f;
    const Vec3 local = playerTrans->InverseTransformPoint(transform().position());
    // Her bearing as seen from the player, in degrees: 0 is straight ahead, 90 to the right, -90
    // to the left and near 180 either way behind. Local (1, 0, 0) gives atan2(1, 0), which is 90.
    return std::atan2(local.x, local.z) * 57.29578f;
}

void ZozaziruBehavior::CameraVisibilityTest() {
    if (!cameraTrans) return;
    const float angle =
        engine::Angle(cameraTrans->forward(), transform().position() - cameraTrans->position());
    engine::Log::Info("Zozaziru angle to the camera: " + std::to_string(angle));
}

void ZozaziruBehavior::UpdatePlayerLookAt() {
    if (!playerIK || !agent || !playerTrans) return;
    engine::NavMeshHit hit;
    // The mesh raycast must find no obstacle, so the player looks at her only when she is close by
    // path and in a clear line.
    if (spineBone && agent->remainingDistance() < kZozaziruLookAtPath &&
        !agent->Raycast(playerTrans->position(), hit))
        playerIK->enemyLookTarget = spineBone;
    else if (playerIK->enemyLookTarget && playerIK->enemyLookTarget == spineBone)
        playerIK->enemyLookTarget = nullptr;
}

// ---- sounds

void ZozaziruBehavior::PlayWalkSound() {
    if (!sourceFeet || !walkSound) return;
    sourceFeet->pitch = engine::Random::Range(0.75f, 1.f);
    sourceFeet->PlayOneShot(walkSound);
}

void ZozaziruBehavior::PlayOneOfThree(const std::shared_ptr<engine::AudioClip>& a,
                                      const std::shared_ptr<engine::AudioClip>& b,
                                      const std::shared_ptr<engine::AudioClip>& c) {
    if (!sourceHead) return;
    sourceHead->pitch = engine::Random::Range(0.25f, 0.5f);
    // The upper bound is excluded, so the roll is 1, 2 or 3. An unset clip makes that roll silent.
    const int r = engine::Random::Range(1, 4);
    const auto& clip = r == 1 ? a : r == 2 ? b : c;
    if (clip) sourceHead->PlayOneShot(clip);
}

void ZozaziruBehavior::PlayAttackSound() {
    PlayOneOfThree(attackSound1, attackSound2, attackSound3);
}

void ZozaziruBehavior::PlayChaseSound() {
    PlayOneOfThree(chaseSound1, chaseSound2, chaseSound3);
}

void ZozaziruBehavior::PlayIdleSound() {
    PlayOneOfThree(idleSound1, idleSound2, idleSound3);
}

void ZozaziruBehavior::PlayHorrorHits() {
    if (sourceHead) sourceHead->pitch = engine::Random::Range(0.25f, 0.5f);
    if (sourceHits && horrorHitSound) sourceHits->PlayOneShot(horrorHitSound);
}

// ---- helpers

void ZozaziruBehavior::CrossFade(const std::string& clip) {
    // A clip she does not have leaves the current animation running.
    if (animationCached && animationCached->GetState(clip)) animationCached->CrossFade(clip);
}

bool ZozaziruBehavior::PlayerDead() const {
    // With no player health at hand the player counts as alive.
    return playerHealth && playerHealth->IsDeath();
}

void ZozaziruBehavior::SetInDanger(bool on) {
    if (playerStates) playerStates->isInDanger = on;
}

void ZozaziruBehavior::SetDangerTheme(bool on) {
    if (soundManager) soundManager->playDangerTheme = on;
}

// The quoted message names are what senders use, so renaming a method must leave its string alone.
REGISTER_COMPONENT(ZozaziruBehavior,
                   .Field("enemyLayerObjects", &ZozaziruBehavior::enemyLayerObjects)
                       .Field("visibilityMask", &ZozaziruBehavior::visibilityMask)
                       .Field("AICurrentState", &ZozaziruBehavior::AICurrentState)
                       .Field("stateAfterPlayerDeath", &ZozaziruBehavior::stateAfterPlayerDeath)
                       .Field("currentDistanceToTarget", &ZozaziruBehavior::currentDistanceToTarget)
                       .Field("cameraViewAngle", &ZozaziruBehavior::cameraViewAngle)
                       .Field("attackDamage", &ZozaziruBehavior::attackDamage)
                       .Field("attackColdDown", &ZozaziruBehavior::attackColdDown)
                       .Field("visionAngle", &ZozaziruBehavior::visionAngle)
                       .Field("walkSpeed", &ZozaziruBehavior::walkSpeed)
                       .Field("followDistance", &ZozaziruBehavior::followDistance)
                       .Field("distanceToAttack", &ZozaziruBehavior::distanceToAttack)
                       .Field("distanceToHit", &ZozaziruBehavior::distanceToHit)
                       .Field("bloodParticle", &ZozaziruBehavior::bloodParticle)
                       .Field("spineBone", &ZozaziruBehavior::spineBone)
                       .Field("sourceFeet", &ZozaziruBehavior::sourceFeet)
                       .Field("sourceHead", &ZozaziruBehavior::sourceHead)
                       .Field("sourceHits", &ZozaziruBehavior::sourceHits)
                       .Field("chaseTheme", &ZozaziruBehavior::chaseTheme)
                       .Field("walkSound", &ZozaziruBehavior::walkSound)
                       .Field("horrorHitSound", &ZozaziruBehavior::horrorHitSound)
                       .Field("chaseSound1", &ZozaziruBehavior::chaseSound1)
                       .Field("chaseSound2", &ZozaziruBehavior::chaseSound2)
                       .Field("chaseSound3", &ZozaziruBehavior::chaseSound3)
                       .Field("idleSound1", &ZozaziruBehavior::idleSound1)
                       .Field("idleSound2", &ZozaziruBehavior::idleSound2)
                       .Field("idleSound3", &ZozaziruBehavior::idleSound3)
                       .Field("attackSound1", &ZozaziruBehavior::attackSound1)
                       .Field("attackSound2", &ZozaziruBehavior::attackSound2)
                       .Field("attackSound3", &ZozaziruBehavior::attackSound3)
                       .Message("ApplyDamage", &ZozaziruBehavior::ApplyDamage)
                       .Message("RemoveEnergyToPlayer", &ZozaziruBehavior::RemoveEnergyToPlayer)
                       .Message("PlayWalkSound", &ZozaziruBehavior::PlayWalkSound)
                       .Message("PlayAttackSound", &ZozaziruBehavior::PlayAttackSound)
                       .Message("SaveLastState", &ZozaziruBehavior::SaveLastState)
                       .Message("RestoreLastState", &ZozaziruBehavior::RestoreLastState)
                       .Message("CameraVisibilityTest", &ZozaziruBehavior::CameraVisibilityTest));

}  // namespace game
