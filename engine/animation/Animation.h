#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
// Headless every mode animates; the mode is kept for the renderer.
enum class AnimationCullingType {
    AlwaysAnimate = 0,
    BasedOnRenderers = 1,
    BasedOnClipBounds = 2,
    BasedOnUserBounds = 3
};

// Clips by name on one object. States advance at the animation phase of the frame (after navigation, before
// LateUpdate); clip events call the named message on this object's components.
class Animation : public Component {
  public:
    // Serialized: the default clip and the clips added when the component wakes up.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default
    AnimationCullingType cullingMode = AnimationCullingType::AlwaysAnimate;
    // The skeleton: this bone and every transform below it when the pose is captured. Clips carry no
    // curves, so the animated pose is the captured one; it is written at every advance, before LateUpdate,
    // so controllers that turn bones after the animation start again from it each frame.
    Ref<Transform> rootBone;

    // Adds a state, or gives an existing state of that name a new clip.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Null when there is no state of that name.
    AnimationState* GetState(const std::string& name) const;
    AnimationState* operator[](const std::string& name) const { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Starts at full weight and stops the others of its layer (or all); a playing state is not rewound.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);  // the default clip
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    // Ramps the state's weight linearly to 1 over fadeLength seconds and the others' to 0, stopping them
    // once faded. A state already playing keeps its time.
    void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // CompleteOthers waits until no other state of the layer (or none at all, for StopAll) plays; a
    // clamp-forever state holding its end counts as complete.
    void CrossFadeQueued(const std::string& name, float fadeLength = 0.3f,
                         QueueMode queue = QueueMode::CompleteOthers,
                         PlayMode mode = PlayMode::StopSameLayer);
    // Ramps one state's weight to targetWeight without touching the others.
    void Blend(const std::string& name, float targetWeight = 1.f, float fadeLength = 0.3f);
    // Stopping rewinds; Stop() also drops queued cross-fades.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);

    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    // Sets the component's mode and every state's.
    void SetWrapMode(WrapMode mode);

    // Moves every playing state by dt seconds, writes the pose and fires the events crossed (the animation
    // system calls it).
    void Advance(float dt);
    // Takes the current local pose of the skeleton as the animated pose (done at the first advance, and
    // again whenever rootBone changes).
    void CapturePose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Queued {
        std::string name;
        float fadeLength;
        PlayMode mode;
    };
    struct Fired {
        std::shared_ptr<AnimationClip> clip;
        size_t index;
    };
    AnimationState* Require(const std::string& name) const;
    void StopState(AnimationState& s);
    bool InScope(const AnimationState& s, const AnimationState& target, PlayMode mode) const;
    void AdvanceState(AnimationState& s, float dt, std::vector<Fired>& fired);
    void Dispatch(const std::vector<Fired>& fired);
    void WritePose();

    struct BonePose {
        Ref<Transform> bone;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<BonePose> pose_;
    Ref<Transform> posedRoot_;  // the root the pose was captured from

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Queued> queue_;
    std::set<std::string> warned_;  // event handlers found missing, warned once
};

}  // namespace engine
