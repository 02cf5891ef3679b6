#pragma once
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/hub/GameEventControls.h"

// The enemy test world for the fear components, hiding places and scares: the player's health runs (its
// scare sets the player's state), the hub reads the presses, and trigger boxes are made on demand. The player
// stands at (0, 0, -6) facing +z.
class FearScene : public EnemyTestWorld {
  public:
    FearScene() { Live(); }
    explicit FearScene(WithStores s) : EnemyTestWorld(s) { Live(); }
    ~FearScene() { game::GameEventManager::OnPlayerHideEvent.Clear(); }

    engine::SceneObject& Box(const char* name, const engine::Vec3& at,
                             const engine::Vec3& size = {4.f, 2.f, 4.f}) {
        auto& o = world().Create(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }
    engine::UILabel& MessageLabel() {
        auto& label = world().Create("InteractMessage").AddComponent<engine::UILabel>();
        hub->interactMessageLabel = &label;
        return label;
    }

  private:
    void Live() {
        health->playHurtSounds = false;
        health->SetEnabled(true);
        hub->gameObject().AddComponent<game::GameEventControls>().OnHubReady();
        EXPECT_TRUE(StepUntil([&] { return health->isReady(); }));
    }
};
