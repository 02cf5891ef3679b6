#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/GameTestWorld.h"
#include "game/core/DoorManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/LoadingTextBehavior.h"
#include "game/player/PlayerClothes.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerSounds.h"
#include "game/player/PlayerStates.h"
#include "game/touch/TouchScreenControl.h"
#include "support/HubStateAccess.h"

namespace engine {
class CharacterController;
}

// A level with the data manager, the door manager, the event hub with its two touch sticks, a main camera
// looking along +z, a 40 x 40 floor whose top is at y = 0, and the player character standing on it with its
// capsule, state machine, controller, health, sounds and clothes.
class PlayerScene : public GameTestWorld {
  public:
    game::GameDataManager* data = nullptr;
    game::DoorManager* doors = nullptr;
    game::GameEventManager* hub = nullptr;
    game::TouchScreenControl* moveStick = nullptr;
    game::TouchScreenControl* lookStick = nullptr;
    engine::SceneObject* player = nullptr;
    engine::CharacterController* capsule = nullptr;
    game::PlayerStates* states = nullptr;
    game::PlayerController* controller = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayerSounds* sounds = nullptr;
    game::PlayerClothes* clothes = nullptr;
    engine::Transform* camera = nullptr;

    // A small screen keeps the camera's image cheap to clear every frame.
    explicit PlayerScene(engine::Vec3 start = {0.f, 0.f, 0.f})
        : screenWidth_(engine::Screen::width()), screenHeight_(engine::Screen::height()) {
        engine::Screen::SetResolution(32, 18, false);
        Create(start);
    }
    ~PlayerScene() {
        ClearEvents();
        engine::Screen::SetResolution(screenWidth_, screenHeight_, false);
    }

    static void ClearEvents() {
        game::GameEventManager::OnReady.Clear();
        game::DoorManager::OnReady.Clear();
        game::PlayerStates::OnReady.Clear();
        game::PlayerHealth::OnReady.Clear();
        game::PlayerSounds::OnReady.Clear();
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1.f) {
        return engine::AudioClip::OfLength(name, seconds);
    }

    // A static box collider.
    engine::SceneObject& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size);

    // Steps until the character's components are ready.
    void MakeReady() {
        StepUntil([&] { return data->IsReady(); }, 600);
        if (!doors->isReady()) doors->SetReady(true);
        Step();
        if (!states->isReady()) states->SetReady(true);
        StepUntil([&] { return health->isReady() && controller->IsInitialized(); }, 60);
    }

    // Running and aiming as the event hub and the state machine hold them.
    void SetRunning(bool on) {
        Flags(*hub).isRunning = on;
        states->isRunning = on;
    }
    void SetAiming(bool on) {
        Flags(*hub).isAiming = on;
        states->isAiming = on;
    }
    void SetAxes(float h, float v) {
        input().SetAxis("Horizontal", h);
        input().SetAxis("Vertical", v);
    }
    float Yaw() const { return player->transform().eulerAngles().y; }

  private:
    int screenWidth_;
    int screenHeight_;

    void Create(engine::Vec3 start);
};
