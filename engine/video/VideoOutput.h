#pragma once

namespace engine {

class VideoPlayer;

// Where video frames go; without an output nothing is shown and playback state is the same.
class VideoOutput {
  public:
    virtual ~VideoOutput() = default;
    // Once per frame for every playing video, with its current frame index.
    virtual void Present(const VideoPlayer& player, long frame) = 0;
};

}  // namespace engine
