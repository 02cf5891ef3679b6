/*
 * Keeps the players by reference and drives them once per frame: dead entries are dropped, enabled
 * players advance and are presented, then pending preparations finish.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void VideoSystem::Add(VideoPlayer& p) {
    for (auto& r : players_)
        if (r.get() == &p) return;
    players_.emplace_back(p);
}

void VideoSystem::BeginFrame(World&) {
    std::erase_if(players_, [](const Ref<VideoPlayer>& r) { return !r; });
    // The loops use a copy because event handlers may enable other players, which calls Add and
    // can reallocate players_.
    std::vector<Ref<VideoPlayer>> now = players_;
    for (auto& p : now) {
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Advance(Time::unscaledDeltaTime);
        if (p && p->isPlaying() && output_) output_->Present(*p, p->frame());
    }
    for (auto& p : now)
        if (p && p->preparePending()) p->FinishPrepare();
}

}  // namespace engine
