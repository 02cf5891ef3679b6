/*
 * Builds a playable level for HUD tests, with the hub, its controls and its widgets wired by hand,
 * and steps it to the point where interaction can begin. BuildHud does this in a fixed order: it
 * empties the static events, lets WeaponsScene build the player, adds the managers, fills the
 * hub's fields and then steps the world. The stored pointers refer to objects created in the world
 * and stay null until BuildHud has run. MountGun and MountKnife arm the player afterwards, and the
 * Shown overloads read back what is active.
 */
#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/core/GameEventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelWarmup.h"
#include "game/core/PostEffectsManager.h"
#include "game/hub/GameEventControls.h"
#include "game/player/PlayerHealth.h"
#include "game/player/WeaponsScene.h"
#include "game/rendering/NoiseEffectSimple.h"
#include "game/rendering/SimpleBlur.h"
#include "game/touch/TouchScreenTap.h"
#include "game/ui/DynamicHudInventory.h"
#include "game/ui/DynamicHudOptionsButton.h"

// A gameplay level with the character holding its weapons, the level manager, the post-effects and the
// whole HUD the event hub drives: every toggle, crosshair, icon and label, the inventory panel and the
// options button.
class HudScene : public WeaponsScene {
  public:
    game::GameEventManager* hub = nullptr;
    game::GameEventControls* controls = nullptr;
    game::LevelManager* level = nullptr;
    game::PlayerHealth* health = nullptr;
    // Stays null when BuildHud is called with withEffects false.
    game::PostEffectsManager* effects = nullptr;
    game::DynamicHudInventory* inventory = nullptr;
    game::DynamicHudOptionsButton* options = nullptr;
    engine::SceneObject* optionsMenu = nullptr;
    engine::SceneObject* inventoryPanel = nullptr;
    game::TouchScreenTap* tap = nullptr;

    // The events are static and outlive the scene, so handlers left in them could refer to
    // destroyed objects. This body runs before the base class destructor, while the base part of
    // the scene still exists.
    ~HudScene() { ClearHubEvents(); }
    static void ClearHubEvents() {
        game::GameEventManager::OnReady.Clear();
        game::GameEventManager::OnPlayerInteractEvent.Clear();
        game::GameEventManager::OnPlayerAttackEvent.Clear();
        game::GameEventManager::OnPlayerHideEvent.Clear();
        game::GameEventManager::OnPlayerGrabEvent.Clear();
        game::GameEventManager::OnPlayerReloadEvent.Clear();
        game::LevelManager::OnReady.Clear();
        game::LevelWarmup::OnReady.Clear();
    }

    template <class W>
    W* Widget(const std::string& name) {
        return &world().Create(name).AddComponent<W>();
    }

