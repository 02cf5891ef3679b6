/*
 * Coordinates the HUD slots, the fading panel and the item buttons. Init runs once the weapons are
 * ready, sets up the slots, closes the inventory and then raises isReady_, which the button
 * refresh waits for. After that, weapon events and direct calls update single slots, while Update
 * handles the fade on its own. Slots are matched by weapon or by item name, and empty references
 * in the lists are skipped.
 */
#include "game/ui/DynamicHudManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/core/SimpleConsole.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DynamicHudHealthItem.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/DynamicHudWeaponSwitch.h"
#include "game/ui/UIDragScrollViewGamepad.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(DynamicHudManager,
                   .Field("dynamicHudPanelToAutoFade", &DynamicHudManager::dynamicHudPanelToAutoFade)
                       .Field("dynamicHudInteractiveItemsGrid",
                              &DynamicHudManager::dynamicHudInteractiveItemsGrid)
                       .Field("dynamicHudSwitch", &DynamicHudManager::dynamicHudSwitch)
                       .Field("hudItemsPath", &DynamicHudManager::hudItemsPath)
                       .Field("hudItemTemplates", &DynamicHudManager::hudItemTemplates)
                       .Field("dynamicHudWeapons", &DynamicHudManager::dynamicHudWeapons)
                       .Field("dynamicHudHealthItems", &DynamicHudManager::dynamicHudHealthItems)
                       .Field("gameEventManager", &DynamicHudManager::gameEventManager)
                       .Field("progresionItemScrollViewGamepad",
                              &DynamicHudManager::progresionItemScrollViewGamepad));

namespace {
// The quantity the prheal command sets for each health item, whether it was owned before or not.
constexpr int kPrhealQuantity = 99;
}  // namespace

void DynamicHudManager::Awake() {
    Ins = this;
    PlayerWeapons::OnHudWeaponUnlocked.Add(this, &DynamicHudManager::UnlockHudWeapon);
    PlayerWeapons::OnHudGunStatsChanged.Add(this, &DynamicHudManager::UpdateGunUIStats);
}

void DynamicHudManager::OnApplicationQuit() {
    // Leaves Ins alone if a later instance has taken it over.
    if (Ins == this) Ins.reset();
}

void DynamicHudManager::OnDestroy() {
    // Init takes itself off this event, so this matters when the component is destroyed while
    // still waiting.
    PlayerWeapons::OnReady.Remove(this, &DynamicHudManager::Init);
}

void DynamicHudManager::Start() {
    StartWhenReady(*this, static_cast<bool>(GameDataManager::Ins),
                   PlayerWeapons::Ins && PlayerWeapons::Ins->isReady, PlayerWeapons::OnReady,
                   &DynamicHudManager::Init);
}

void DynamicHudManager::Init() {
    // Detached first, so that a later OnReady does not repeat the setup.
    PlayerWeapons::OnReady.Remove(this, &DynamicHudManager::Init);
    if (!gameEventManager) gameEventManager = GameEventManager::Ins;
    PlayerWeapons* weapons = PlayerWeapons::Ins.get();
    // All slots are hidden before the owned ones are shown, so the result does not depend on what
    // the scene left active. The others wait for UnlockHudWeapon.
    for (const auto& slot : dynamicHudWeapons)
        if (slot) slot->gameObject().SetActive(false);
    for (const auto& slot : dynamicHudWeapons) {
        if (!slot || !weapons || !weapons->IsWeaponOnInventory(slot->weapon)) continue;
        slot->gameObject().SetActive(true);
        slot->WeaponInit();
    }
    for (const auto& slot : dynamicHudHealthItems)
        if (slot) slot->InitHealthItem();
    TurnOffDynamicHud();
    engine::Log::Info("Switching off dynamic Hud from DynamicHudManager component!!!");
    SimpleConsole::AddCommand(
        "prheal", "Unlocks all health items.",
        [this](const ConsoleCommandArgs& a) { return UnlockHealthItemsCommand(a); }, this);
    // Raised last, because RefreshInteractiveItemList waits for it and should find the slots set
    // up.
    isReady_ = true;
}

void DynamicHudManager::Update() {
    // Unscaled time keeps the fade at its normal pace while the game is slowed, which itself
    // counts as activity below a time scale of 0.9.
    const float t = engine::Time::unscaledDeltaTime;
    GameEventManager* hub = gameEventManager ? gameEventManager.get() : GameEventManager::Ins.get();
    // dynamicPanelFadeIN keeps a started fade-in going: after one short key press the panel still
    // rises to full alpha, although no key is held any more.
    const bool active = dynamicPanelFadeIN || (hub && hub->IsAiming()) || engine::Input::anyKey() ||
                        engine::Time::timeScale() < 0.9f;
    engine::UIPanel* panel = dynamicHudPanelToAutoFade.get();
    if (active) {
        dynamicPanelTimeToFade = kIdleSeconds;
        if (panel) panel->alpha = std::min(panel->alpha + t, 1.f);
        dynamicPanelFadeIN = panel && panel->alpha < 1.f;
        return;
    }
    dynamicPanelTimeToFade -= t;
    // The timer starts at 3, so fading begins after two idle seconds. Alpha then falls by 1 per
    // second, from 1 to the floor of 0.15 in 0.85 seconds. The timer may run below zero; the next
    // activity resets it.
    if (dynamicPanelTimeToFade < 1.f && panel) panel->alpha = std::clamp(panel->alpha - t, kFadedAlpha, 1.f);
}

