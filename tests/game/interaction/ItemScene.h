#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/io/ObjectTemplate.h"
#include "game/interaction/InteractionScene.h"
#include "game/interaction/ItemObject.h"
#include "game/interaction/SpawnItem.h"

// Item templates and spawn points in an interaction level, and a room at build index 5 that a save can be
// made in and loaded again.
class ItemScene : public InteractionScene {
  public:
    // A template carrying an ItemObject of that database name and kind, a box collider and an audio source.
    static std::shared_ptr<engine::ObjectTemplate> ItemTemplate(const std::string& databaseName,
                                                                int kind = 0) {
        const std::string text = R"({"objects": [{"name": "Item", "components": [
            {"type": "ItemObject", "itemDatabaseName": ")" +
                                 databaseName + R"(", "itemKind": )" + std::to_string(kind) + R"(,
             "pickUpText": {"englishText": {"textToDisplay": "You picked it up."}}},
            {"type": "BoxCollider", "size": [1, 1, 1]},
            {"type": "AudioSource", "playOnAwake": false}]}]})";
        return engine::ObjectTemplate::FromText(text, "Item", "test");
    }

    // A spawn point, set up by `configure` before its creation hooks run.
    game::SpawnItem& MakeSpawner(const std::string& name, const std::string& databaseName,
                                 const std::function<void(game::SpawnItem&)>& configure = {}) {
        world().SuspendAwake();
        auto& o = world().Create(name);
        o.transform().SetPosition({0.f, 0.f, 2.f});
        auto& s = o.AddComponent<game::SpawnItem>();
        s.itemTemplate = ItemTemplate(databaseName);
        if (configure) configure(s);
        world().ResumeAwake();
        return s;
    }

    // Takes the spawned item with an interaction and dismisses its message; true once the spawn point is
    // gone.
    bool PickUp(engine::Ref<game::SpawnItem> spawner) {
        if (!spawner || !spawner->spawnedItem) return false;
        spawner->spawnedItem->PlayerInteract("", "");
        StepSeconds(0.8f);
        Tap(engine::KeyCode::E);
        return StepUntil([&] { return !spawner; }, 30);
    }

    // The room at build index 5: the level of InteractionScene plus whatever `furnish` adds.
    void OpenRoom(std::function<void()> furnish) {
        furnish_ = std::move(furnish);
        std::vector<std::string> names = {"Boot", "MainMenu", "Scene2", "Scene3", "Scene4", "Room"};
        world().scenes().SetBuildList(names);
        for (const auto& n : names)
            world().scenes().RegisterBuilder(n, [this, n](engine::World&) {
                if (n == "Room") {
                    BuildLevel();
                    if (furnish_) furnish_();
                }
            });
        BuildStores();
        LoadRoom();
    }
    void LoadRoom() {
        world().scenes().LoadScene("Room");
        Step();
        StepUntil([&] { return hub && hub->isReady() && level->isReady(); }, 600);
        Step(3);
    }

  private:
    std::function<void()> furnish_;
};
