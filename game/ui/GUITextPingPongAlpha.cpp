/*
 * Each frame the text's alpha is computed afresh from the game clock, with no state carried over.
 */
#include "game/ui/GUITextPingPongAlpha.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/ui/ScreenElementChecks.h"

namespace game {

REGISTER_COMPONENT(GUITextPingPongAlpha, .Field("pingPongSpeed", &GUITextPingPongAlpha::pingPongSpeed));

void GUITextPingPongAlpha::Start() {
    text_ = TakeScreenText(*this);
}

void GUITextPingPongAlpha::Update() {
    // The absolute value folds the negative half-wave upward; at speed 1 the alpha peaks after
    // about 1.57 s.
    if (text_) text_->color.a = std::fabs(std::sin(float(engine::Time::time) * pingPongSpeed));
}

}  // namespace game
