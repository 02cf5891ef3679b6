#pragma once
#include <functional>
#include <vector>

#include "engine/io/ObjectTemplate.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/ZozaziruBehavior.h"

// The enemy test level with a sound manager, the wall stub solid to rays, and the main camera at the south
// end (0, 1.6, -9) looking north along the floor. The player stands at (4, 0, -6), off the camera's lines to
// the places the tests use, so that only the wall hides the stalker.
class StalkerTestWorld : public EnemyTestWorld {
  public:
    static constexpr const char* kStalkerTemplate = "Enemies/Zozaziru";
    // In the view cone and hidden behind the wall; in the cone and in plain sight; behind the camera, far
    // enough and too close; out of the cone to the east.
    static constexpr engine::Vec3 kHidden{0.f, 0.f, 4.f};
    static constexpr engine::Vec3 kInSight{3.f, 0.f, 3.f};
    static constexpr engine::Vec3 kBehindCamera{0.f, 0.f, -12.f};
    static constexpr engine::Vec3 kTooClose{0.f, 0.f, -10.5f};
    static constexpr engine::Vec3 kAside{9.f, 0.f, -8.f};

    game::SoundManager* music = nullptr;

    StalkerTestWorld() : StalkerTestWorld(true) {}
    // Without the sound manager her set-up waits for.
    struct Silent {};
    explicit StalkerTestWorld(Silent) : StalkerTestWorld(false) {}
    // With the persistent stores of the boot scene, for her spawner.
    explicit StalkerTestWorld(WithStores) : EnemyTestWorld(WithStores{}) { Furnish(true); }

    // Created the way her spawner does it: at a place, handed the points, marked spawned, ready.
    game::ZozaziruBehavior& Stalker(const engine::Vec3& at, const std::vector<engine::Vec3>& points = {},
                                    const std::function<void(game::ZozaziruBehavior&)>& setup = {}) {
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>(kStalkerTemplate);
        auto* z = tpl->Instantiate(world(), at, engine::Identity()).GetComponent<game::ZozaziruBehavior>();
        std::vector<engine::Ref<engine::Transform>> refs;
        for (const engine::Vec3& p : points)
            refs.emplace_back(&Point(p));
        z->SetTeleportPoints(refs);
        z->SetSpawnState(true);
        if (setup) setup(*z);
        StepUntil([&] { return z->isReady; }, 10);
        return *z;
    }
    // Stands where she is put: the machine's countdown keeps her in place.
    static void Parked(game::ZozaziruBehavior& z) {
        z.AICurrentState = game::ZozaziruState::Inactive;
        z.inactiveTime = 1000.f;
    }
    // As a teleport puts her: her agent too.
    void Put(game::ZozaziruBehavior& z, const engine::Vec3& at, float yaw = 0.f) {
        z.agent->Warp(at);
        z.transform().SetPosition(at);
        z.transform().SetRotation(engine::Euler(0.f, yaw, 0.f));
        Step();
    }
    bool DangerTheme() const { return music->playDangerTheme; }

  private:
    explicit StalkerTestWorld(bool withMusic) { Furnish(withMusic); }
    void Furnish(bool withMusic) {
        if (withMusic) music = &world().Create("SoundManager").AddComponent<game::SoundManager>();
        world().Find("Wall")->AddComponent<engine::BoxCollider>().size = {1.f, 2.f, 4.f};
        engine::Camera::main()->transform().SetPosition({0.f, 1.6f, -9.f});
        PlacePlayer({4.f, 0.f, -6.f});
        Step();
    }
};
