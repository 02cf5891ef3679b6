/*
 * Keeps a hint's opacity in textColor_: Update raises it on a key press and wears it down, and
 * OnGUI paints the localized text with it. The text size follows the scale read in OnEnable, so a
 * scale stored later shows only after the next enabling.
 */
#include "game/cutscenes/SkipVideoTextBehavior.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "game/core/GameQuality.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(SkipVideoTextBehavior, .Field("font", &SkipVideoTextBehavior::font)
                                              .Field("skipHintText", &SkipVideoTextBehavior::skipHintText));

void SkipVideoTextBehavior::OnEnable() {
    if (GlobalDataPreferences::HasKey(keys::kScreenHeight)) textScale_ = GameQuality::StoredScreenScale();
}

void SkipVideoTextBehavior::Update() {
    if (engine::Input::anyKeyDown()) textColor_.a = 1.f;
    // Unscaled time keeps the fade running while the time scale is zero; a frame of 0.1 s takes
    // off 0.02.
    textColor_.a = std::clamp(textColor_.a - engine::Time::unscaledDeltaTime / kFadeSeconds, 0.f, 1.f);
}

int SkipVideoTextBehavior::labelFontSize() const {
    // Clamped before the cast, since converting a float beyond int's range is undefined; a scale
    // of 1.5 gives 45.
    return static_cast<int>(std::clamp(textScale_ * float(fontSize_), 0.f, 100000.f));
}

void SkipVideoTextBehavior::OnGUI() {
    using engine::GUI;
    style_ = GUI::skin().label;
    if (!font.empty()) style_.font = font;
    style_.fontSize = labelFontSize();
    style_.alignment = engine::TextAnchor::LowerRight;
    currentText_ = skipHintText.LocalizedText();
    // The colour and depth found are put back for the GUI drawn after this.
    const engine::Color color = GUI::color();
    const int depth = GUI::depth();
    GUI::SetColor(textColor_);
    GUI::SetDepth(-2000);
    // The negative offset shifts the screen-sized box, so its lower right corner lies 25 and 15
    // pixels inside the screen.
    GUI::Label(engine::Rect(-25, -15, float(engine::Screen::width()), float(engine::Screen::height())),
               currentText_, style_);
    GUI::SetColor(color);
    GUI::SetDepth(depth);
}

}  // namespace game
