/*
 * Checks the XML tree and its parser against each other: trees built by hand are written and
 * compared as text, texts are parsed into trees, and several go both ways. ParseXml returns null
 * for a refused document and the reason goes to the log, so tests look at the pointer, the
 * captured log or both. A parent receives its children as unique_ptr and each child points back to
 * it through parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/DataError.h"
#include "game/data/LightXmlParser.h"
#include "game/data/XmlTreeNode.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace game::data;
using data_test::LogCapture;
using data_test::MustEnd;

// Laid out just as the compact writer does it, with double quotes and no blanks between elements,
// so that it can be compared directly with Serialize(false).
const char* kBookText =
    "<book><version>1</version><entry already-met=\"True\" married=\"True\"><name>Mike</name><age>24</age>"
    "</entry></book>";

// The caller owns the returned tree; it is null when the text is refused or blank.
std::unique_ptr<XmlTreeNode> ParseXml(const std::string& text) {
    TextCharReader reader(text);
    return LightXmlParser().Parse(reader);
}

std::unique_ptr<XmlTreeNode> Book() {
    auto book = std::make_unique<XmlTreeNode>("book");
    // AddChild returns a reference to the stored node, so the text can be set after ownership has
    // moved to the parent.
    book->AddChild(std::make_unique<XmlTreeNode>("version")).text = "1";
    return book;
}

// Indenting adds two blanks a level and puts each closing tag on a line of its own, even for an
// element without children. The second argument is the number of blanks to start from: with 4,
// both lines of a begin with four.
TEST(XmlTreeNode, WritesCompactAndIndented) {
    EXPECT_EQ(Book()->Serialize(false), "<book><version>1</version></book>");
    EXPECT_EQ(Book()->Serialize(true), "<book>\n  <version>1\n  </version>\n</book>");
    EXPECT_EQ(XmlTreeNode("a").Serialize(false), "<a></a>");
    EXPECT_EQ(XmlTreeNode("a").Serialize(true, 4), "    <a>\n    </a>");
}

// Setting x again replaces its value where it stands, so x=3 still comes before y. Of two children
// with the same tag, FindChild returns the first.
TEST(XmlTreeNode, AttributesKeepTheirPlaceAndChildrenTheirParent) {
    XmlTreeNode a("a");
    a.SetAttribute("x", "1");
    a.SetAttribute("y", "2");
    a.SetAttribute("x", "3");
    EXPECT_EQ(a.Serialize(false), "<a x=\"3\" y=\"2\"></a>");
    EXPECT_EQ(*a.FindAttribute("y"), "2");
    EXPECT_EQ(a.FindAttribute("z"), nullptr);
    XmlTreeNode& b = a.AddChild(std::make_unique<XmlTreeNode>("b"));
    a.AddChild(std::make_unique<XmlTreeNode>("b")).text = "second";
    EXPECT_EQ(b.parent, &a);
    EXPECT_EQ(a.FindChild("b"), &b);
    EXPECT_EQ(a.FindChild("c"), nullptr);
}

TEST(XmlTreeNode, TheTextComesBeforeTheChildrenWhereTheParserReadsIt) {
    auto mixed = Book();
    mixed->text = "intro";
    EXPECT_EQ(mixed->Serialize(false), "<book>intro<version>1</version></book>");
    // In the indented form a line break and blanks follow the text; the parser trims them, so both
    // forms give back the same intro.
    for (bool indent : {false, true}) {
        auto back = ParseXml(mixed->Serialize(indent));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->text, "intro");
        EXPECT_EQ(back->children.at(0)->text, "1");
    }
}

TEST(XmlTreeNode, WhatCannotBeReadBackIsRefused) {
    // Builds a fresh node for each call, so a bad name or value from one check cannot reach the
    // next.
    auto write = [](const std::function<void(XmlTreeNode&)>& set) {
        XmlTreeNode a("a");
        set(a);
        return a.Serialize(false);
    };
    EXPECT_THROW(write([](XmlTreeNode& a) { a.text = "1 < 2"; }), DataError);
    EXPECT_THROW(write([](XmlTreeNode& a) { a.SetAttribute("v", "a>b"); }), DataError);
    // A value holding both kinds of quote leaves none to enclose it with. With double quotes
    // alone, the writer falls back to single ones, as shown below.
    EXPECT_THROW(write([](XmlTreeNode& a) { a.SetAttribute("v", "'\""); }), DataError);
    // Each of these is tried as a tag and as an attribute name: the empty name, and names holding
    // a character that would end or split a name when read.
    for (const char* name : {"", "a b", "a=", "a/", "a\"", "a>"}) {
        EXPECT_THROW(write([&](XmlTreeNode& a) { a.tag = name; }), DataError) << name;
        EXPECT_THROW(write([&](XmlTreeNode& a) { a.SetAttribute(name, "1"); }), DataError) << name;
    }
    EXPECT_EQ(write([](XmlTreeNode& a) { a.SetAttribute("v", "say \"hi\""); }), "<a v='say \"hi\"'></a>");
    // Text is stricter on '<' than on anything else here: '>', '&' and both quotes are written as
    // they are, with no entities.
    EXPECT_EQ(write([](XmlTreeNode& a) { a.text = "1 > 0 & it's \"so\""; }), "<a>1 > 0 & it's \"so\"</a>");
}

TEST(LightXmlParser, ReadsTheBook) {
    auto book = ParseXml(kBookText);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->tag, "book");
    ASSERT_EQ(book->children.size(), 2u);
    EXPECT_EQ(book->children[0]->text, "1");
    const XmlTreeNode& entry = *book->children[1];
    ASSERT_EQ(entry.attributes.size(), 2u);
    EXPECT_EQ(entry.attributes[0], (std::pair<std::string, std::string>{"already-met", "True"}));
    EXPECT_EQ(entry.attributes[1].first, "married");
    ASSERT_EQ(entry.children.size(), 2u);
    EXPECT_EQ(entry.children[1]->text, "24");
    EXPECT_EQ(entry.parent, book.get());
    EXPECT_EQ(book->Serialize(false), kBookText);
}

TEST(LightXmlParser, SkipsThePrologCommentsAndInstructions) {
    auto plain = ParseXml(kBookText);
    // The DOCTYPE contains another declaration in angle brackets, so the parser cannot stop at the
    // first '>' but has to match the inner pair first.
    const std::string prolog =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- a comment -->\n<!DOCTYPE book [<!ENTITY e "
        "\"x\">]>\n";
    auto withProlog = ParseXml(prolog + kBookText);
    ASSERT_TRUE(withProlog);
    EXPECT_EQ(withProlog->Serialize(false), plain->Serialize(false));
    auto inner = ParseXml("<a><!-- skipped --><?pi skipped?><b/></a>");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Serialize(false), "<a><b></b></a>");
}

TEST(LightXmlParser, TrimsTextsAndReadsIndentedText) {
    // The indented writing leaves a line break and blanks after each text, such as the 1 of
    // version; without trimming, the comparison below would fail.
    auto book = ParseXml(ParseXml(kBookText)->Serialize(true));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->Serialize(false), kBookText);
    auto spaced = ParseXml("<a>  two words \n</a>");
    EXPECT_EQ(spaced->text, "two words");
    auto mixed = ParseXml("<a>one<b/>two<c></c> three</a>");  // text after a child joins the element's text
    ASSERT_TRUE(mixed);
    // Each piece is trimmed before it is joined, so the blank before three is lost, and so is the
    // place of the text between the children.
    EXPECT_EQ(mixed->text, "onetwothree");
    EXPECT_EQ(mixed->children.size(), 2u);
}

TEST(LightXmlParser, ReadsTagsAndAttributesInTheirForms) {
    auto a = ParseXml("<a x='1' y=\"2\"/>");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Serialize(false), "<a x=\"1\" y=\"2\"></a>");
    auto tab = ParseXml("<a\tx=\"1\"\ny='say \"hi\"'></a>");
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->tag, "a");
    EXPECT_EQ(*tab->FindAttribute("y"), "say \"hi\"");
    // A repeated attribute is no error: the last value wins and there is still one entry.
    auto repeated = ParseXml("<a x=\"1\" x=\"2\"></a>");
    EXPECT_EQ(repeated->Serialize(false), "<a x=\"2\"></a>");
    auto self = ParseXml("<a><b /><c/></a>");
    EXPECT_EQ(self->Serialize(false), "<a><b></b><c></c></a>");
    // Blanks around the name are dropped in an opening tag. A closing tag keeps them, which is why
    // '</a >' is refused in the next test.
    auto spaced = ParseXml("< a >< b >x</b></a>");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->Serialize(false), "<a><b>x</b></a>");
}

// Each text must fail with its own message and exactly one logged error. An unexpected character
// is reported by its number: the h of hello is 104.
TEST(LightXmlParser, MalformedDocumentsGiveNothingWithTheirError) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<a><b></a>", "Expected close tag for 'b' but got 'a'."},
        {"</a>", "Got close tag 'a' without open tag."},
        {"<a x=\"1></a>", "Invalid attribute for tag 'a'."},
        {"<a x=1 y=\"2\"></a>", "Invalid attribute for tag 'a'."},
        {"<a =\"1\"></a>", "Invalid attribute for tag 'a'."},
        {"<a\"x\"></a>", "Invalid attribute for tag 'a\"x\">'."},
        {"hello<a/>", "Expected '<' but got '104'."},
        {"<a></a >", "Expected close tag for 'a' but got 'a '."},
        {"< !x>hello<a/>", "Expected '<' but got '104'."},  // a comment, then text before the root
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(ParseXml(c.text)) << c.text;
        EXPECT_TRUE(log.Has(c.message)) << c.text;
        EXPECT_EQ(log.Errors(), 1) << c.text;
    }
    // Empty and blank texts also give null, but they count as no document and log nothing.
    LogCapture quiet;
    EXPECT_FALSE(ParseXml(""));
    EXPECT_FALSE(ParseXml(" \n\t"));
    EXPECT_TRUE(quiet.lines.empty());
}

// Each text stops inside a different construct, so every loop that looks for a closing mark has to
// notice the end of the input too.
TEST(LightXmlParser, EveryUnfinishedTextEnds) {
    for (const char* text : {"<", "<a", "<a x=\"1\"", "<a>", "<a><b>text", "<?xml version", "<!-- open",
                             "<!DOCTYPE a [<!ENTITY", "<a><!-- open", "<a></a", "<a>text</b"}) {
        MustEnd(text, [&] {
            LogCapture log;
            EXPECT_FALSE(ParseXml(text)) << text;
            EXPECT_EQ(log.Errors(), 1) << text;
        });
    }
}

TEST(LightXmlParser, DeepNestingIsRefused) {
    std::string deep;
    for (int i = 0; i < 600; ++i)
        deep += "<a>";
    LogCapture log;
    EXPECT_FALSE(ParseXml(deep));
    // The tags are also left unclosed, so checking the message shows that it was the depth of 600
    // that stopped the parser.
    EXPECT_TRUE(log.Has("nested deeper than 512"));
    // With the opening one there are 601 '<' and 601 '>', so the declaration is balanced and a
    // valid root follows it; nothing but the nesting depth can make it fail.
    std::string declaration = "<!" + std::string(600, '<') + std::string(601, '>') + "<a/>";
    EXPECT_FALSE(ParseXml(declaration));
}

}  // namespace
