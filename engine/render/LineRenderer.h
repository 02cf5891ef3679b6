#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline as state.
class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.f, endWidth = 1.f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int n);
    void SetPosition(int index, const Vec3& p);  // an index out of range is logged and ignored
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& list) { positions_ = list; }
    const std::vector<Vec3>& positions() const { return positions_; }

  private:
    std::vector<Vec3> positions_{Vec3(0), Vec3(0, 0, 1)};
};

// A trail left behind a moving object: points are added as it moves and fade out after `time` seconds.
class TrailRenderer : public Renderer {
  public:
    float time = 5.f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.f, endWidth = 1.f;
    bool emitting = true;

    int positionCount() const { return int(points_.size()); }
    Vec3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    void LateUpdate() override;

  private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
