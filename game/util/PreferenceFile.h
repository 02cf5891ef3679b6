/*
 * Puts a static front on one PreferenceTable, which table() builds on first use from the two
 * constants of Names. Each Names makes its own instantiation of the template, so two preference
 * classes share no entries.
 */
#pragma once
#include <optional>
#include <string>

#include "game/util/PreferenceTable.h"

namespace game {

// A preference file as a class with static operations only: one table for the whole run, read and written
// through the class. Names gives the class name of the messages and the file under the data folder.
template <class Names>
class PreferenceFile {
  public:
    static void SetInt(const std::string& key, int32_t value) { table().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { table().SetFloat(key, value); }
    static void SetBool(const std::string& key, bool value) { table().SetBool(key, value); }
    static void SetString(const std::string& key, const std::string& value) { table().SetString(key, value); }

    // A missing key reads as 0, false or nullopt here and is not added to the table.
    static int32_t GetInt(const std::string& key) { return table().GetInt(key); }
    static float GetFloat(const std::string& key) { return table().GetFloat(key); }
    static bool GetBool(const std::string& key) { return table().GetBool(key); }
    static std::optional<std::string> GetString(const std::string& key) { return table().GetString(key); }
    // Reading with a default can change the table: a missing key is stored with d, and the next
    // Flush writes it.
    static int32_t GetInt(const std::string& key, int32_t d) { return table().GetInt(key, d); }
    static float GetFloat(const std::string& key, float d) { return table().GetFloat(key, d); }
    static bool GetBool(const std::string& key, bool d) { return table().GetBool(key, d); }
    static std::string GetString(const std::string& key, const std::string& d) {
        return table().GetString(key, d);
    }

    static bool HasKey(const std::string& key) { return table().HasKey(key); }
    static void DeleteKey(const std::string& key) { table().DeleteKey(key); }
    static void DeleteAll() { table().DeleteAll(); }

    static bool Exists() { return table().Exists(); }
    // Call this before any getter with a default. GetInt(key, 5) on an empty table stores 5, and a
    // later Load keeps that 5 even if the file says 8.
    static void Load() { table().Load(); }
    static bool Flush() { return table().Flush(); }
    static std::string Serialize() { return table().Serialize(); }
    static void Deserialize(const std::string& line) { table().Deserialize(line); }
    static std::string EscapeText(const std::string& text) { return PreferenceTable::EscapeText(text); }
    static std::string UnescapeText(const std::string& text) { return PreferenceTable::UnescapeText(text); }
    static std::optional<PreferenceValue> ParseValue(const std::string& typeName, const std::string& text) {
        return table().ParseValue(typeName, text);
    }
    static std::string filePath() { return table().filePath(); }

    static PreferenceTable& table() {
        // Names is still incomplete while its base class is instantiated; its constants can be
        // used here because a member function's body is instantiated only when it is needed.
        static PreferenceTable t(Names::kClassName, Names::kRelativePath);
        return t;
    }
};

}  // namespace game
