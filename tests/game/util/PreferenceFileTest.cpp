/*
 * Drives the two preference tables through their static functions and compares the text they
 * write, the values they read back and the warnings they log. Entries live in a table in memory;
 * Flush() writes that table as one line, and Load() adds the file's entries to whatever the table
 * still holds. Tests that need the data folder or captured messages make a GameTestWorld before
 * they touch a table.
 */
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"

using game::GlobalDataPreferences;
using game::SaveDataPreferences;

namespace {

constexpr const char* kGlobalFile = "/GameData/DataSave/VQ_GlobalDataPreferences.txt";

// Writes, forgets and reads back the table.
void RoundTrip() {
    GlobalDataPreferences::Flush();
    // Load() keeps entries that are already in the table, so without this step the values would
    // come from memory and the file would prove nothing.
    GlobalDataPreferences::DeleteAll();
    GlobalDataPreferences::Load();
}

}  // namespace

TEST(PreferenceFile, WritesOneLineOfEscapedEntries) {
    GameTestWorld tw;
    GlobalDataPreferences::SetInt("GameLanguage", 2);
    // An entry is key, value and type name, parted by a colon with a blank on each side.
    EXPECT_EQ(GlobalDataPreferences::Serialize(), "GameLanguage : 2 : System.Int32");
    GlobalDataPreferences::DeleteAll();
    GlobalDataPreferences::SetString("a:b;c", "");
    // The empty value leaves two blanks between its colons. Colons and semicolons inside the key
    // get a backslash so that they cannot be taken for separators.
    EXPECT_EQ(GlobalDataPreferences::Serialize(), "a\\:b\\;c :  : System.String");
    GlobalDataPreferences::Flush();
    EXPECT_EQ(tw.ReadData(kGlobalFile), "a\\:b\\;c :  : System.String\n");
}

TEST(PreferenceFile, ValuesReadBackUnchanged) {
    GameTestWorld tw;
    struct Case {
        std::string key, value;
    };
    // These strings put the separators, backslashes, line breaks and the escape letters themselves
    // next to each other, in keys as well as values. The empty key is a valid key too.
    const Case strings[] = {
        {"colons", "a:b::c"},
        {"semi;colons", "x;;y"},
        {"separators", "one : two ; three"},
        {"back\\slash", "C:\\QTHOLLOW\\C017>"},
        {"empty", ""},
        {"lines", "first\nsecond\r\nthird"},
        {"", "empty key"},
        {"unicode", "Загрузка 読み込み"},
        {"colon n", ":n:r\\:n"},
        {"backslash before LF", "a\\\nb"},
        {"backslash before CR", "C:\\dir\\\r\nnext"},
        {"two before LF", "x\\\\\ny"},
        {"at the end", "end\\\n"},
        {"k\\\r", "key with a backslash and CR"},
        {"colon b", ":b\\:b\\\\"},
        {"\\", "\\\\\r\\"},
    };
    for (const Case& c : strings)
        GlobalDataPreferences::SetString(c.key, c.value);
    GlobalDataPreferences::SetInt("negative", -42);
    GlobalDataPreferences::SetFloat("half", 0.5f);
    GlobalDataPreferences::SetFloat("long", 123.456789f);
    GlobalDataPreferences::SetFloat("tiny", 0.00001f);
    GlobalDataPreferences::SetBool("togglebloom", true);
    GlobalDataPreferences::SetString("after", "still here");
    RoundTrip();
    for (const Case& c : strings)
        EXPECT_EQ(GlobalDataPreferences::GetString(c.key), c.value) << c.key;
    EXPECT_EQ(GlobalDataPreferences::GetInt("negative"), -42);
    EXPECT_EQ(GlobalDataPreferences::GetFloat("half"), 0.5f);
    // The file holds seven digits, so 123.456789 comes back as 123.4568 and not as the float that
    // was set.
    EXPECT_EQ(GlobalDataPreferences::GetFloat("long"), 123.4568f);
    // The string getter on a float entry gives the text form of the number.
    EXPECT_EQ(GlobalDataPreferences::GetString("tiny"), "1E-05");
    EXPECT_TRUE(GlobalDataPreferences::GetBool("togglebloom"));
    EXPECT_EQ(GlobalDataPreferences::GetString("after"), "still here");
    // The first line feed is also the last byte, so the breaks inside the values were written as
    // escapes.
    EXPECT_EQ(tw.ReadData(kGlobalFile).find('\n'), tw.ReadData(kGlobalFile).size() - 1) << "one line only";
}

