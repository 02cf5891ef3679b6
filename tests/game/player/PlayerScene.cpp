/*
 * Builds the level that the player tests run in and keeps pointers to its parts in the scene's
 * members. The data and door managers come first, then the floor, the camera, the event hub with
 * its two touch sticks, and the player object last. The order matters at the end, where the
 * controller is given the camera that was made earlier.
 */
#include "game/player/PlayerScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"

engine::SceneObject& PlayerScene::Box(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
    engine::SceneObject& o = world().Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
}

void PlayerScene::Create(engine::Vec3 start) {
    data = &world().Create("GameManager").AddComponent<game::GameDataManager>();
    doors = &world().Create("DoorManager").AddComponent<game::DoorManager>();
    // Half the height of 1 above a centre at -0.5 puts the top at y = 0, the height of the default
    // start position.
    Box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});

    auto& cam = world().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>();
    camera = &cam.transform();

    auto& hud = world().Create("HUD");
    hub = &hud.AddComponent<game::GameEventManager>();
    moveStick = &world().Create("moveStick").AddComponent<game::TouchScreenControl>();
    lookStick = &world().Create("lookStick").AddComponent<game::TouchScreenControl>();
    hub->moveTouchControl = moveStick;
    hub->lookTouchControl = lookStick;

    player = &world().Create("Player");
    player->tag = "Player";
    player->transform().SetPosition(start);
    capsule = &player->AddComponent<engine::CharacterController>();
    // Lifts the capsule one unit above the object's origin, so the start position names a point on
    // the ground and not the capsule's middle.
    capsule->center = {0.f, 1.f, 0.f};
    states = &player->AddComponent<game::PlayerStates>();
    health = &player->AddComponent<game::PlayerHealth>();
    sounds = &player->AddComponent<game::PlayerSounds>();
    clothes = &player->AddComponent<game::PlayerClothes>();
    controller = &player->AddComponent<game::PlayerController>();
    controller->cameraTransform = camera;
    controller->groundLayers = engine::LayerMask::Everything;
}
