/*
 * Checks the notes page from the note store to the screen: collected notes become entries of a
 * grid, an entry opens its note in the view, and the back button returns to the list.
 * NotesPageScene wires the page while it is hidden and waits for the store to be ready; a test
 * then adds notes and calls ShowPage, which makes the menu build its list. The store is reached
 * through a static pointer, and the toolkit's hover is static too, so the test that sets the hover
 * clears it at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIKeyNavigation.h"
#include "engine/ui/UIWidget.h"
#include "game/GameTestWorld.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/NM.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/ui/DynamicHudNotesMenu.h"
#include "game/ui/DynamicHudNotesMenuNote.h"
#include "game/ui/DynamicHudNotesMenuNoteBack.h"

using game::DynamicHudNotesMenu;
using game::DynamicHudNotesMenuNote;
using game::DynamicHudNotesMenuNoteBack;

namespace {

// The notes page of the pause panel: the list with its grid and entry template, and the note view with its
// two labels and back button. The page starts hidden; the data manager, note store and hub exist.
struct NotesPageScene : GameTestWorld {
    game::GameDataManager* data = nullptr;
    engine::SceneObject* page = nullptr;
    DynamicHudNotesMenu* menu = nullptr;
    engine::UIGrid* grid = nullptr;
    engine::SceneObject* list = nullptr;
    engine::SceneObject* scrollBar = nullptr;  // the list's second object, hidden with it
    engine::SceneObject* view = nullptr;
    engine::UILabel* title = nullptr;
    engine::UILabel* text = nullptr;
    DynamicHudNotesMenuNoteBack* back = nullptr;

    NotesPageScene() {
        auto& manager = world().Create("GameManager");
        manager.AddComponent<game::NM>();
        data = &manager.AddComponent<game::GameDataManager>();
        world().Create("HUD").AddComponent<game::GameEventManager>();

        page = &world().Create("NotesPage");
        // Hidden before the menu is added, so the menu's enabling waits for ShowPage, when the
        // grid and the template are already bound.
        page->SetActive(false);
        list = &Child(*page, "List");
        grid = &Child(*list, "Grid").AddComponent<engine::UIGrid>();
        scrollBar = &Child(*page, "ScrollBar");
        view = &Child(*page, "View");
        title = &Child(*view, "Title").AddComponent<engine::UILabel>();
        text = &Child(*view, "Text").AddComponent<engine::UILabel>();
        auto& backObject = Child(*view, "Back");
        back = &backObject.AddComponent<DynamicHudNotesMenuNoteBack>();
        back->listObject = list;
        back->listObject2 = scrollBar;
        back->noteTitleLabel = title;
        back->noteTextLabel = text;
        backObject.SetActive(false);

        // The template stays inactive and outside the page, while the entries made from it are
        // expected to be active children of the grid.
        auto& entry = world().Create("EntryTemplate");
        entry.SetActive(false);
        auto& entryLabel = Child(entry, "Label").AddComponent<engine::UILabel>();
        auto& note = entry.AddComponent<DynamicHudNotesMenuNote>();
        note.entryLabel = &entryLabel;
        note.noteTitleLabel = title;
        note.noteTextLabel = text;
        // Null entries have to be skipped when a note opens. One of them starts the second list,
        // so stopping at the first null would leave the list and the scroll bar visible.
        note.showOnOpen = {&backObject, nullptr};
        note.hideOnOpen = {nullptr, list, scrollBar};

        menu = &page->AddComponent<DynamicHudNotesMenu>();
        menu->noteEntryTemplate = &entry;
        menu->notesGrid = grid;
        // The static pointer may still be null during the first steps, so it is tested before
        // isReady; Collect uses it without a check and relies on this wait.
        StepUntil([] { return game::NM::Ins && game::NM::Ins->isReady; }, 60);
    }

    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        auto& o = world().Create(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }
    void Collect(const std::string& name, const std::string& noteTitle, const std::string& description = "") {
        game::NM::Ins->AddNoteToList({name, noteTitle, description});
    }
    // Hiding first turns a page that is already shown into one that is enabled anew, so each call
    // starts a fresh build; the step then lets the list fill.
    void ShowPage() {
        page->SetActive(false);
        page->SetActive(true);
        Step();
    }
    // The entries' labels in the grid's order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& entry : menu->entries())
            out.push_back(entry->GetComponent<DynamicHudNotesMenuNote>()->entryLabel->text);
        return out;
    }
    DynamicHudNotesMenuNote& Entry(size_t i) const {
        return *menu->entries().at(i)->GetComponent<DynamicHudNotesMenuNote>();
    }
};

using Titles = std::vector<std::string>;

TEST(NotesMenu, ListsTheCollectedNotesNewestFirstAsNavigableEntriesOfTheGrid) {
    NotesPageScene s;
    s.Collect("a", "Note A");
    s.Collect("b", "Note B");
    s.Collect("c", "Note C");
    s.ShowPage();
    EXPECT_EQ(s.Listed(), (Titles{"Note C", "Note B", "Note A"}));
    for (const auto& entry : s.menu->entries()) {
        EXPECT_TRUE(entry->activeSelf());
        EXPECT_EQ(entry->transform().parent(), &s.grid->transform());
        EXPECT_NE(entry->GetComponent<engine::UIKeyNavigation>(), nullptr) << entry->name;
    }
    // An entry object is named after the note's title, not after the name "c" under which the note
    // was collected.
    EXPECT_EQ(s.menu->entries()[0]->name, "Note C");
    EXPECT_EQ(s.Entry(0).noteTitle, "Note C");
    // The grid lays the entries out in that order, one cell apart.
    EXPECT_EQ(s.grid->transform().GetChild(0), &s.menu->entries()[0]->transform());
    // Neighbouring entries differ by one cellWidth in x, so the grid has to be laid out by the end
    // of ShowPage's single step.
    EXPECT_FLOAT_EQ(s.menu->entries()[1]->transform().localPosition().x -
                        s.menu->entries()[0]->transform().localPosition().x,
                    s.grid->cellWidth);
}

TEST(NotesMenu, ShowingThePageAgainRebuildsTheListWithoutAnEntryForUntitledNotes) {
    NotesPageScene s;
    s.Collect("a", "Note A");
    s.Collect("untitled", "");
    s.ShowPage();
    EXPECT_EQ(s.Listed(), (Titles{"Note A"}));
    // The Ref does not keep the entry alive: it turns false once the object is destroyed, which is
    // how the rebuild is observed.
    engine::Ref<engine::SceneObject> first = s.menu->entries()[0];
    s.Collect("b", "Note B");
    s.ShowPage();
    EXPECT_EQ(s.Listed(), (Titles{"Note B", "Note A"}));
    EXPECT_FALSE(first) << "the last build's entries are destroyed";
    EXPECT_EQ(s.grid->transform().childCount(), 2);
}

TEST(NotesMenu, APageShownBeforeTheNoteStoreIsReadyFillsOnceItIs) {
    NotesPageScene s;
    s.Collect("a", "Note A");
    // The note is already stored; just the ready flag is taken back, so the page has to wait
    // rather than list what it could find.
    game::NM::Ins->isReady = false;
    s.ShowPage();
    s.Step(3);
    EXPECT_TRUE(s.menu->entries().empty());
    game::NM::Ins->isReady = true;
    s.Step();
    EXPECT_EQ(s.Listed(), (Titles{"Note A"}));
}

// language is the index of the text to use in a localized title: 0 picks "Office", 1 "Bureau" and
// 6 "Büro".
struct LanguageCase {
    int language;
    Titles want;
};

class NotesMenuLanguages : public ::testing::TestWithParam<LanguageCase> {};

// Two notes picked up in the world, each titled in the game language of the moment.
TEST_P(NotesMenuLanguages, ListsTwoPickedUpNotesInTheGameLanguage) {
    NotesPageScene s;
    // Has to be set before AddNote, since a later change would not reach titles fixed at the
    // pick-up. The office note is added second and so is listed first.
    s.data->gameLanguage = GetParam().language;
    auto& cell = s.world().Create("cell_note");
    auto& office = s.world().Create("office_note");
    game::InteractionNoteData first{{"Cell", "Cellule", "独房", "Камера", "Celda", "牢房", "Zelle"},
                                    game::LocalizedTextObject("x")};
    game::InteractionNoteData second{{"Office", "Bureau", "事務所", "Кабинет", "Oficina", "办公室", "Büro"},
                                     game::LocalizedTextObject("y")};
    game::InteractionActions::AddNote(cell, first);
    game::InteractionActions::AddNote(office, second);
    s.ShowPage();
    EXPECT_EQ(s.Listed(), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Languages, NotesMenuLanguages,
                         ::testing::Values(LanguageCase{0, {"Office", "Cell"}},
                                           LanguageCase{1, {"Bureau", "Cellule"}},
                                           LanguageCase{6, {"Büro", "Zelle"}}));

TEST(NotesMenu, OpeningANoteShowsItsTitleAndLinesAndClosingItReturnsToTheList) {
    NotesPageScene s;
    // The raw string holds a backslash and an n as two characters; the view is expected to turn
    // them into one real line break.
    s.Collect("a", "Note A", R"(First line\nsecond line)");
    s.ShowPage();
    s.Entry(0).OpenNote();
    EXPECT_EQ(s.title->text, "Note A");
    EXPECT_EQ(s.text->text, "First line\nsecond line");
    EXPECT_TRUE(s.back->gameObject().activeSelf());
    EXPECT_FALSE(s.list->activeSelf());
    EXPECT_FALSE(s.scrollBar->activeSelf());
    s.back->CloseNote();
    // Closing puts the page heading back in the title label and empties the text, so no part of
    // the note stays beside the list.
    EXPECT_EQ(s.title->text, "NOTES");
    EXPECT_EQ(s.text->text, "");
    EXPECT_TRUE(s.list->activeSelf());
    EXPECT_TRUE(s.scrollBar->activeSelf());
    EXPECT_FALSE(s.back->gameObject().activeSelf());
}

TEST(NotesMenu, TheInventoryButtonOrTabGivesTheFocusToTheNotesFocusObject) {
    NotesPageScene s;
    auto& focus = s.world().Create("Focus");
    s.menu->notesFocusObject = &focus;
    s.ShowPage();
    EXPECT_NE(engine::UICamera::hoveredObject(), &focus);
    s.Tap(engine::KeyCode::Tab);
    s.Step();
    EXPECT_EQ(engine::UICamera::hoveredObject(), &focus);
    // The hover is static and would otherwise still refer to an object of the scene that is about
    // to go.
    engine::UICamera::SetHoveredObject(nullptr);
}

}  // namespace
