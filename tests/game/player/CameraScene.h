#pragma once
#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UIToggle.h"
#include "game/core/DoorManager.h"
#include "game/core/LevelScene.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerEnemyDetector.h"
#include "game/rendering/ShadowMapFlashlight.h"  // completes the flashlight's handle type
#include "game/ui/DynamicHudFlashlightSwitch.h"

// A gameplay level on the real physics world with the orbit camera: the character stands at the origin facing
// +Z, its pivot 1.5 above the feet and its aim height 1.6; the camera looks back along -Z (offsets (0, 0, -1)
// and zero). Walls live on layer 9, enemies on layer 10.
class CameraScene : public LevelScene {
  public:
    static constexpr int kWallLayer = 9;
    static constexpr int kEnemyLayer = 10;

    game::OrbitCollision* orbit = nullptr;
    game::DoorManager* doors = nullptr;
    game::FlashlightBehavior* flashlight = nullptr;
    game::PlayerEnemyDetector* detector = nullptr;
    engine::SceneObject* pivot = nullptr;
    engine::SceneObject* aimHeight = nullptr;
    engine::UIToggle* flashlightToggle = nullptr;
    engine::UIToggle* aimToggle = nullptr;

    ~CameraScene() {
        game::OrbitCollision::OnReady.Clear();
        game::DoorManager::OnReady.Clear();
    }

    engine::SceneObject& playerObject() const { return player->gameObject(); }
    engine::Transform& cameraTransform() const { return orbit->transform(); }

    // Builds the level (the data manager too, unless the test made it first), then steps until the camera is
    // ready.
    void BuildCamera(bool withDetector = true) {
        if (!data) CreateData();
        CreatePlayer();
        CreateHub();
        CreateLevel();
        doors = &world().Create("DoorManager").AddComponent<game::DoorManager>();
        flashlight = &world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();
        auto& lightButton = world().Create("hudFlashlightToggle");
        flashlightToggle = &lightButton.AddComponent<engine::UIToggle>();
        lightButton.AddComponent<game::DynamicHudFlashlightSwitch>();
        hub->flashlightToggle = flashlightToggle;
        game::PlayerWeapons::Ins->isReady = true;  // the flashlight switch starts once the weapons are ready
        aimToggle = &world().Create("hudAimToggle").AddComponent<engine::UIToggle>();
        hub->aimToggle = aimToggle;

        pivot = &world().Create("CameraPivot");
        pivot->transform().SetParent(&playerObject().transform(), false);
        pivot->transform().SetLocalPosition({0.f, 1.5f, 0.f});
        aimHeight = &world().Create("AimHeight");
        aimHeight->transform().SetParent(&playerObject().transform(), false);
        aimHeight->transform().SetLocalPosition({0.f, 1.6f, 0.f});

        engine::SceneObject& cam = *world().Find("Main Camera");
        if (withDetector) {
            detector = &playerObject().AddComponent<game::PlayerEnemyDetector>();
            detector->origin = &cam;
            detector->enemyLayers = 1u << kEnemyLayer;
            detector->sightLayers = (1u << kEnemyLayer) | (1u << kWallLayer);
        }
        orbit = &cam.AddComponent<game::OrbitCollision>();
        orbit->player = &playerObject();
        orbit->target = pivot;
        orbit->aimHeightTarget = aimHeight;
        orbit->playerStates = player;
        orbit->cameraOffset = orbit->aimCameraOffset = {0.f, 0.f, -1.f};
        orbit->collisionLayers = 1u << kWallLayer;
        StepUntil([&] { return orbit->isReady() && hub->isReady() && level->isReady(); }, 600);
    }

    engine::SceneObject& Wall(const std::string& name, const engine::Vec3& position,
                              const engine::Vec3& size) {
        engine::SceneObject& o = world().Create(name);
        o.SetLayer(kWallLayer);
        o.transform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().size = size;
        return o;
    }

    // An enemy whose body collider is tagged "Enemy" and whose spine sits 1.2 above its feet.
    game::EnemyBehavior& Enemy(const std::string& name, const engine::Vec3& feet, bool spotted = true) {
        engine::SceneObject& o = world().Create(name);
        o.tag = "Enemy";
        o.SetLayer(kEnemyLayer);
        o.transform().SetPosition(feet + engine::Vec3(0.f, 0.9f, 0.f));
        auto& body = o.AddComponent<engine::BoxCollider>();
        body.size = {0.6f, 1.8f, 0.6f};
        engine::SceneObject& spine = world().Create(name + "Spine");
        spine.transform().SetParent(&o.transform(), false);
        spine.transform().SetLocalPosition({0.f, 0.3f, 0.f});
        auto& enemy = o.AddComponent<game::EnemyBehavior>();
        enemy.spineBone = &spine;
        enemy.isPlayerSpotted = spotted;
        return enemy;
    }

    // Distance of the camera from its pivot.
    float CameraToPivot() const { return engine::Distance(cameraTransform().position(), orbit->pivot); }
};
