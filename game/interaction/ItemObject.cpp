/*
 * Carries an item lying in a room from its set-up to its removal. The spawn point fills in the
 * fields and then calls StartMe, which prepares the record, the hidden picture and the body before
 * presses are accepted. A press reaches Interact, which either starts PickUpRoutine or hands the
 * press to a linked spawn point; PickUpItem starts the same routine from outside. The routine puts
 * the item into the inventory, updates the spawn manager, waits for the player's press, fires the
 * follow-up events and finally destroys the parent together with the item.
 */
#include "game/interaction/ItemObject.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/core/SM.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractiveInfo.h"
#include "game/interaction/SpawnItem.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DynamicHudManager.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(ItemObject, .Field("itemKind", &ItemObject::itemKind)
                                   .Field("itemDatabaseName", &ItemObject::itemDatabaseName)
                                   .Field("pickUpText", &ItemObject::pickUpText)
                                   .Field("itemTexture", &ItemObject::itemTexture)
                                   .Field("pickUpSound", &ItemObject::pickUpSound)
                                   .Field("interactionAnimation", &ItemObject::interactionAnimation)
                                   .Field("quantity", &ItemObject::quantity)
                                   .Field("infoToLaunch", &ItemObject::infoToLaunch)
                                   .Field("cutToTrigger", &ItemObject::cutToTrigger)
                                   .Field("linkedSpawner", &ItemObject::linkedSpawner)
                                   .Field("monstersToAlert", &ItemObject::monstersToAlert)
                                   .Field("highlightRenderers", &ItemObject::highlightRenderers)
                                   .Field("achievementsToUpdate", &ItemObject::achievementsToUpdate)
                                   .Field("achievementsToFail", &ItemObject::achievementsToFail)
                                   .Field("externalPickup", &ItemObject::externalPickup));

namespace {
constexpr int kItemPictureSize = 256;
}

void ItemObject::StartMe() {
    interactionTarget = &transform();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    gameEventManager = GameEventManager::Ins;
    // An item from SpawnItem already has its record through HandOver, so the database lookup
    // serves items started without one. If that lookup fails too, itemRecord stays null and
    // AddToInventory returns false.
    if (!itemRecord) {
        auto known = IM::Ins ? IM::Ins->GetItemInDataBaseByName(itemDatabaseName) : nullptr;
        if (known) {
            itemRecord = std::make_shared<ItemRecord>(known->id);
            itemRecord->quantity = quantity;
        } else {
            engine::Log::Warning(gameObject().name + ": the item database has no item named \"" +
                                 itemDatabaseName + "\"; nothing can be picked up here.");
        }
    }

    pictureObject = &InteractionActions::CreatePicture(world(), gameObject().name + "_itemGUItex",
                                                       itemTexture, kItemPictureSize);
    // The picture is built ahead of time and stays hidden until PickUpRoutine has added the item
    // to the inventory.
    SetPictureShown(false);

    // The added body is kinematic and without gravity, so physics does not make the item fall. The
    // position reset puts it on its parent's origin; an item that brings its own body keeps its
    // place and settings.
    if (!gameObject().GetComponent<engine::Rigidbody>()) {
        auto& body = gameObject().AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        transform().SetLocalPosition({0.f, 0.f, 0.f});
    }
    // Set last, because CanStart refuses presses until this is true and PickUpRoutine relies on
    // the record and picture made above.
    isReady = true;
}

void ItemObject::Interact(const std::string& itemName, const std::string& itemTitle) {
    // With a linked spawn point that still holds an item, the press goes to that item. Once it is
    // gone, or when none is linked, this item is picked up itself.
    if (!linkedSpawner || linkedSpawner->IsItemNull())
        StartRoutine(PickUpRoutine());
    else
        linkedSpawner->ForceItemInteraction(itemName, itemTitle);
}

void ItemObject::PickUpItem() {
    StartRoutine(PickUpRoutine());
}

void ItemObject::SetMonstersToAlert(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    monstersToAlert = transforms;
}