void DynamicHudManager::UnlockHudWeapon(Weapons weapon) {
    if (!PlayerWeapons::Ins || !PlayerWeapons::Ins->IsWeaponOnInventory(weapon)) return;
    // There is no early exit, because several slots may show the same weapon.
    for (const auto& slot : dynamicHudWeapons) {
        if (!slot || slot->weapon != weapon) continue;
        slot->gameObject().SetActive(true);
        slot->WeaponInit();
    }
}

void DynamicHudManager::UpdateGunUIStats(Weapons weapon) {
    if (!PlayerWeapons::Ins || !PlayerWeapons::Ins->IsWeaponOnInventory(weapon)) return;
    for (const auto& slot : dynamicHudWeapons)
        if (slot && slot->weapon == weapon) slot->UpdateUIStats();
}

void DynamicHudManager::UnlockHudHealthItem(const std::string& databaseName) {
    for (const auto& slot : dynamicHudHealthItems)
        if (slot && slot->databaseName == databaseName) slot->InitHealthItem();
}

void DynamicHudManager::TurnOffDynamicHud() {
    if (dynamicHudSwitch) dynamicHudSwitch->CloseInventory();
}

std::string DynamicHudManager::UnlockHealthItemsCommand(const ConsoleCommandArgs&) {
    IM* im = IM::Ins.get();
    for (const auto& slot : dynamicHudHealthItems) {
        if (!slot || !im) continue;
        // An item that is still there has its quantity overridden; adding a record is left for
        // items with none, so no second entry is made for the former.
        if (im->IsItemLeftOnInventoryByName(slot->databaseName)) {
            im->OverrideInventoryItemQuantity(slot->databaseName, kPrhealQuantity);
        } else if (auto record = im->CreateItemByName(slot->databaseName, kPrhealQuantity)) {
            im->AddItemToInventory(*record);
        } else {
            engine::Log::Warning("prheal: the health item '" + slot->databaseName +
                                 "' is not in the item database; its slot is skipped");
            // Skips InitHealthItem too, so the slot of an unknown item stays as it was.
            continue;
        }
        slot->InitHealthItem();
    }
    return "All health items are unlocked.";
}

engine::Routine DynamicHudManager::RefreshInteractiveItemList() {
    // Both waits come before any change. Nothing below suspends, so the old buttons are removed
    // and the new ones built in one go, and two refreshes started close together cannot mix their
    // buttons.
    while (!isReady_)
        co_await engine::NextFrame{};
    while (!IM::Ins || !IM::Ins->isReady)
        co_await engine::NextFrame{};
    // The old buttons are destroyed at once rather than later, so they are gone before the grid is
    // laid out again.
    for (const auto& o : hudItemObjects)
        if (o) world().DestroyImmediate(*o);
    hudItemObjects.clear();
    // This list refers to the buttons just destroyed, so it has to be emptied with them.
    if (progresionItemScrollViewGamepad) progresionItemScrollViewGamepad->centeredObjects.clear();
    IM& im = *IM::Ins;
    // A copy, so the loop is unaffected if the inventory changes while buttons are being created.
    const IM::Entries records = im.inventory;
    for (const auto& record : records) {
        if (!record) continue;
        // The outer loop sets the order: an inventory of A, B with templates listed as B, A gives
        // buttons A, B. An item with two matching templates gets two buttons, one without a match
        // gets none.
        for (const HudItemTemplate& t : hudItemTemplates) {
            if (t.itemName != record->name || t.templateName.empty() ||
                !im.IsItemLeftOnInventoryByName(record->name))
                continue;
            // The folder and the name are simply joined, so hudItemsPath has to end with a slash.
            // A template that cannot be loaded is skipped.
            auto source = engine::Resources::Load<engine::ObjectTemplate>(hudItemsPath + t.templateName);
            if (!source) continue;
            engine::SceneObject& button = source->Instantiate(world());
            if (dynamicHudInteractiveItemsGrid) {
                // The local position and scale are reset after parenting, so the template's own
                // placement does not carry into the grid.
                button.transform().SetParent(&dynamicHudInteractiveItemsGrid->transform(), false);
                button.transform().SetLocalPosition({0.f, 0.f, 0.f});
                button.transform().SetLocalScale({1.f, 1.f, 1.f});
                dynamicHudInteractiveItemsGrid->Reposition();
            }
            if (progresionItemScrollViewGamepad)
                progresionItemScrollViewGamepad->centeredObjects.push_back(&button);
            hudItemObjects.push_back(&button);
        }
    }
}

}  // namespace game
