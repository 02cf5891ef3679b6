/*
 * Rewrites the target's scale on each update from the camera taken in Start, skipped while camera
 * or target is empty.
 */
#include "game/ui/AutoGUITexture.h"

#include "engine/core/Registry.h"
#include "game/ui/ScreenElementChecks.h"

namespace game {

REGISTER_COMPONENT(AutoGUITexture, .Field("target", &AutoGUITexture::target));

void AutoGUITexture::Start() {
    mainCamera_ = TakeMainCamera(*this);
}

void AutoGUITexture::Update() {
    if (mainCamera_ && target) target->SetLocalScale({1.f, mainCamera_->aspect(), 1.f});
}

}  // namespace game
