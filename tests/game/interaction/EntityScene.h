#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/EM.h"
#include "game/core/ItemRecord.h"
#include "game/interaction/ItemScene.h"

// An interaction level with item spawn points and helpers to place interactive objects in front of the
// player, fill the inventory and dismiss messages.
class EntityScene : public ItemScene {
  public:
    EntityScene() { BuildWithStores(); }
    // Without a level yet: the caller builds its own rooms.
    struct Unbuilt {};
    explicit EntityScene(Unbuilt) {}

    // An object 1.5 units in front of the player with a trigger around both.
    engine::SceneObject& CreateInFront(const std::string& name) {
        auto& object = world().Create(name);
        object.transform().SetPosition({0.f, 0.f, 1.5f});
        auto& zone = object.AddComponent<engine::BoxCollider>();
        zone.size = {4.f, 2.f, 5.f};
        zone.isTrigger = true;
        return object;
    }

    // A spawn point of that item that spawns only when asked.
    game::SpawnItem& MakeOnDemandSpawner(
        const std::string& name, const std::string& databaseName,
        game::InteractionAnimation animation = game::InteractionAnimation::Floor) {
        return MakeSpawner(name, databaseName, [animation](game::SpawnItem& p) {
            p.spawnMode = game::SpawnMode::OnDemand;
            p.interactionAnimation = animation;
        });
    }

    void GiveItem(int id, int quantity) {
        game::ItemRecord record;
        record.id = id;
        record.quantity = quantity;
        items->AddItemToInventory(record);
        Step();
    }

    void MarkSolved(const std::string& name, bool solved = true) {
        game::EntityStateData record;
        record.name = name;
        record.solved = solved;
        entities->AddEntityToList(record);
        entities->SetEntitySolvedByName(name, solved);
    }
    bool Solved(const std::string& name) const { return entities->GetEntitySolvedByName(name); }

    // The player steps out of every trigger around the origin and back in.
    void WalkIn() {
        PlacePlayer({0.f, 0.f, -30.f});
        Step(3);
        PlacePlayer({0.f, 0.f, 0.f});
        Step(3);
    }

    // Waits past the message's own delay and presses E once.
    void Dismiss(float after = 0.5f) {
        StepSeconds(after);
        Tap(engine::KeyCode::E);
        Step(3);
    }
    const std::string& Message() const { return messageLabel->text; }
    bool Showing() const { return hub->IsDisplayingMessage(); }
};
