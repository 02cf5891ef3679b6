#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/video/VideoOutput.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Completes preparations requested in an earlier frame and advances playing videos, at the start of the
// frame with the unscaled frame time.
class VideoSystem : public WorldSystem {
  public:
    void BeginFrame(World& world) override;
    void SetOutput(std::shared_ptr<VideoOutput> output) { output_ = std::move(output); }

    void Add(VideoPlayer& p);

  private:
    std::vector<Ref<VideoPlayer>> players_;
    std::shared_ptr<VideoOutput> output_;
};

}  // namespace engine
