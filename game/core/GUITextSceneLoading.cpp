/*
 * Sizes the loading label from the screen height and keeps it hidden until ActivateTheLoadingText
 * is called. Start first settles which label survives a visit to the main menu, then places, sizes
 * and hides it. Activation works out the size again, so a change of resolution in between is taken
 * into account.
 */
#include "game/core/GUITextSceneLoading.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUIText.h"

namespace game {

REGISTER_COMPONENT(GUITextSceneLoading,
                   .Field("screenHeightDivisor", &GUITextSceneLoading::screenHeightDivisor)
                       .Message("ActivateTheLoadingText", &GUITextSceneLoading::ActivateTheLoadingText));

// A height of 1080 with divisor 30 gives 36, and 768 gives 25, the fraction being dropped. A
// divisor of 0 falls back to 30 and so cannot divide by zero.
int GUITextSceneLoading::ScreenFontSize(int divisor) {
    return engine::Screen::height() / (divisor > 0 ? divisor : 30);
}

void GUITextSceneLoading::Start() {
    if (world().scenes().GetActiveScene().name == "MainMenu") {
        for (GUITextSceneLoading* other : world().FindObjectsOfType<GUITextSceneLoading>(true)) {
            // Only a label that is already persistent makes this one give way.
            if (other == this || !other->gameObject().isPersistent()) continue;
            // Kept from an earlier visit of the menu: that one serves.
            world().Destroy(gameObject());
            return;
        }
        world().DontDestroyOnLoad(gameObject());
    }
    auto* text = GetComponent<engine::GUIText>();
    if (!text) {
        engine::Log::Warning("GUIText component not found, please add one. Disabling component!");
        SetEnabled(false);
        return;
    }
    transform().SetPosition({0.75f, 0.1f, 3.f});
    text->fontSize = ScreenFontSize(screenHeightDivisor);
    text->SetEnabled(false);
}

void GUITextSceneLoading::ActivateTheLoadingText() {
    auto* text = GetComponent<engine::GUIText>();
    if (!text) return;
    text->SetEnabled(true);
    text->fontSize = ScreenFontSize(screenHeightDivisor);
}

}  // namespace game
