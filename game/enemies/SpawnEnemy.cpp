/*
 * Creates an enemy from a template and wakes it with this spawner's settings. StartSequence waits
 * for the stores and then spawns, except in mode OnAlert, which leaves it to a later SpawnMe or
 * AlertMe. SpawnSequence checks the spawn record and the conditions, creates the enemy half asleep
 * through InstantiateEnemy, and hands it its state and senses through WakeEnemy. Several sequences
 * may overlap, so they share isInstantiated and test it again after each spawn delay.
 */
#include "game/enemies/SpawnEnemy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/EM.h"
#include "game/core/IM.h"
#include "game/core/SM.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/interaction/InteractiveDoor.h"
#include "game/interaction/InteractiveInfo.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(SpawnEnemy,
                   .Field("spawnTemplate", &SpawnEnemy::spawnTemplate)
                       .Field("spawnMode", &SpawnEnemy::spawnMode)
                       .Field("startState", &SpawnEnemy::startState)
                       .Field("alertedState", &SpawnEnemy::alertedState)
                       .Field("lives", &SpawnEnemy::lives)
                       .Field("spawnDelay", &SpawnEnemy::spawnDelay)
                       .Field("spotDelay", &SpawnEnemy::spotDelay)
                       .Field("spawnAnimation", &SpawnEnemy::spawnAnimation)
                       .Field("idleAnimation", &SpawnEnemy::idleAnimation)
                       .Field("spawnSpotAnimation", &SpawnEnemy::spawnSpotAnimation)
                       .Field("activeSpotAnimation", &SpawnEnemy::activeSpotAnimation)
                       .Field("distanceToRun", &SpawnEnemy::distanceToRun)
                       .Field("strafeChances", &SpawnEnemy::strafeChances)
                       .Field("revivalChances", &SpawnEnemy::revivalChances)
                       .Field("revivalWaitTime", &SpawnEnemy::revivalWaitTime)
                       .Field("playerSealthModeDistance", &SpawnEnemy::playerSealthModeDistance)
                       .Field("playerWalkSpeedDetection", &SpawnEnemy::playerWalkSpeedDetection)
                       .Field("noiseDetectorRadiusWalk", &SpawnEnemy::noiseDetectorRadiusWalk)
                       .Field("noiseDetectorRadiusRun", &SpawnEnemy::noiseDetectorRadiusRun)
                       .Field("noiseDetectorRadiusMeleing", &SpawnEnemy::noiseDetectorRadiusMeleing)
                       .Field("noiseDetectorRadiusFiring", &SpawnEnemy::noiseDetectorRadiusFiring)
                       .Field("visionDistance", &SpawnEnemy::visionDistance)
                       .Field("visionAngle", &SpawnEnemy::visionAngle)
                       .Field("canShockThePlayer", &SpawnEnemy::canShockThePlayer)
                       .Field("canAlertNearbyEnemies", &SpawnEnemy::canAlertNearbyEnemies)
                       .Field("randomPatroling", &SpawnEnemy::randomPatroling)
                       .Field("patrolingPoints", &SpawnEnemy::patrolingPoints)
                       .Field("patrolingIdleTime", &SpawnEnemy::patrolingIdleTime)
                       .Field("patrolingIdleChances", &SpawnEnemy::patrolingIdleChances)
                       .Field("patrolingStopingDistance", &SpawnEnemy::patrolingStopingDistance)
                       .Field("doorsToLock", &SpawnEnemy::doorsToLock)
                       .Field("doorsToUnlock", &SpawnEnemy::doorsToUnlock)
                       .Field("interactiveCutToLaunch", &SpawnEnemy::interactiveCutToLaunch)
                       .Field("itemSpawnerReward", &SpawnEnemy::itemSpawnerReward)
                       .Field("interactiveMessageToLaunch", &SpawnEnemy::interactiveMessageToLaunch)
                       .Field("achievementsToComplete", &SpawnEnemy::achievementsToComplete)
                       .Field("achievementsToFail", &SpawnEnemy::achievementsToFail)
                       .Field("spawnersToAlert", &SpawnEnemy::spawnersToAlert)
                       .Field("spawnAlertRadius", &SpawnEnemy::spawnAlertRadius)
                       .Field("spawnPoints", &SpawnEnemy::spawnPoints)
                       .Field("spawnAtNearestPoint", &SpawnEnemy::spawnAtNearestPoint)
                       .Field("spawnAtFarthestPoint", &SpawnEnemy::spawnAtFarthestPoint)
                       .Field("infoToLaunch", &SpawnEnemy::infoToLaunch)
                       .Field("infoDelay", &SpawnEnemy::infoDelay)
                       .Field("spawnChance", &SpawnEnemy::spawnChance)
                       .Field("maxPlayerHealth", &SpawnEnemy::maxPlayerHealth)
                       .With(ConditionSet::SpawnFields<SpawnEnemy>)
                       .Message("SpawnMe", &SpawnEnemy::SpawnMe)
                       .Message("AlertMe", &SpawnEnemy::AlertMe));

