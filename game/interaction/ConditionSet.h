#pragma once
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace game {

// The conditions an interactive object tests against the stores before it starts: difficulty, solved
// entities, inventory items and cleared spawners. A component holding them derives from this and adds the
// fields with .With(ConditionSet::Fields<T>).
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

    template <class T>
    static void Fields(engine::Registry::Builder<T>& b) {
        using Names = std::vector<std::string>;
        b.template Field<std::vector<int>>("difficulties", &T::difficulties)
            .template Field<Names>("entitiesSolved", &T::entitiesSolved)
            .template Field<Names>("entitiesNotSolved", &T::entitiesNotSolved)
            .template Field<Names>("itemsInInventory", &T::itemsInInventory)
            .template Field<Names>("itemsNotInInventory", &T::itemsNotInInventory)
            .template Field<Names>("spawnersCleared", &T::spawnersCleared)
            .template Field<Names>("spawnersNotCleared", &T::spawnersNotCleared)
            .template Field<Names>("otherSpawnersCleared", &T::otherSpawnersCleared)
            .template Field<Names>("otherSpawnersNotCleared", &T::otherSpawnersNotCleared);
    }
};

}  // namespace game
