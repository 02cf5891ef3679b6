#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

namespace game {

enum class Language : int32_t { English = 0, French, Japanese, Russian, Spanish, Chinese, German };

struct LocalizedTextData {
    Language language = Language::English;
    std::string textToDisplay;

    static void Reflect(engine::FieldList<LocalizedTextData>& f) {
        f.Field("language", &LocalizedTextData::language)
            .Field("textToDisplay", &LocalizedTextData::textToDisplay);
    }
};

// The entry of a language index in an object with the seven language slots: English for 0 and any index
// outside 1 to 6.
template <class Slots>
const auto& LanguageSlot(const Slots& o, int languageIndex) {
    switch (languageIndex) {
        case 1:
            return o.frenchText;
        case 2:
            return o.japaneseText;
        case 3:
            return o.russianText;
        case 4:
            return o.spanishText;
        case 5:
            return o.chineseText;
        case 6:
            return o.germanText;
        default:
            return o.englishText;
    }
}

// Reflects one language slot so that it is written with the language of its slot.
template <class Slots, class Entry>
void ReflectLanguageSlot(engine::FieldList<Slots>& f, const char* name, Entry Slots::*member,
                         Language language) {
    f.FieldWrittenAs(name, member, [member, language](const Slots& o) {
        Entry entry = o.*member;
        entry.language = language;
        return entry;
    });
}

// One short text in the seven languages; the text shown is chosen when it is shown.
class LocalizedTextObject {
  public:
    bool centered = false;
    LocalizedTextData englishText{Language::English, {}};
    LocalizedTextData frenchText{Language::French, {}};
    LocalizedTextData japaneseText{Language::Japanese, {}};
    LocalizedTextData russianText{Language::Russian, {}};
    LocalizedTextData spanishText{Language::Spanish, {}};
    LocalizedTextData chineseText{Language::Chinese, {}};
    LocalizedTextData germanText{Language::German, {}};

    LocalizedTextObject() = default;
    explicit LocalizedTextObject(std::string english);
    LocalizedTextObject(std::string english, std::string french, std::string japanese, std::string russian,
                        std::string spanish, std::string chinese, std::string german);

    // The text of the game language (English for 0 and any index outside 1 to 6); the device language when
    // there is no game data manager. An empty translation stays empty.
    const std::string& LocalizedText() const;
    const std::string& LocalizedTextSystemLanguage() const;
    const std::string& TextOf(int languageIndex) const;

    // Each entry is written with the language of its slot; reading takes the entries as they are.
    static void Reflect(engine::FieldList<LocalizedTextObject>& f) {
        f.Field("centered", &LocalizedTextObject::centered);
        ReflectLanguageSlot(f, "englishText", &LocalizedTextObject::englishText, Language::English);
        ReflectLanguageSlot(f, "frenchText", &LocalizedTextObject::frenchText, Language::French);
        ReflectLanguageSlot(f, "japaneseText", &LocalizedTextObject::japaneseText, Language::Japanese);
        ReflectLanguageSlot(f, "russianText", &LocalizedTextObject::russianText, Language::Russian);
        ReflectLanguageSlot(f, "spanishText", &LocalizedTextObject::spanishText, Language::Spanish);
        ReflectLanguageSlot(f, "chineseText", &LocalizedTextObject::chineseText, Language::Chinese);
        ReflectLanguageSlot(f, "germanText", &LocalizedTextObject::germanText, Language::German);
    }
};

}  // namespace game