namespace {

bool StoresReady() {
    // Each pointer is tested before its flag, so this can be polled before the instances exist.
    return EM::Ins && EM::Ins->isReady && IM::Ins && IM::Ins->isReady && SM::Ins && SM::Ins->isReady;
}

}  // namespace

void SpawnEnemy::Awake() {
    // The behaviour has to sit on the template's root, because InstantiateEnemy looks for it on
    // the created root object.
    if (spawnTemplate && spawnTemplate->RootHasComponent("EnemyBehavior")) return;
    engine::Log::Warning(gameObject().name +
                         ": no valid enemy template with an enemy behaviour is set; the spawner disables "
                         "itself.");
    SetEnabled(false);
    // SpawnMe ignores an inactive object, so later messages to this spawner start nothing.
    gameObject().SetActive(false);
}

void SpawnEnemy::Start() {
    StartRoutine(StartSequence());
}

engine::Routine SpawnEnemy::StartSequence() {
    // A record is never created here with fewer than one life: 0 and -2 both become 1. This has to
    // come before LoadSpawnRecord, which passes lives on.
    if (lives < 1) lives = 1;
    spawnName = gameObject().name;
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerHealth = player->GetComponent<PlayerHealth>();
        playerTrans = &player->transform();
    }
    co_await engine::Until{[] { return EM::Ins && EM::Ins->isReady; }};
    co_await engine::Until{[] { return IM::Ins && IM::Ins->isReady; }};
    co_await engine::Until{[] { return SM::Ins && SM::Ins->isReady; }};
    co_await engine::Seconds{0.1f};
    // Sequences that were asked for earlier wait on this flag or on StoresReady, whichever comes
    // first.
    storesReady_ = true;
    // No record is loaded in this mode; AlertMe or the first SpawnSequence loads it when it is
    // needed.
    if (spawnMode == SpawnMode::OnAlert) co_return;
    LoadSpawnRecord();
    SpawnMe();
}

bool SpawnEnemy::AreConditionsMeet() const {
    // A missing PlayerHealth gives an empty energy, not 0.
    const auto energy = playerHealth ? std::optional<int>(playerHealth->energy) : std::nullopt;
    return SpawnConditionsPass({spawnChance, maxPlayerHealth, energy, !isAlerted});
}

void SpawnEnemy::LoadSpawnRecord() {
    spawnRecord = SM::FindOrAddSpawn(spawnName, lives, transform().position(), transform().eulerAngles());
    // The result is kept, so a repeated SpawnMe with the record already loaded uses the same
    // outcome. AlertMe loads again and so gets a fresh one.
    conditionsMet = AreConditionsMeet();
}

void SpawnEnemy::SpawnMe() {
    // Each call starts its own sequence, even while an earlier one is still waiting.
    if (gameObject().activeInHierarchy()) StartRoutine(SpawnSequence());
}