engine::Routine ItemObject::PickUpRoutine() {
    // Not reset in this routine, since it ends by destroying the item; until then CanStart turns
    // further presses away.
    isBusy = true;
    while (!gameEventManager)
        co_await engine::NextFrame{};
    gameEventManager->SetPlayerInteraction(false, interactionAnimation, &gameObject());
    co_await engine::Seconds{0.f};

    engine::Transform* parent = transform().parent();
    if (parent) {
        if (AddToInventory()) {
            SetPictureShown(true);
            ApplyKind();
            auto* spawner = parent->gameObject().GetComponent<SpawnItem>();
            // Empty when the parent has no SpawnItem or no record yet. The name is the key for
            // both the lives and the spawn state below.
            const std::string spawnerName = spawner && spawner->spawnRecord ? spawner->spawnRecord->name : "";
            CountPickUp(spawnerName);
            InteractionActions::PlayOnce(gameObject(), pickUpSound);
            if (gameEventManager) gameEventManager->DisplayInteractMessage(pickUpText.LocalizedText(), false);
            // Must come after CountPickUp, which lowers the lives. If they fall from 1 to 0, the
            // spawn state is set to false and SpawnRoutine later finds the spawn disallowed; if 1
            // is left, the state stays as it is.
            if (!SM::Ins || SM::Ins->GetSpawnLivesByName(spawnerName) < 1) {
                if (!SM::Ins || !SM::Ins->SetSpawnStateByName(spawnerName, false))
                    engine::Log::Warning(
                        "This Item must be spawned through a SpawnItem or it will always spawn!");
            }
        }
    } else {
        engine::Log::Info(
            "A dropped item with no spawner parent!, must be fixed on the IM (onDropItem!!!!), spawn an "
            "SpawnerEntity (" +
            gameObject().name + ")");
    }
    // Counted in real time, so the pause does not depend on the speed of game time. The wait for a
    // press begins only after it, which gives the picture and text at least half a second.
    co_await engine::RealSeconds{0.5f};
    co_await InteractInput::WaitForInteractPress();

    // The manager is checked again because several waits lie between here and its first use.
    if (gameEventManager) {
        gameEventManager->DisplayInteractMessage("", false);
        gameEventManager->SetPlayerInteraction(false, interactionAnimation, &gameObject());
    }
    SetPictureShown(false);
    if (cutToTrigger) cutToTrigger->SendMessage("TriggerTheCut");
    if (infoToLaunch) {
        infoToLaunch->showOnce = true;
        infoToLaunch->LaunchInteractiveInfo();
    }
    InteractionActions::AlertObjects(monstersToAlert, transform().position());
    InteractionActions::UpdateAchievements(achievementsToUpdate, achievementsToFail);
    InteractionActions::HighlightOff(highlightRenderers);
    // The message is left alone when an info has just been launched or when the pick-up is handled
    // from outside.
    if (!externalPickup && !infoToLaunch && gameEventManager) gameEventManager->ClearInteractMessage(false);
    co_await engine::Seconds{0.f};

    engine::Transform* owner = transform().parent();
    // Removing the parent takes the item with it as its child. An item without a parent removes
    // just itself.
    world().Destroy(owner ? owner->gameObject() : gameObject());
}

bool ItemObject::AddToInventory() const {
    // A missing record or inventory manager gives false, the same as a refused item, and the
    // caller then skips the picture, the kind and the counting.
    return itemRecord && IM::Ins && IM::Ins->AddItemToInventory(*itemRecord);
}

void ItemObject::ApplyKind() const {
    switch (itemKind) {
        case ItemKind::None:
            break;
        case ItemKind::Weapon:
            if (PlayerWeapons::Ins) PlayerWeapons::Ins->UnlockWeapon(itemDatabaseName);
            break;
        case ItemKind::Ammo:
            if (PlayerWeapons::Ins) PlayerWeapons::Ins->AddWeaponAmmo(itemDatabaseName, quantity);
            break;
        default:
            // Reached by HealthItem and by any number outside the enum, such as 7.
            if (DynamicHudManager::Ins) DynamicHudManager::Ins->UnlockHudHealthItem(itemDatabaseName);
            break;
    }
}

void ItemObject::CountPickUp(const std::string& spawnerName) const {
    // The ranking counts each call, even when the spawner name is empty or there is no spawn
    // manager.
    InteractionActions::CountForRanking(keys::kItemsCounter);
    if (SM::Ins) SM::Ins->SubSpawnLivesByName(spawnerName);
}

void ItemObject::SetPictureShown(bool shown) const {
    if (pictureObject) pictureObject->SetActive(shown);
}

// ---- Trigger ----

void ItemObject::OnTriggerExit(engine::Collider& other) {
    // An item picked up from outside offers no prompt, so there is nothing to withdraw when the
    // player walks off.
    if (externalPickup || !InteractionTrigger::IsPlayer(other)) return;
    Leave();
}

void ItemObject::OnDisable() {
    // The manager is first set in StartMe; an item disabled before that has not offered anything
    // yet.
    if (gameEventManager) Leave();
}

void ItemObject::OnDestroy() {
    // The picture is an object of its own made by StartMe, so it has to be destroyed along with
    // the item.
    if (pictureObject) world().Destroy(*pictureObject);
}

}  // namespace game
