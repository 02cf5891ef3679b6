/*
 * Checks that a group of files is saved together or not at all. Commit first writes each staged
 * text to a hidden file beside its target, then writes a marker listing the names, renames the
 * hidden files into place and removes the marker. The marker is the commit point: a failure before
 * it must leave the old files alone, and one after it leaves a save that can still be finished.
 * Recover makes that decision from what it finds in the folder. The tests watch or disturb the
 * steps through stepHook, which is shared by all transactions and must be reset after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/io/Files.h"
#include "engine/io/SaveTransaction.h"
#include "support/TestWorld.h"

using engine::SaveTransaction;
namespace fs = std::filesystem;

namespace {

// Every file of the folder (hidden ones too) with its text.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Folders are left out, so one placed as an obstacle does not appear in the maps that are
    // compared.
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().filename().string()] = *engine::Files::ReadAllText(e.path());
    return out;
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper. The
// calling test is marked as failed but runs on.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(file, text));
}

// The hook receives only a step and an index, so what it sees is collected in this shared list. It
// has to be cleared before each recording.
std::vector<std::pair<SaveTransaction::Step, size_t>> steps;
void RecordStep(SaveTransaction::Step step, size_t index) {
    steps.emplace_back(step, index);
}

}  // namespace

TEST(SaveTransaction, ReplacesEveryFileAndLeavesNothingBeside) {
    TestWorld tw;
    fs::path folder = tw.dataDir() / "Save";
    Write(folder / "a.txt", "old a");
    SaveTransaction save(folder);
    save.Stage("a.txt", "new a");
    save.Stage("b.txt", "first b");
    // Staging a name again replaces its text instead of adding a second file, so the size is 2 and
    // "first b" is never written to the folder's files.
    save.Stage("b.txt", "new b");
    EXPECT_EQ(save.size(), 2u);
    steps.clear();
    SaveTransaction::stepHook = &RecordStep;
    EXPECT_TRUE(save.Commit());
    // Reset at once, or commits in later tests would go on recording.
    SaveTransaction::stepHook = nullptr;
    EXPECT_EQ(Contents(folder), (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "new b"}}));
    using S = SaveTransaction::Step;
    // The order is the guarantee. Every new text is on disk before the marker appears, and no old
    // file is replaced until then. The index counts the files within a step and is 0 for the
    // marker.
    EXPECT_EQ(steps, (std::vector<std::pair<S, size_t>>{{S::Staged, 0},
                                                        {S::Staged, 1},
                                                        {S::MarkerWritten, 0},
                                                        {S::Renamed, 0},
                                                        {S::Renamed, 1},
                                                        {S::MarkerRemoved, 0}}));
    EXPECT_TRUE(SaveTransaction(folder).Commit()) << "nothing staged, nothing to do";
}

TEST(SaveTransaction, AFailureBeforeTheCommitPointChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::string name;
    };
    // Four ways to make the second file fail: its place is taken by a folder, its hidden staging
    // name is taken by a folder, its name leads out of the save folder, or its name starts with a
    // dot like the transaction's own files. A folder in the target's place would stop the rename,
    // yet it has to be noticed before the marker is written.
    const Case cases[] = {
        {"a folder where a file should be", [](const fs::path& f) { fs::create_directories(f / "b.txt"); },
         "b.txt"},
        {"a folder where a staged file goes",
         [](const fs::path& f) { fs::create_directories(f / ".b.txt.save-new"); }, "b.txt"},
        {"a path instead of a name", [](const fs::path&) {}, "../b.txt"},
        {"a hidden name", [](const fs::path&) {}, ".b.txt"},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        fs::path folder = tw.dataDir() / "Save";
        Write(folder / "a.txt", "old a");
        c.spoil(folder);
        auto before = Contents(folder);
        SaveTransaction save(folder);
        save.Stage("a.txt", "new a");
        save.Stage(c.name, "new b");
        EXPECT_FALSE(save.Commit()) << c.what;
        EXPECT_FALSE(save.unfinished()) << c.what;
        // "a.txt" was staged without any problem, so this also shows that no hidden copy of it
        // stays behind.
        EXPECT_EQ(Contents(folder), before) << c.what;
        EXPECT_GT(tw.CountLogs(engine::LogType::Error), 0) << c.what;
    }
    TestWorld tw;
    Write(tw.dataDir() / "file", "a file where the folder should be");
    SaveTransaction save(tw.dataDir() / "file");
    save.Stage("a.txt", "x");
    EXPECT_FALSE(save.Commit());
}

TEST(SaveTransaction, ARenameThatFailsAfterTheCommitPointLeavesTheSaveUnfinished) {
    TestWorld tw;
    fs::path folder = tw.dataDir() / "Save";
    Write(folder / "a.txt", "old a");
    SaveTransaction save(folder);
    save.Stage("a.txt", "new a");
    save.Stage("b.txt", "new b");
    // A lambda without captures can still use a static variable, which is how the hook below
    // learns the path.
    static fs::path spoiled;
    spoiled = folder / "b.txt";
    SaveTransaction::stepHook = [](SaveTransaction::Step step, size_t) {
        // The obstacle appears only once the marker is written, when the earlier checks have
        // passed. The rename of a.txt works and that of b.txt then fails.
        if (step == SaveTransaction::Step::MarkerWritten) fs::create_directories(spoiled);
    };
    EXPECT_FALSE(save.Commit());
    SaveTransaction::stepHook = nullptr;
    EXPECT_TRUE(save.unfinished());
    EXPECT_EQ(*engine::Files::ReadAllText(folder / "a.txt"), "new a");
    // The marker must stay, because it is what tells a later recovery that the remaining rename is
    // still owed.
    EXPECT_TRUE(fs::exists(folder / ".save-commit"));
    // With the obstacle gone, the same transaction can be used again and its next Commit clears
    // the unfinished state.
    fs::remove(spoiled);
    save.Stage("b.txt", "newer b");
    EXPECT_TRUE(save.Commit());
    EXPECT_FALSE(save.unfinished());
}

TEST(SaveTransaction, RecoveryFinishesACommittedSaveAndDropsAnUnfinishedOne) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> found;  // in the folder at start
        std::map<std::string, std::string> after;
        bool finished;
        int dropped, temporaries;
        bool unfinished = false;  // the marker stays: a rename cannot be done
    };
    // A whole marker has a first line, one name a line and a closing "end". A marker without "end"
    // was cut short and counts as none.
    const std::string marker = "nightward save\na.txt\nb.txt\nend\n";
    // With a whole marker, each staged file still present is renamed, and a listed name without
    // one counts as done. If a rename cannot be done, the marker and that staged file stay for
    // another try. Without a whole marker, staged files are dropped and the old ones kept; the
    // damaged marker goes too but is not counted. Temporaries are recognised by a leading dot and
    // a last part of six letters or digits: ".a.txt.wxNMSi" is removed, while ".a.txt.x-y-z1" has
    // hyphens and is kept.
    const Case cases[] = {
        {"committed, nothing renamed yet",
         {{"a.txt", "old a"},
          {"b.txt", "old b"},
          {".a.txt.save-new", "new a"},
          {".b.txt.save-new", "new b"},
          {".save-commit", marker}},
         {{"a.txt", "new a"}, {"b.txt", "new b"}},
         true,
         0,
         0},
        {"committed, one renamed",
         {{"a.txt", "new a"}, {"b.txt", "old b"}, {".b.txt.save-new", "new b"}, {".save-commit", marker}},
         {{"a.txt", "new a"}, {"b.txt", "new b"}},
         true,
         0,
         0},
        {"committed, a folder where a file goes",
         {{"a.txt", "old a"},
          {"b.txt/", ""},
          {".a.txt.save-new", "new a"},
          {".b.txt.save-new", "new b"},
          {".save-commit", marker}},
         {{"a.txt", "new a"}, {".b.txt.save-new", "new b"}, {".save-commit", marker}},
         false,
         0,
         0,
         true},
        {"staged without a marker",
         {{"a.txt", "old a"}, {".a.txt.save-new", "new a"}, {".b.txt.save-new", "new b"}},
         {{"a.txt", "old a"}},
         false,
         2,
         0},
        {"a damaged marker",
         {{"a.txt", "old a"}, {".a.txt.save-new", "new a"}, {".save-commit", "nightward save\na.txt\n"}},
         {{"a.txt", "old a"}},
         false,
         1,
         0},
        {"temporaries of interrupted writes",
         {{"a.txt", "old a"},
          {".a.txt.wxNMSi", "half"},
          {"..save-commit.Ab12Cd", "half"},
          {".keep", "mine"},
          {"a.txt.bak", "mine"},
          {".a.txt.x-y-z1", "mine"}},
         {{"a.txt", "old a"}, {".keep", "mine"}, {"a.txt.bak", "mine"}, {".a.txt.x-y-z1", "mine"}},
         false,
         0,
         2},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        fs::path folder = tw.dataDir() / "Save";
        fs::create_directories(folder);
        // A name ending in a slash stands for a folder, which is how a case puts an obstacle in
        // place of a file.
        for (const auto& [name, text] : c.found)
            if (name.back() == '/')
                fs::create_directories(folder / name);
            else
                Write(folder / name, text);
        auto r = SaveTransaction::Recover(folder);
        EXPECT_EQ(r.unfinished, c.unfinished) << c.what;
        EXPECT_EQ(Contents(folder), c.after) << c.what;
        EXPECT_EQ(r.finishedCommit, c.finished) << c.what;
        EXPECT_EQ(r.droppedStaged, c.dropped) << c.what;
        EXPECT_EQ(r.removedTemporaries, c.temporaries) << c.what;
    }
    TestWorld tw;
    auto r = SaveTransaction::Recover(tw.dataDir() / "missing");
    EXPECT_FALSE(r.finishedCommit);
    // Recovering a folder that does not exist is no error and must not create it.
    EXPECT_FALSE(fs::exists(tw.dataDir() / "missing"));
}
