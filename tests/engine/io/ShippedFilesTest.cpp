/*
 * Checks reads of shipped files that are requested in one frame and finish in a later one. The
 * fixture points the process-wide shipped folder at the test world's assets, and stepping that
 * world is what completes the requests.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ShippedFiles.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Shipped : ::testing::Test {
    TestWorld tw;
    // Initialised before the constructor body changes the setting, so the destructor can put the
    // old folder back for other tests.
    std::filesystem::path saved = Paths::shippedFolder();
    Shipped() {
        Paths::SetShippedFolder(tw.assetsDir());
        std::filesystem::create_directories(tw.assetsDir() / "GameData");
    }
    ~Shipped() override { Paths::SetShippedFolder(saved); }
};

}  // namespace

TEST_F(Shipped, ReadCompletesNextFrameWithExactBytes) {
    // The length is given because of the zero byte inside: without it the string would end after
    // 16 bytes and lose "\0end".
    const std::string content("Note \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\r\n\0end", 20);
    ASSERT_TRUE(Files::WriteAtomic(tw.assetsDir() / "GameData" / "items.xml", content));
    auto r = ShippedFiles::ReadAsync("GameData/items.xml");
    int completions = 0;
    r->completed.Add([&] { ++completions; });
    EXPECT_FALSE(r->isDone()) << "never in the frame of the request";
    tw.Step();
    ASSERT_TRUE(r->isDone());
    EXPECT_TRUE(r->ok());
    EXPECT_EQ(r->error, "");
    EXPECT_EQ(r->text, content);
    EXPECT_EQ(r->bytes, std::vector<uint8_t>(content.begin(), content.end()));
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(r->progress(), 1.f);
}

TEST_F(Shipped, LeadingSlashMeansTheFolderTop) {
    ASSERT_TRUE(Files::WriteAtomic(tw.assetsDir() / "GameData" / "notes.xml", "<notes/>"));
    auto r = ShippedFiles::ReadAsync("/GameData/notes.xml");
    tw.Step();
    EXPECT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->text, "<notes/>");
}

TEST_F(Shipped, MissingOrEscapingFileIsAnError) {
    auto missing = ShippedFiles::ReadAsync("GameData/none.xml");
    // Fails like a missing file, through the finished request and its error text.
    auto escaping = ShippedFiles::ReadAsync("../data/x.txt");
    tw.Step();
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->ok());
    EXPECT_NE(missing->error.find("file not found"), std::string::npos) << missing->error;
    EXPECT_TRUE(missing->bytes.empty());
    ASSERT_TRUE(escaping->isDone());
    EXPECT_NE(escaping->error.find("leads out of the shipped files"), std::string::npos) << escaping->error;
    EXPECT_TRUE(tw.HasLog("Cannot read shipped file: file not found"));
}

TEST_F(Shipped, RequestMadeWhileCompletingWaitsForTheFrameAfter) {
    ASSERT_TRUE(Files::WriteAtomic(tw.assetsDir() / "a.txt", "a"));
    std::shared_ptr<FileRequest> second;
    auto first = ShippedFiles::ReadAsync("a.txt");
    // Asks again from inside the completion callback. If that were served in the same step, a
    // chain of such requests could keep one frame running without end.
    first->completed.Add([&] { second = ShippedFiles::ReadAsync("a.txt"); });
    tw.Step();
    ASSERT_TRUE(first->isDone());
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isDone());
    tw.Step();
    EXPECT_TRUE(second->ok());
}
