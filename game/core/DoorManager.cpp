/*
 * Tells listeners when the player's arrival in the level is settled. Once the save data is ready
 * it reports this itself if no arrival door is named; otherwise SetReady(true) has to come from
 * elsewhere.
 */
#include "game/core/DoorManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameDataManager.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(DoorManager, );

void DoorManager::Awake() {
    Ins = this;
}

void DoorManager::OnDestroy() {
    // Clears the singleton only if it still points here, so another instance that took over stays
    // registered.
    if (Ins == this) Ins.reset();
}

void DoorManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void DoorManager::SetReady(bool value) {
    isReady_ = value;
    if (value && OnReady.HasHandlers()) OnReady.Raise();
}

void DoorManager::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins), GameDataManager::Ins && GameDataManager::Ins->IsReady(),
                   GameDataManager::OnReady, &DoorManager::OnDataReady);
}

void DoorManager::OnDataReady() {
    GameDataManager::OnReady.Remove(this, &DoorManager::OnDataReady);
    auto door = GameDataManager::Ins ? GameDataManager::Ins->GetString(keys::kCurrentDoorName) : std::nullopt;
    // A missing store, a missing key and an empty name all count as no arrival door.
    if (!door || door->empty()) SetReady(true);
}

}  // namespace game
