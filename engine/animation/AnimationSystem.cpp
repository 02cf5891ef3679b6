/*
 * Keeps the list of enabled animations and advances each one once per frame.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Add(Animation& a) {
    // A second entry would advance the animation twice per frame.
    for (auto& r : animations_)
        if (r.get() == &a) return;
    animations_.emplace_back(a);
}

void AnimationSystem::Remove(Animation& a) {
    std::erase_if(animations_, [&](const Ref<Animation>& r) { return !r || r.get() == &a; });
}

void AnimationSystem::Animate(World&) {
    // Event handlers may add or remove animations: run over a snapshot.
    std::vector<Ref<Animation>> now = animations_;
    // Each entry is tested just before its turn, since an earlier handler may have destroyed or
    // disabled it.
    for (auto& r : now)
        if (r && r->isActiveAndEnabled()) r->Advance(Time::deltaTime);
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
}

}  // namespace engine
