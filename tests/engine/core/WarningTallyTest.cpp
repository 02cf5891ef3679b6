/*
 * Feeds a tally several warning counts and limits, and reads the log twice: while the tally is
 * alive, and after its scope ends, when the summary line is added.
 */
#include <gtest/gtest.h>

#include "engine/core/WarningTally.h"
#include "support/TestWorld.h"

using engine::WarningTally;

TEST(WarningTally, LogsTheFirstFewAndOneLineForTheRest) {
    struct Case {
        int warnings, shown;
        int lines;            // warnings logged, the summary included
        const char* summary;  // null: none
    };
    const Case cases[] = {
        {0, 3, 0, nullptr},
        {3, 3, 3, nullptr},
        {4, 3, 4, "list.xml: 1 more warning(s) like these not shown (4 in all)"},
        {1000, 10, 11, "list.xml: 990 more warning(s) like these not shown (1000 in all)"},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        {
            WarningTally tally("list.xml", c.shown);
            for (int i = 0; i < c.warnings; ++i)
                tally.Warn("record " + std::to_string(i) + " is bad");
            EXPECT_EQ(tally.count(), c.warnings);
            // No summary exists yet: 4 warnings with 3 shown give 3 lines here and 4 after the
            // scope.
            EXPECT_EQ(tw.CountLogs(engine::LogType::Warning), std::min(c.warnings, c.shown));
        }
        EXPECT_EQ(tw.CountLogs(engine::LogType::Warning), c.lines) << c.warnings;
        EXPECT_TRUE(tw.HasLog("record 0 is bad") || c.warnings == 0);
        // Records count from 0, so with 3 shown, records 0 to 2 may appear and record 3 must not.
        EXPECT_EQ(tw.HasLog("record " + std::to_string(c.shown) + " is bad"), false) << c.warnings;
        if (c.summary) {
            EXPECT_TRUE(tw.HasLog(c.summary)) << c.warnings;
        }
    }
}
