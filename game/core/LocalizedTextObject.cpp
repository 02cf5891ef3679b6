/*
 * Fills the language slots and looks one up by index at each call, so a changed game language
 * shows at the next call without touching this object. The texts come back by reference and must
 * not outlive it.
 */
#include "game/core/LocalizedTextObject.h"

#include "game/core/GameDataManager.h"

namespace game {

// The six other slots stay empty, and as there is no fallback to English, those languages then
// show an empty text.
LocalizedTextObject::LocalizedTextObject(std::string english) {
    englishText.textToDisplay = std::move(english);
}

LocalizedTextObject::LocalizedTextObject(std::string english, std::string french, std::string japanese,
                                         std::string russian, std::string spanish, std::string chinese,
                                         std::string german) {
    englishText.textToDisplay = std::move(english);
    frenchText.textToDisplay = std::move(french);
    japaneseText.textToDisplay = std::move(japanese);
    russianText.textToDisplay = std::move(russian);
    spanishText.textToDisplay = std::move(spanish);
    chineseText.textToDisplay = std::move(chinese);
    germanText.textToDisplay = std::move(german);
}

const std::string& LocalizedTextObject::TextOf(int languageIndex) const {
    return LanguageSlot(*this, languageIndex).textToDisplay;
}

const std::string& LocalizedTextObject::LocalizedText() const {
    if (!GameDataManager::Ins) return LocalizedTextSystemLanguage();
    return TextOf(GameDataManager::Ins->gameLanguage);
}

const std::string& LocalizedTextObject::LocalizedTextSystemLanguage() const {
    return TextOf(GameDataManager::GetSystemLanguage());
}

}  // namespace game
