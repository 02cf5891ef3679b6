/*
 * Checks the entity store through its public calls: adding, lookup by name or id, the by-name
 * setters, removal, and the XML round trip through kFile. A test builds its own GameTestWorld,
 * puts an EM into it and reads the outcome from entityList, the data file or the captured logs.
 * The last test goes through the static EM::Ins to see which of two stores holds it.
 */
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/EM.h"

using game::EM;
using game::EntityStateData;

namespace {

constexpr const char* kFile = "/GameData/DataSave/entities.xml";

EM& MakeStore(GameTestWorld& tw) {
    return tw->Create("Stores").AddComponent<EM>();
}

// The title is not empty here, which is what lets the copy test see that an added record arrives
// with a blank one.
EntityStateData Entity(const std::string& name, int id = 0, bool solved = false, int state = 0) {
    EntityStateData e;
    e.id = id;
    e.name = name;
    e.title = "title of " + name;
    e.solved = solved;
    e.state = state;
    return e;
}

}  // namespace

TEST(EntityStore, NamesThatAreMissingGiveTheDefaults) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    EXPECT_EQ(em.GetEntityByName("x"), nullptr);
    EXPECT_EQ(em.GetEntityByID(4), nullptr);
    EXPECT_FALSE(em.GetEntitySolvedByName("x"));
    EXPECT_EQ(em.GetEntityStateByName("x"), 0);
    EXPECT_EQ(em.GetEntityTitleByName("x"), "");
    EXPECT_EQ(em.GetEntityDescriptionByName("x"), "");
    // The setters report an unknown name by returning false and do not create a record for it, as
    // the empty list below confirms.
    EXPECT_FALSE(em.SetEntitySolvedByName("x", true));
    EXPECT_FALSE(em.SetEntityStateByName("x", 3));
    EXPECT_FALSE(em.SetEntityNotesByName("x", "t", "d"));
    EXPECT_TRUE(em.entityList.empty());
}

TEST(EntityStore, AddingCopiesTheRecordWithoutItsTexts) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    EntityStateData mine = Entity("hall_door", 7, false, 2);
    em.AddEntityToList(mine);
    mine.solved = true;  // the caller's record is not the stored one
    auto stored = em.GetEntityByName("hall_door");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->solved);
    EXPECT_EQ(stored->title, "");
    EXPECT_EQ(stored->state, 2);
    EXPECT_EQ(em.GetEntityByID(7), stored);
    EXPECT_TRUE(em.SetEntitySolvedByName("hall_door", true));
    EXPECT_TRUE(stored->solved) << "the by-name setters act on the stored record";
    EXPECT_TRUE(em.SetEntityNotesByName("hall_door", "T", "D"));
    EXPECT_EQ(em.GetEntityTitleByName("hall_door"), "T");

    // This record shares only the name. The state still reads 2, not 5, so a duplicate is
    // recognised by name and does not overwrite the stored one.
    em.AddEntityToList(Entity("hall_door", 9, false, 5));
    EXPECT_TRUE(tw.HasLog("Cannot add hall_door to database, it already exist!"));
    EXPECT_EQ(em.entityList.size(), 1u);
    EXPECT_EQ(em.GetEntityStateByName("hall_door"), 2);
}

TEST(EntityStore, TheArrayFormSkipsADuplicateAndGoesOn) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    em.AddEntityToList(std::vector<EntityStateData>{Entity("a"), Entity("b"), Entity("a"), Entity("c")});
    // Of four records three stay: the second "a" is logged once, and "c" after it still gets in.
    ASSERT_EQ(em.entityList.size(), 3u);
    EXPECT_EQ(em.entityList[2]->name, "c");
    EXPECT_EQ(tw.CountLogs("Cannot add a to database"), 1);
}

TEST(EntityStore, RemovingTakesOnlyTheStoredRecordAndFlushEmptiesAll) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    em.AddEntityToList(Entity("a", 1, true));
    // Equal fields are not enough: this is a separate object, so the store keeps its own record.
    // Removal needs the very pointer that a lookup returns.
    em.RemoveEntityFromList(std::make_shared<EntityStateData>(Entity("a", 1, true)));
    EXPECT_EQ(em.entityList.size(), 1u);
    em.RemoveEntityFromList(em.GetEntityByName("a"));
    EXPECT_TRUE(em.entityList.empty());
    em.AddEntityToList(Entity("a", 1, true));
    em.FlushEntityStateList();
    EXPECT_FALSE(em.GetEntitySolvedByName("a"));
}

