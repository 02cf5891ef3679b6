/*
 * Plays named clips on one object by moving a clock and a weight per state, and sends the clips'
 * events as messages. Play, CrossFade and Blend only set flags, weights and rates on the states;
 * time passes in Advance, which the animation system calls while the component is enabled. Advance
 * moves the clocks and collects the events crossed, then moves the fades, starts queued
 * cross-fades, writes the captured pose and sends the events last. A state counts as playing while
 * it is enabled, whatever its weight.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

// States and queued fades are not registered; Awake rebuilds the states from the two clip fields.
REGISTER_COMPONENT(Animation, .Field("clip", &Animation::clip)
                                  .Field("clips", &Animation::clips)
                                  .Field("playAutomatically", &Animation::playAutomatically)
                                  .Field("wrapMode", &Animation::wrapMode)
                                  .Field("cullingMode", &Animation::cullingMode)
                                  .Field("rootBone", &Animation::rootBone));

namespace {
constexpr int kMaxCyclesPerStep = 64;  // a tiny looping clip and a long frame fire at most this many cycles

// Default is still possible here when both the clip and the component leave the mode open.
WrapMode Effective(WrapMode m) {
    return m == WrapMode::Default ? WrapMode::Once : m;
}

// A clamp-forever state that has reached its end holds its last frame: it still plays, but counts as
// complete for queued cross-fades.
bool HoldsItsEnd(const AnimationState& s) {
    if (Effective(s.wrapMode) != WrapMode::ClampForever) return false;
    return s.speed >= 0.f ? s.time() >= s.length() : s.time() <= 0.f;
}

// Where in unwrapped time the event at clip time t falls within cycle k.
double Occurrence(WrapMode mode, double len, long k, double t) {
    // Odd cycles run the clip backwards. With a length of 2, an event at 0.5 falls at 0.5 in cycle
    // 0, at 2 + 1.5 = 3.5 in cycle 1 and at 4.5 in cycle 2.
    if (mode == WrapMode::PingPong && (k & 1)) return k * len + (len - t);
    return k * len + t;
}
}  // namespace

void Animation::Awake() {
    // Null entries are skipped, and of several clips with the same name the first one wins.
    for (auto& c : clips)
        if (c && !GetState(c->name)) AddClip(c, c->name);
    if (clip && !GetState(clip->name)) AddClip(clip, clip->name);
}

void Animation::OnEnable() {
    world().GetSystem<AnimationSystem>().Add(*this);
    // States keep their enabled flag through OnDisable, so a component that was playing resumes
    // where it stood instead of starting its default clip.
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
    world().GetSystem<AnimationSystem>().Remove(*this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) {
        Log::Warning("Animation on '" + gameObject().name + "': AddClip('" + name + "') with no clip");
        return;
    }
    AnimationState* s = GetState(name);
    if (!s) {
        // States are held by pointer, so an AnimationState* handed out by GetState survives growth
        // of the vector; RemoveClip ends its life.
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
        s->name_ = name;
    }
    // An existing state keeps its time, weight and enabled flag and changes only its clip and wrap
    // mode.
    s->clip_ = std::move(c);
    // The mode is settled here, so a later write to the component's wrapMode field does not reach
    // this state; SetWrapMode does.
    s->wrapMode = s->clip_->wrapMode != WrapMode::Default ? s->clip_->wrapMode : wrapMode;
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name_ == name; });
    std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip_ : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) const {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Require(const std::string& name) const {
    AnimationState* s = GetState(name);
    if (!s) Log::Warning("Animation on '" + gameObject().name + "' has no clip named '" + name + "'");
    return s;
}

bool Animation::InScope(const AnimationState& s, const AnimationState& target, PlayMode mode) const {
    return &s != &target && (mode == PlayMode::StopAll || s.layer == target.layer);
}

void Animation::StopState(AnimationState& s) {
    // targetWeight_ is left as it was, so whatever starts the state again has to set it, as Play,
    // CrossFade and Blend do.
    s.enabled_ = false;
    s.time_ = 0;
    s.weight = 0.f;
    s.fadeRate_ = 0.f;
    s.stopWhenFaded_ = false;
    s.fresh_ = true;
}

bool Animation::Play(PlayMode mode) {
    if (!clip) {
        Log::Warning("Animation on '" + gameObject().name + "' has no default clip to play");
        return false;
    }
    // Covers a default clip assigned after Awake.
    if (!GetState(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name, mode);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* s = Require(name);
    if (!s) return false;
    for (auto& o : states_)
        if (InScope(*o, *s, mode)) StopState(*o);
    s->SetEnabled(true);
    s->weight = s->targetWeight_ = 1.f;
    s->fadeRate_ = 0.f;
    s->stopWhenFaded_ = false;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    // Also keeps the division by fadeLength below away from zero.
    if (fadeLength <= 0.f) {
        Play(name, mode);
        return;
    }
    AnimationState* s = Require(name);
    if (!s) return;
    // A fade asked again while it runs keeps at least its rate, so asking every frame still ends in time.
    auto rate = [fadeLength](const AnimationState& st, float distance, float target) {
        // With a fadeLength of 0.5, a fade from 0 gets a rate of 2 per second. Asked again at
        // weight 0.2, the distance alone would give 0.8 / 0.5 = 1.6, so the old rate of 2 is kept.
        float r = distance / fadeLength;
        return st.fadeRate_ > 0.f && st.targetWeight_ == target ? std::max(r, st.fadeRate_) : r;
    };
    s->SetEnabled(true);
    // The rate has to be worked out before targetWeight_ changes, because it compares the old
    // target to tell a repeated request from a new one.
    s->fadeRate_ = rate(*s, 1.f - s->weight, 1.f);
    s->targetWeight_ = 1.f;
    s->stopWhenFaded_ = false;
    for (auto& o : states_) {
        if (!InScope(*o, *s, mode) || !o->enabled_) continue;
        // A state without weight would get a rate of 0, and Advance handles only rates above 0, so
        // it would never be stopped.
        if (o->weight <= 0.f) {
            StopState(*o);
            continue;
        }
        o->fadeRate_ = rate(*o, o->weight, 0.f);
        o->targetWeight_ = 0.f;
        o->stopWhenFaded_ = true;
    }
}

void Animation::CrossFadeQueued(const std::string& name, float fadeLength, QueueMode queue, PlayMode mode) {
    if (!Require(name)) return;
    // CompleteOthers starts nothing by itself, even when the object is idle: the next Advance
    // looks at the queue.
    if (queue == QueueMode::PlayNow)
        CrossFade(name, fadeLength, mode);
    else
        queue_.push_back({name, fadeLength, mode});
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    AnimationState* s = Require(name);
    if (!s) return;
    s->SetEnabled(true);
    // Cancels the stop a cross-fade may have planned. A state blended to 0 therefore goes on
    // playing without weight and still fires its events.
    s->stopWhenFaded_ = false;
    s->targetWeight_ = targetWeight;
    if (fadeLength <= 0.f) {
        s->weight = targetWeight;
        s->fadeRate_ = 0.f;
    } else {
        // The rate has no sign; Advance takes the direction from comparing weight with target.
        s->fadeRate_ = std::abs(targetWeight - s->weight) / fadeLength;
    }
}

void Animation::Stop() {
    for (auto& s : states_)
        StopState(*s);
    // Without this the waiting entries would start at the next Advance, since nothing would be
    // playing any more.
    queue_.clear();
}

void Animation::Stop(const std::string& name) {
    // An unknown name is ignored without the warning that Require would log.
    if (AnimationState* s = GetState(name)) StopState(*s);
    std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

void Animation::Rewind() {
    // SetTime also marks the state fresh, so events at 0 can fire again. Weights and enabled flags
    // stay as they are.
    for (auto& s : states_)
        s->SetTime(0.f);
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = Require(name)) s->SetTime(0.f);
}

bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

void Animation::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    // Replaces the modes the states took from their clips, too.
    for (auto& s : states_)
        s->wrapMode = mode;
}

void Animation::AdvanceState(AnimationState& s, float dt, std::vector<Fired>& fired) {
    const WrapMode mode = Effective(s.wrapMode);
    const double len = s.length();
    const double from = s.time_;
    const bool closed = s.fresh_;  // the start time itself counts on the first step after a (re)start
    s.fresh_ = false;
    double to = from + static_cast<double>(dt) * s.speed;
    const bool forward = to >= from;
    bool ended = false;

    // A Once clip of length 1 at time 0.9 with a step of 0.2 is cut back from 1.1 to 1 and ends.
    // ClampForever stays enabled at 1. A clip without length ends at its first step in either
    // case.
    if (mode == WrapMode::Once || mode == WrapMode::ClampForever || len <= 0) {
        double end = forward ? len : 0.0;
        if (forward ? to >= len : to <= 0.0) {
            to = end;
            ended = mode == WrapMode::Once || len <= 0;
        }
    }
    // Events crossed between from and to, in playback order.
    const auto& events = s.clip_->events();
    // The start is left out and the end included, so an event at 0.5 fires in the step from 0 to
    // 0.5 and not again in the step from 0.5 to 1. Only a fresh state includes its start.
    auto inRange = [&](double u) {
        if (forward) return (closed ? u >= from : u > from) && u <= to;
        return (closed ? u <= from : u < from) && u >= to;
    };
    // A state holding its last frame has to == from on each step and must not fire its end events
    // again.
    if (!events.empty() && (to != from || closed)) {
        const bool cyclic = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0;
        // With a length of 2, a step from 1.5 to 4.5 touches cycles 0 to 2. Rounding down also
        // gives times below zero their own cycles, -1 and lower.
        long k0 = cyclic ? static_cast<long>(std::floor(std::min(from, to) / len)) : 0;
        long k1 = cyclic ? static_cast<long>(std::floor(std::max(from, to) / len)) : 0;
        // Keeps the cycles nearest the end of the step: going forward, 0 to 200 becomes 137 to
        // 200. Only events are dropped; the time still moves the whole way.
        if (k1 - k0 >= kMaxCyclesPerStep) {
            if (forward)
                k0 = k1 - kMaxCyclesPerStep + 1;
            else
                k1 = k0 + kMaxCyclesPerStep - 1;
        }
        std::vector<std::pair<double, size_t>> hits;
        for (long k = k0; k <= k1; ++k) {
            for (size_t i = 0; i < events.size(); ++i) {
                // With a ping-pong length of 2, cycles 0 and 1 both place an event at 2 at time 2,
                // and cycles 1 and 2 both place an event at 0 at time 4. The test below keeps such
                // a turn from firing twice.
                double t = events[i].time;
                // A ping-pong turn point belongs to one cycle only.
                if (mode == WrapMode::PingPong && (((k & 1) && t >= len) || (!(k & 1) && k != k0 && t <= 0)))
                    continue;
                double u = cyclic ? Occurrence(mode, len, k, t) : t;
                if (inRange(u)) hits.emplace_back(u, i);
            }
        }
        // Hits were gathered in rising cycle order, which is wrong for backward play. The stable
        // sort leaves events of equal time in the clip's order.
        std::stable_sort(hits.begin(), hits.end(), [forward](const auto& a, const auto& b) {
            return forward ? a.first < b.first : a.first > b.first;
        });
        for (auto& h : hits)
            fired.push_back({s.clip_, h.second});
    }
    s.time_ = to;
    // Has to follow the write to time_, because StopState rewinds the state to 0.
    if (ended) StopState(s);
}

void Animation::Advance(float dt) {
    std::vector<Fired> fired;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled_) continue;
        if (s.clip_) AdvanceState(s, dt, fired);
        // AdvanceState may just have stopped the state, so the flag is read again.
        if (s.enabled_ && s.fadeRate_ > 0.f) {
            // The min and max make the weight land exactly on its target, which the equality test
            // below relies on.
            s.weight = s.weight < s.targetWeight_ ? std::min(s.targetWeight_, s.weight + s.fadeRate_ * dt)
                                                  : std::max(s.targetWeight_, s.weight - s.fadeRate_ * dt);
            if (s.weight == s.targetWeight_) {
                s.fadeRate_ = 0.f;
                if (s.stopWhenFaded_ && s.weight <= 0.f) StopState(s);
            }
        }
    }
    // Queued cross-fades start, in order, once nothing else in their scope plays.
    for (size_t i = 0; i < queue_.size();) {
        // A copy, because the entry is erased before its name is used.
        Queued q = queue_[i];
        AnimationState* target = GetState(q.name);
        bool busy =
            target && std::any_of(states_.begin(), states_.end(), [&](const auto& o) {
                // The target itself counts as busy, so a clip queued behind itself plays again
                // after it ends. A looping state in scope holds the entry back until something
                // stops it.
                return o->enabled_ && !HoldsItsEnd(*o) && (o.get() == target || InScope(*o, *target, q.mode));
            });
        if (busy) {
            ++i;
            continue;
        }
        queue_.erase(queue_.begin() + static_cast<long>(i));
        // An entry whose state is gone is dropped silently. A started state is enabled at once, so
        // later entries in its scope see it as playing.
        if (target) CrossFade(q.name, q.fadeLength, q.mode);
    }
    WritePose();
    // Handlers may play, stop or remove states, so they run only after the loops over states_ and
    // queue_ are done.
    Dispatch(fired);
}

void Animation::CapturePose() {
    pose_.clear();
    // Recorded even for a null root, so that WritePose can tell when rootBone changes.
    posedRoot_ = rootBone;
    if (!rootBone) return;
    std::vector<Transform*> open{rootBone.get()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        // Parents are stored before their children, and the values are local, so the root's own
        // placement is captured and written back too.
        pose_.push_back({Ref<Transform>(t), t->localPosition(), t->localRotation(), t->localScale()});
        for (Transform* c : t->children())
            open.push_back(c);
    }
}

void Animation::WritePose() {
    if (posedRoot_ != rootBone.get()) CapturePose();
    if (!rootBone) return;
    // Transforms added below the root after the capture are not in pose_ and keep their own values
    // until the next capture.
    for (auto& b : pose_) {
        // A bone taken out of the skeleton since the capture (a detached target) is no longer posed.
        if (!b.bone || !b.bone->IsChildOf(*rootBone)) continue;
        b.bone->SetLocalPosition(b.position);
        b.bone->SetLocalRotation(b.rotation);
        b.bone->SetLocalScale(b.scale);
    }
}

void Animation::Dispatch(const std::vector<Fired>& fired) {
    Ref<Animation> self(this);
    for (const auto& f : fired) {
        // An earlier handler may have destroyed this component or its object, so self is tested
        // before any member is touched.
        if (!self || !gameObject().IsAlive()) return;
        const AnimationEvent& e = f.clip->events()[f.index];
        bool received = false;
        World::SafeCall(*this, "AnimationEvent",
                        [&] { received = gameObject().SendMessage(e.functionName, e.argument); });
        // insert reports true only for a new key, which limits the warning to one per clip and
        // function name on this component.
        if (!received && warned_.insert(f.clip->name + "/" + e.functionName).second)
            Log::Warning("Animation event '" + e.functionName + "' of clip '" + f.clip->name + "' on '" +
                         gameObject().name + "' has no receiver");
    }
}

}  // namespace engine
