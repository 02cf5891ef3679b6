/*
 * Checks that the game's XML lists survive any text and any nesting. Notes go through a full
 * cycle: added to a store, saved, judged by a separate strict parser, then loaded again and
 * compared. Other tests call the helpers below the stores directly: the element walk, the byte
 * clean-up and the attribute reader. The strict parser is a second opinion, since a reader that
 * forgives bad input could hide a bad file.
 */
#include <expat.h>
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/EM.h"
#include "game/core/IM.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/util/XmlList.h"

using game::NM;
using game::NoteStateData;

namespace {

// A strict XML 1.0 reader's verdict: empty when the text is a well-formed document.
std::string StrictParseError(const std::string& text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    std::string error;
    // XML_TRUE marks the text as complete, so a root element left open counts as an error instead
    // of a wait for more input.
    if (XML_Parse(parser, text.data(), int(text.size()), XML_TRUE) == XML_STATUS_ERROR)
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser));
    // The message and line number are read from the parser, so it can be freed only after the
    // error text is built.
    XML_ParserFree(parser);
    return error;
}

// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kReplacement = "\xEF\xBF\xBD";

}  // namespace

TEST(XmlList, EveryTextIsWrittenAsAValidFileAndNothingTurnsIntoAnotherCharacter) {
    struct Case {
        const char* what;
        std::string text, readBack;
    };
    // The literals are split after hex escapes because a following "b" or "c" would be read as
    // another hex digit. The NUL case passes its length of 5, as a plain C string would end at the
    // NUL. The two non-characters are whole three-byte sequences, so six bytes give only two
    // replacements, whereas the malformed sequences give one for each byte.
    const Case cases[] = {
        {"control characters",
         "a\x01"
         "b\x1f"
         "c",
         "a" + kReplacement + "b" + kReplacement + "c"},
        {"NUL", std::string("do\0or", 5), "do" + kReplacement + "or"},
        {"tab and line breaks", "a\tb\nc\rd", "a\tb\nc\rd"},
        // A sequence that cannot go on gives one replacement for each byte that does not continue it.
        {"lone surrogate", "t\xED\xA0\x80", "t" + kReplacement + kReplacement + kReplacement},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         "a" + kReplacement + kReplacement + "b"},
        {"overlong three bytes", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
        {"past the last code point", "\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},
        {"cut sequence", "end\xC3", "end" + kReplacement},
        {"stray bytes", "\xFF\x80", kReplacement + kReplacement},
        {"non-characters", "\xEF\xBF\xBE\xEF\xBF\xBF", kReplacement + kReplacement},
        {"valid text", "Загрузка 読み込み \xF0\x9F\x98\x80 &<>\"'",
         "Загрузка 読み込み \xF0\x9F\x98\x80 &<>\"'"},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        NM& nm = tw->Create("Stores").AddComponent<NM>();
        // The title puts plain letters in front of the same text, so the bad bytes are also tried
        // away from the start of a field.
        nm.AddNoteToList(NoteStateData{c.text, "title " + c.text, c.text});
        ASSERT_TRUE(nm.SaveNoteStateList());
        std::string file = tw.ReadData("/GameData/DataSave/notes.xml");
        EXPECT_EQ(StrictParseError(file), "") << c.what << ":\n" << file;
        // The bytes are read as unsigned because a signed char would make high bytes negative and
        // let them pass the comparison. Letters outside ASCII therefore have to be in the file as
        // character references.
        for (unsigned char ch : file)
            ASSERT_LT(ch, 0x80) << c.what;
        nm.LoadNoteStateList();
        // The store still held the added note before loading, so a size of one shows that the load
        // replaces the list and does not append to it. The assertion also guards the index used
        // below.
        ASSERT_EQ(nm.noteList.size(), 1u) << c.what;
        EXPECT_EQ(nm.noteList[0]->name, c.readBack) << c.what;
        EXPECT_EQ(nm.noteList[0]->title, "title " + c.readBack) << c.what;
        EXPECT_EQ(nm.noteList[0]->description, c.readBack) << c.what;
    }
}

TEST(XmlList, DeeplyNestedFilesLoadTheirRecords) {
    // A walk that called itself once per level would need 200000 nested calls here and could run
    // out of stack.
    const int depth = 200000;
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<g>";
        close += "</g>";
    }
    struct Case {
        const char* file;
        const char* record;
        std::function<size_t(GameTestWorld&)> load;
    };
    const Case cases[] = {
        {"/GameData/DataSave/entities.xml", "<Entity name=\"deep\"/>",
         [](GameTestWorld& tw) {
             auto& em = tw->Create("s").AddComponent<game::EM>();
             em.LoadEntityStateList();
             return em.entityList.size();
         }},
        {"/GameData/DataSave/spawners.xml", "<SPAWN name=\"deep\"/>",
         [](GameTestWorld& tw) {
             auto& sm = tw->Create("s").AddComponent<game::SM>();
             sm.LoadSpawnersList();
             return sm.spawnList.size();
         }},
        {"/GameData/DataSave/notes.xml", "<Note name=\"deep\"/>",
         [](GameTestWorld& tw) {
             auto& nm = tw->Create("s").AddComponent<NM>();
             nm.LoadNoteStateList();
             return nm.noteList.size();
         }},
        {"/GameData/DataBase/itemsDB.xml", "<ITEM id=\"1\" name=\"deep\" stackSize=\"1\"/>",
         [](GameTestWorld& tw) {
             auto& im = tw->Create("s").AddComponent<game::IM>();
             im.LoadItemsDB();
             // The database counts one entry more than the file's records, so one is taken off to
             // match the 1 expected of every case.
             return im.itemDatabase.size() - 1;
         }},
        {"/GameData/DataSave/inventory.xml", "<ITEM id=\"1\" quantity=\"2\"/>",
         [](GameTestWorld& tw) {
             auto& im = tw->Create("s").AddComponent<game::IM>();
             im.LoadInventory();
             return im.inventory.size();
         }},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps the files and stores of one case out of the next.
        GameTestWorld tw;
        tw.WriteData(c.file, "<ROOT>" + open + c.record + close + "</ROOT>");
        EXPECT_EQ(c.load(tw), 1u) << c.file;
    }
}