TEST(PreferenceFile, OlderFilesReadAsBefore) {
    GameTestWorld tw;
    // Written before line breaks were escaped: a backslash before letters is plain text.
    tw.WriteData(kGlobalFile, "path : C\\:\\new\\rooms : System.String ; n : 3 : System.Int32\n");
    GlobalDataPreferences::Load();
    // Only "\:" is an escape here. The "\n" and "\r" in the path are a backslash and a letter, and
    // must not become line breaks.
    EXPECT_EQ(GlobalDataPreferences::GetString("path"), "C:\\new\\rooms");
    EXPECT_EQ(GlobalDataPreferences::GetInt("n"), 3);

    // Written with the first escape of line breaks, backslashes left bare.
    GlobalDataPreferences::DeleteAll();
    tw.WriteData(kGlobalFile, "text : one:ntwo:r\\b : System.String ; old : a\\:nb : System.String\n");
    GlobalDataPreferences::Load();
    // A bare ":n" reads as a line feed and ":r" as a carriage return, while the backslash before
    // "b" stays as it is.
    EXPECT_EQ(GlobalDataPreferences::GetString("text"), "one\ntwo\r\\b");
    // The colon is taken together with the backslash before it, so the "n" that follows is a plain
    // letter and no line break appears.
    EXPECT_EQ(GlobalDataPreferences::GetString("old"), "a:nb") << "read as it always was";
}