TEST(EntityStore, SaveAndLoadKeepOrderFieldsAndEveryCharacter) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    em.AddEntityToList(Entity("second", 2, true, -3));
    em.AddEntityToList(Entity("first", 1));
    em.AddEntityToList(Entity("third", 3, false, 9));
    // The notes are set after adding because adding drops the texts. They hold quotes, angle
    // brackets, an ampersand, a line break and non-Latin letters, all of which must come back
    // unchanged.
    em.SetEntityNotesByName("second", "Lettre déchirée", "Письмо \"в\" <подвале> & 地下室\nline two");
    em.SaveEntityStateList();

    std::string file = tw.ReadData(kFile);
    // A find at position 0 is a starts-with check. The entity with id 2 comes first, so the file
    // follows the order of adding and not the ids.
    EXPECT_EQ(
        file.rfind(
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<ENTITIES>\n  <Entity id=\"2\" name=\"second\"",
            0),
        0u)
        << file;
    // The byte must be unsigned: where char is signed, bytes from 0x80 up would be negative and
    // pass the comparison.
    for (unsigned char c : file)
        ASSERT_LT(c, 0x80) << "the file is ASCII";
    // The letter é is code point 233 and is written as a decimal character reference.
    EXPECT_NE(file.find("d&#233;chir&#233;e"), std::string::npos);

    // Without the flush the checks below could be met by the records still in memory.
    em.FlushEntityStateList();
    em.LoadEntityStateList();
    ASSERT_EQ(em.entityList.size(), 3u);
    EXPECT_EQ(em.entityList[0]->name, "second");
    EXPECT_EQ(em.entityList[1]->name, "first");
    EXPECT_EQ(em.entityList[0]->title, "Lettre déchirée");
    EXPECT_EQ(em.entityList[0]->description, "Письмо \"в\" <подвале> & 地下室\nline two");
    EXPECT_TRUE(em.entityList[0]->solved);
    EXPECT_EQ(em.entityList[0]->state, -3);
    EXPECT_EQ(em.entityList[2]->state, 9);
}

TEST(EntityStore, AnEmptyListIsARootWithoutChildren) {
    GameTestWorld tw;
    EM& em = MakeStore(tw);
    em.SaveEntityStateList();
    EXPECT_EQ(tw.ReadData(kFile), "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<ENTITIES />\n");
}

TEST(EntityStore, FaultyFilesLoadWhatTheyCan) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
        std::vector<std::string> names;
    };
    // Loading keeps complete records before a cut, keeps a record whose numbers are bad, finds
    // nested records and ignores a root that is itself a record. Unlike AddEntityToList it lets a
    // name occur twice.
    const Case cases[] = {
        {"missing", nullptr, {}},
        {"empty", "", {}},
        {"truncated",
         "<ENTITIES><Entity id=\"1\" name=\"a\" solved=\"true\" state=\"1\"/><Entity id=\"2\" na",
         {"a"}},
        {"bad numbers",
         "<ENTITIES><Entity id=\"x\" name=\"b\" solved=\"maybe\" state=\"2.5\"/></ENTITIES>",
         {"b"}},
        {"no numbers", "<ENTITIES><Entity name=\"c\"/></ENTITIES>", {"c"}},
        {"nested and duplicated",
         "<R><G><Entity name=\"d\" state=\"1\"/></G><Entity name=\"d\" state=\"2\"/></R>",
         {"d", "d"}},
        {"root is a record", "<Entity name=\"e\"/>", {}},
        {"not XML", "\x01\x02 garbage", {}},
    };
    for (const Case& c : cases) {
        GameTestWorld tw;
        if (c.text) tw.WriteData(kFile, c.text);
        EM& em = MakeStore(tw);
        // A load replaces the list, so this record must be gone afterwards even when the file is
        // missing or unreadable.
        em.AddEntityToList(Entity("stale"));
        em.LoadEntityStateList();
        std::vector<std::string> names;
        for (auto& e : em.entityList)
            names.push_back(e->name);
        EXPECT_EQ(names, c.names) << c.what;
    }
    GameTestWorld tw;
    tw.WriteData(kFile, "<ENTITIES><Entity id=\"x\" name=\"b\" solved=\"maybe\" state=\"2.5\"/></ENTITIES>");
    EM& em = MakeStore(tw);
    em.LoadEntityStateList();
    // "2.5" is no whole number and "maybe" no truth value, so the fields fall back to 0 and false.
    // The warning counts entities from 1.
    EXPECT_EQ(em.GetEntityStateByName("b"), 0);
    EXPECT_FALSE(em.GetEntitySolvedByName("b"));
    EXPECT_TRUE(tw.HasLog("entities.xml: Entity 1 has no valid \"state\" (\"2.5\"), using 0"));
}

TEST(EntityStore, ASecondStoreRemovesItselfAndLeavesTheFirst) {
    GameTestWorld tw;
    EM& first = MakeStore(tw);
    MakeStore(tw);
    // Checked before and after a frame: the second store neither takes over Ins when it is added
    // nor clears it when it goes.
    EXPECT_EQ(EM::Ins.get(), &first);
    tw.Step();
    EXPECT_EQ(EM::Ins.get(), &first);
}
