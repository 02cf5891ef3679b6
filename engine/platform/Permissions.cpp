/*
 * Logs the request as granted; no prompt appears and nothing is remembered.
 */
#include "engine/platform/Permissions.h"

#include "engine/core/Log.h"

namespace engine {

void Permissions::RequestUserPermission(const std::string& permission) {
    Log::Info("Permission granted: " + permission);
}

}  // namespace engine
