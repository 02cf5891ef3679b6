#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/AlertInfo.h"
#include "game/core/ConditionSet.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class EnemyBehavior;
class InteractiveDoor;
class InteractiveInfo;
class InteractiveMessage;
class PlayerHealth;
struct SpawnRecord;

// One enemy's spawner in the level. It keeps the enemy's record in the spawner store (lives left, whether it
// may still spawn), decides when the enemy comes in (at start, on an alert, or as a body placed at start),
// instantiates it at one of its spawn points, hands it its tuning and then lets it see the player.
class SpawnEnemy : public engine::Component, public ConditionSet {
  public:
    enum class SpawnMode { Immediate = 0, OnAlert = 1, PrePlaced = 2 };
    enum class StartState { Idle = 0, Patrol = 1, Spot = 2 };
    enum class SpawnAnimation { None = 0, Floor = 1, Wall = 2 };
    enum class IdleAnimation { Stand = 0, Floor = 1 };
    enum class SpotAnimation { Wall = 0, Floor = 1, SpotPlayer = 2, None = 3 };

    // ---- settings
    std::shared_ptr<engine::ObjectTemplate> spawnTemplate;  // must carry an EnemyBehavior
    SpawnMode spawnMode = SpawnMode::Immediate;
    StartState startState = StartState::Idle;
    StartState alertedState = StartState::Spot;
    int lives = 1;
    float spawnDelay = 0.f;
    float spotDelay = 0.f;
    SpawnAnimation spawnAnimation = SpawnAnimation::None;
    IdleAnimation idleAnimation = IdleAnimation::Stand;
    SpotAnimation spawnSpotAnimation = SpotAnimation::SpotPlayer;
    SpotAnimation activeSpotAnimation = SpotAnimation::SpotPlayer;
    // Copied into the enemy's fields of the same names.
    float distanceToRun = 2.5f;
    int strafeChances = 0;
    int revivalChances = 0;
    float revivalWaitTime = 5.f;
    float playerSealthModeDistance = 0.f;
    float playerWalkSpeedDetection = 0.5f;
    float noiseDetectorRadiusWalk = 0.f;
    float noiseDetectorRadiusRun = 0.f;
    float noiseDetectorRadiusMeleing = 0.f;
    float noiseDetectorRadiusFiring = 0.f;
    float visionDistance = 7.5f;
    float visionAngle = 90.f;
    bool canShockThePlayer = true;
    bool canAlertNearbyEnemies = true;
    bool randomPatroling = false;
    std::vector<engine::Ref<engine::Transform>> patrolingPoints;
    float patrolingIdleTime = 4.f;
    int patrolingIdleChances = 50;
    float patrolingStopingDistance = 0.2f;
    std::vector<engine::Ref<InteractiveDoor>> doorsToLock;
    std::vector<engine::Ref<InteractiveDoor>> doorsToUnlock;
    engine::Ref<engine::SceneObject> interactiveCutToLaunch;
    engine::Ref<engine::SceneObject> itemSpawnerReward;
    engine::Ref<InteractiveMessage> interactiveMessageToLaunch;
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    std::vector<engine::Ref<engine::SceneObject>> spawnersToAlert;
    float spawnAlertRadius = 10.f;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    bool spawnAtNearestPoint = false;
    bool spawnAtFarthestPoint = false;
    engine::Ref<InteractiveInfo> infoToLaunch;
    float infoDelay = 2.75f;
    // With the condition set's lists (their spawn names).
    int spawnChance = 100;      // percent
    int maxPlayerHealth = 100;  // spawns only while the player's energy is at most this

    // ---- run-time state
    std::shared_ptr<SpawnRecord> spawnRecord;
    std::string spawnName = "floor_area_room_monster_name_number";
    engine::Ref<engine::SceneObject> enemyObject;
    engine::Ref<EnemyBehavior> enemy;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<PlayerHealth> playerHealth;
    bool conditionsMet = true;
    bool isAlerted = false;
    bool isInstantiated = false;

    // The condition set; the chance is not rolled once the spawner is alerted.
    bool AreConditionsMeet() const;
    // Starts a spawn sequence; also the message "SpawnMe".
    void SpawnMe();
    // The message "AlertMe": spawns (or sends an idle enemy to spot) when the alert reaches this spawner.
    void AlertMe(AlertInfo info);
    // Reads this spawner's record from the store, or adds one, and evaluates the conditions.
    void LoadSpawnRecord();
    // The enemy at the chosen spawn point (or the spawner's place), blind and inert.
    void InstantiateEnemy();
    // Whether the spawner's start sequence has seen the stores ready.
    bool storesReady() const { return storesReady_; }

    void Awake() override;
    void Start() override;

  private:
    engine::Routine StartSequence();
    engine::Routine SpawnSequence();
    void WakeEnemy();
    void CopySettings(EnemyBehavior& e) const;
    engine::Transform* ChoosePoint() const;

    bool storesReady_ = false;
};

}  // namespace game
