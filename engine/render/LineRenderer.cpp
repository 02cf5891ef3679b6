/*
 * Keeps the points of lines and trails and registers both components. A line holds the points that
 * code gives it, while a trail gathers its own in LateUpdate from the object's position and drops
 * them by age.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Growing appends points at the origin, shrinking drops the last ones, and a negative count
// empties the line.
void LineRenderer::SetPositionCount(int n) {
    positions_.resize(size_t(n < 0 ? 0 : n), Vec3(0));
}

// Never grows the line, so set the count or the whole list first.
void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range on '" +
                     name() + "'");
        return;
    }
    positions_[size_t(index)] = p;
}

// A bad index gives the zero vector without a warning, which looks the same as a real point at the
// origin.
Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0);
    return positions_[size_t(index)];
}

Vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0);
    return points_[size_t(index)].position;
}

// Expired points go even when emitting is off, so a trail that stops emitting still runs out.
void TrailRenderer::LateUpdate() {
    const double now = Time::time;
    std::erase_if(points_, [&](const Point& p) { return now - p.born > double(time); });
    if (!emitting) return;
    // Distance is measured from the newest point. An object at rest adds nothing until that point
    // expires; the list is then empty and a new point is added in the same call.
    Vec3 here = transform().position();
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

REGISTER_COMPONENT(LineRenderer, .Field("sharedMaterials", SharedMaterialsOf<LineRenderer>())
                                     .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                                     .Field("loop", &LineRenderer::loop)
                                     .Field("startWidth", &LineRenderer::startWidth)
                                     .Field("endWidth", &LineRenderer::endWidth)
                                     .Field("startColor", &LineRenderer::startColor)
                                     .Field("endColor", &LineRenderer::endColor));
REGISTER_COMPONENT(TrailRenderer, .Field("sharedMaterials", SharedMaterialsOf<TrailRenderer>())
                                      .Field("time", &TrailRenderer::time)
                                      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
                                      .Field("startWidth", &TrailRenderer::startWidth)
                                      .Field("endWidth", &TrailRenderer::endWidth)
                                      .Field("emitting", &TrailRenderer::emitting));

}  // namespace engine
