/*
 * Keeps a box as centre and half size and derives its corners on demand; a default box is the
 * single point at the origin, so growing it keeps the origin inside.
 */
#pragma once
#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

// Axis-aligned box: centre and half size (the constructor takes the full size).
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}

    Vec3 size() const { return extents * 2.f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(const Vec3& p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void Encapsulate(const Vec3& p) {
        // Both corners are taken before center changes, since min and max read it. From -1..1 on
        // one axis, a point at 3 gives centre 1 and extent 2.
        Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    bool operator==(const Bounds& o) const = default;
};

}  // namespace engine
