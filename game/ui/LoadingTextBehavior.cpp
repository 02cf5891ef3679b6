#include "game/ui/LoadingTextBehavior.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/GlobalDataPreferences.h"

namespace game {

REGISTER_COMPONENT(LoadingTextBehavior, .Field("loadingText", &LoadingTextBehavior::loadingText)
                                            .Field("fontSize", &LoadingTextBehavior::fontSize)
                                            .Field("textScale", &LoadingTextBehavior::textScale));

void LoadingTextBehavior::OnEnable() {
    world().scenes().sceneLoaded.Add(this, &LoadingTextBehavior::OnSceneLoaded);
}

void LoadingTextBehavior::OnDisable() {
    world().scenes().sceneLoaded.Remove(this, &LoadingTextBehavior::OnSceneLoaded);
}

void LoadingTextBehavior::OnGUI() {
    currentText_ = loadingText.LocalizedText();
}

void LoadingTextBehavior::OnSceneLoaded(const engine::Scene& scene) {
    currentText_.clear();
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
