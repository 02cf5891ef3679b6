/*
 * Rebuilds the list of notes each time the menu is enabled, and moves the UI focus to a chosen
 * object on a key or button press. The rebuild is a routine that waits for NM, then replaces the
 * old entries with one per titled note. entries_ remembers what was created, so that the next
 * rebuild can remove it.
 */
#include "game/ui/DynamicHudNotesMenu.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIKeyNavigation.h"
#include "game/core/NM.h"
#include "game/ui/DynamicHudNotesMenuNote.h"

namespace game {

REGISTER_COMPONENT(DynamicHudNotesMenu,
                   .Field("noteEntryTemplate", &DynamicHudNotesMenu::noteEntryTemplate)
                       .Field("notesGrid", &DynamicHudNotesMenu::notesGrid)
                       .Field("notesFocusObject", &DynamicHudNotesMenu::notesFocusObject));

void DynamicHudNotesMenu::OnEnable() {
    StartRoutine(BuildList());
}

void DynamicHudNotesMenu::Update() {
    if (!notesFocusObject) return;
    if (engine::Input::GetButtonDown("Inventory Android") || engine::Input::GetKeyDown(engine::KeyCode::Tab))
        engine::UICamera::SetHoveredObject(notesFocusObject.get());
}

engine::Routine DynamicHudNotesMenu::BuildList() {
    while (!NM::Ins || !NM::Ins->isReady)
        co_await engine::NextFrame{};
    for (const auto& entry : entries_)
        if (entry) world().DestroyImmediate(*entry);
    entries_.clear();
    if (!noteEntryTemplate) co_return;
    // A copy, so the reverse iterators stay valid even if the note list changes during the loop.
    const auto notes = NM::Ins->noteList;
    // Walks from the end: notes stored as A, B, C are listed as C, B, A.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        const auto& note = *it;
        // Notes that are empty or have no title get no entry.
        if (!note || note->title.empty()) continue;
        engine::SceneObject& entry = world().Instantiate(*noteEntryTemplate);
        entry.SetActive(true);
        entry.name = note->title;
        if (notesGrid) {
            entry.transform().SetParent(&notesGrid->transform(), false);
            entry.transform().SetLocalPosition({0.f, 0.f, 0.f});
            entry.transform().SetLocalScale({1.f, 1.f, 1.f});
        }
        if (auto* view = entry.GetComponent<DynamicHudNotesMenuNote>()) {
            view->noteTitle = note->title;
            view->noteText = note->description;
        }
        if (notesGrid) notesGrid->Reposition();
        // Shown again so that the entry's label takes the new title.
        entry.SetActive(false);
        entry.SetActive(true);
        entry.AddComponent<engine::UIKeyNavigation>();
        // Without this record the next rebuild would leave the entry in place and list its note
        // twice.
        entries_.push_back(&entry);
    }
}

}  // namespace game
