/*
 * Checks the JSON node classes in both directions: trees built by hand are serialized to exact
 * text, and texts are parsed and then serialized again or inspected pair by pair. The parser is
 * lenient and has three outcomes: a document, a null pointer (with a logged message, except for
 * empty text), or a DataError. Texts that end too early run under a time limit, because a parser
 * that misses the end could loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/data/DataError.h"
#include "game/data/JsonArrayNode.h"
#include "game/data/JsonBoolValue.h"
#include "game/data/JsonNullValue.h"
#include "game/data/JsonNumberValue.h"
#include "game/data/JsonObjectNode.h"
#include "game/data/JsonObjectValue.h"
#include "game/data/JsonParser.h"
#include "game/data/JsonStringValue.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace game::data;
using data_test::LogCapture;
using data_test::MustEnd;

JsonNodePtr Num(double v) {
    return std::make_shared<JsonNumberValue>(v);
}

// Returns null for a text the parser gives up on and lets a DataError through, so callers test for
// both.
std::shared_ptr<JsonObjectNode> Parse(const std::string& text) {
    TextCharReader reader(text);
    return JsonParser().Parse(reader);
}

TEST(JsonDocument, WritesCompactText) {
    JsonObjectNode empty;
    EXPECT_EQ(empty.Serialize(), "{}");
    EXPECT_EQ(JsonArrayNode().Serialize(), "[]");

    // A single pair with an empty key is written as its bare value, without braces or key.
    JsonObjectNode lone;
    lone.AddPair("", Num(3));
    EXPECT_EQ(lone.Serialize(), "3");
    JsonObjectNode unnamed;
    unnamed.AddPair(std::make_shared<JsonArrayNode>(std::vector<JsonNodePtr>{Num(1), Num(2)}));
    EXPECT_EQ(unnamed.Serialize(), "[1,2]");

    auto c = std::make_shared<JsonObjectNode>();
    c->AddPair("d", Num(3));
    JsonObjectNode doc;
    doc.AddPair("a", Num(1));
    doc.AddPair("b", Num(2));
    doc.AddPair("c", std::make_shared<JsonObjectValue>(c));
    EXPECT_EQ(doc.Serialize(), "{\"a\":1,\"b\":2,\"c\":{\"d\":3}}");

    // An integer key is written as its decimal text. With more than one pair the empty key is no
    // longer dropped but written as "".
    JsonObjectNode mixed;
    mixed.AddPair(2, std::make_shared<JsonBoolValue>(true));
    mixed.AddPair(std::make_shared<JsonNullValue>());
    mixed.AddPair("s", std::make_shared<JsonStringValue>());
    mixed.AddPair("f", std::make_shared<JsonBoolValue>(false));
    EXPECT_EQ(mixed.Serialize(), "{\"2\":true,\"\":null,\"s\":\"\",\"f\":false}");
}

TEST(JsonDocument, NumbersHaveFifteenDigitsAndAPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen significant digits are kept, so 1/3 stops after fifteen threes. The exponent form
    // begins at 1e15 and below 0.0001: 123456789012345 stays plain while 1e-05 becomes 1E-05, with
    // a sign and at least two exponent digits.
    const Case cases[] = {
        {0.5, "0.5"},
        {1, "1"},
        {1e-05, "1E-05"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-2.25, "-2.25"},
        {0.0001, "0.0001"},
        {double(0.1f), "0.100000001490116"},
        {123456789012345, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},
        {-1e15, "-1E+15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonNumberValue(c.value).Serialize(), c.text) << c.value;
    // JSON has no notation for infinity or NaN, so both become null and the number is lost on
    // reading back.
    EXPECT_EQ(JsonNumberValue(std::numeric_limits<double>::infinity()).Serialize(), "null");
    EXPECT_EQ(JsonNumberValue(std::nan("")).Serialize(), "null");
}

TEST(JsonDocument, TextsKeepTheirQuotesReadable) {
    // No escapes are written. The quote mark is chosen from the content instead: double quotes
    // normally, single quotes when the text holds a double quote. A text with both kinds cannot be
    // written and raises.
    EXPECT_EQ(JsonStringValue("it's").Serialize(), "\"it's\"");
    EXPECT_EQ(JsonStringValue("say \"hi\"").Serialize(), "'say \"hi\"'");
    EXPECT_EQ(JsonStringValue("back\\slash").Serialize(), "\"back\\slash\"");
    EXPECT_THROW(JsonStringValue("both ' and \"").Serialize(), DataError);
    // The choice is made for each key on its own, so one document can mix both marks.
    JsonObjectNode quotedKey;
    quotedKey.AddPair("a\"b", Num(1));
    quotedKey.AddPair("c", Num(2));
    EXPECT_EQ(quotedKey.Serialize(), "{'a\"b':1,\"c\":2}");
}

TEST(JsonDocument, DuplicateKeysAreKeptAndTheFirstIsFound) {
    JsonObjectNode doc;
    doc.AddPair("k", Num(1));
    doc.AddPair("k", Num(2));
    EXPECT_EQ(doc.Serialize(), "{\"k\":1,\"k\":2}");
    // A lookup by key stops at the first match, so the second k can be reached only by position.
    EXPECT_EQ(std::static_pointer_cast<JsonNumberValue>(doc.GetValue(std::string("k")))->value, 1);
    EXPECT_EQ(std::static_pointer_cast<JsonNumberValue>(doc.GetValue(1))->value, 2);
    // Keys are case-sensitive. A key that is not found gives null, whereas a position outside the
    // pairs raises.
    EXPECT_EQ(doc.GetValue(std::string("K")), nullptr);
    EXPECT_EQ(doc.GetValue(std::nullopt), nullptr);
    EXPECT_THROW(doc.GetValue(2), DataError);
    EXPECT_THROW(doc.GetValue(-1), DataError);
    doc.AddPair(Num(3));
    // The pair added without a key is the one that nullopt finds; before it was added the same
    // lookup gave null.
    EXPECT_EQ(std::static_pointer_cast<JsonNumberValue>(doc.GetValue(std::nullopt))->value, 3);
}

TEST(JsonDocument, ObjectsFromNodesAndIntoArrays) {
    // Nodes given without keys get their positions as keys, and turning the object into an array
    // drops the keys again.
    JsonObjectNode fromList({Num(5), Num(6)});
    EXPECT_EQ(fromList.Serialize(), "{\"0\":5,\"1\":6}");
    EXPECT_EQ(fromList.ToArrayNode()->Serialize(), "[5,6]");
    EXPECT_EQ(JsonObjectNode(Num(7)).Serialize(), "{\"0\":7}");
}

// A null pointer is accepted as a pair's value or an array element, and is written like a
// JsonNullValue.
TEST(JsonDocument, AnEntryHoldingNothingIsWrittenAsNull) {
    JsonObjectNode doc;
    doc.AddPair("a", nullptr);
    doc.AddPair("b", std::make_shared<JsonArrayNode>(std::vector<JsonNodePtr>{nullptr, Num(1)}));
    EXPECT_EQ(doc.Serialize(), "{\"a\":null,\"b\":[null,1]}");
}

TEST(JsonParser, ReadsTheLibrarysTextAndItsLenientForms) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Bare keys lose their inner spaces, so my key becomes mykey, and surplus commas are skipped.
    // The words tree and folly read as true and false, so the rest of such a word is not checked.
    // Backslashes pass through undecoded, and text after the closing brace is ignored.
    const Case cases[] = {
        {"{\"a\":1,\"b\":2,\"c\":{\"d\":3}}", "{\"a\":1,\"b\":2,\"c\":{\"d\":3}}"},
        {"{a:1}", "{\"a\":1}"},
        {"{'a':1}", "{\"a\":1}"},
        {" { \"a\" : 1 } ", "{\"a\":1}"},
        {"{my key:1}", "{\"mykey\":1}"},
        {"{\"a\":1,}", "{\"a\":1}"},
        {"{,\"a\":1}", "{\"a\":1}"},
        {"{\"a\":1,,\"b\":2}", "{\"a\":1,\"b\":2}"},
        {"{\"a\":1, }", "{\"a\":1}"},
        {"{}", "{}"},
        {"{ }", "{}"},
        {"{\"a\":[ ]}", "{\"a\":[]}"},
        {"{\"a\":[1, ,2,]}", "{\"a\":[1,2]}"},
        {"{\"s\":'say \"hi\"',\"t\":\"it's\",\"b\":\"a\\\\n\"}",
         "{\"s\":'say \"hi\"',\"t\":\"it's\",\"b\":\"a\\\\n\"}"},
        {"{\"n\":-0.5e-2}", "{\"n\":-0.005}"},
        {"{\"n\":1.5E+3,\"m\":1E+15}", "{\"n\":1500,\"m\":1E+15}"},
        {"{\"t\":tree,\"f\":folly}", "{\"t\":true,\"f\":false}"},
        {"{\"x\":null}", "{\"x\":null}"},
        {"{\"x\":null} trailing", "{\"x\":null}"},
        {"{\"a\":{\"b\":[{\"c\":true}]}}", "{\"a\":{\"b\":[{\"c\":true}]}}"},
    };
    for (const Case& c : cases) {
        auto doc = Parse(c.text);
        ASSERT_TRUE(doc) << c.text;
        EXPECT_EQ(doc->Serialize(), c.written) << c.text;
    }
}

TEST(JsonParser, KeepsPairsInOrderAndNestedObjectsUnlinked) {
    auto doc = Parse("{\"a\":1,\"b\":2,\"c\":{\"d\":3}}");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pairs.size(), 3u);
    EXPECT_EQ(doc->pairs[0].key, "a");
    EXPECT_EQ(doc->pairs[2].key, "c");
    auto c = std::dynamic_pointer_cast<JsonObjectValue>(doc->pairs[2].value);
    ASSERT_TRUE(c);
    // Parsing leaves parent null even in a nested object; JSONInStream sets it on entering one.
    EXPECT_EQ(c->value->parent, nullptr);
    EXPECT_EQ(doc->parent, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<JsonNullValue>(Parse("{\"x\":null}")->pairs[0].value));
    EXPECT_EQ(std::dynamic_pointer_cast<JsonNumberValue>(Parse("{\"x\":0.3}")->pairs[0].value)->value, 0.3);
}

TEST(JsonParser, AValueItCannotReadLeavesThePairEmpty) {
    auto doc = Parse("{\"a\":x\"b\":1}");  // the x starts the next key
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pairs.size(), 2u);
    EXPECT_EQ(doc->pairs[0].value, nullptr);
    // In a bare key quote marks are ordinary characters, so they stay part of it. Because the key
    // then holds double quotes, it is written back in single quotes.
    EXPECT_EQ(doc->pairs[1].key, "x\"b\"");
    EXPECT_EQ(doc->Serialize(), "{\"a\":null,'x\"b\"':1}");
}

TEST(JsonParser, ATopLevelThatIsNoObjectGivesNoDocument) {
    for (const char* text : {"[1,2]", "3", "x{}", "\"a\""}) {
        LogCapture log;
        EXPECT_FALSE(Parse(text)) << text;
        EXPECT_TRUE(log.Has("malformed json: no starting '{'")) << text;
        EXPECT_EQ(log.Errors(), 1) << text;
    }
    // The explicit length keeps the leading NUL in the text; a plain C string would be empty and
    // take the silent path below.
    LogCapture nul;
    EXPECT_FALSE(Parse(std::string("\0{}", 3)));
    EXPECT_TRUE(nul.Has("no starting"));
    // Empty text also gives no document, but it is not reported as malformed.
    LogCapture log;
    EXPECT_FALSE(Parse(""));
    EXPECT_TRUE(log.lines.empty());
}

TEST(JsonParser, ANulByteIsACharacterLikeAnyOther) {
    // The length is given because construction from a plain literal would stop at the first NUL.
    // It has to be counted again when the text changes.
    auto doc = Parse(std::string("{\"a\0b\":\"c\0\"}", 12));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Serialize(), std::string("{\"a\0b\":\"c\0\"}", 12));
    // The literal holds six characters, so a length of seven takes in its terminating NUL as well.
    // That one comes after the closing brace and is not read.
    auto bare = Parse(std::string("{a\0:1}", 7));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->pairs.at(0).key, std::string("a\0", 2));
}

TEST(JsonParser, AKeyRunningIntoTheBraceAndABadNumberRaise) {
    LogCapture log;
    // This error is both logged and thrown, unlike the unfinished texts below, which only log and
    // return null.
    EXPECT_THROW(Parse("{\"a\"}"), DataError);
    EXPECT_TRUE(log.Has("malformed json: read '}' before reading ':'"));
    // The number is taken together with the x that follows it, and the conversion to double
    // refuses the whole.
    EXPECT_THROW(Parse("{\"n\":1e5x}"), DataError);
    EXPECT_THROW(Parse("{\"n\":+1}"), DataError);  // a plus sign does not start a value: the key runs on
}

TEST(JsonParser, EveryUnfinishedTextEndsWithNoDocument) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In nul} the brace is taken as the fourth letter of null, so the object never closes. An
    // unreadable value in an array ends the parse, although in an object it only leaves the pair
    // empty. A text opened with a single quote is not closed by a double one.
    const Case cases[] = {
        {"{\"a\":\"abc", "unexpected end"},
        {"{\"ab", "unexpected end"},
        {"{\"a\":[1,2", "unexpected end"},
        {"{\"a\":{\"b\":1}", "unexpected end"},
        {"{", "unexpected end"},
        {"{\"a\":1", "unexpected end"},
        {"{\"x\":nul}", "unexpected end"},
        {"{\"a\":[x]}", "unexpected 'x' in an array"},
        {"{\"a\":[1,}]}", "unexpected '}' in an array"},
        {"{\"a\":'abc\"}", "unexpected end"},
        {"{\"a\":t", "unexpected end"},
    };
    for (const Case& c : cases) {
        // The capture is created inside the work, so each case sees only its own messages. MustEnd
        // waits for the thread, so capturing c by reference holds.
        MustEnd(c.text, [&] {
            LogCapture log;
            EXPECT_FALSE(Parse(c.text)) << c.text;
            EXPECT_TRUE(log.Has(std::string("malformed json: ") + c.message)) << c.text;
        });
    }
}

TEST(JsonParser, DeepNestingIsRefused) {
    LogCapture log;
    // These brackets are never closed, so the depth message shows that the limit is applied on the
    // way down, before the end of the text is met.
    std::string deep(2000, '[');
    EXPECT_FALSE(Parse("{\"a\":" + deep));
    EXPECT_TRUE(log.Has("nested deeper than 512"));
    // The object and 511 arrays are 512 levels; one more is refused.
    std::string ok = "{\"a\":" + std::string(511, '[') + std::string(511, ']') + "}";
    EXPECT_TRUE(Parse(ok));
    // The object and 512 arrays make 513 levels.
    std::string over = "{\"a\":" + std::string(512, '[') + std::string(512, ']') + "}";
    EXPECT_FALSE(Parse(over));
}

}  // namespace
