/*
 * Plays a list of cameras as timed shots by switching their objects on and off. Start checks the
 * entries, hides every camera and shows the first; Update uses up the start delay, then counts
 * timeToNextSwitch_ down and moves currentIndex_ on at each cut. Cut frames are positions on one
 * common timeline, so the countdown is loaded with the difference between two of them. After the
 * last cut switching_ is false and Update only drives the field of view.
 */
#include "game/cutscenes/CameraSwitchManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void CameraSwitchData::Reflect(engine::FieldList<CameraSwitchData>& f) {
    f.Field("cameraToSwitch", &CameraSwitchData::cameraToSwitch)
        .Field("cameraDummyFOV", &CameraSwitchData::cameraDummyFOV)
        .Field("cameraSwitchFrameTime", &CameraSwitchData::cameraSwitchFrameTime);
}

REGISTER_COMPONENT(CameraSwitchManager, .Field("framesPerSecond", &CameraSwitchManager::framesPerSecond)
                                            .Field("startDelay", &CameraSwitchManager::startDelay)
                                            .Field("fovMultiplier", &CameraSwitchManager::fovMultiplier)
                                            .Field("cameras", &CameraSwitchManager::cameras));

void CameraSwitchManager::ShowCamera(int index, bool on) {
    cameras[size_t(index)].cameraToSwitch->gameObject().SetActive(on);
}

void CameraSwitchManager::Start() {
    if (cameras.empty()) {
        engine::Log::Warning("No cameras setup, disabling gameObject!");
        gameObject().SetActive(false);
        return;
    }
    // All entries are checked before any camera is touched, because ShowCamera uses cameraToSwitch
    // without a test of its own.
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i].cameraToSwitch || !cameras[i].cameraDummyFOV) {
            engine::Log::Warning("Camera " + std::to_string(i) +
                                 " is missing one or more components, please add the required components, "
                                 "disabling gameObject!");
            gameObject().SetActive(false);
            return;
        }
    }
    for (size_t i = 0; i < cameras.size(); ++i)
        ShowCamera(int(i), false);
    currentIndex_ = 0;
    ShowCamera(currentIndex_, true);
    if (cameras.size() > 1) {
        // The first cut counts from frame 0, and the first entry's own frame is never read. Frame
        // 90 at 30 frames per second gives 3 s.
        timeToNextSwitch_ = float(cameras[1].cameraSwitchFrameTime) / framesPerSecond;
    } else {
        switching_ = false;
    }
    delayLeft_ = startDelay;
    waiting_ = true;
}

void CameraSwitchManager::Update() {
    float dt = engine::Time::deltaTime;
    if (waiting_) {
        // The part of the frame after the delay already counts towards the first cut.
        if (delayLeft_ > dt) {
            delayLeft_ -= dt;
            return;
        }
        // The max keeps a negative startDelay from adding time to this frame.
        dt -= std::max(delayLeft_, 0.f);
        waiting_ = false;
        ready_ = true;
    }
    if (!ready_) return;
    timeToNextSwitch_ -= dt;
    if (timeToNextSwitch_ < 0.f && switching_) {
        // Hiding comes before showing, so a camera listed twice in a row stays on.
        ShowCamera(currentIndex_, false);
        ++currentIndex_;
        ShowCamera(currentIndex_, true);
        if (size_t(currentIndex_) + 1 < cameras.size()) {
            const int frames = cameras[size_t(currentIndex_) + 1].cameraSwitchFrameTime -
                               cameras[size_t(currentIndex_)].cameraSwitchFrameTime;
            // Frames 90 and 150 at 30 frames per second hold this shot for 2 s.
            timeToNextSwitch_ = float(frames) / framesPerSecond;
        } else {
            switching_ = false;
        }
    }
    const CameraSwitchData& shot = cameras[size_t(currentIndex_)];
    if (shot.cameraToSwitch && shot.cameraDummyFOV)
        shot.cameraToSwitch->fieldOfView = shot.cameraDummyFOV->transform().position().y * fovMultiplier;
}

}  // namespace game
