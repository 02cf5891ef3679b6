/*
 * Holds the translated feedback lines in fixed tables, picks one by language row and draw number,
 * and turns the line break marks of stored texts into real line breaks.
 */
#include "game/core/InteractionTexts.h"

#include <array>

namespace game {

namespace {

// English, French, Japanese, Russian, Spanish, Chinese, German.
const std::array<std::array<std::string, 2>, 7> kItemUse = {{
    {"Trying to use [item] but nothing happens!", "Can't use [item] here!"},
    {"J'utilise [item], mais rien ne se passe !", "Je ne peux pas utiliser [item] ici !"},
    {"[item]を使おうとしても、何も起こらないわ！", "ここでは、[item]を使用することはできない！"},
    {"Я использую[item], но ничего не происходит!", "Не могу использовать [item] здесь!"},
    {"¡Usando [item], pero no pasa nada!", "¡No puedo usar [item] aqui!"},
    {"尝试使用[item]，但没有反应！", "这里不能使用[item]！"},
    {"Benutze [item], aber nichts passiert!", "Kann [item] hier nicht verwenden!"},
}};

// Several texts end with a blank; it is part of the text.
const std::array<std::array<std::string, 3>, 7> kDarkness = {{
    {"It's too dark to see anything.", "I should turn on the flashlight.", "I can't see without light."},
    {"Il fait trop sombre pour voir quoi que ce soit.", "Je devrais allumer ma lampe.",
     "Impossible de voir sans lumière."},
    {"暗くて何も見えない。", "懐中電灯を使うべきね。", "灯りなしでは何も見えない。"},
    {"Темно, ничего не видно.", "Лучше включить фонарь. ", "Без света ничего не видно."},
    {"Esta demasiado oscuro para ver algo.", "Debería de prender la linterna.", "No puedo ver sin luz."},
    {"太暗了，什么也看不见。", "我应该打开手电筒。 ", "没有灯我看不见。 "},
    {"Es ist zu dunkel.", "Ich sollte die Taschenlampe einschalten. ", "Ohne Licht kann ich nichts sehen. "},
}};

// Row 6 takes negative and too large indexes as well, so the result stays inside the seven rows of
// both tables. A new language needs a row in each table and a wider range here.
size_t LanguageRow(int language) {
    return language >= 0 && language <= 5 ? size_t(language) : 6;
}

}  // namespace

// A draw other than 2 gives the first text, so no value reads past the row. The placeholder is
// returned as it stands.
const std::string& ItemUseErrorText(int language, int draw) {
    return kItemUse[LanguageRow(language)][draw == 2 ? 1 : 0];
}

const std::string& DarknessText(int language, int draw) {
    return kDarkness[LanguageRow(language)][draw == 3 ? 2 : (draw == 2 ? 1 : 0)];
}

std::string ExpandLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length check comes before the look at the next character, so a lone backslash at the
        // end is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Steps over the n, which belongs to the mark just replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace game
