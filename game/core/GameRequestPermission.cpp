/*
 * Checks each storage permission before requesting it, so one the user has already granted causes
 * no further request; with both granted, nothing is requested.
 */
#include "game/core/GameRequestPermission.h"

#include "engine/core/Registry.h"
#include "engine/platform/Permissions.h"

namespace game {

REGISTER_COMPONENT(GameRequestPermission, );

void GameRequestPermission::Start() {
    for (const char* permission :
         {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"})
        if (!engine::Permissions::HasUserAuthorized(permission))
            engine::Permissions::RequestUserPermission(permission);
}

}  // namespace game
