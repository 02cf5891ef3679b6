/*
 * Builds a level for tests out of separate Create steps, or in one go with BuildReady, inside the
 * world that GameTestWorld provides. A step creates objects and keeps pointers to components,
 * while getting ready takes later frames, so tests can vary the order, leave a part out or change
 * a field before stepping. The events cleared at the end are static and outlive a scene.
 */
#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelWarmup.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/core/NM.h"
#include "game/hub/GameEventControls.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/touch/TouchScreenTap.h"

// A small gameplay level: the data manager with the note store, the player, the main camera, the HUD
// widgets the hub drives, the event hub and the level manager.
class LevelScene : public GameTestWorld {
  public:
    // The world owns the components; these pointers are null until the matching Create step has
    // run.
    game::GameDataManager* data = nullptr;
    game::NM* notes = nullptr;
    game::PlayerStates* player = nullptr;
    game::PlayerController* controller = nullptr;
    game::GameEventManager* hub = nullptr;
    game::GameEventControls* controls = nullptr;
    game::LevelManager* level = nullptr;
    engine::UILabel* messageLabel = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::UIToggle* runToggle = nullptr;
    engine::UIToggle* inventoryToggle = nullptr;
    engine::UITexture* noteIcon = nullptr;
    game::TouchScreenTap* tap = nullptr;

    // Runs before the base class destructor, so handlers are gone when the rest of the scene is
    // torn down.
    ~LevelScene() { ClearEvents(); }

    static void ClearEvents() {
        // A handler left in a static event could run in a later test with captured locals that are
        // gone. GameDataManager::OnReady is not in this list; a test that adds a handler there
        // removes it itself.
        game::GameEventManager::OnReady.Clear();
        game::GameEventManager::OnPlayerInteractEvent.Clear();
        game::GameEventManager::OnPlayerHideEvent.Clear();
        game::GameEventManager::OnPlayerGrabEvent.Clear();
        game::LevelManager::OnReady.Clear();
        game::LevelWarmup::OnReady.Clear();
    }

    void CreateData() {
        auto& o = world().Create("GameManager");
        notes = &o.AddComponent<game::NM>();
        data = &o.AddComponent<game::GameDataManager>();
    }
    void CreatePlayer() {
        auto& o = world().Create("Player");
        o.tag = "Player";
        player = &o.AddComponent<game::PlayerStates>();
        controller = &o.AddComponent<game::PlayerController>();
        o.AddComponent<game::PlayerWeapons>();
        auto& cam = world().Create("Main Camera");
        // Without a camera that has this tag the hub logs a warning and disables itself.
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
    }
    void CreateHub() {
        auto& hudObject = world().Create("HUD");
        hub = &hudObject.AddComponent<game::GameEventManager>();
        controls = &hudObject.AddComponent<game::GameEventControls>();
        messageLabel = &world().Create("interactMessage").AddComponent<engine::UILabel>();
        titleLabel = &world().Create("levelTitle").AddComponent<engine::UILabel>();
        runToggle = &world().Create("hudRunToggle").AddComponent<engine::UIToggle>();
        inventoryToggle = &world().Create("hudInventoryToggle").AddComponent<engine::UIToggle>();
        noteIcon = &world().Create("noteAdded").AddComponent<engine::UITexture>();
        tap = &world().Create("tapZone").AddComponent<game::TouchScreenTap>();
        // The hub component already exists at this point, so the widgets have to be hooked up
        // before the first step.
        hub->interactMessageLabel = messageLabel;
        hub->levelTitleLabel = titleLabel;
        hub->runToggle = runToggle;
        hub->inventoryToggle = inventoryToggle;
        hub->noteAddedIcon = noteIcon;
        hub->touchScreenTap = tap;
    }
    void CreateLevel(const std::string& title = "") {
        level = &world().Create("LevelManager").AddComponent<game::LevelManager>();
        // Set before the first step, because the title is shown as the level manager gets ready.
        level->levelTitle = game::LocalizedTextObject(title);
    }

    // Builds the whole level and steps until the hub and the level manager are ready.
    void BuildReady() {
        CreateData();
        CreatePlayer();
        CreateHub();
        CreateLevel();
        // Stops after 600 steps at the latest and passes no result on, so a scene that does not
        // get ready shows up in the caller's own checks.
        StepUntil([&] { return hub->isReady() && level->isReady(); }, 600);
    }
};
