/*
 * The image's scale is recomputed every frame from the main camera's pixel size, so a changed
 * resolution takes effect on the next update.
 */
#include "game/ui/GUITextureAutoSet.h"

#include "engine/core/Registry.h"
#include "game/ui/ScreenElementChecks.h"

namespace game {

REGISTER_COMPONENT(GUITextureAutoSet, .Field("centerOnScreen", &GUITextureAutoSet::centerOnScreen)
                                          .Field("scaleFactor", &GUITextureAutoSet::scaleFactor)
                                          .Field("heightFactor", &GUITextureAutoSet::heightFactor));

void GUITextureAutoSet::Start() {
    mainCamera_ = TakeMainCamera(*this);
}

void GUITextureAutoSet::Update() {
    // A zero height or width would make one of the divisions below divide by zero.
    if (!mainCamera_ || mainCamera_->pixelHeight() <= 0 || mainCamera_->pixelWidth() <= 0) return;
    const float aspect = float(mainCamera_->pixelWidth()) / float(mainCamera_->pixelHeight());
    // At 1920 by 1080 with both factors 1, the scale is (0.5625, 1, 0.5625).
    transform().SetLocalScale({scaleFactor / aspect, heightFactor * scaleFactor, scaleFactor / aspect});
    if (centerOnScreen) CenterOnScreen(transform());
}

}  // namespace game
