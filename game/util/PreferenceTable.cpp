/*
 * Holds typed values by key in entries_ and turns the whole table into one line of text and back.
 * An entry is written as "key : value : type" and entries are joined by " ; ". EscapeText keeps
 * both separators out of keys and values, so Deserialize can split the raw line first and unescape
 * the parts afterwards. The getters convert between the four value types instead of failing. Flush
 * writes the line to the file, and Load adds the file's entries to those already held.
 */
#include "game/util/PreferenceTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WarningTally.h"
#include "engine/io/Files.h"
#include "game/util/DataFiles.h"
#include "game/util/NumberText.h"

namespace game {

namespace {

// Gives at least one part: text without the separator comes back whole, and empty text gives one
// empty part. Empty parts are kept, so an empty value still counts as a part.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

int32_t FloatToInt(float f) {
    // Casting a float outside the int range is undefined behaviour, so NaN, infinities and such
    // values become 0. The upper bound is written as 2147483648 because INT32_MAX has no exact
    // float form. The cast cuts towards zero: -2.9 gives -2.
    if (!std::isfinite(f) || f < float(INT32_MIN) || f >= 2147483648.f) return 0;
    return static_cast<int32_t>(f);
}

}  // namespace

PreferenceTable::PreferenceTable(std::string className, std::string relativePath)
    : className_(std::move(className)), relativePath_(std::move(relativePath)) {}

std::string PreferenceTable::filePath() const {
    return data::DataPath(relativePath_);
}

int32_t PreferenceTable::GetInt(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const PreferenceValue& v = it->second;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return FloatToInt(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    // The whole string must be an integer: "12" gives 12, but "1.5" gives 0.
    return text::ParseInt(std::get<std::string>(v)).value_or(0);
}

float PreferenceTable::GetFloat(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0.f;
    const PreferenceValue& v = it->second;
    if (auto* f = std::get_if<float>(&v)) return *f;
    // Ints beyond 16777216 may be rounded, as a float has 24 bits of precision.
    if (auto* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.f : 0.f;
    return text::ParseFloat(std::get<std::string>(v)).value_or(0.f);
}

bool PreferenceTable::GetBool(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    const PreferenceValue& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return *f != 0.f;
    // Only the words count: the string "1" gives false, while the int 1 gives true.
    return text::ParseBool(std::get<std::string>(v)).value_or(false);
}

std::optional<std::string> PreferenceTable::GetString(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // Values of the other types come back in their file form, such as "True" for a bool or "0.5"
    // for a float.
    return ValueText(it->second);
}

int32_t PreferenceTable::GetInt(const std::string& key, int32_t defaultValue) {
    // Any existing entry wins over the default, whatever its type: with "abc" stored, GetInt(key,
    // 7) returns 0, not 7.
    if (!HasKey(key)) SetInt(key, defaultValue);
    return GetInt(key);
}
float PreferenceTable::GetFloat(const std::string& key, float defaultValue) {
    if (!HasKey(key)) SetFloat(key, defaultValue);
    return GetFloat(key);
}
bool PreferenceTable::GetBool(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) SetBool(key, defaultValue);
    return GetBool(key);
}
std::string PreferenceTable::GetString(const std::string& key, const std::string& defaultValue) {
    if (!HasKey(key)) SetString(key, defaultValue);
    // The key exists by now, so the optional is never empty here.
    return *GetString(key);
}

bool PreferenceTable::Exists() const {
    auto line = engine::Files::ReadFirstLine(filePath());
    // A file whose first line is empty counts as absent.
    return line && !line->empty();
}

void PreferenceTable::Load() {
    auto line = engine::Files::ReadFirstLine(filePath());
    // An empty line would reach Deserialize as one piece with a single part and raise a warning.
    if (line && !line->empty()) Deserialize(*line);
}

bool PreferenceTable::Flush() const {
    std::string path = filePath();
    std::string line = Serialize();
    // The write is tried only if the folder could be made. The folder is fixed and does not follow
    // relativePath_.
    if (engine::Files::CreateDirectories(data::DataPath("/GameData/DataSave/")) &&
        engine::Files::WriteAtomic(path, line + "\n"))
        return true;
    engine::Log::Warning(className_ + "::Flush() opening file for writing failed: " + path);
    return false;
}

std::string PreferenceTable::Serialize() const {
    std::string out;
    for (const auto& [key, value] : entries_) {
        // An entry adds its separators even when key and value are empty, so out is empty only
        // before the first one.
        if (!out.empty()) out += " ; ";
        // Floats are written with at most seven significant digits, so a value may come back
        // differing in its last bits.
        out += EscapeText(key) + " : " + EscapeText(ValueText(value)) + " : " + TypeName(value);
    }
    return out;
}

void PreferenceTable::Deserialize(const std::string& line) {
    engine::WarningTally warnings(className_ + "::Deserialize()");
    for (const std::string& piece : Split(line, " ; ")) {
        std::vector<std::string> parts = Split(piece, " : ");
        if (parts.size() < 3) {
            warnings.Warn(className_ + "::Deserialize() parameterContent has " +
                          std::to_string(parts.size()) + " elements");
            continue;
        }
        std::string key = UnescapeText(parts[0]);
        // try_emplace leaves an existing key alone, so values already in the table beat the line,
        // and the first of two equal keys in the line wins. The warning below covers the three
        // types whose text can be unreadable; ParseValue itself logs an unknown type.
        if (auto value = ParseValue(parts[2], UnescapeText(parts[1])))
            entries_.try_emplace(key, std::move(*value));
        else if (parts[2] == "System.Int32" || parts[2] == "System.Single" || parts[2] == "System.Boolean")
            warnings.Warn(className_ + "::Deserialize() cannot read \"" + UnescapeText(parts[1]) + "\" as " +
                          parts[2] + " for the key " + key);
        // The first three parts have been used by now: "a : 1 : System.Int32 : x" stores 1 for a
        // and then warns about 4 elements.
        if (parts.size() > 3)
            warnings.Warn(className_ + "::Deserialize() parameterContent has " +
                          std::to_string(parts.size()) + " elements");
    }
}

std::optional<PreferenceValue> PreferenceTable::ParseValue(const std::string& typeName,
                                                           const std::string& text) const {
    // Expects text that is already unescaped. A string is taken as it is and cannot fail.
    if (typeName == "System.String") return text;
    if (typeName == "System.Int32") {
        if (auto v = text::ParseInt(text)) return *v;
        return std::nullopt;
    }
    if (typeName == "System.Boolean") {
        if (auto v = text::ParseBool(text)) return *v;
        return std::nullopt;
    }
    if (typeName == "System.Single") {
        if (auto v = text::ParseFloat(text)) return *v;
        return std::nullopt;
    }
    engine::Log::Error("Unsupported type: " + typeName);
    return std::nullopt;
}

// ":" and ";" take a backslash. A line break becomes a bare colon and a letter (":n", ":r"), so the line
// stays one line; backslashes right before a line break become ":b", so that none of them can join the colon
// that follows into "\:". Older files never hold a colon without its backslash but in ":n" and ":r", so they
// read back unchanged.
std::string PreferenceTable::EscapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            // Takes the whole run of backslashes at once, since its form depends on the character
            // after it. A run at the end of the text finds nothing, and min turns that into the
            // text's size.
            size_t end = std::min(text.find_first_not_of('\\', i), text.size());
            bool beforeBreak = end < text.size() && (text[end] == '\n' || text[end] == '\r');
            // For a backslash and a line feed this gives ":b:n". A plain backslash would give
            // "\:n", which reads back as a colon and an n.
            for (; i < end; ++i)
                out += beforeBreak ? ":b" : "\\";
            --i;  // the loop steps onto the character after the run
            continue;
        }
        switch (c) {
            case ':':
                out += "\\:";
                break;
            case ';':
                out += "\\;";
                break;
            case '\n':
                out += ":n";
                break;
            case '\r':
                out += ":r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string PreferenceTable::UnescapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // At the last character next is a null character, which matches no pair, so a lone
        // backslash or colon is copied as it is.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Both characters are consumed, so the colon of "\:n" cannot start a line break: the
        // result is ":n" as text.
        if (c == '\\' && (next == ':' || next == ';')) {
            out += next;
            ++i;
        } else if (c == ':' && (next == 'n' || next == 'r' || next == 'b')) {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

const char* PreferenceTable::TypeName(const PreferenceValue& value) {
    // The cases follow the order of the variant's alternatives, so reordering those would write
    // wrong type names. ParseValue must know the same four names, or written entries could not be
    // read back.
    switch (value.index()) {
        case 0:
            return "System.Int32";
        case 1:
            return "System.Single";
        case 2:
            return "System.Boolean";
        default:
            return "System.String";
    }
}

std::string PreferenceTable::ValueText(const PreferenceValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return text::FormatInt(*i);
    if (auto* f = std::get_if<float>(&value)) return text::FormatFloat(*f);
    if (auto* b = std::get_if<bool>(&value)) return text::FormatBool(*b);
    return std::get<std::string>(value);
}

}  // namespace game
