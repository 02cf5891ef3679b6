#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "game/player/Weapons.h"

namespace game {

class ConsoleCommandArgs;
class DynamicHudHealthItem;
class DynamicHudInventory;
class DynamicHudWeaponSwitch;
class GameEventManager;
class UIDragScrollViewGamepad;

// Which template makes the inventory button of an item.
struct HudItemTemplate {
    std::string templateName;
    std::string itemName;
    static void Reflect(engine::FieldList<HudItemTemplate>& f) {
        f.Field("templateName", &HudItemTemplate::templateName).Field("itemName", &HudItemTemplate::itemName);
    }
};

// The gameplay HUD: its weapon and health-item slots, the inventory panel and its item buttons, and the
// fade of the whole panel after two idle seconds.
class DynamicHudManager : public engine::Component, public engine::Singleton<DynamicHudManager> {
  public:
    static constexpr float kIdleSeconds = 3.f;  // the fade starts when one is left
    static constexpr float kFadedAlpha = 0.15f;

    engine::Ref<engine::UIPanel> dynamicHudPanelToAutoFade;
    engine::Ref<engine::UIGrid> dynamicHudInteractiveItemsGrid;
    engine::Ref<DynamicHudInventory> dynamicHudSwitch;   // the inventory panel
    std::string hudItemsPath = "Items/InteractionHUD/";  // resource folder of the item-button templates
    std::vector<HudItemTemplate> hudItemTemplates;
    std::vector<engine::Ref<DynamicHudWeaponSwitch>> dynamicHudWeapons;
    std::vector<engine::Ref<DynamicHudHealthItem>> dynamicHudHealthItems;
    engine::Ref<GameEventManager> gameEventManager;
    engine::Ref<UIDragScrollViewGamepad> progresionItemScrollViewGamepad;

    float dynamicPanelTimeToFade = kIdleSeconds;
    bool dynamicPanelFadeIN = true;
    std::vector<engine::Ref<engine::SceneObject>> hudItemObjects;  // the buttons of the last refresh

    bool isReady() const { return isReady_; }

    // Shows and initialises the slots of an owned weapon.
    void UnlockHudWeapon(Weapons weapon);
    // Refreshes the ammunition labels of the slots of an owned weapon.
    void UpdateGunUIStats(Weapons weapon);
    // Initialises the health-item slots of that item.
    void UnlockHudHealthItem(const std::string& databaseName);
    // Closes the inventory panel.
    void TurnOffDynamicHud();
    // Rebuilds the item buttons from the templates, in inventory order, once the HUD and the inventory are
    // ready.
    engine::Routine RefreshInteractiveItemList();
    std::string UnlockHealthItemsCommand(const ConsoleCommandArgs& args);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void Init();

    bool isReady_ = false;
};

}  // namespace game
