/*
 * Takes the note store through adding, saving, clearing and loading, and then through a
 * hand-written file whose notes lack attributes; the name identifies a note, and the list keeps
 * the order of adding.
 */
#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/core/NM.h"

using game::NM;
using game::NoteStateData;

TEST(NoteStore, NotesKeepTheirOrderAndTextsThroughASave) {
    GameTestWorld tw;
    NM& nm = tw->Create("Stores").AddComponent<NM>();
    NoteStateData first{"note_diary", "日記", "Der Schlüssel liegt unter der Treppe."};
    nm.AddNoteToList(first);
    // The list holds a duplicate in the middle: it is refused and logged once, and the note after
    // it is still added, which makes 1 + 3 - 1 = 3.
    nm.AddNoteToList(
        std::vector<NoteStateData>{{"note_letter", "Lettre", "À bientôt"}, first, {"note_map", "", ""}});
    EXPECT_EQ(tw.CountLogs("Cannot add note_diary to database, it already exist!"), 1);
    ASSERT_EQ(nm.noteList.size(), 3u);
    nm.SaveNoteStateList();
    // Clears the list in memory but not the saved file, so what follows can only come from
    // loading.
    nm.FlushNoteStateList();
    EXPECT_EQ(nm.GetNoteByName("note_diary"), nullptr);
    nm.LoadNoteStateList();
    ASSERT_EQ(nm.noteList.size(), 3u);
    EXPECT_EQ(nm.noteList[0]->title, "日記");
    EXPECT_EQ(nm.noteList[0]->description, "Der Schlüssel liegt unter der Treppe.");
    EXPECT_EQ(nm.noteList[1]->name, "note_letter");
    EXPECT_EQ(nm.noteList[2]->name, "note_map");

    // Removal goes by the pointer, not by name or content: an equal copy removes nothing, the
    // stored pointer does.
    nm.RemoveNoteFromList(std::make_shared<NoteStateData>(first));
    EXPECT_EQ(nm.noteList.size(), 3u);
    nm.RemoveNoteFromList(nm.GetNoteByName("note_letter"));
    EXPECT_EQ(nm.noteList.size(), 2u);
}

TEST(NoteStore, ANoteWithoutAttributesHasEmptyTexts) {
    GameTestWorld tw;
    tw.WriteData("/GameData/DataSave/notes.xml", "<NOTES><Note name=\"only_name\"/><Note/></NOTES>");
    NM& nm = tw->Create("Stores").AddComponent<NM>();
    nm.LoadNoteStateList();
    ASSERT_EQ(nm.noteList.size(), 2u);
    EXPECT_EQ(nm.noteList[0]->title, "");
    EXPECT_EQ(nm.noteList[1]->name, "");
}
