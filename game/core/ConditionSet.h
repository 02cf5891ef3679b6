#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace game {

// The steps of the spawn condition check that are not name lists: the chance (rolled 1 to 100 unless
// rollChance is off) and the player's energy against its limit (skipped without a player).
struct SpawnLimits {
    int spawnChance = 100;
    int maxPlayerHealth = 100;
    std::optional<int> playerEnergy;
    bool rollChance = true;
};

// The conditions an interactive object tests against the stores before it starts: difficulty, solved
// entities, inventory items and cleared spawners. A component holding them derives from this and adds the
// fields with .With(ConditionSet::Fields<T>), or with .With(ConditionSet::SpawnFields<T>) under the names of
// the spawn condition set.
struct ConditionSet {
    std::vector<int> difficulties{1};  // 1 is any difficulty; an empty list never passes
    std::vector<std::string> entitiesSolved;
    std::vector<std::string> entitiesNotSolved;
    std::vector<std::string> itemsInInventory;
    std::vector<std::string> itemsNotInInventory;
    std::vector<std::string> spawnersCleared;
    std::vector<std::string> spawnersNotCleared;
    std::vector<std::string> otherSpawnersCleared;
    std::vector<std::string> otherSpawnersNotCleared;

    // Every list in order; the first failing one ends the test.
    bool CheckConditions() const;
    // The difficulty list alone: an entry 1 or one equal to the game's difficulty, scanned from the start.
    bool DifficultyPasses() const;
    // The eight name lists after the difficulty.
    bool NameListsPass() const;
    // One name against the stores; without a store no name passes.
    static bool IsSolved(const std::string& entityName);
    static bool IsCleared(const std::string& spawnerName);  // spawn state 1
    // The spawn condition check: the difficulty, the chance (drawn only once the difficulty passed), the
    // player's energy, then the name lists.
    bool SpawnConditionsPass(const SpawnLimits& limits) const;

    template <class T>
    static void Fields(engine::Registry::Builder<T>& b) {
        Named(b, {"difficulties", "entitiesSolved", "entitiesNotSolved", "itemsInInventory",
                  "itemsNotInInventory", "spawnersCleared", "spawnersNotCleared", "otherSpawnersCleared",
                  "otherSpawnersNotCleared"});
    }
    // The same lists under the spawn condition set's names: entities solved and not, items required and
    // forbidden, item spawners picked and not, enemy spawners killed and alive.
    template <class T>
    static void SpawnFields(engine::Registry::Builder<T>& b) {
        Named(b, {"difficulties", "solvedEntities", "unsolvedEntities", "requiredItems", "forbiddenItems",
                  "pickedItemSpawners", "unpickedItemSpawners", "killedEnemySpawners", "aliveEnemySpawners"});
    }

  private:
    template <class T>
    static void Named(engine::Registry::Builder<T>& b, const std::array<const char*, 9>& n) {
        using Names = std::vector<std::string>;
        b.template Field<std::vector<int>>(n[0], &T::difficulties)
            .template Field<Names>(n[1], &T::entitiesSolved)
            .template Field<Names>(n[2], &T::entitiesNotSolved)
            .template Field<Names>(n[3], &T::itemsInInventory)
            .template Field<Names>(n[4], &T::itemsNotInInventory)
            .template Field<Names>(n[5], &T::spawnersCleared)
            .template Field<Names>(n[6], &T::spawnersNotCleared)
            .template Field<Names>(n[7], &T::otherSpawnersCleared)
            .template Field<Names>(n[8], &T::otherSpawnersNotCleared);
    }
};

}  // namespace game
