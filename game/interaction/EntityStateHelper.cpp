/*
 * Reads and writes one object's record through the EM store, checking on each call that the store
 * exists. The setters and getters pass the name straight on, while GetOrCreateEntityState is the
 * call here that adds a record.
 */
#include "game/interaction/EntityStateHelper.h"

namespace game {

std::shared_ptr<EntityStateData> EntityStateHelper::GetOrCreateEntityState(const std::string& entityName) {
    if (!EM::Ins) return nullptr;
    if (auto found = EM::Ins->GetEntityByName(entityName)) return found;
    EntityStateData record;
    record.name = entityName;
    EM::Ins->AddEntityToList(record);
    // The store keeps its own copy; hand out that one so later changes reach it.
    return EM::Ins->GetEntityByName(entityName);
}

bool EntityStateHelper::IsSolved(const std::string& entityName) {
    return EM::Ins && EM::Ins->GetEntitySolvedByName(entityName);
}

void EntityStateHelper::SetSolved(const std::string& entityName, bool value) {
    if (EM::Ins) EM::Ins->SetEntitySolvedByName(entityName, value);
}

void EntityStateHelper::SetState(const std::string& entityName, int value) {
    if (EM::Ins) EM::Ins->SetEntityStateByName(entityName, value);
}

int EntityStateHelper::GetState(const std::string& entityName) {
    // A missing store also reads as 0, so callers cannot tell it from a stored 0.
    return EM::Ins ? EM::Ins->GetEntityStateByName(entityName) : 0;
}

}  // namespace game
