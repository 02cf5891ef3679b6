/*
 * Holds one text file per language in fixed slots and hands out the one for a language index. The
 * slot an entry sits in decides when it is used; the language stored inside the entry plays no
 * part in the choice and is there for the written data.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/io/TextAsset.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

struct LocalizedTextFileData {
    Language language = Language::English;
    std::shared_ptr<engine::TextAsset> textFile;

    // Used on its own this keeps whatever language the entry holds; the object below is what ties
    // it to the slot on writing.
    static void Reflect(engine::FieldList<LocalizedTextFileData>& f) {
        f.Field("language", &LocalizedTextFileData::language)
            .Field("textFile", &LocalizedTextFileData::textFile);
    }
};

// One whole text file in the seven languages, chosen by the same rule as LocalizedTextObject.
class LocalizedTextFileObject {
  public:
    LocalizedTextFileData englishText{Language::English, {}};
    LocalizedTextFileData frenchText{Language::French, {}};
    LocalizedTextFileData japaneseText{Language::Japanese, {}};
    LocalizedTextFileData russianText{Language::Russian, {}};
    LocalizedTextFileData spanishText{Language::Spanish, {}};
    LocalizedTextFileData chineseText{Language::Chinese, {}};
    LocalizedTextFileData germanText{Language::German, {}};

    // The file of the game language (the device language without a game data manager), or null.
    const std::shared_ptr<engine::TextAsset>& LocalizedTextFile() const;
    // Ignores the game language even when a data manager exists.
    const std::shared_ptr<engine::TextAsset>& LocalizedTextFileSystemLanguage() const;
    // English for 0 and any index outside 1 to 6; the file may be null, and there is no fallback
    // to another language.
    const std::shared_ptr<engine::TextAsset>& FileOf(int languageIndex) const;

    static void Reflect(engine::FieldList<LocalizedTextFileObject>& f) {
        ReflectLanguageSlot(f, "englishText", &LocalizedTextFileObject::englishText, Language::English);
        // An entry read into frenchText with the language German is used as French and written
        // back as French.
        ReflectLanguageSlot(f, "frenchText", &LocalizedTextFileObject::frenchText, Language::French);
        ReflectLanguageSlot(f, "japaneseText", &LocalizedTextFileObject::japaneseText, Language::Japanese);
        ReflectLanguageSlot(f, "russianText", &LocalizedTextFileObject::russianText, Language::Russian);
        ReflectLanguageSlot(f, "spanishText", &LocalizedTextFileObject::spanishText, Language::Spanish);
        ReflectLanguageSlot(f, "chineseText", &LocalizedTextFileObject::chineseText, Language::Chinese);
        ReflectLanguageSlot(f, "germanText", &LocalizedTextFileObject::germanText, Language::German);
    }
};

}  // namespace game
