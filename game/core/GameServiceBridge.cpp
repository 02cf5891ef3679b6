/*
 * Publishes the component as the singleton instance on awake and answers sign-in queries from the
 * engine's game service flag, which needs no bridge instance.
 */
#include "game/core/GameServiceBridge.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameService.h"

namespace game {

REGISTER_COMPONENT(GameServiceBridge, .Field("gameServiceObject", &GameServiceBridge::gameServiceObject)
                                          .Field("leaderboards", &GameServiceBridge::leaderboards));

void GameServiceBridge::Awake() {
    Ins = this;
    if (gameServiceObject) gameServiceObject->SetActive(false);
}

void GameServiceBridge::OnApplicationQuit() {
    // Another bridge may have taken over the instance in its Awake; the check leaves that
    // registration intact.
    if (Ins == this) Ins.reset();
}

bool GameServiceBridge::IsAuthenticated() {
    return engine::GameService::signedIn;
}

bool GameServiceBridge::ResetAllAchievement() {
    return engine::Application::isEditor;
}

}  // namespace game
