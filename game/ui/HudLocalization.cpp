/*
 * Fills a screen's text widgets with translations, on enable or when another component asks. The
 * work runs as a routine because texts in the game language have to wait for the data manager,
 * while texts in the device language are written without waiting.
 */
#include "game/ui/HudLocalization.h"

#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(HudLocalization, .Field("dontTranslateOnEnable", &HudLocalization::dontTranslateOnEnable)
                                        .Field("useSystemLanguage", &HudLocalization::useSystemLanguage)
                                        .Field("useTextFiles", &HudLocalization::useTextFiles)
                                        .Field("hudTexts", &HudLocalization::hudTexts));

// With dontTranslateOnEnable set, the texts stay as they are until something calls Translate.
void HudLocalization::OnEnable() {
    if (!dontTranslateOnEnable) Translate(useSystemLanguage);
}

void HudLocalization::Translate(bool systemLanguage) {
    StartRoutine(TranslateRoutine(systemLanguage));
}

engine::Routine HudLocalization::TranslateRoutine(bool systemLanguage) {
    if (!systemLanguage) {
        // Ins is read again each frame, so a manager that appears later is still found; until it
        // is ready the widgets keep their present text.
        while (!GameDataManager::Ins || !GameDataManager::Ins->IsReady())
            co_await engine::NextFrame{};
    }
    for (const HudLocalizationData& entry : hudTexts) {
        std::string text;
        if (useTextFiles) {
            const auto& file = systemLanguage ? entry.textFileLocalized.LocalizedTextFileSystemLanguage()
                                              : entry.textFileLocalized.LocalizedTextFile();
            // Without a file the text stays empty, and the widgets below are cleared.
            if (file) text = file->text;
        } else {
            text = systemLanguage ? entry.textObjectLocalized.LocalizedTextSystemLanguage()
                                  : entry.textObjectLocalized.LocalizedText();
        }
        if (entry.guiText) entry.guiText->text = text;
        if (entry.uiLabel) entry.uiLabel->text = text;
    }
}

}  // namespace game
