#pragma once
#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game {

// Where a random warp near the player lands. On a one-in-two roll the aim is 2 to 3 m ahead of the player;
// otherwise it lies between the two distances from the player along the warper's own facing, turned by the y
// component of a random rotation taken as degrees (so within a degree of it). The landing point is the mesh
// edge nearest to the aim, and only one the player has no clear line to along the mesh: none otherwise.
std::optional<engine::Vec3> RandomWarpDestination(const engine::Transform& player,
                                                  const engine::Vec3& ownForward, float minDistance,
                                                  float maxDistance);

}  // namespace game
