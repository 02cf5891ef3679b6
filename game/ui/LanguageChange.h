#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

class HudLocalization;

// The language menu: the button with the current language's flag and the flag buttons that pick another.
class LanguageChange : public engine::Component {
  public:
    engine::Ref<engine::UIButton> languageButton;
    engine::Ref<HudLocalization> hudLocalization;
    std::vector<engine::Ref<engine::SceneObject>> languageMenuObjects;

    // "UK Flag" for English and any index outside 1 to 6.
    static const char* FlagOf(int language);

    void OpenLanguageMenu();
    // Shows the flag, stores the language, translates the menu screen and closes the language menu.
    void ChangeTheLanguage(int language);

  private:
    void CloseLanguageMenu();
};

// A flag button of the language menu.
class LanguageChangeButton : public engine::Component {
  public:
    Language language = Language::English;
    engine::Ref<LanguageChange> languageChange;

    void ChangeLanguage();
};

}  // namespace game
