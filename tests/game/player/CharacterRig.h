#pragma once
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/AngleLimit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/GameTestWorld.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/OrbitCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerIK.h"
#include "game/player/PlayerLookRotations.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/rendering/ShadowMapFlashlight.h"

// The player character on a skeleton (hips, spine, chest, neck, head, a hand) posed by its animation, with
// the look rotations and the two aim solvers, the orbit camera 2.5 m behind it carrying the aim pivot and
// target, the door manager, the data manager and the flashlight.
class CharacterRig : public GameTestWorld {
  public:
    engine::SceneObject& manager = world().Create("GameManager");
    game::GameDataManager* data = &manager.AddComponent<game::GameDataManager>();
    game::DoorManager* doors = &world().Create("Doors").AddComponent<game::DoorManager>();
    game::FlashlightBehavior* flashlight =
        &world().Create("Flashlight").AddComponent<game::FlashlightBehavior>();

    engine::SceneObject& player = world().Create("Player");
    game::PlayerStates* states = nullptr;
    game::PlayerController* controller = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    engine::Animation* animation = nullptr;
    game::PlayerLookRotations* look = nullptr;
    game::PlayerIK* ik = nullptr;
    engine::AimSolver* bodyAim = nullptr;
    engine::AimSolver* headAim = nullptr;
    engine::Transform *hips, *spine, *chest, *neck, *head, *hand;

    engine::SceneObject& camera = world().Create("Main Camera");
    game::OrbitCollision* orbit = &camera.AddComponent<game::OrbitCollision>();
    engine::Transform* aimPivot = Bone("aimPivot", &camera.transform(), {0, 0, 0});
    engine::Transform* aimTarget = Bone("aimTarget", aimPivot, {0, 0, 10});

    // With walking, the character stands on a floor with its capsule and its controller runs.
    explicit CharacterRig(bool walking = false) {
        // The tests say when the doors are ready.
        doors->SetEnabled(false);
        player.tag = "Player";
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 1.6f, -2.5f});
        orbit->SetEnabled(false);  // the camera stays where the tests put it
        hips = Bone("hips", &player.transform(), {0, 1, 0});
        spine = Bone("spine", hips, {0, 0.1f, 0});
        chest = Bone("chest", spine, {0, 0.3f, 0});
        neck = Bone("neck", chest, {0, 0.3f, 0});
        head = Bone("head", neck, {0, 0.1f, 0});
        hand = Bone("hand", chest, {0.4f, -0.2f, 0.1f});
        auto& neckLimit = neck->gameObject().AddComponent<engine::AngleLimit>();
        auto& headLimit = head->gameObject().AddComponent<engine::AngleLimit>();

        states = &player.AddComponent<game::PlayerStates>();
        if (walking) {
            auto& capsule = player.AddComponent<engine::CharacterController>();
            capsule.center = {0, 0.9f, 0};
            capsule.height = 1.8f;
            engine::SceneObject& floor = world().Create("floor");
            floor.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
            floor.transform().SetPosition({0, -0.5f, 0});
        }
        controller = &player.AddComponent<game::PlayerController>();
        controller->cameraTransform = &camera.transform();
        if (!walking) controller->SetEnabled(false);  // standing: the tests give its turn
        weapons = &player.AddComponent<game::PlayerWeapons>();
        animation = &player.AddComponent<engine::Animation>();
        animation->rootBone = hips;
        // After-frame order on the character: look rotations, then the inverse kinematics.
        look = &player.AddComponent<game::PlayerLookRotations>();
        ik = &player.AddComponent<game::PlayerIK>();
        bodyAim = &player.AddComponent<engine::AimSolver>();
        headAim = &player.AddComponent<engine::AimSolver>();
        bodyAim->bones = {spine, chest};
        bodyAim->boneWeights = {0.4f, 0.6f};
        bodyAim->aimTransform = chest;
        headAim->bones = {neck, head};
        headAim->aimTransform = head;
        headAim->iterations = 2;

        ik->aimTarget = aimTarget;
        ik->bodyAim = bodyAim;
        ik->headAim = headAim;
        ik->primaryLimit = &headLimit;
        ik->secondaryLimit = &neckLimit;
        look->playerIK = ik;
        look->aimPivot = aimPivot;
        look->cameraTransform = &camera.transform();
        look->lowerTwistBone = spine;
        look->upperTwistBone = chest;
    }
    ~CharacterRig() {
        game::DoorManager::OnReady.Clear();
        game::PlayerStates::OnReady.Clear();
        engine::Time::SetTimeScale(1.f);
    }

    // Doors ready, one frame: the state machine and the look rotations are ready and the inverse kinematics
    // runs. From then on the tests write the state machine's flags.
    void Ready() {
        doors->SetReady(true);
        Step();
        states->SetEnabled(false);
    }

    engine::Transform* Bone(const std::string& name, engine::Transform* parent, engine::Vec3 local) {
        engine::Transform& t = world().Create(name).transform();
        t.SetParent(parent, false);
        t.SetLocalPosition(local);
        return &t;
    }
};