engine::Routine SpawnEnemy::SpawnSequence() {
    co_await engine::NextFrame{};
    // Asked before the start sequence saw the stores (a lock pad or a reward): the record comes first.
    if (!storesReady_) {
        co_await engine::Until{[this] { return storesReady_ || StoresReady(); }};
        storesReady_ = true;
    }
    if (!spawnRecord) LoadSpawnRecord();
    const bool prePlaced = spawnMode == SpawnMode::PrePlaced;
    // A forbidden spawn switches the spawner off, and the allowSpawn test further down ends the
    // sequence before anything is created.
    if (!prePlaced && !spawnRecord->allowSpawn) {
        SetEnabled(false);
        co_await engine::NextFrame{};
    }
    // A pre-placed enemy is created before allowSpawn and the conditions are looked at, so it
    // stands in the level whatever they say.
    if (prePlaced && !isInstantiated) {
        co_await engine::Seconds{spawnDelay};
        // Another sequence may have made the enemy during the wait: one instance per visit.
        if (!isInstantiated) {
            InstantiateEnemy();
            // The level's body shows even when it may not spawn.
            if (enemyObject) enemyObject->SendMessage("OnEnemySpawn");
        }
        co_await engine::NextFrame{};
    }
    // A pre-placed enemy that stops here stays idle with the reduced senses from InstantiateEnemy,
    // since WakeEnemy is not reached.
    if (!spawnRecord->allowSpawn || !conditionsMet) co_return;
    if (!prePlaced && !isInstantiated) {
        co_await engine::Seconds{spawnDelay};
        // The test is repeated because another sequence may have created the enemy during the
        // delay.
        if (!isInstantiated) InstantiateEnemy();
        co_await engine::NextFrame{};
    }
    if (!enemy) co_return;
    // A sequence for an enemy that already exists skips creation and comes straight here, which is
    // how an alert puts a standing enemy into alertedState.
    WakeEnemy();
    co_await engine::NextFrame{};
    // The enemy may be destroyed during a wait, so the reference is tested again before each use
    // that follows one.
    if (!enemy) co_return;
    // Spotting is allowed only a frame after WakeEnemy has set the state and the senses.
    enemy->SetCanSpotPlayer(true);
    co_await engine::Seconds{0.1f};
    if (enemyObject) enemyObject->SendMessage("OnEnemySpawn");
    if (!infoToLaunch) co_return;
    // The text is launched after the enemy has woken, and tested again because it may go away
    // during infoDelay.
    co_await engine::Seconds{infoDelay};
    if (infoToLaunch) infoToLaunch->LaunchInteractiveInfo();
}

void SpawnEnemy::WakeEnemy() {
    // The caller has tested enemy, so it is dereferenced directly.
    EnemyBehavior& e = *enemy;
    // An alert wakes the enemy in alertedState, else it starts in startState; one sent to spot by an alert
    // does not pass the alert on.
    const StartState state = isAlerted ? alertedState : startState;
    // With alertedState Spot, an alerted enemy gets false whatever the setting; one that starts in
    // Spot without an alert keeps the spawner's own setting.
    e.canAlertNearbyEnemies = isAlerted && state == StartState::Spot ? false : canAlertNearbyEnemies;
    e.canShockThePlayer = canShockThePlayer;
    e.AICurrentState = state == StartState::Spot     ? AIState::Spot
                       : state == StartState::Patrol ? AIState::Patrol
                                                     : AIState::Idle;
    // This replaces the zero vision and walking-noise values from InstantiateEnemy, so from here
    // on the enemy can sense the player.
    CopySettings(e);
    e.SetInitialStatesAnimations(spawnAnimation, idleAnimation, spawnSpotAnimation, activeSpotAnimation);
    e.SetSpawnersToAlert(spawnersToAlert, spawnAlertRadius);
    e.SetSpawnName(spawnName);
    e.SetSpotDelay(spotDelay);
}

// A new enemy setting needs a line here as well as a registered field to reach the enemy.
// canAlertNearbyEnemies and canShockThePlayer are set in WakeEnemy instead.
void SpawnEnemy::CopySettings(EnemyBehavior& e) const {
    e.distanceToRun = distanceToRun;
    e.strafeChances = strafeChances;
    e.revivalChances = revivalChances;
    e.revivalWaitTime = revivalWaitTime;
    e.playerSealthModeDistance = playerSealthModeDistance;
    e.playerWalkSpeedDetection = playerWalkSpeedDetection;
    e.noiseDetectorRadiusWalk = noiseDetectorRadiusWalk;
    e.noiseDetectorRadiusRun = noiseDetectorRadiusRun;
    e.noiseDetectorRadiusMeleing = noiseDetectorRadiusMeleing;
    e.noiseDetectorRadiusFiring = noiseDetectorRadiusFiring;
    e.visionDistance = visionDistance;
    e.visionAngle = visionAngle;
    e.randomPatroling = randomPatroling;
    e.patrolingPoints = patrolingPoints;
    e.patrolingIdleTime = patrolingIdleTime;
    e.patrolingIdleChances = patrolingIdleChances;
    e.patrolingStopingDistance = patrolingStopingDistance;
    e.doorsToLock = doorsToLock;
    e.doorsToUnlock = doorsToUnlock;
    e.interactiveCutToLaunch = interactiveCutToLaunch;
    e.itemSpawnerReward = itemSpawnerReward;
    e.interactiveMessageToLaunch = interactiveMessageToLaunch;
    e.achievementsToComplete = achievementsToComplete;
    e.achievementsToFail = achievementsToFail;
}

