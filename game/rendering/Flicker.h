#pragma once

namespace game {

// The flicker of lights and glowing materials: a value that eases towards |sin(speed × t)| × maximum.
struct Flicker {
    bool ignoreTimeScale = false;  // t runs on real time instead of game time × time scale
    float flickerSpeed = 1.f;
    float smoothing = 6.f;

    // The value after this frame. The easing runs on real frame time, so a paused game does not jump.
    float Next(float current, float maximum) const;
};

// The flicker settings as fields of a component deriving from Flicker, for its registry fields.
template <class T, class M>
constexpr auto FlickerField(M Flicker::*member) {
    return static_cast<M T::*>(member);
}

}  // namespace game
