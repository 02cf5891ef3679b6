/*
 * Keeps a state's clock and its list of bones; starting a state or setting its time marks it
 * fresh, so the next advance includes events at the start time.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void AnimationState::SetEnabled(bool on) {
    // Enabling a state that already plays must not fire its start events again.
    if (on && !enabled_) fresh_ = true;
    enabled_ = on;
}

void AnimationState::SetTime(float t) {
    time_ = t;
    fresh_ = true;
}

float AnimationState::normalizedTime() const {
    float len = length();
    // Not wrapped: time 5 in a loop of length 2 gives 2.5.
    return len > 0.f ? static_cast<float>(time_ / len) : 0.f;
}

void AnimationState::SetNormalizedTime(float t) {
    SetTime(t * length());
}

void AnimationState::AddMixingTransform(Transform& bone, bool recursive) {
    for (auto& m : mixing_)
        if (m.bone.get() == &bone) {
            m.recursive = recursive;
            return;
        }
    mixing_.push_back({Ref<Transform>(bone), recursive});
}

void AnimationState::RemoveMixingTransform(Transform& bone) {
    std::erase_if(mixing_, [&](const Mixing& m) { return !m.bone || m.bone.get() == &bone; });
}

}  // namespace engine
