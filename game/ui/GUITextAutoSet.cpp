/*
 * The font size, and the position if asked for, are set again every frame, so the text follows a
 * change of screen size.
 */
#include "game/ui/GUITextAutoSet.h"

#include "engine/core/Registry.h"
#include "game/core/GUITextSceneLoading.h"
#include "game/ui/ScreenElementChecks.h"

namespace game {

REGISTER_COMPONENT(GUITextAutoSet, .Field("centerOnScreen", &GUITextAutoSet::centerOnScreen)
                                       .Field("screenHeightDivisor", &GUITextAutoSet::screenHeightDivisor));

void GUITextAutoSet::Start() {
    text_ = TakeScreenText(*this);
}

void GUITextAutoSet::Update() {
    // With no text taken in Start, the transform is left alone as well.
    if (!text_) return;
    text_->fontSize = GUITextSceneLoading::ScreenFontSize(screenHeightDivisor);
    if (centerOnScreen) CenterOnScreen(transform());
}

}  // namespace game
