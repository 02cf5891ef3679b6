#pragma once
#include <memory>
#include <string>

#include "game/core/EM.h"

namespace game {

// An interactive object's record in the entity store, by the object's entity name. Without a store nothing
// is read or changed.
class EntityStateHelper {
  public:
    // The stored record of that name, added first with its defaults when there is none; null without a store.
    static std::shared_ptr<EntityStateData> GetOrCreateEntityState(const std::string& entityName);
    static bool IsSolved(const std::string& entityName);
    // A name without a record changes nothing.
    static void SetSolved(const std::string& entityName, bool value);
    static void SetState(const std::string& entityName, int value);
    // 0 without a record.
    static int GetState(const std::string& entityName);
};

}  // namespace game
