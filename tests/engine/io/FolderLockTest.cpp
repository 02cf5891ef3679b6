/*
 * Checks that a folder has one FolderLock holder at a time, that Release or the end of the lock's
 * life frees it, and that a refused Take leaves its reason in error().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/io/FolderLock.h"
#include "support/TestWorld.h"

using engine::FolderLock;
namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeUntilItReleases) {
    TestWorld tw;
    FolderLock first, second;
    ASSERT_TRUE(first.Take(tw.dataDir()));
    EXPECT_TRUE(first.held());
    // Both locks live in the same process, so the refusal has to work between two lock objects and
    // not just between two processes.
    EXPECT_FALSE(second.Take(tw.dataDir()));
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.error(), "in use by another running game");
    first.Release();
    EXPECT_TRUE(second.Take(tw.dataDir()));
    second.Release();
    {
        // The optional lets the test end the lock's life at a chosen point, with reset().
        std::optional<FolderLock> scoped(std::in_place);
        ASSERT_TRUE(scoped->Take(tw.dataDir()));
        EXPECT_FALSE(first.Take(tw.dataDir()));
        scoped.reset();  // the end of its life releases it too
        EXPECT_TRUE(first.Take(tw.dataDir()));
    }
}

TEST(FolderLock, AFolderWhereTheLockFileCannotBeMadeIsReported) {
    TestWorld tw;
    FolderLock lock;
    EXPECT_FALSE(lock.Take(tw.dataDir() / "missing"));
    EXPECT_NE(lock.error().find("cannot open the lock file"), std::string::npos) << lock.error();
    fs::create_directories(tw.dataDir() / "ok");
    // The link's target does not exist. An open that followed the link could create that file
    // outside the folder being locked.
    fs::create_symlink(tw.dataDir() / "elsewhere", tw.dataDir() / "ok" / FolderLock::kFileName);
    EXPECT_FALSE(lock.Take(tw.dataDir() / "ok"));  // a link in its place is not followed
}
