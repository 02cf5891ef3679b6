/*
 * Keeps a video's state as a time in seconds and a few flags, and steers an audio source along
 * with it. Prepare only marks the request and joins the video system, which calls FinishPrepare in
 * a later frame. That resolves the url, fills in length and size, and starts playback if Play was
 * called meanwhile. Advance then moves the time until the end is reached. Comparing the source's
 * clip with the sound track tells whether the source is still this player's to pause or stop.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/texture/Texture.h"
#include "engine/video/VideoSystem.h"

namespace engine {

namespace fs = std::filesystem;

REGISTER_COMPONENT(VideoPlayer, .Field("url", &VideoPlayer::url)
                                    .Field("playOnAwake", &VideoPlayer::playOnAwake)
                                    .Field("isLooping", &VideoPlayer::isLooping)
                                    .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
                                    .Field("renderMode", &VideoPlayer::renderMode)
                                    .Field("targetTexture", &VideoPlayer::targetTexture)
                                    .Field("targetCamera", &VideoPlayer::targetCamera)
                                    .Field("aspectRatio", &VideoPlayer::aspectRatio)
                                    .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
                                    .Field("targetAudioSource", &VideoPlayer::targetAudioSource));

namespace {
struct VideoInfo {
    double length = 0;
    int width = 0;
    int height = 0;
    float frameRate = 30.f;
};

// The file of a url under the Videos folder and its manifest entry, or the reason it cannot be played.
std::string Resolve(std::string url, VideoInfo& info) {
    if (url.rfind("file://", 0) == 0) url.erase(0, 7);
    if (url.empty()) return "no video file set";
    const fs::path videos = Paths::shippedFolder() / "Videos";
    std::string relative = url;
    if (fs::path(url).is_absolute()) {
        // The comparison is purely textual, without touching the disk: "Videos/a/../b.mp4" gives
        // "b.mp4", a path outside the folder starts with "..", and one under another root name
        // gives an empty result.
        fs::path rel = fs::path(url).lexically_normal().lexically_relative(videos.lexically_normal());
        if (rel.empty() || *rel.begin() == "..") return "'" + url + "' is not inside the Videos folder";
        relative = rel.generic_string();
    }
    auto file = SafeJoin(videos, relative);
    if (!file) return "'" + url + "' is not inside the Videos folder";
    if (!Files::Exists(*file)) return "video file not found: Videos/" + relative;
    if (!std::ifstream(*file, std::ios::binary).good()) return "cannot read Videos/" + relative;
    std::string manifestName = "Videos/" + fs::path(relative).parent_path().generic_string();
    // A file directly in Videos has an empty parent path, so the name already ends in a slash;
    // "Cuts/intro.mp4" gives "Videos/Cuts" and needs one added.
    if (manifestName.back() != '/') manifestName += "/";
    manifestName += "videos.json";
    auto manifest = ReadJsonFile(file->parent_path() / "videos.json", manifestName, false);
    std::string key = file->filename().string();
    const Json* e =
        manifest && manifest->is_object() && manifest->contains(key) ? &(*manifest)[key] : nullptr;
    if (!e || !e->is_object() || !e->contains("length") || !(*e)["length"].is_number() ||
        (*e)["length"].get<double>() < 0)
        return "cannot read Videos/" + relative + ": no length for it in " + manifestName;
    info.length = (*e)["length"].get<double>();
    auto number = [&](const char* k, double fallback) {
        // Missing, non-numeric, zero and negative entries take the fallback: 0 for width and
        // height, 30 for the frame rate.
        auto it = e->find(k);
        return it != e->end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : fallback;
    };
    info.width = static_cast<int>(number("width", 0));
    info.height = static_cast<int>(number("height", 0));
    info.frameRate = static_cast<float>(number("frameRate", 30));
    return {};
}
}  // namespace

void VideoPlayer::OnEnable() {
    world().GetSystem<VideoSystem>().Add(*this);
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
    prepareFrame_ = Time::frameCount;
    world().GetSystem<VideoSystem>().Add(*this);
}

void VideoPlayer::FinishPrepare() {
    // A request made earlier in this same frame, for example by another player's loopPointReached
    // handler, has an equal frame number and waits for the next frame.
    if (!preparing_ || Time::frameCount <= prepareFrame_) return;
    preparing_ = false;
    VideoInfo info;
    std::string error = Resolve(url, info);
    if (!error.empty()) {
        playWhenPrepared_ = false;
        Log::Error("VideoPlayer on '" + gameObject().name + "': " + error);
        errorReceived.Raise(*this, error);
        return;
    }
    prepared_ = true;
    length_ = info.length;
    width_ = info.width;
    height_ = info.height;
    frameRate_ = info.frameRate;
    soundTrack_ = AudioClip::OfLength(fs::path(url).filename().string(), static_cast<float>(length_), 2);
    // A prepareCompleted handler may destroy this component, so the Ref is checked before members
    // are read again. A handler that calls Stop clears playWhenPrepared_ and so cancels the start.
    Ref<VideoPlayer> self(this);
    prepareCompleted.Raise(*this);
    if (self && playWhenPrepared_) StartPlayback();
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    StartPlayback();
}

void VideoPlayer::StartPlayback() {
    playWhenPrepared_ = false;
    // Read before paused_ is cleared below. A resumed source continues where it was; if its clip
    // was swapped during the pause, the track is set again and moved to time_.
    bool resume = paused_;
    playing_ = true;
    paused_ = false;
    if (audioOutputMode == VideoAudioOutputMode::AudioSource && targetAudioSource) {
        AudioSource& s = *targetAudioSource;
        if (resume && s.clip == soundTrack_) {
            s.UnPause();
        } else {
            s.clip = soundTrack_;
            s.Play();
            s.SetTime(static_cast<float>(time_));
        }
    }
    started.Raise(*this);
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    if (targetAudioSource && targetAudioSource->clip == soundTrack_) targetAudioSource->Pause();
}

void VideoPlayer::Stop() {
    // soundTrack_ is null before the first preparation and would equal the clip of a source that
    // has none, so it is tested first.
    if (targetAudioSource && soundTrack_ && targetAudioSource->clip == soundTrack_) targetAudioSource->Stop();
    playing_ = paused_ = prepared_ = preparing_ = playWhenPrepared_ = false;
    time_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, length_);
}

long VideoPlayer::frame() const {
    return static_cast<long>(std::floor(time_ * frameRate_));
}
long VideoPlayer::frameCount() const {
    return std::lround(length_ * frameRate_);
}

void VideoPlayer::Advance(float dt) {
    if (!playing_) return;
    time_ += static_cast<double>(dt) * playbackSpeed;
    if (time_ < length_) return;
    if (isLooping && length_ > 0) {
        // Keeps the overshoot: 10.3 s in a 10 s video continues at 0.3. A zero length takes the
        // other branch, since fmod by 0 gives NaN.
        time_ = std::fmod(time_, length_);
        if (targetAudioSource && targetAudioSource->clip == soundTrack_) targetAudioSource->Play();
    } else {
        time_ = length_;
        playing_ = false;
        if (targetAudioSource && targetAudioSource->clip == soundTrack_) targetAudioSource->Stop();
    }
    // Raised last, when time and flags are settled, so a handler's Stop or SetTime is not
    // overwritten by the steps above.
    loopPointReached.Raise(*this);
}

}  // namespace engine
