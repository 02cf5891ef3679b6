#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/UIWidget.h"
#include "game/core/LocalizedTextFileObject.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// One translated field of a screen: the text goes to the screen text, the label, or both.
struct HudLocalizationData {
    engine::Ref<engine::GUIText> guiText;
    engine::Ref<engine::UILabel> uiLabel;
    LocalizedTextObject textObjectLocalized;
    LocalizedTextFileObject textFileLocalized;

    static void Reflect(engine::FieldList<HudLocalizationData>& f) {
        f.Field("guiText", &HudLocalizationData::guiText)
            .Field("uiLabel", &HudLocalizationData::uiLabel)
            .Field("textObjectLocalized", &HudLocalizationData::textObjectLocalized)
            .Field("textFileLocalized", &HudLocalizationData::textFileLocalized);
    }
};

// Writes a screen's fixed texts in the game language (or the device's) when enabled and when asked.
class HudLocalization : public engine::Component {
  public:
    bool dontTranslateOnEnable = false;
    bool useSystemLanguage = false;
    bool useTextFiles = false;
    std::vector<HudLocalizationData> hudTexts;

    // The device language's texts at once; the game language's once the data manager is ready.
    void Translate(bool systemLanguage);
    engine::Routine TranslateRoutine(bool systemLanguage);

    void OnEnable() override;
};

}  // namespace game
