#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Result of a mesh query: the point found, the boundary normal where there is one, and the distance to it.
struct NavMeshHit {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.f;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A calculated path: its corners from start to end. A partial path ends at the reachable point closest to the
// target.
struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    float Length() const;
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace engine
