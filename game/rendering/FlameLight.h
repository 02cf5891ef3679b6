#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Light;
}

namespace game {

// A flame's light: its colour breathes between 0.8 and 1.0 of the start colour and its object jitters around
// its start position. The variants differ only in their constants.
class FlameLight : public engine::Component {
  public:
    struct Shape {
        float colourOffset;
        float colourRate;  // breaths per second of game time
        engine::Vec3 phaseSpeeds;
        float amplitude;  // metres on each axis
    };

    explicit FlameLight(const Shape& shape) : shape_(shape) {}

    void Start() override;
    void Update() override;

    const Shape& shape() const { return shape_; }

  private:
    Shape shape_;
    engine::Ref<engine::Light> light_;
    engine::Color baseColor_{1, 1, 1, 1};
    engine::Vec3 basePosition_{0, 0, 0};
    engine::Vec3 phase_{0, 0, 0};
};

// A candle: one slow breath every 10 seconds.
class CandleLight1 : public FlameLight {
  public:
    CandleLight1() : FlameLight({0.9f, 0.1f, {2.6f, 7.4f, 6.7f}, 0.0075f}) {}
};

// A fire: a quick breath every 1.11 seconds.
class FireLight1 : public FlameLight {
  public:
    FireLight1() : FlameLight({0.1f, 0.9f, {8.6f, 10.4f, 4.9f}, 0.005f}) {}
};

}  // namespace game
