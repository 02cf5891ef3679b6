/*
 * Tests a set of conditions against the entity, inventory, spawner and game data singletons. Both
 * public checks begin with the difficulty and end with the name lists; the spawn check puts a
 * chance roll and an energy limit between them.
 */
#include "game/core/ConditionSet.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/EM.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/core/SM.h"

namespace game {

namespace {

bool Solved(const std::string& name) {
    return ConditionSet::IsSolved(name);
}
bool ItemLeft(const std::string& name) {
    return IM::Ins && IM::Ins->IsItemLeftOnInventoryByName(name);
}
bool Cleared(const std::string& name) {
    return ConditionSet::IsCleared(name);
}

// An empty list passes both All and None, so a list left unfilled sets no condition.
template <class Test>
bool All(const std::vector<std::string>& names, Test test) {
    return std::all_of(names.begin(), names.end(), test);
}
template <class Test>
bool None(const std::vector<std::string>& names, Test test) {
    return std::none_of(names.begin(), names.end(), test);
}

}  // namespace

bool ConditionSet::IsSolved(const std::string& entityName) {
    return EM::Ins && EM::Ins->GetEntitySolvedByName(entityName);
}

bool ConditionSet::IsCleared(const std::string& spawnerName) {
    return SM::Ins && SM::Ins->GetSpawnStateByName(spawnerName) == 1;
}

bool ConditionSet::CheckConditions() const {
    return DifficultyPasses() && NameListsPass();
}

bool ConditionSet::DifficultyPasses() const {
    for (int d : difficulties) {
        if (d == 1) return true;
        if (GameDataManager::Ins && d == GameDataManager::Ins->gameDifficulty) return true;
    }
    return false;
}

bool ConditionSet::SpawnConditionsPass(const SpawnLimits& limits) const {
    if (!DifficultyPasses()) return false;
    // With spawnChance 30 the rolls 1 to 30 pass and 31 to 100 fail; 100 always passes and 0 never
    // does.
    if (limits.rollChance && engine::Random::Range(1, 101) > limits.spawnChance) return false;
    if (limits.playerEnergy && *limits.playerEnergy > limits.maxPlayerHealth) return false;
    return NameListsPass();
}

// When a store is absent its names count as not solved, not held or not cleared: a required name
// then fails, while the "not" lists pass.
bool ConditionSet::NameListsPass() const {
    return All(entitiesSolved, Solved) && None(entitiesNotSolved, Solved) &&
           All(itemsInInventory, ItemLeft) && None(itemsNotInInventory, ItemLeft) &&
           All(spawnersCleared, Cleared) && None(spawnersNotCleared, Cleared) &&
           All(otherSpawnersCleared, Cleared) && None(otherSpawnersNotCleared, Cleared);
}

}  // namespace game
