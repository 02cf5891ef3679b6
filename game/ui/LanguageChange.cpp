/*
 * Runs the language menu: a flag button passes its language to the menu component, which applies
 * it throughout and then hides the menu's objects. The main menu's start-up code also calls
 * ChangeTheLanguage, to bring back a stored choice.
 */
#include "game/ui/LanguageChange.h"

#include <array>

#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/ui/HudLocalization.h"

namespace game {

REGISTER_COMPONENT(LanguageChange, .Field("languageButton", &LanguageChange::languageButton)
                                       .Field("hudLocalization", &LanguageChange::hudLocalization)
                                       .Field("languageMenuObjects", &LanguageChange::languageMenuObjects)
                                       .Message("OpenLanguageMenu", &LanguageChange::OpenLanguageMenu)
                                       .Message("ChangeTheLanguage", &LanguageChange::ChangeTheLanguage));

REGISTER_COMPONENT(LanguageChangeButton,
                   .Field("language", &LanguageChangeButton::language)
                       .Field("languageChange", &LanguageChangeButton::languageChange)
                       .Message("ChangeLanguage", &LanguageChangeButton::ChangeLanguage));

// The table follows the language numbers, so its order must not change: 6 gives "Germany Flag",
// while 7 or -1 fails the range test and gives "UK Flag". The test comes before the cast to
// size_t, which would turn a negative number into a huge index.
const char* LanguageChange::FlagOf(int language) {
    static constexpr std::array<const char*, 7> flags = {
        "UK Flag", "France Flag", "Japan Flag", "Russia Flag", "Spain Flag", "China Flag", "Germany Flag"};
    return language >= 0 && language < int(flags.size()) ? flags[size_t(language)] : flags[0];
}

void LanguageChange::OpenLanguageMenu() {
    for (const auto& o : languageMenuObjects)
        if (o) o->SetActive(true);
}

void LanguageChange::ChangeTheLanguage(int language) {
    if (languageButton) languageButton->normalSprite = FlagOf(language);
    // The language is stored before Translate(false), which writes the texts in the game language.
    if (GameDataManager::Ins) GameDataManager::Ins->SetGameLanguage(language);
    if (hudLocalization) hudLocalization->Translate(false);
    CloseLanguageMenu();
}

void LanguageChange::CloseLanguageMenu() {
    for (const auto& o : languageMenuObjects)
        if (o) o->SetActive(false);
}

void LanguageChangeButton::ChangeLanguage() {
    if (languageChange) languageChange->ChangeTheLanguage(int(language));
}

}  // namespace game
