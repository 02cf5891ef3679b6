#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "game/BootScene.h"
#include "game/core/SM.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/player/CharacterScene.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerIK.h"
#include "support/HubStateAccess.h"
#include "support/NavFixtureLevel.h"
#include "support/SoundingClips.h"

// The world enemy tests share: the gameplay scene of CharacterScene (data manager, event hub, door manager,
// the player character from its template with a flashlight in its hand), the navigation test level (a 20 x 20
// floor with a wall stub at the middle, x in [-0.5, 0.5] and z in [-2, 2]) and enemies instantiated from the
// shipped enemy template. The random generator is seeded; the player's controller and health are switched
// off, so a test sets the player's place and flags itself.
class EnemyTestWorld : public CharacterScene {
  public:
    static constexpr const char* kTemplate = "Enemies/Shadow";

    engine::SceneObject* flashlightObject = nullptr;
    game::FlashlightBehavior* flashlight = nullptr;
    game::PlayerIK* ik = nullptr;
    NavFixtureLevel level;

    // With the persistent stores of the boot scene (items, entities, spawners), for the spawners' tests.
    struct WithStores {};

    EnemyTestWorld() : EnemyTestWorld(false) {}
    explicit EnemyTestWorld(WithStores) : EnemyTestWorld(true) {}

  private:
    explicit EnemyTestWorld(bool stores) : level(world()) {
        engine::Random::InitState(7);
        if (stores) {
            game::BuildBootScene(world());
            data = game::GameDataManager::Ins.get();
            CreateLevel();
            CreateCharacter();
            StepUntil([&] { return states->isReady() && hub->isReady() && game::SM::Ins->isReady; }, 600);
        } else {
            BuildReady();
        }
        auto& lamp = world().Create("Flashlight");
        lamp.transform().SetParent(&character->transform(), false);
        lamp.transform().SetLocalPosition({0.f, 1.3f, 0.f});
        flashlight = &lamp.AddComponent<game::FlashlightBehavior>();
        flashlight->unlimitedPower = true;
        flashlightObject = &lamp;
        weapons->flashlightTrans = &lamp.transform();
        weapons->flashlightBehavior = flashlight;
        ik = character->GetComponent<game::PlayerIK>();
        PlacePlayer({0.f, 0.f, -6.f});
        Step();
    }

  public:
    ~EnemyTestWorld() { engine::Time::SetTimeScale(1.f); }

    // Puts the player at a place, facing a yaw in degrees.
    void PlacePlayer(const engine::Vec3& at, float yaw = 0.f) {
        character->transform().SetPosition(at);
        character->transform().SetRotation(engine::Euler(0.f, yaw, 0.f));
    }
    // Switches the flashlight and points it along a direction (world space).
    void Shine(bool on, const engine::Vec3& direction = {0.f, 0.f, 1.f}) {
        flashlight->SetOn(on);
        flashlightObject->transform().SetRotation(engine::LookRotation(direction));
    }
    void SetMoving(bool moving, bool running = false) {
        states->isMoving = moving;
        SetRunning(running);
    }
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
        Step();  // axes are sampled at the next frame
    }

    // An enemy from the template, spawned and seeing, facing a yaw; `setup` runs before its first frame.
    game::EnemyBehavior& Spawn(const engine::Vec3& at, float yaw = 0.f,
                               const std::function<void(game::EnemyBehavior&)>& setup = {}) {
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>(kTemplate);
        engine::SceneObject& o = tpl->Instantiate(world(), at, engine::Euler(0.f, yaw, 0.f));
        auto* enemy = o.GetComponent<game::EnemyBehavior>();
        enemy->SetIsFullySpawned(true);
        enemy->SetCanSpotPlayer(true);
        if (setup) setup(*enemy);
        Step();
        return *enemy;
    }
    // A patrol point object.
    engine::Transform& Point(const engine::Vec3& at) {
        auto& o = world().Create("PatrolPoint");
        o.transform().SetPosition(at);
        return o.transform();
    }

    // Far from the player's notice: the senses cannot end a state the test sets.
    static void Blind(game::EnemyBehavior& e) {
        e.visionDistance = 0.f;
        e.playerLookAtMeRadius = 0.f;
        e.isSensibleToLight = false;
    }
    // Blind and chasing from its first frame, without grabs, the first shock or the camera's turn to it.
    static void Chasing(game::EnemyBehavior& e) {
        Blind(e);
        e.grabbingChances = 0;
        e.canShockThePlayer = false;
        e.zoomCamera = false;
        e.AICurrentState = game::AIState::Chase;
    }

    float Yaw(const game::EnemyBehavior& e) const { return e.transform().eulerAngles().y; }
    std::vector<std::string> EnemySounds(const game::EnemyBehavior& e) {
        return testing_support::SoundingClips(*e.sourceHead);
    }
};
