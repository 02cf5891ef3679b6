#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// One clip on an Animation component: its playback time, speed, weight and layer.
class AnimationState {
  public:
    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0.f; }

    // Playing means enabled; enabling a state starts it without touching its weight.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Loops and ping-pongs keep counting past the length; time 0 with a negative speed ends a Once clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float t);
    float normalizedTime() const;
    void SetNormalizedTime(float t);

    float speed = 1.f;  // negative plays backwards
    float weight = 0.f;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;

    // Bones this state drives (headless: recorded for blending, nothing is posed).
    void AddMixingTransform(Transform& bone, bool recursive = true);
    void RemoveMixingTransform(Transform& bone);
    struct Mixing {
        Ref<Transform> bone;
        bool recursive = true;
    };
    const std::vector<Mixing>& mixingTransforms() const { return mixing_; }

  private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    double time_ = 0;
    bool enabled_ = false;
    bool fresh_ = true;  // the next advance includes the start time (events at 0 fire after Play)
    // Fading: the weight moves linearly to targetWeight_ at fadeRate_ per second.
    float targetWeight_ = 1.f;
    float fadeRate_ = 0.f;
    bool stopWhenFaded_ = false;
    std::vector<Mixing> mixing_;
};

}  // namespace engine
