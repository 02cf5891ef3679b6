/*
 * Builds a small level from box sources and one off-mesh link, then bakes the navigation mesh, so
 * that tests can place agents on it and measure ground distance.
 */
#include "support/NavFixtureLevel.h"

#include <cmath>

#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationSystem.h"

namespace testing_support {

namespace {
void AddBox(engine::World& world, const char* name, const engine::Vec3& center, const engine::Vec3& size) {
    auto& o = world.Create(name);
    // The position is the middle of the box: a floor 1 high at y = -0.5 has its top at 0.
    o.transform().SetPosition(center);
    o.AddComponent<engine::NavMeshSource>().size = size;
}
}  // namespace

NavFixtureLevel::NavFixtureLevel(engine::World& w) : world(w) {
    AddBox(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    // The constants are half widths, so they are doubled to give the full size.
    AddBox(world, "Wall", {0, 1, 0}, {2 * kWallHalfX, 2, 2 * kWallHalfZ});
    AddBox(world, "Floor2", {15, -0.5f, 0}, {8, 1, 8});
    auto& l = world.Create("Link");
    auto& start = world.Create("LinkStart");
    auto& end = world.Create("LinkEnd");
    start.transform().SetParent(&l.transform());
    end.transform().SetParent(&l.transform());
    start.transform().SetPosition({kLinkStartX, 0, 0});
    end.transform().SetPosition({kLinkEndX, 0, 0});
    auto& component = l.AddComponent<engine::OffMeshLink>();
    component.startTransform = &start.transform();
    component.endTransform = &end.transform();
    link = &component;
    // The build comes last because it has to find the boxes and the link in the world.
    built = world.GetSystem<engine::NavigationSystem>().Build(world);
}

engine::NavMeshAgent& NavFixtureLevel::MakeAgent(const char* name, const engine::Vec3& at) {
    auto& o = world.Create(name);
    // The object is moved first, so the agent is added at its final place.
    o.transform().SetPosition(at);
    return o.AddComponent<engine::NavMeshAgent>();
}

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace testing_support