engine::Transform* SpawnEnemy::ChoosePoint() const {
    // Only points that exist take part; without any the spawner's own place is used.
    std::vector<engine::Transform*> points;
    for (const auto& p : spawnPoints)
        if (p) points.push_back(p.get());
    // A null result tells InstantiateEnemy to use the spawner's own transform.
    if (points.empty()) return nullptr;
    // The result indexes the list directly, so Range has to exclude the size: four points give 0
    // to 3.
    if (!spawnAtNearestPoint && !spawnAtFarthestPoint)
        return points[engine::Random::Range(0, static_cast<int>(points.size()))];
    // Without a player the distances are measured from the spawner itself.
    const engine::Vec3 player = playerTrans ? playerTrans->position() : transform().position();
    engine::Transform* chosen = points.front();  // the first point starts the walk even when used
    float best = engine::Distance(chosen->position(), player);
    for (engine::Transform* p : points) {
        if (!p->gameObject().activeInHierarchy()) continue;
        const float d = engine::Distance(p->position(), player);
        // With distances 8, 3 and 5 the nearest search moves from 8 to 3 and stays there, while
        // the farthest search keeps 8. Ties keep the earlier point, and nearest wins when both
        // flags are set.
        if (spawnAtNearestPoint ? d < best : d > best) {
            chosen = p;
            best = d;
        }
    }
    return chosen;
}

void SpawnEnemy::InstantiateEnemy() {
    engine::Transform* point = ChoosePoint();
    engine::SceneObject* instance = nullptr;
    if (point) {
        instance = &spawnTemplate->Instantiate(world(), point->position(), point->rotation());
        // Switching the point off marks it as used, so a later nearest or farthest search passes
        // over it unless it is first in the list.
        point->gameObject().SetActive(false);
    } else {
        instance = &spawnTemplate->Instantiate(world(), transform().position(), transform().rotation());
    }
    enemyObject = instance;
    enemy = instance->GetComponent<EnemyBehavior>();
    if (!enemy) return;
    // Until WakeEnemy runs, the enemy stands idle with no vision and no walking-noise radius, so
    // it does not act on the spawner's settings early.
    enemy->AICurrentState = AIState::Idle;
    enemy->visionDistance = 0.f;
    enemy->noiseDetectorRadiusWalk = 0.f;
    enemy->visionAngle = 0.f;
    enemy->SetIsFullySpawned(true);
    // This is set only once an EnemyBehavior has been found; from then on sequences reuse this
    // enemy.
    isInstantiated = true;
}

void SpawnEnemy::AlertMe(AlertInfo info) {
    // An enemy that has already spotted the player or is dead ignores the alert, so its state is
    // not overwritten.
    if (enemy && (enemy->isPlayerSpotted || enemy->IsDeath())) return;
    // Without an enemy the record decides first, and a forbidden spawn drops the alert before
    // isAlerted changes.
    if (!enemy) {
        LoadSpawnRecord();
        if (!spawnRecord->allowSpawn) return;
    }
    // The edge is outside: with radius 10, a spawner 9.9 away answers and one exactly 10 away does
    // not.
    if (engine::Distance(transform().position(), info.position) >= info.radius) return;
    isAlerted = true;
    // The conditions are worked out again after isAlerted is set, because AreConditionsMeet reads
    // that flag.
    LoadSpawnRecord();
    SpawnMe();
}

}  // namespace game
