/*
 * Answers the language and date questions from the process environment and the system clock,
 * unless an override is set. SystemLanguage picks a locale name and LanguageFromLocale turns it
 * into an English language name.
 */
#include "engine/platform/Platform.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace engine {

namespace {

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The size must equal the number of entries: a spare slot would hold empty strings, and an empty
// locale would match it instead of giving "Unknown". Chinese is absent because it is decided by
// region or script.
constexpr std::array<std::pair<std::string_view, std::string_view>, 37> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},    {"hu", "Hungarian"}, {"is", "Icelandic"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"es", "Spanish"},   {"sv", "Swedish"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},
}};

}  // namespace

std::string Platform::LanguageFromLocale(std::string_view locale) {
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
    std::string lower = Lower(locale);
    // "fr_FR.UTF-8" is cut at the underscore and leaves "fr"; without a separator the entire name
    // is the language.
    size_t cut = lower.find_first_of("_-.@");
    std::string lang = lower.substr(0, cut);
    if (lang == "zh") {
        // Region or script after the language: Taiwan, Hong Kong, Macau and "Hant" write traditional Chinese.
        std::string rest = cut == std::string::npos ? "" : lower.substr(cut + 1);
        // A prefix test, since an encoding may follow: "zh_TW.UTF-8" leaves "tw.utf-8".
        for (std::string_view t : {"tw", "hk", "mo", "hant"})
            if (rest.rfind(t, 0) == 0) return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (auto& [code, name] : kLanguages)
        if (lang == code) return std::string(name);
    return "Unknown";
}

std::string Platform::SystemLanguage() {
    if (language_) return *language_;
    // In POSIX order of precedence. The first variable that is set and not empty decides, even if
    // its language turns out to be "Unknown".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return LanguageFromLocale(v);
    }
    return "Unknown";
}

CalendarDate Platform::LocalDate() {
    if (date_) return *date_;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 100 and 0 mean January 2000.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace engine
