/*
 * Checks the stream that writes XML and the one that reads it, alone and then joined in a round
 * trip. Both keep a current element: Begin moves into a child, End moves back to the parent, and
 * Content and Attribute work relative to where the stream stands. Reads by name look only at
 * direct children, and List runs a callback on each child with a given tag. A failed read throws
 * DataError and leaves the current element as it was, which the tests check by reading on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataError.h"
#include "game/data/XMLInStream.h"
#include "game/data/XMLOutStream.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace game::data;
using data_test::LogCapture;
using engine::Color;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// The second entry has no married attribute, which gives the reading test an optional one that is
// missing. The text matches the compact output of WriteBook() exactly.
const char* kBook =
    "<book><version>1</version><entry already-met=\"True\" married=\"True\"><name>Mike</name><age>24</age>"
    "</entry><entry already-met=\"False\"><name>John</name><age>32</age></entry></book>";

XMLOutStream WriteBook() {
    XMLOutStream out;
    out.Begin("book").Content("version", 1);
    out.Begin("entry").Content("name", "Mike").Content("age", 24);
    // Attributes may follow the children: they belong to the element still open and end up in its
    // start tag whatever the order of calls.
    out.Attribute("already-met", true).Attribute("married", true).End();
    out.Begin("entry").Content("name", "John").Content("age", 32).Attribute("already-met", false).End();
    out.End();
    return out;
}

TEST(XMLOutStream, WritesTheBook) {
    XMLOutStream out = WriteBook();
    EXPECT_EQ(out.Serialize(), kBook);
    const std::string indented = out.Serialize(true);
    // The indented form begins with a line break, since each element starts on a new line, the
    // root included.
    EXPECT_EQ(indented.substr(0, 36), "\n<book>\n  <version>1\n  </version>\n  ");
    EXPECT_NE(indented.find("\n    <name>Mike\n    </name>"), std::string::npos);
    // The declaration may come last and is still written first. It is 38 characters long, so 39
    // show the '<' right behind it and 40 show the one line break of the indented form.
    out.Declaration("utf-8");
    EXPECT_EQ(out.Serialize().substr(0, 39), "<?xml version=\"1.0\" encoding=\"utf-8\"?><");
    EXPECT_EQ(out.Serialize(true).substr(0, 40), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<");
}

// The quaternion is built with w first but written x, y, z, w, so Quat(1, 0, 0, 0) ends in w=1.
// Seven digits hide the inexact tail of 0.1f; whole numbers are written in full, as 2147483647
// shows.
TEST(XMLOutStream, ValueTypesAreAttributesAndFloatsHaveSevenDigits) {
    XMLOutStream out;
    out.Begin("v")
        .Content("p", Vec3(1, 2, 3))
        .Content("c", Color(1, 0.5f, 0, 1))
        .Content("q", Quat(1, 0, 0, 0))
        .Content("r", Rect(1, 2, 3, 4))
        .Content("s", Vec2(0.1f, -2))
        .Content("f", 0.1f)
        .Content("big", 2147483647)
        .Content("t", true);
    EXPECT_EQ(out.Serialize(),
              "<v><p x=\"1\" y=\"2\" z=\"3\"></p><c r=\"1\" g=\"0.5\" b=\"0\" a=\"1\"></c>"
              "<q x=\"0\" y=\"0\" z=\"0\" w=\"1\"></q><r x=\"1\" y=\"2\" width=\"3\" height=\"4\"></r>"
              "<s x=\"0.1\" y=\"-2\"></s><f>0.1</f><big>2147483647</big><t>True</t></v>");
}

TEST(XMLOutStream, EndAtTheRootStaysAndWritingNeedsAnElement) {
    XMLOutStream out;
    EXPECT_THROW(out.Serialize(), DataError);
    EXPECT_THROW(out.Content(1), DataError);
    EXPECT_THROW(out.Attribute("x", true), DataError);
    // The root has no parent, so both calls of End stay on it and child is opened inside root. Had
    // they left it, there would be no element to write to, as in the three checks above.
    out.Begin("root").End().End().Begin("child").Content(2.5f);
    EXPECT_EQ(out.End().Serialize(), "<root><child>2.5</child></root>");
}

TEST(XMLInStream, ReadsTheBook) {
    XMLInStream in(kBook);
    int32_t version = 0;
    in.Content("version", version);
    EXPECT_EQ(version, 1);
    std::vector<std::string> seen;
    LogCapture log;
    in.List("entry", [&](XMLInStream& entry) {
        std::string name;
        int32_t age = 0;
        // The start values are the opposite of what a missed read would need: met has to be read
        // as False for John, while married has to keep its false when the attribute is missing.
        bool met = true, married = false;
        entry.Content("name", name).Content("age", age).Attribute("already-met", met);
        entry.OptionalAttribute("married", married);
        seen.push_back(name + " " + std::to_string(age) + (met ? " met" : "") + (married ? " married" : ""));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Mike 24 met married", "John 32"}));
    // An optional attribute that is missing is not worth a message, unlike the required ones in
    // the next test.
    EXPECT_TRUE(log.lines.empty());
    // List steps into each entry for the callback and is back on the element it started from
    // afterwards.
    EXPECT_EQ(in.current()->tag, "book");
}

TEST(XMLInStream, MissingChildrenParentsAndAttributesAreLogged) {
    XMLInStream in(kBook);
    LogCapture log;
    EXPECT_THROW(in.Begin("nope"), DataError);
    EXPECT_TRUE(log.Has("No child node named: nope in node book"));
    EXPECT_EQ(in.current()->tag, "book");
    EXPECT_THROW(in.End(), DataError);
    EXPECT_TRUE(log.Has("No parent node for tag: book"));
    int32_t n = 0;
    EXPECT_THROW(in.Content("nope", n), DataError);
    in.Begin("entry");
    // GetAttribute itself does not throw: it logs and returns something that tests as false. The
    // typed read below is what turns this into an exception.
    EXPECT_FALSE(in.GetAttribute("age"));
    EXPECT_TRUE(log.Has("Attribute age don't exist in node entry"));
    bool flag = false;
    // Written out as try and catch because the text of the exception is checked too; it comes from
    // the conversion of the missing value to a flag.
    try {
        in.Attribute("missing", flag);
        ADD_FAILURE() << "a missing attribute was read";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "CultureFreeConvert.ToBoolean was passed a null string as argument");
    }
    EXPECT_TRUE(in.Has("name"));
    EXPECT_FALSE(in.Has("entry"));
    EXPECT_TRUE(in.HasAttribute("married"));
    EXPECT_FALSE(in.HasAttribute("name"));
    in.End();
    EXPECT_FALSE(in.Has("name"));  // grandchildren are not seen
}

TEST(XMLInStream, ConvertsNumbersAndFlagsWithoutCulture) {
    // The comma in 1,5 is read as a decimal point, giving 1.5, and flags are read in any case. The
    // empty element and 1.5 are there to be refused as whole numbers.
    XMLInStream in("<r><f>1,5</f><g>2.5e-1</g><t>TRUE</t><u>True</u><i>-7</i><e></e><bad>1.5</bad></r>");
    float f = 0, g = 0;
    bool t = false, u = false;
    int32_t i = 0;
    in.Content("f", f).Content("g", g).Content("t", t).Content("u", u).Content("i", i);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_TRUE(t && u);
    EXPECT_EQ(i, -7);
    EXPECT_THROW(in.Content("e", i), DataError);
    EXPECT_THROW(in.Content("bad", i), DataError);
    std::string text;
    // The failed conversion did not use the element up: it can still be read as text.
    in.Content("bad", text);
    EXPECT_EQ(text, "1.5");
    EXPECT_EQ(XMLInStream::ToNumber("-0,25"), -0.25);
}

// Compound values are read from named attributes or from a bracketed list. Blanks after the commas
// are accepted for a Vec3 but not for a Color, and too few parts are refused in both forms.
TEST(XMLInStream, ValueTypesFromAttributesOrBracketedText) {
    XMLInStream in(
        "<r><p x=\"1\" y=\"2\" z=\"3\"></p><t>[1, 2, 3]</t><c>[1,0,0,1]</c><cb>[1, 0, 0, 1]</cb>"
        "<q x=\"0\" y=\"1\" z=\"0\" w=\"0\"></q><qt>[0,0,0,1]</qt><rect x=\"1\" y=\"2\" width=\"3\" "
        "height=\"4\"></rect>"
        "<v2>[5,6]</v2><short>[1,2]</short><half x=\"1\" y=\"2\"></half></r>");
    Vec3 p, t;
    Color c;
    Quat q, qt;
    Rect rect;
    Vec2 v2;
    in.Content("p", p).Content("t", t).Content("c", c).Content("q", q).Content("qt", qt);
    in.Content("rect", rect).Content("v2", v2);
    EXPECT_EQ(p, Vec3(1, 2, 3));
    EXPECT_EQ(t, Vec3(1, 2, 3));
    EXPECT_EQ(c, Color(1, 0, 0, 1));
    // Documents hold x, y, z, w while the constructor takes w first: y=1 becomes Quat(0, 0, 1, 0),
    // and [0,0,0,1] becomes Quat(1, 0, 0, 0).
    EXPECT_EQ(q, Quat(0, 0, 1, 0));
    EXPECT_EQ(qt, Quat(1, 0, 0, 0));
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(v2, Vec2(5, 6));
    EXPECT_THROW(in.Content("cb", c), DataError);  // a colour keeps its blanks
    EXPECT_THROW(in.Content("short", t), DataError);
    EXPECT_THROW(in.Content("half", t), DataError);
    // Content steps into the child to read it, so this shows that the three failures above stepped
    // out again.
    EXPECT_EQ(in.current()->tag, "r");
    in.Begin("p");
    in.Content(p);  // without a tag: the element's own attributes
    EXPECT_EQ(in.current()->tag, "p");
}

// The constructor accepts a text that does not parse and is left without a current element. Reads
// then throw, while the two questions, Has and HasAttribute, simply answer no.
TEST(XMLInStream, AStreamWithoutADocumentFailsEveryRead) {
    LogCapture log;
    XMLInStream in("<a>");
    EXPECT_EQ(in.current(), nullptr);
    std::string text;
    EXPECT_THROW(in.Content(text), DataError);
    EXPECT_THROW(in.Begin("a"), DataError);
    EXPECT_FALSE(in.Has("a"));
    EXPECT_FALSE(in.HasAttribute("a"));
}

// Takes each kind of value to its limits: the smallest int, written as a subtraction because
// 2147483648 does not fit an int, and floats small or large enough to need an exponent.
TEST(XmlStreams, EveryValueKindRoundTrips) {
    XMLOutStream out;
    out.Begin("r")
        .Content("i", -2147483647 - 1)
        .Content("f", 0.3f)
        .Content("tiny", 1.5e-10f)
        .Content("huge", 3e38f)
        .Content("b", false)
        .Content("s", "it's \"quoted\" & fine")
        .Content("v2", Vec2(1.5f, -2))
        .Content("v3", Vec3(0.1f, 0.2f, 0.3f))
        .Content("q", Quat(0.5f, 0.5f, 0.5f, 0.5f))
        .Content("c", Color(0.2f, 0.4f, 0.6f, 0.8f))
        .Content("rect", Rect(-1, -2, 30, 40))
        .Attribute("flag", true)
        .Attribute("num", 12345678.f);
    XMLInStream in(out.Serialize());
    int32_t i = 0;
    float f = 0, tiny = 0, huge = 0, num = 0;
    // b starts as true because false is expected; a read that did nothing would be noticed.
    bool b = true, flag = false;
    std::string s;
    Vec2 v2;
    Vec3 v3;
    Quat q;
    Color c;
    Rect rect;
    in.Content("i", i).Content("f", f).Content("tiny", tiny).Content("huge", huge).Content("b", b);
    in.Content("s", s).Content("v2", v2).Content("v3", v3).Content("q", q).Content("c", c).Content("rect",
                                                                                                   rect);
    in.Attribute("flag", flag);
    // The attribute is fetched as text and converted by hand. ToNumber gives a double, so it is
    // narrowed before the comparison.
    num = float(XMLInStream::ToNumber(in.GetAttribute("num")));
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_EQ(f, 0.3f);
    EXPECT_EQ(tiny, 1.5e-10f);
    EXPECT_EQ(huge, 3e38f);
    EXPECT_FALSE(b);
    EXPECT_EQ(s, "it's \"quoted\" & fine");
    EXPECT_EQ(v2, Vec2(1.5f, -2));
    EXPECT_EQ(v3, Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(q, Quat(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(rect, Rect(-1, -2, 30, 40));
    EXPECT_TRUE(flag);
    EXPECT_EQ(num, 12345680.f);  // seven digits: 1.234568E+07
}

}  // namespace