TEST(PreferenceFile, ABackslashBeforeALineBreakIsWrittenAsItsOwnEscape) {
    // Each backslash in a run that ends at a line break becomes ":b", and the break becomes ":n"
    // or ":r". Left bare, the backslash in the first case would give "a\:nb", which reads back as
    // "a:nb". Backslashes elsewhere stay bare, as in "a\b\".
    const std::pair<std::string, std::string> cases[] = {
        {"a\\\nb", "a:b:nb"},
        {"a\\\\\rb", "a:b:b:rb"},
        {"a\\b\\", "a\\b\\"},
        {"\\:\\;", "\\\\:\\\\;"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(GlobalDataPreferences::EscapeText(text), escaped);
        EXPECT_EQ(GlobalDataPreferences::UnescapeText(escaped), text);
    }
}

TEST(PreferenceFile, LoadAddsWithoutReplacingAndAnEmptyTableMeansNoFile) {
    GameTestWorld tw;
    EXPECT_FALSE(GlobalDataPreferences::Exists());
    GlobalDataPreferences::Load();
    EXPECT_FALSE(GlobalDataPreferences::HasKey("x"));

    GlobalDataPreferences::SetInt("x", 1);
    GlobalDataPreferences::SetInt("y", 2);
    GlobalDataPreferences::Flush();
    EXPECT_TRUE(GlobalDataPreferences::Exists());
    // The table now differs from the file in two ways: "x" has a newer value and "y" is gone.
    // Loading must keep the 10 and bring back the 2.
    GlobalDataPreferences::SetInt("x", 10);
    GlobalDataPreferences::DeleteKey("y");
    GlobalDataPreferences::Load();
    EXPECT_EQ(GlobalDataPreferences::GetInt("x"), 10);
    EXPECT_EQ(GlobalDataPreferences::GetInt("y"), 2);

    GlobalDataPreferences::DeleteAll();
    GlobalDataPreferences::Flush();
    // Flushing an empty table still writes the line end, yet Exists() then answers false.
    EXPECT_EQ(tw.ReadData(kGlobalFile), "\n");
    EXPECT_FALSE(GlobalDataPreferences::Exists());
}

TEST(PreferenceFile, MalformedEntriesAreSkippedAndTheRestIsRead) {
    GameTestWorld tw;
    // The entries fail in different ways: "broken" has two parts, "b" holds text that is no int,
    // and "c" names an unknown type. "d" has a fourth part, which is logged, but its first three
    // are still used.
    tw.WriteData(kGlobalFile,
                 "a : 1 : System.Int32 ; broken : 5 ; b : abc : System.Int32 ; c : 1 : System.Decimal ; "
                 "d : 2 : System.Int32 : extra ; e : TRUE : System.Boolean\nf : 1 : System.Int32\n");
    GlobalDataPreferences::Load();
    EXPECT_EQ(GlobalDataPreferences::GetInt("a"), 1);
    EXPECT_FALSE(GlobalDataPreferences::HasKey("broken"));
    EXPECT_FALSE(GlobalDataPreferences::HasKey("b"));
    // The int getter gives 0 for a key that is not there.
    EXPECT_EQ(GlobalDataPreferences::GetInt("b"), 0);
    EXPECT_FALSE(GlobalDataPreferences::HasKey("c"));
    EXPECT_EQ(GlobalDataPreferences::GetInt("d"), 2);
    EXPECT_TRUE(GlobalDataPreferences::GetBool("e"));
    EXPECT_FALSE(GlobalDataPreferences::HasKey("f")) << "only the first line is read";
    EXPECT_TRUE(tw.HasLog("Unsupported type: System.Decimal"));
    EXPECT_TRUE(tw.HasLog("GlobalDataPreferences::Deserialize() parameterContent has 4 elements"));
    EXPECT_TRUE(tw.HasLog("GlobalDataPreferences::Deserialize() parameterContent has 2 elements"));
    EXPECT_TRUE(tw.HasLog("cannot read \"abc\" as System.Int32"));
}

TEST(PreferenceFile, AFileOfManyDamagedEntriesLogsAFewAndCountsTheRest) {
    GameTestWorld tw;
    std::string line = "a : 1 : System.Int32";
    // Each added separator opens one more empty entry, so the line holds 100000 damaged ones after
    // the good one.
    for (int i = 0; i < 100000; ++i)
        line += " ; ";
    tw.WriteData(kGlobalFile, line + "\n");
    GlobalDataPreferences::Load();
    EXPECT_EQ(GlobalDataPreferences::GetInt("a"), 1);
    EXPECT_EQ(tw.CountLogs("parameterContent has"), 10);
    EXPECT_TRUE(tw.HasLog("GlobalDataPreferences::Deserialize(): "));
    EXPECT_TRUE(tw.HasLog(" more warning(s) like these not shown"));
    // Ten single warnings and one line with the count of the rest make 11.
    EXPECT_EQ(tw.CountLogs(engine::LogType::Warning), 11);
}

TEST(PreferenceFile, SettingAnotherTypeReplacesTheEntry) {
    GameTestWorld tw;
    SaveDataPreferences::SetFloat("k", 2.5f);
    SaveDataPreferences::SetInt("k", 3);
    // One entry is left: the table is keyed by name alone, so the int took the place of the float.
    EXPECT_EQ(SaveDataPreferences::Serialize(), "k : 3 : System.Int32");
    // Typed getters on another type convert what they can and never fail.
    EXPECT_EQ(SaveDataPreferences::GetFloat("k"), 3.f);
    EXPECT_TRUE(SaveDataPreferences::GetBool("k"));
    SaveDataPreferences::SetString("k", "word");
    // Text that is no number converts to 0.
    EXPECT_EQ(SaveDataPreferences::GetInt("k"), 0);
    // Without a default, the string getter tells a missing key apart from an empty string.
    EXPECT_EQ(SaveDataPreferences::GetString("missing"), std::nullopt);
}

TEST(PreferenceFile, GettersWithADefaultStoreIt) {
    GameTestWorld tw;
    EXPECT_EQ(SaveDataPreferences::GetInt("a", 7), 7);
    EXPECT_EQ(SaveDataPreferences::GetString("b", "x"), "x");
    EXPECT_TRUE(SaveDataPreferences::HasKey("a"));
    // The first call stored 7, so the new default of 9 is ignored.
    EXPECT_EQ(SaveDataPreferences::GetInt("a", 9), 7);
    EXPECT_EQ(SaveDataPreferences::GetFloat("c", 0.25f), 0.25f);
    EXPECT_EQ(SaveDataPreferences::GetBool("d", true), true);
}

TEST(PreferenceFile, TheTwoFilesAreSeparateAndAFailedWriteIsReported) {
    GameTestWorld tw;
    GlobalDataPreferences::SetInt("g", 1);
    SaveDataPreferences::SetInt("s", 2);
    EXPECT_TRUE(SaveDataPreferences::Flush());
    // Flushing one table must not write the other, even though that one has an entry waiting.
    EXPECT_FALSE(GlobalDataPreferences::Exists());
    EXPECT_EQ(tw.ReadData("/GameData/DataSave/VQ_SaveDataPreferences.txt"), "s : 2 : System.Int32\n");

    std::filesystem::create_directories(tw.DataPath(kGlobalFile));  // a folder where the file should be
    EXPECT_FALSE(GlobalDataPreferences::Flush());
    EXPECT_TRUE(tw.HasLog("GlobalDataPreferences::Flush() opening file for writing failed: " +
                          tw.DataPath(kGlobalFile)));
    // The failed write leaves the table in memory as it was, so a later Flush() can still save the
    // entry.
    EXPECT_EQ(GlobalDataPreferences::GetInt("g"), 1);
}
