/*
 * Picks an aim point around the player, moves it to the nearest mesh edge and gives that edge back
 * only if something on the mesh blocks the line from the player. There is one attempt per call, so
 * callers must expect an empty result.
 */
#include "game/enemies/WarpDestination.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

namespace game {

std::optional<engine::Vec3> RandomWarpDestination(const engine::Transform& player,
                                                  const engine::Vec3& ownForward, float minDistance,
                                                  float maxDistance) {
    const engine::Vec3 from = player.position();
    engine::Vec3 aim;
    if (engine::Random::Range(1, 3) == 1) {
        aim = from + player.forward() * engine::Random::Range(2.f, 3.f);
    } else {
        const float turn = engine::Random::rotationUniform().y;
        const engine::Vec3 direction = engine::AngleAxis(turn, engine::vec3::up) * ownForward;
        aim = from + direction * engine::Random::Range(minDistance, maxDistance);
    }
    engine::NavMeshHit hit;
    if (!engine::NavMesh::FindClosestEdge(aim, hit)) return std::nullopt;
    // Copied out first, because the raycast below writes into the same hit.
    const engine::Vec3 landing = hit.position;
    if (!engine::NavMesh::Raycast(from, landing, hit)) return std::nullopt;  // in the player's plain sight
    return landing;
}

}  // namespace game
