#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace game {

// One typed value of a preference file: integer, float, boolean or string.
using PreferenceValue = std::variant<int32_t, float, bool, std::string>;

// A key/value table kept in one line of text under the writable data folder:
//   key : value : System.Type ; key : value : System.Type
// The two preference files share this table; they differ in file and in the class name of their messages.
class PreferenceTable {
  public:
    PreferenceTable(std::string className, std::string relativePath);

    void SetInt(const std::string& key, int32_t value) { entries_[key] = value; }
    void SetFloat(const std::string& key, float value) { entries_[key] = value; }
    void SetBool(const std::string& key, bool value) { entries_[key] = value; }
    void SetString(const std::string& key, const std::string& value) { entries_[key] = value; }

    // Absent keys give 0, 0, false and no string. A key holding another type is converted when it can be
    // (numbers and flags among themselves, a string read as the number), else the absent answer.
    int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    // With a default: an absent key is added with the default, which is returned.
    int32_t GetInt(const std::string& key, int32_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);

    bool HasKey(const std::string& key) const { return entries_.count(key) != 0; }
    void DeleteKey(const std::string& key) { entries_.erase(key); }
    void DeleteAll() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    const std::unordered_map<std::string, PreferenceValue>& entries() const { return entries_; }

    bool Exists() const;  // the file exists and its first line is not empty
    void Load();          // adds the file's entries; keys already in memory keep their values
    bool Flush() const;   // rewrites the file from the whole table; false (with a warning) when it failed
    std::string Serialize() const;
    void Deserialize(const std::string& line);
    std::optional<PreferenceValue> ParseValue(const std::string& typeName, const std::string& text) const;

    std::string filePath() const;  // the writable data folder followed by the relative path
    const std::string& className() const { return className_; }

    static std::string EscapeText(const std::string& text);
    static std::string UnescapeText(const std::string& text);
    static const char* TypeName(const PreferenceValue& value);
    static std::string ValueText(const PreferenceValue& value);

  private:
    std::string className_;
    std::string relativePath_;
    std::unordered_map<std::string, PreferenceValue> entries_;
};

}  // namespace game
