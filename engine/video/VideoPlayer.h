#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Texture;

enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, APIOnly = 4 };
enum class VideoAspectRatio {
    NoScaling = 0,
    FitVertically = 1,
    FitHorizontally = 2,
    FitInside = 3,
    FitOutside = 4,
    Stretch = 5
};
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

// Plays a file of the shipped "Videos" folder. Nothing is decoded: the length, size and frame rate come from
// the folder's videos.json (see assets/README.md), and frames go to the video system's output (none by
// default). Playback advances at the start of each frame with the unscaled frame time.
class VideoPlayer : public Component {
  public:
    // A path under Videos ("Cuts/intro.mp4"), or an absolute path inside it; it may not lead out of it.
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1.f;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    std::shared_ptr<Texture> targetTexture;
    Ref<Camera> targetCamera;  // the camera whose plane shows the video
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    // Receives the video's sound track as its clip while the video plays.
    Ref<AudioSource> targetAudioSource;

    // Raised by the video system a frame after Prepare (or Play): prepared, or an error with its message.
    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;
    Event<VideoPlayer&> started;
    Event<VideoPlayer&> loopPointReached;  // each time the end is reached, looping or not

    void Prepare();
    void Play();  // prepares first when needed, then starts
    void Pause();
    void Stop();  // back to the start, not prepared

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    void SetTime(double seconds);  // clamped to the video
    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float frameRate() const { return frameRate_; }
    long frame() const;
    long frameCount() const;

    void SetTargetAudioSource(AudioSource* source) { targetAudioSource = source; }

    // Called by the video system.
    void Advance(float dt);
    void FinishPrepare();
    bool preparePending() const { return preparing_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartPlayback();
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool playWhenPrepared_ = false;
    long prepareFrame_ = 0;
    double time_ = 0;
    double length_ = 0;
    int width_ = 0;
    int height_ = 0;
    float frameRate_ = 30.f;
    std::shared_ptr<AudioClip> soundTrack_;
};

}  // namespace engine
