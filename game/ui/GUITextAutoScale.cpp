/*
 * Start gathers the text and the main camera, and Update rewrites the local scale every frame once
 * both were found.
 */
#include "game/ui/GUITextAutoScale.h"

#include "engine/core/Registry.h"
#include "game/ui/ScreenElementChecks.h"

namespace game {

REGISTER_COMPONENT(GUITextAutoScale,
                   .Field("scaleX", &GUITextAutoScale::scaleX).Field("scaleY", &GUITextAutoScale::scaleY));

void GUITextAutoScale::Start() {
    text_ = TakeScreenText(*this);
    if (!text_) return;
    mainCamera_ = TakeMainCamera(
        *this, "No MainCamera component found in this scene, please add it, disabling component now!");
    isReady_ = bool(mainCamera_);
}

void GUITextAutoScale::Update() {
    // The aspect is read each frame, so a resized view is followed: at 16:9 a scaleY of 0.1 gives
    // about 0.178.
    if (isReady_ && mainCamera_) transform().SetLocalScale({scaleX, scaleY * mainCamera_->aspect(), 1.f});
}

}  // namespace game
