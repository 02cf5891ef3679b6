/*
 * Moves an object to the height of the navigation mesh found within maxDistance, retrying each
 * frame until a sample succeeds. done_ then blocks further runs while the component is being
 * destroyed.
 */
#include "game/enemies/NavmeshPosition.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace game {

void NavmeshPosition::Update() {
    if (done_) return;
    const engine::Vec3 p = transform().position();
    if (!engine::NavMesh::SamplePosition(p, navHit, maxDistance)) return;  // tried again next frame
    // Only the height is taken: an object at (2, 5, 3) with a hit at (2.4, 1, 3) goes to (2, 1,
    // 3).
    transform().SetPosition({p.x, navHit.position.y, p.z});
    engine::Log::Info("Repositioning onto Navmesh: " + gameObject().name);
    done_ = true;
    world().Destroy(*this);
}

REGISTER_COMPONENT(NavmeshPosition, .Field("maxDistance", &NavmeshPosition::maxDistance));

}  // namespace game
