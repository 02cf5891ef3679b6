#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// What the game may ask of the device: its language, its kind, today's date.
class Platform {
  public:
    // English name of the device language ("English", "French", "ChineseTraditional", ... or "Unknown").
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(std::optional<std::string> language) {
        language_ = std::move(language);
    }
    // The language of a locale name such as "fr_FR.UTF-8", "zh_TW", "C" (English) or "" (Unknown).
    static std::string LanguageFromLocale(std::string_view locale);

    // "Linux" unless set (tests set "Android" to act as a phone).
    static const std::string& name() { return name_; }
    static void SetName(std::string name) { name_ = std::move(name); }
    static bool isMobile() { return name_ == "Android" || name_ == "IPhonePlayer"; }

    static CalendarDate LocalDate();
    static void SetLocalDateOverride(std::optional<CalendarDate> date) { date_ = date; }

  private:
    static inline std::optional<std::string> language_;
    static inline std::string name_ = "Linux";
    static inline std::optional<CalendarDate> date_;
};

}  // namespace engine
