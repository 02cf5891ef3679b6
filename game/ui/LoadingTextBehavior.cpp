/*
 * Draws a localized loading text at the lower left of the screen while the component is enabled,
 * and switches itself off once a scene has loaded. It listens for scene loads only between
 * OnEnable and OnDisable, so it has to be enabled before the load it covers.
 */
#include "game/ui/LoadingTextBehavior.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "game/core/GlobalDataPreferences.h"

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
    // The style is built again on every pass from the skin's label, so changes to the font, size
    // or language show at once.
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
    // The offsets move a screen-sized box: at a height of 720 its lower edge lies at 705, which
    // lifts the lower-left text 15 units, and the text starts 25 from the left.
    GUI::Label(engine::Rect(25, -15, float(engine::Screen::width()), float(engine::Screen::height())),
               currentText_, style_);
    GUI::SetColor(color);
    GUI::SetDepth(depth);
}

void LoadingTextBehavior::OnSceneLoaded(const engine::Scene& scene) {
    currentText_.clear();
    // Without a stored "ScreenHeight" textScale keeps its value. With one, build index 4 gives 1,
    // and index 5 gives the stored "ScreenScale", or 0.5 if there is none.
    if (GlobalDataPreferences::HasKey("ScreenHeight")) {
        if (scene.buildIndex <= 4)
            textScale = 1.f;
        else
            textScale = GlobalDataPreferences::HasKey("ScreenScale")
                            ? GlobalDataPreferences::GetFloat("ScreenScale")
                            : 0.5f;
    }
    SetEnabled(false);
}

}  // namespace game
