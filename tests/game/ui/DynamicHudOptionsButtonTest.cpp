/*
 * Checks the pause panel over a HUD level: opening it pauses the level, blurs the picture, stops
 * the grain, hides the flashlight button and puts the toolkit's focus on the notes tab, and
 * closing it undoes all of that. PausePanelScene adds two linked tabs and a note view to the
 * level's options menu; the WithPausePanel fixture builds one for each test and clears the static
 * focus afterwards. The tests reach the panel in two ways: through the Escape key, which needs a
 * step to be read, and through OpenOptions and CloseOptions, whose results are checked right after
 * the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/hub/HudScene.h"
#include "game/ui/DynamicHudNotesMenuNoteBack.h"
#include "game/ui/ToggleButtonPanel.h"
#include "support/HubStateAccess.h"

using game::ToggleButtonPanel;

namespace {

// The HUD level with a pause panel of two tabs, notes (shown first) and options, and a note view whose back
// button returns to the notes list.
struct PausePanelScene : HudScene {
    engine::UIToggle* notesTab = nullptr;
    engine::UIToggle* optionsTab = nullptr;
    engine::SceneObject* notesPage = nullptr;
    engine::SceneObject* optionsPage = nullptr;
    engine::SceneObject* noteList = nullptr;
    game::DynamicHudNotesMenuNoteBack* back = nullptr;
    engine::UILabel* noteTitle = nullptr;

    void BuildPanel() {
        // Has to run first, since the lines below hang their objects on the options menu and bind
        // fields of the options component.
        BuildHud();
        notesPage = &Under(*optionsMenu, "NotesPage");
        optionsPage = &Under(*optionsMenu, "OptionsPage");
        noteList = &Under(*notesPage, "List");
        noteTitle = &Under(*notesPage, "Title").AddComponent<engine::UILabel>();
        auto& backObject = Under(*notesPage, "Back");
        back = &backObject.AddComponent<game::DynamicHudNotesMenuNoteBack>();
        back->listObject = noteList;
        back->noteTitleLabel = noteTitle;
        backObject.SetActive(false);
        notesTab = &Tab("NotesTab", *notesPage, true);
        optionsTab = &Tab("OptionsTab", *optionsPage, false);
        // Both tabs must exist before they can name each other. The link makes the pair exclusive:
        // choosing one hides the other's page and turns its toggle off.
        notesTab->GetComponent<ToggleButtonPanel>()->otherTabs = {optionsTab};
        optionsTab->GetComponent<ToggleButtonPanel>()->otherTabs = {notesTab};
        options->notesTabButton = &notesTab->gameObject();
        options->noteBackButton = back;
    }
    engine::SceneObject& Under(engine::SceneObject& parent, const std::string& name) {
        auto& o = world().Create(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }
    // A tab drives the one page it is given. The tab passed as first opens its page when it is
    // enabled, which is why the notes page is up when the panel opens; both pages start hidden.
    engine::UIToggle& Tab(const std::string& name, engine::SceneObject& page, bool first) {
        auto& o = Under(*optionsMenu, name);
        auto& toggle = o.AddComponent<engine::UIToggle>();
        auto& tab = o.AddComponent<ToggleButtonPanel>();
        tab.panels = {&page};
        tab.enablePanelsOnEnable = first;
        page.SetActive(false);
        return toggle;
    }
    bool Blurred() const { return effects->simpleBlur->enabled(); }
    // The interaction message sits at the bottom centre, never at the top left, around the panel.
    bool MessageAtBottomCentre() const {
        // Pivot and position are both tested, since the same position under another pivot would
        // put the text elsewhere.
        return hub->interactMessageLabel->pivot == engine::Vec2(0.5f, 0.f) &&
               hub->interactMessageLabel->transform().localPosition() == engine::Vec3(0.f, -178.f, 0.f);
    }
    bool GrainMoves() const { return effects->noise->animate; }
};

// A built panel for each test; the toolkit's focus is cleared after it.
template <class Base>
class WithPausePanel : public Base {
  protected:
    void SetUp() override { s.BuildPanel(); }
    // Hover and selection are static in the toolkit; left set, they would point into this test's
    // scene during the next one.
    void TearDown() override {
        engine::UICamera::SetHoveredObject(nullptr);
        engine::UICamera::SetSelectedObject(nullptr);
    }
    PausePanelScene s;
};
using PausePanel = WithPausePanel<::testing::Test>;

TEST_F(PausePanel, MakesTheDarkBackdropHiddenAndOffAndHidesThePanelAtStart) {
    engine::GUITexture* backdrop = s.options->backdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->gameObject().name, "hudOptionsToggle_BackGUItex");
    EXPECT_EQ(backdrop->gameObject().hideFlags, engine::HideFlags::HideInHierarchy);
    EXPECT_FALSE(backdrop->enabled());
    ASSERT_NE(backdrop->texture, nullptr);
    // One pixel is stretched over the screen: the rectangle below starts at 0 and is as wide as
    // the screen. The three colour parts add up to 0, so the pixel is black, at about half
    // opacity.
    EXPECT_EQ(backdrop->texture->width(), 1);
    const engine::Color shade = backdrop->texture->Texel(0, 0);
    EXPECT_NEAR(shade.r + shade.g + shade.b, 0.f, 1e-6f);
    EXPECT_NEAR(shade.a, 0.5f, 0.01f);
    EXPECT_EQ(backdrop->transform().position(), engine::Vec3(0.5f, 0.5f, 0.f));
    const engine::Rect screen = backdrop->GetScreenRect();
    EXPECT_FLOAT_EQ(screen.width, float(engine::Screen::width()));
    EXPECT_FLOAT_EQ(screen.x, 0.f);
    EXPECT_FALSE(s.optionsMenu->activeSelf());
}

struct PanelCase {
    const char* name;
    bool aiming;
};

class PausePanelRoad : public WithPausePanel<::testing::TestWithParam<PanelCase>> {};

// Open with the options key, switch to the options tab and back, close with the key.
TEST_P(PausePanelRoad, OpensSwitchesTabsAndClosesOverThePausedLevel) {
    // Aiming is a hub state of its own, and the panel has to open from it as well; the ASSERT
    // makes sure that the case really starts there.
    if (GetParam().aiming) {
        s.MountGun(game::Weapons::DesertEagle, 5, 10);
        s.controls->ToggleAim();
        s.Step();
        ASSERT_TRUE(s.hub->state().isAiming);
    }
    s.Tap(engine::KeyCode::Escape);
    s.Step(2);
    EXPECT_TRUE(s.options->isOpen());
    EXPECT_TRUE(s.optionsMenu->activeSelf());
    EXPECT_TRUE(s.options->backdrop()->enabled());
    EXPECT_TRUE(s.level->isPaused);
    EXPECT_TRUE(s.Blurred());
    EXPECT_FALSE(s.GrainMoves());
    EXPECT_FALSE(s.Shown(s.hub->flashlightToggle));
    EXPECT_TRUE(s.HasLog("Selecting Options Notes button automatically."));
    EXPECT_TRUE(s.MessageAtBottomCentre());
    EXPECT_EQ(engine::UICamera::hoveredObject(), &s.notesTab->gameObject());
    EXPECT_EQ(engine::UICamera::selectedObject(), &s.notesTab->gameObject());
    // The notes tab shows its page a frame after the panel opens.
    EXPECT_TRUE(s.notesPage->activeSelf());
    EXPECT_TRUE(s.notesTab->value());
    EXPECT_FALSE(s.optionsPage->activeSelf());

    // Called directly in place of a click on the tab. Page and toggle have to change together, as
    // the toggle shows which page is up.
    s.optionsTab->GetComponent<ToggleButtonPanel>()->EnablePanels();
    EXPECT_TRUE(s.optionsPage->activeSelf());
    EXPECT_TRUE(s.optionsTab->value());
    EXPECT_FALSE(s.notesPage->activeSelf());
    EXPECT_FALSE(s.notesTab->value());
    s.notesTab->GetComponent<ToggleButtonPanel>()->EnablePanels();
    EXPECT_TRUE(s.notesPage->activeSelf());
    EXPECT_FALSE(s.optionsPage->activeSelf());

    // The same key closes the panel, and the checks are the opening ones reversed, apart from the
    // message, which is at the bottom centre both times.
    s.Tap(engine::KeyCode::Escape);
    s.Step();
    EXPECT_FALSE(s.options->isOpen());
    EXPECT_FALSE(s.optionsMenu->activeSelf());
    EXPECT_FALSE(s.options->backdrop()->enabled());
    EXPECT_FALSE(s.level->isPaused);
    EXPECT_FALSE(s.Blurred());
    EXPECT_TRUE(s.GrainMoves());
    EXPECT_TRUE(s.Shown(s.hub->flashlightToggle));
    EXPECT_TRUE(s.MessageAtBottomCentre());
    EXPECT_EQ(engine::UICamera::hoveredObject(), nullptr);
    EXPECT_EQ(engine::UICamera::selectedObject(), nullptr);
}

// The names become the suffixes of the test names, so they may hold letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Ways, PausePanelRoad,
                         ::testing::Values(PanelCase{"Exploring", false}, PanelCase{"Aiming", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PausePanel, TheKeyDoesNotOpenItOverThePausedLevel) {
    // The level is paused by another route than the panel, so Escape has no panel to close here
    // and must not open one on top.
    s.controls->TogglePause();
    s.Step();
    ASSERT_TRUE(s.hub->state().isGamePaused);
    s.Tap(engine::KeyCode::Escape);
    s.Step();
    EXPECT_FALSE(s.options->isOpen());
    EXPECT_FALSE(s.optionsMenu->activeSelf());
    EXPECT_FALSE(s.options->backdrop()->enabled());
}

TEST_F(PausePanel, OpenOptionsTwiceReturnsToTheClosedStateWithTheHudShown) {
    // OpenOptions works as a switch: the second call closes what the first opened. No step lies
    // between them, so the state has to change within the call.
    s.options->OpenOptions();
    ASSERT_TRUE(s.hub->state().isOptionsOn);
    EXPECT_TRUE(s.MessageAtBottomCentre());
    s.options->OpenOptions();
    EXPECT_TRUE(s.MessageAtBottomCentre());
    EXPECT_FALSE(s.options->isOpen());
    EXPECT_FALSE(s.hub->state().isOptionsOn);
    EXPECT_FALSE(s.optionsMenu->activeSelf());
    EXPECT_FALSE(s.options->backdrop()->enabled());
    EXPECT_FALSE(s.level->isPaused);
    EXPECT_TRUE(s.Shown(s.hub->flashlightToggle));
    EXPECT_FALSE(s.Blurred());
    EXPECT_TRUE(s.GrainMoves());
}

TEST_F(PausePanel, ClosingWithANoteOpenReturnsTheNotesPageToItsList) {
    s.options->OpenOptions();
    s.Step();
    // An open note is imitated by hand: list hidden, back button shown, title replaced. Closing
    // the panel has to undo all three; options->noteBackButton, bound in BuildPanel, is its link
    // to the note view.
    s.noteList->SetActive(false);
    s.back->gameObject().SetActive(true);
    s.noteTitle->text = "Cell";
    s.options->CloseOptions();
    EXPECT_FALSE(s.optionsMenu->activeSelf());
    EXPECT_FALSE(s.hub->state().isOptionsOn);
    EXPECT_TRUE(s.MessageAtBottomCentre());
    EXPECT_TRUE(s.noteList->activeSelf());
    EXPECT_FALSE(s.back->gameObject().activeSelf());
    EXPECT_EQ(s.noteTitle->text, "NOTES");
    EXPECT_FALSE(s.Blurred());
    EXPECT_TRUE(s.GrainMoves());
}

}  // namespace
