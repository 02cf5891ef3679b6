/*
 * Runs the JSON and XML example components in a test world and compares their log lines in full,
 * then checks the text form of ExampleEntry.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/ExampleEntry.h"
#include "game/data/JSONExamples.h"
#include "game/data/XMLExamples.h"
#include "support/TestWorld.h"

namespace {

using game::data::ExampleEntry;

TEST(DataExamples, EachLogsWhatItWroteAndReadOnceAtStart) {
    TestWorld w;
    w->Create("Examples").AddComponent<game::data::JSONExamples>();
    w->Create("More").AddComponent<game::data::XMLExamples>();
    // Several steps are run so that a component logging on each step would be counted more than
    // once.
    w.Step(3);
    // The comparison is exact, so the space that ends the last text matters. John is written
    // without a married attribute and reads back as False.
    const char* lines[] = {
        "SERIALIZED JSON STRING: {\"a\":1,\"b\":2,\"c\":{\"d\":3}}",
        "JSON DESERIALIZATION of a:1, b: 2, d: 3",
        ("SERIALIZED XML STRING: <book><version>1</version><entry already-met=\"True\" "
         "married=\"True\"><name>Mike"
         "</name><age>24</age></entry><entry "
         "already-met=\"False\"><name>John</name><age>32</age></entry></book>"),
        ("XML DESERIALIZATION of 2 entries: (name: Mike, age: 24, already-met: True, married: True) "
         "(name: John, age: 32, already-met: False, married: False) "),
    };
    for (const char* line : lines) {
        int found = 0;
        // The comparison adds 0 or 1, so a missing line and a repeated one both fail the count
        // below.
        for (const auto& l : w.logs())
            found += l.text == line && l.type == engine::LogType::Log;
        EXPECT_EQ(found, 1) << line;
    }
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);
}

TEST(DataExamples, AnEntryWritesItsFlagsCapitalised) {
    EXPECT_EQ((ExampleEntry{"Ann", -3, false, true}).ToString(),
              "(name: Ann, age: -3, already-met: False, married: True)");
}

}  // namespace
