#pragma once
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/BootScene.h"
#include "game/core/EM.h"
#include "game/core/IM.h"
#include "game/core/LevelScene.h"
#include "game/core/SM.h"
#include "game/player/PlayerInteractionTransform.h"
#include "game/ui/DynamicHudItem.h"

// A gameplay level with the whole data manager (item, entity, spawner and note stores), the player with an
// interaction probe at the origin facing +Z and a small trigger collider, the HUD hub and the level manager.
class InteractionScene : public LevelScene {
  public:
    game::IM* items = nullptr;
    game::EM* entities = nullptr;
    game::SM* spawners = nullptr;
    engine::Transform* probe = nullptr;

    // Where the hub shows a message that is neither top-left nor centred (its own tests pin the numbers).
    static inline const engine::Vec2 kBottomCentrePivot{0.5f, 0.f};
    static inline const engine::Vec3 kBottomCentre{0.f, -178.f, 0.f};

    ~InteractionScene() { game::DynamicHudItem::OnPlayerInteractEvent.Clear(); }

    void BuildWithStores() {
        BuildStores();
        BuildLevel();
        StepUntil([&] { return data->IsReady() && hub->isReady() && level->isReady(); }, 600);
    }
    // The persistent data manager with its stores (the boot scene).
    void BuildStores() {
        game::BuildBootScene(world());
        data = game::GameDataManager::Ins.get();
        items = game::IM::Ins.get();
        entities = game::EM::Ins.get();
        spawners = game::SM::Ins.get();
        notes = game::NM::Ins.get();
    }
    // The level: the player with its probe and collider, the hub and the level manager.
    void BuildLevel() {
        CreatePlayer();
        auto& probeObject = world().Create("InteractionProbe");
        probeObject.transform().SetParent(&player->transform(), false);
        probe = &probeObject.transform();
        auto& link = player->gameObject().AddComponent<game::PlayerInteractionTransform>();
        link.interactionTransform = probe;
        player->gameObject().AddComponent<engine::SphereCollider>().radius = 0.3f;
        CreateHub();
        CreateLevel();
    }

    // Moves the player so that it stands at `position` facing +Z.
    void PlacePlayer(const engine::Vec3& position) {
        player->transform().SetPosition(position);
        player->transform().SetRotation(engine::Identity());
    }
};
