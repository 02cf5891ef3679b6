/*
 * Draws the loading text in OnGUI() and listens for loaded scenes for as long as it is enabled.
 * The scene handler may set the scale for the next time the text is shown and then disables the
 * component, which ends both the drawing and the listening.
 */
#include "game/core/LoadingTextBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "game/core/GameQuality.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(LoadingTextBehavior, .Field("font", &LoadingTextBehavior::font)
                                            .Field("loadingText", &LoadingTextBehavior::loadingText)
                                            .Field("fontSize", &LoadingTextBehavior::fontSize)
                                            .Field("textScale", &LoadingTextBehavior::textScale));

void LoadingTextBehavior::OnEnable() {
    world().scenes().sceneLoaded.Add(this, &LoadingTextBehavior::OnSceneLoaded);
}

void LoadingTextBehavior::OnDisable() {
    world().scenes().sceneLoaded.Remove(this, &LoadingTextBehavior::OnSceneLoaded);
}

void LoadingTextBehavior::OnGUI() {
    using engine::GUI;
    // A fresh copy of the skin's label on each pass, so the changes below do not reach the skin
    // that other GUI uses.
    style_ = GUI::skin().label;
    if (!font.empty()) style_.font = font;
    style_.fontSize = labelFontSize();
    style_.alignment = engine::TextAnchor::LowerLeft;
    currentText_ = loadingText.LocalizedText();

    // The colour and depth are the pass's; the ones found are put back for the GUI drawn after this.
    const engine::Color color = GUI::color();
    const int depth = GUI::depth();
    GUI::SetColor(engine::Color(1, 1, 1, 1));
    GUI::SetDepth(-2000);
    // The rectangle is as large as the screen but moved 25 right and 15 up, so on a screen 1080
    // high the lower-left text rests on 1065.
    GUI::Label(engine::Rect(25, -15, float(engine::Screen::width()), float(engine::Screen::height())),
               currentText_, style_);
    GUI::SetColor(color);
    GUI::SetDepth(depth);
}

int LoadingTextBehavior::labelFontSize() const {
    // A scale of 0.66 with size 40 gives 26.4, cut to 26.
    float size = textScale * float(fontSize);
    // Outside the integer range (or not a number) the conversion is undefined: the plain size stands in.
    return size > -2147483520.f && size < 2147483520.f ? static_cast<int>(size) : fontSize;
}

void LoadingTextBehavior::OnSceneLoaded(const engine::Scene& scene) {
    currentText_.clear();
    // Without a stored screen height the scale keeps its value; with one, build indexes up to 4
    // get the plain size.
    if (GlobalDataPreferences::HasKey(keys::kScreenHeight)) {
        if (scene.buildIndex <= 4)
            textScale = 1.f;
        else
            textScale = GameQuality::StoredScreenScale();
    }
    SetEnabled(false);
}

}  // namespace game
