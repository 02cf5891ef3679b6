/*
 * Runs the file helpers and the folder lookup against real files, under the data folder of a
 * TestWorld wherever something has to exist on disk. Writes are made first, then judged by what
 * can be read back, by which names are left in the folder and by the text that reached the log.
 * Failures are provoked with real obstacles, such as a folder in the way, a missing parent or a
 * file size limit. The size limit and the environment variables belong to the whole process, so
 * the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// directory_iterator gives entries in no fixed order, so they are sorted to compare with a literal
// list. Hidden files and folders are included, which is what makes a leftover temporary file show
// up.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(Files, WriteAtomicCreatesAndReplaces) {
    TestWorld tw;
    fs::path f = tw.dataDir() / "save.xml";
    ASSERT_TRUE(Files::WriteAtomic(f, "old"));
    ASSERT_TRUE(Files::WriteAtomic(f, "new content"));
    EXPECT_EQ(Files::ReadAllText(f), "new content");
    EXPECT_EQ(Names(tw.dataDir()), std::vector<std::string>{"save.xml"}) << "no temporary file left";
}

TEST(Files, WriteAtomicKeepsTheOldWhenTheRenameCannotHappen) {
    TestWorld tw;
    fs::path target = tw.dataDir() / "slot";
    // The target is itself a folder, and a regular file cannot be renamed over a folder. The write
    // therefore gets as far as its last step before it fails, and the temporary file already
    // exists and has to be cleaned up.
    fs::create_directories(target);
    ASSERT_TRUE(Files::WriteAtomic(target / "old.txt", "old"));
    EXPECT_FALSE(Files::WriteAtomic(target, "new"));
    EXPECT_TRUE(tw.HasLog("Cannot write " + target.string() + " (rename)"));
    EXPECT_EQ(Files::ReadAllText(target / "old.txt"), "old");
    EXPECT_EQ(Names(tw.dataDir()), std::vector<std::string>{"slot"}) << "the temporary file is removed";
}

TEST(Files, WriteAtomicKeepsTheOldWhenTheWriteFails) {
    TestWorld tw;
    fs::path f = tw.dataDir() / "prefs.txt";
    ASSERT_TRUE(Files::WriteAtomic(f, "old"));
    // A file size limit makes the write stop part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error instead and WriteAtomic can report it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard limit stays as it was, so a process without
    // privileges may raise the soft one again afterwards. At 16 bytes, the 4096 byte text cannot
    // be written whole.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = Files::WriteAtomic(f, std::string(4096, 'x'));
    // Limit and signal handler are restored before the result is checked, because the limit would
    // also apply to later writes of this process, including a test report sent to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(tw.HasLog("Cannot write " + f.string() + " (write)"));
    EXPECT_EQ(Files::ReadAllText(f), "old");
    EXPECT_EQ(Names(tw.dataDir()), std::vector<std::string>{"prefs.txt"});
}

TEST(Files, WriteAtomicIntoAMissingFolderFails) {
    TestWorld tw;
    // The parent folder "no" does not exist and is not created on the way, so the very first step
    // fails.
    EXPECT_FALSE(Files::WriteAtomic(tw.dataDir() / "no" / "file.txt", "x"));
    EXPECT_TRUE(tw.HasLog("(create temporary file)"));
}

TEST(Files, ReadHelpers) {
    TestWorld tw;
    fs::path d = tw.dataDir();
    ASSERT_TRUE(Files::WriteAtomic(d / "bom.txt",
                                   "\xEF\xBB\xBF"
                                   "first\r\nsecond\n"));
    ASSERT_TRUE(Files::WriteAtomic(d / "one.txt", "only"));
    // The first line comes back without the byte order mark and without the carriage return of its
    // "\r\n" ending. The second file has no line ending at all, and its whole text counts as the
    // line.
    EXPECT_EQ(Files::ReadFirstLine(d / "bom.txt"), "first");
    EXPECT_EQ(Files::ReadFirstLine(d / "one.txt"), "only");
    EXPECT_EQ(Files::ReadAllText(d / "bom.txt"),
              "\xEF\xBB\xBF"
              "first\r\nsecond\n")
        << "kept exactly";
    EXPECT_FALSE(Files::ReadAllText(d / "missing.txt"));
    // On Linux a folder can be opened for reading and fails only once it is read, so this is a
    // different failure from the missing file.
    EXPECT_FALSE(Files::ReadAllBytes(d));
    EXPECT_FALSE(Files::ReadFirstLine(d / "missing.txt"));
    EXPECT_TRUE(Files::Exists(d / "one.txt"));
    EXPECT_FALSE(Files::Exists(d)) << "a folder is not a file";
    EXPECT_TRUE(Files::DirectoryExists(d));
}

TEST(Files, FoldersListAndDelete) {
    TestWorld tw;
    fs::path d = tw.dataDir() / "GameData" / "DataSave";
    ASSERT_TRUE(Files::CreateDirectories(d));
    ASSERT_TRUE(Files::CreateDirectories(d)) << "existing is fine";
    for (auto* n : {"b.xml", "a.xml", "c.txt"})
        ASSERT_TRUE(Files::WriteAtomic(d / n, n));
    // A folder whose name ends in .xml must not be listed. That leaves two files with the filter
    // and three without it. The files were written b first, so the order a, b comes from
    // ListFiles.
    fs::create_directories(d / "sub.xml");
    auto xml = Files::ListFiles(d, ".xml");
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_EQ(xml[0].filename(), "a.xml");
    EXPECT_EQ(xml[1].filename(), "b.xml");
    EXPECT_EQ(Files::ListFiles(d).size(), 3u);
    EXPECT_TRUE(Files::ListFiles(d / "none").empty());
    EXPECT_TRUE(Files::Delete(d / "a.xml"));
    EXPECT_FALSE(Files::Delete(d / "a.xml"));
    EXPECT_EQ(tw.CountLogs(LogType::Error), 0) << "a missing file is not an error";
    EXPECT_FALSE(Files::CreateDirectories(d / "c.txt")) << "a file is in the way";
    EXPECT_TRUE(tw.HasLog("Cannot create folder"));
}

// Two links are set up in the root: "out" leads to a folder beside it, "in" to a folder within it.
// Dots are judged by where they end up: "a/../b.txt" stays inside, while "a/../../x.txt" climbs
// one level above the root. The target need not exist, as "new/file.txt" shows.
TEST(Files, SafeJoin) {
    TestWorld tw;
    fs::path root = tw.dataDir() / "root";
    fs::create_directories(root / "a");
    fs::create_directories(tw.dataDir() / "outside");
    fs::create_symlink(tw.dataDir() / "outside", root / "out");
    fs::create_symlink(root / "a", root / "in");
    struct Case {
        const char* relative;
        bool ok;
    };
    for (auto c : {Case{"a/b.txt", true}, Case{"new/file.txt", true}, Case{"a/../b.txt", true},
                   Case{"./a", true}, Case{"in/x.txt", true}, Case{"../x.txt", false},
                   Case{"a/../../x.txt", false}, Case{"/etc/passwd", false}, Case{"out/x.txt", false},
                   Case{"out", false}, Case{"in/../../x", false}}) {
        auto p = SafeJoin(root, c.relative);
        EXPECT_EQ(p.has_value(), c.ok) << c.relative;
        if (p) {
            // Both sides are normalized, so an accepted path may keep its "./" or ".." parts or
            // have them resolved.
            EXPECT_EQ(p->lexically_normal(), (root / c.relative).lexically_normal()) << c.relative;
        }
    }
    EXPECT_TRUE(tw.HasLog("Path \"/etc/passwd\" refused: absolute path"));
    EXPECT_TRUE(tw.HasLog("Path \"out/x.txt\" refused: a link leads out of its folder"));
}

TEST(Paths, DataFolderFromOptionEnvironmentOrHome) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // getenv returns null for an unset variable, which a std::string cannot be built from. The
    // value is copied because the setenv calls below may invalidate the pointer.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The option wins, then XDG_DATA_HOME, then HOME. An XDG_DATA_HOME that is not an absolute
    // path is passed over, so "relative" gives the same folder as an empty one.
    for (auto c : {Case{"/tmp/d", "/x", "/h", "/tmp/d"}, Case{"", "/x", "/h", "/x/nightward"},
                   Case{"", "", "/h", "/h/.local/share/nightward"},
                   Case{"", "relative", "/h", "/h/.local/share/nightward"}}) {
        setenv("XDG_DATA_HOME", c.xdg, 1);
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Paths::ResolveDataFolder(c.option), fs::path(c.expected)) << c.option << "|" << c.xdg;
    }
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    // An unset variable was saved as empty text, so empty is turned back into unset.
    if (oldXdg.empty()) unsetenv("XDG_DATA_HOME");
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(Paths, ShippedFolderFromOptionProgramOrSource) {
    TestWorld tw;
    fs::path program = tw.dataDir() / "bin";
    fs::create_directories(program);
    EXPECT_EQ(Paths::ResolveShippedFolder("/opt/a", program, "/src/assets"), fs::path("/opt/a"));
    EXPECT_EQ(Paths::ResolveShippedFolder("", program, "/src/assets"), fs::path("/src/assets"));
    // Without an option, the "assets" folder beside the program is used only if it exists. The
    // same call gave the source folder above and gives this one once it has been created.
    fs::create_directories(program / "assets");
    EXPECT_EQ(Paths::ResolveShippedFolder("", program, "/src/assets"), program / "assets");
}