    void BuildHud(bool withEffects = true) {
        // Comes before Build so that handlers left by an earlier scene in the same process are
        // gone, while those added during this build are kept.
        ClearHubEvents();
        Build();
        // Build has to run first, because player is dereferenced here.
        health = &player->gameObject().AddComponent<game::PlayerHealth>();
        level = &world().Create("LevelManager").AddComponent<game::LevelManager>();
        if (withEffects) {
            auto& fx = world().Create("Effects");
            effects = &fx.AddComponent<game::PostEffectsManager>();
            effects->simpleBlur = &fx.AddComponent<game::SimpleBlur>();
            effects->noise = &fx.AddComponent<game::NoiseEffectSimple>();
            effects->simpleBlur->SetEnabled(false);
        }
        auto& hud = world().Create("HUD");
        hub = &hud.AddComponent<game::GameEventManager>();
        controls = &hud.AddComponent<game::GameEventControls>();
        hub->interactMessageLabel = Widget<engine::UILabel>("interactMessage");
        hub->levelTitleLabel = Widget<engine::UILabel>("levelTitle");
        hub->subtitleLabel = Widget<engine::UILabel>("subtitle");
        hub->pauseLabel = Widget<engine::UILabel>("paused");
        hub->pistolCrosshair = Widget<engine::UISprite>("pistolCrosshair");
        hub->shotgunCrosshair = Widget<engine::UISprite>("shotgunCrosshair");
        hub->meleeCrosshair = Widget<engine::UISprite>("meleeCrosshair");
        hub->interactIcon = Widget<engine::UITexture>("interactIcon");
        hub->hideIcon = Widget<engine::UITexture>("hideIcon");
        hub->noteAddedIcon = Widget<engine::UITexture>("noteAdded");
        hub->aimToggle = Widget<engine::UIToggle>("hudAimToggle");
        hub->runToggle = Widget<engine::UIToggle>("hudRunToggle");
        // Needs controls to exist already. The handler is named by a string, so the compiler does
        // not check it against GameEventControls.
        hub->runToggle->onChange.emplace_back(*controls, "ToggleRunOnHUD");
        hub->reloadToggle = Widget<engine::UIToggle>("hudReloadToggle");
        hub->flashlightToggle = Widget<engine::UIToggle>("hudFlashlightToggle");
        hub->optionsToggle = Widget<engine::UIToggle>("hudOptionsToggle");
        hub->inventoryToggle = Widget<engine::UIToggle>("hudInventoryToggle");
        auto& struggle = world().Create("struggle");
        hub->struggleIndicator = &struggle;
        hub->flashlightOnIcon = &world().Create("lightOn");
        hub->flashlightOffIcon = &world().Create("lightOff");
        tap = Widget<game::TouchScreenTap>("tapZone");
        hub->touchScreenTap = tap;
        inventory = &hub->inventoryToggle->gameObject().AddComponent<game::DynamicHudInventory>();
        inventory->inventoryToggle = hub->inventoryToggle;
        inventoryPanel = &world().Create("inventoryPanel");
        // The panel starts inactive, as the options menu does below, so a test that later finds it
        // active knows that something opened it.
        inventoryPanel->SetActive(false);
        inventory->objectsWhenOpen.push_back(inventoryPanel);
        options = &hub->optionsToggle->gameObject().AddComponent<game::DynamicHudOptionsButton>();
        optionsMenu = &world().Create("optionsMenu");
        optionsMenu->SetActive(false);
        options->optionsPanel = optionsMenu;
        StepUntil([&] { return hub->isReady() && level->isReady(); }, 600);
        // The cooldown must drop below zero; reaching zero does not end the wait. Without this
        // step a test's first interaction could fall inside the cooldown.
        StepUntil([&] { return hub->state().interactionCoolDown < 0.f; });
    }

    bool Shown(const engine::Component* widget) const { return widget->gameObject().activeSelf(); }
    template <class W>
    bool Shown(const engine::Ref<W>& widget) const {
        return widget->gameObject().activeSelf();
    }
    // For a Ref to a SceneObject this overload wins over the template, since a non-template is
    // preferred on an equal match. The object is asked directly instead of through gameObject().
    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object->activeSelf(); }
    // The inventory holds all the ammunition, loaded rounds included: a clip of 5 with 10 spare
    // gives 15. The counts are set before the switch, so the weapon is selected with them in
    // place. The weapon must be one that Gun finds, since the result is dereferenced unchecked.
    game::PlayerGun& MountGun(game::Weapons weapon, int clip, int spare) {
        game::PlayerGun& gun = *Gun(weapon);
        Give(gun.databaseName, 1);
        Give(gun.ammoDatabaseName, clip + spare);
        gun.currentClipSize = clip;
        gun.spareAmmo = spare;
        weapons->SwitchWeapon(weapon);
        return gun;
    }
    void MountKnife() {
        Give(GetMelee(game::Weapons::KnifeSmall).databaseName, 1);
        weapons->SwitchWeapon(game::Weapons::KnifeSmall);
    }
    game::PlayerMelee& GetMelee(game::Weapons w) const { return *Melee(w); }
};
