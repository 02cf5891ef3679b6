#pragma once
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"

namespace testing_support {

// The navigation test level, built from scene objects: a 20 x 20 floor (x and z in [-10, 10], top at y = 0)
// with a wall stub (x in [-0.5, 0.5], z in [-2, 2], 2 m high), and a second floor (x in [11, 19], z in [-4,
// 4]) joined to the first by a two-way link from (9.5, 0, 0) to (11.5, 0, 0). Agents are 0.5 m in radius, so
// the mesh keeps 0.5 m from every drop and wall.
struct NavFixtureLevel {
    static constexpr float kWallHalfX = 0.5f;
    static constexpr float kWallHalfZ = 2.f;
    static constexpr float kLinkStartX = 9.5f;
    static constexpr float kLinkEndX = 11.5f;

    explicit NavFixtureLevel(engine::World& world);

    // A new object at the given place with an agent on it.
    engine::NavMeshAgent& MakeAgent(const char* name, const engine::Vec3& at);

    engine::World& world;
    engine::Ref<engine::OffMeshLink> link;
    bool built = false;
};

// Distance across the ground, ignoring height.
float FlatDistance(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace testing_support

using testing_support::FlatDistance;
using testing_support::NavFixtureLevel;
