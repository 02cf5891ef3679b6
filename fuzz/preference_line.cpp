// A preference file line, read; what the table writes must read back into the same entries, and any text
// must survive the escape.
#include "fuzz/support/FuzzTarget.h"
#include "game/util/PreferenceTable.h"

namespace {

using game::PreferenceTable;

// The same keys with the same type and value text.
bool SameEntries(const PreferenceTable& a, const PreferenceTable& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.entries()) {
        auto it = b.entries().find(key);
        if (it == b.entries().end() || it->second.index() != value.index() ||
            PreferenceTable::ValueText(it->second) != PreferenceTable::ValueText(value))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const std::string text = fuzz::Text(data, size);
    if (PreferenceTable::UnescapeText(PreferenceTable::EscapeText(text)) != text)
        fuzz::Broken("a text does not survive its escape");

    PreferenceTable first("Fuzz", "/GameData/DataSave/fuzz.txt");
    first.Deserialize(text.substr(0, text.find('\n')));
    PreferenceTable second("Fuzz", "/GameData/DataSave/fuzz.txt");
    second.Deserialize(first.Serialize());
    if (!SameEntries(first, second)) fuzz::Broken("a written line reads back into other entries");
    return 0;
}
