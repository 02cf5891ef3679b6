#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/core/DoorManager.h"
#include "game/interaction/EntityScene.h"
#include "game/interaction/InteractiveDoor.h"

// Two gameplay rooms, "RoomA" (build index 5) and "RoomB" (6), each the interaction level with a door manager
// plus what `furnish` puts in it, over the boot scene's stores.
class DoorScene : public EntityScene {
  public:
    DoorScene() : EntityScene(Unbuilt{}) {}
    game::DoorManager* doors = nullptr;

    ~DoorScene() { game::DoorManager::OnReady.Clear(); }

    void OpenRooms(std::function<void(const std::string& room)> furnish) {
        furnish_ = std::move(furnish);
        const std::vector<std::string> names = {"Boot",   "MainMenu", "Scene2", "Scene3",
                                                "Scene4", "RoomA",    "RoomB"};
        world().scenes().SetBuildList(names);
        for (const auto& n : names)
            world().scenes().RegisterBuilder(n, [this, n](engine::World&) {
                if (n.rfind("Room", 0) != 0) return;
                BuildLevel();
                doors = &world().Create("DoorManager").AddComponent<game::DoorManager>();
                if (furnish_) furnish_(n);
            });
        BuildStores();
    }
    // Loads the room and steps until it is ready.
    void Enter(const std::string& room) {
        world().scenes().LoadScene(room);
        Step();
        StepUntil([&] { return hub && hub->isReady() && level->isReady() && doors->isReady(); }, 600);
        Step(3);
    }

    // A door at `position` turned by `yaw` degrees, with a trigger reaching 2 units into the room it faces;
    // `configure` sets it up before its creation hooks run.
    game::InteractiveDoor& MakeDoor(
        const std::string& name, const engine::Vec3& position, float yaw = 0.f,
        const std::function<void(engine::SceneObject&, game::InteractiveDoor&)>& configure = {}) {
        world().SuspendAwake();
        auto& object = world().Create(name);
        object.transform().SetPosition(position);
        object.transform().SetRotation(engine::Euler(0.f, yaw, 0.f));
        auto& zone = object.AddComponent<engine::BoxCollider>();
        zone.size = {3.f, 3.f, 4.f};
        zone.center = {0.f, 1.f, 1.f};
        zone.isTrigger = true;
        auto& door = object.AddComponent<game::InteractiveDoor>();
        if (configure) configure(object, door);
        world().ResumeAwake();
        return door;
    }

  private:
    std::function<void(const std::string&)> furnish_;
};