TEST(XmlList, TheWalkVisitsEveryElementOfTheNameInDocumentOrder) {
    pugi::xml_document doc;
    // The numbers follow document order. 2 and 3 lie inside element 1, so a match must not stop
    // the walk from going down into it, and 5 comes after a text node that must be stepped over.
    doc.load_string("<r><a n='1'><a n='2'/><b><a n='3'/></b></a><c/><a n='4'><x/></a>text<a n='5'/></r>");
    std::string order;
    game::xml::ForEachElement(doc, "a", [&](const pugi::xml_node& n) { order += n.attribute("n").value(); });
    EXPECT_EQ(order, "12345");
    order.clear();
    // The start is the inner "b" element. A walk that climbs back up and forgets where it began
    // would go on to 4 and 5.
    game::xml::ForEachElement(doc.first_child().first_child().child("b"), "a",
                              [&](const pugi::xml_node& n) { order += n.attribute("n").value(); });
    EXPECT_EQ(order, "3") << "a walk from an inner element stays below it";
}

TEST(XmlList, EveryByteThatIsNotPlainIsMadeSafeWhereverItStandsInTheText) {
    struct Case {
        const char* what;
        std::string bytes, safe;
    };
    // Tab and line feed are the control characters kept here, and delete passes as well, since XML
    // 1.0 allows it. The cut letter is a lead byte whose next byte is a plain character or the end
    // of the text.
    const Case cases[] = {
        {"NUL", std::string(1, '\0'), kReplacement},
        {"control", "\x01", kReplacement},
        {"backspace", "\x08", kReplacement},
        {"vertical tab", "\x0B", kReplacement},
        {"unit separator", "\x1F", kReplacement},
        {"delete", "\x7F", "\x7F"},
        {"tab", "\t", "\t"},
        {"line feed", "\n", "\n"},
        {"stray continuation", "\x80", kReplacement},
        {"two-byte letter", "\xC3\xA9", "\xC3\xA9"},
        {"cut letter", "\xC3", kReplacement},
    };
    // Twenty plain characters give 21 places to insert at, both ends included. Code that skips
    // plain text several bytes at a time would then meet the odd byte at different offsets and in
    // the tail.
    const std::string plain = "0123456789abcdefghij";
    for (const Case& c : cases)
        for (size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain.substr(0, at) + c.bytes + plain.substr(at);
            EXPECT_EQ(game::xml::XmlSafe(text), plain.substr(0, at) + c.safe + plain.substr(at))
                << c.what << " at " << at;
        }
    EXPECT_EQ(game::xml::XmlSafe(plain), plain);
}

TEST(XmlList, ALongListIsWrittenWholeInAsciiWithItsLettersAnywhere) {
    GameTestWorld tw;
    NM& nm = tw->Create("Stores").AddComponent<NM>();
    const int count = 3000;  // far more text than one block of the writer
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string(i);
        // Only notes 999, 1999 and 2999 get a title outside ASCII, so long plain stretches
        // surround the few letters that need escaping, and the last record is one of them.
        nm.AddNoteToList(NoteStateData{"note_" + n, i % 1000 == 999 ? "Заметка " + n : "Note " + n,
                                       "A long enough description of note " + n + " & <its> \"text\""});
    }
    ASSERT_TRUE(nm.SaveNoteStateList());
    std::string file = tw.ReadData("/GameData/DataSave/notes.xml");
    // Spread over 3000 notes this is about 67 bytes each, a floor that a file cut short would
    // miss.
    EXPECT_GT(file.size(), 200000u);
    EXPECT_EQ(StrictParseError(file), "");
    for (unsigned char ch : file)
        ASSERT_LT(ch, 0x80);
    nm.LoadNoteStateList();
    ASSERT_EQ(nm.noteList.size(), size_t(count));
    // The plain neighbour is compared too, to show that the escaped title after it did not disturb
    // it.
    EXPECT_EQ(nm.noteList[998]->title, "Note 998");
    EXPECT_EQ(nm.noteList[999]->title, "Заметка 999");
    EXPECT_EQ(nm.noteList[count - 1]->title, "Заметка 2999");
    EXPECT_EQ(nm.noteList[count - 1]->description, "A long enough description of note 2999 & <its> \"text\"");
}

TEST(XmlList, ARecordFindsItsAttributesInAnyOrder) {
    pugi::xml_document doc;
    doc.load_string("<r a='1' b='2' c='3'/>");
    game::xml::Record r(doc.first_child(), "test");
    // The reads go forward, then back, then past a missing name. A search that only went on from
    // the last hit would fail at the second "b", and one that lost its place after the miss on "d"
    // would fail at the next "a".
    const std::pair<const char*, int> reads[] = {{"a", 1}, {"b", 2},  {"c", 3}, {"b", 2}, {"a", 1},
                                                 {"c", 3}, {"d", -1}, {"a", 1}, {"c", 3}};
    for (auto [name, value] : reads)
        EXPECT_EQ(r.Int(name, -1), value) << name;
    EXPECT_TRUE(r.Has("b"));
    EXPECT_FALSE(r.Has("d"));
}
