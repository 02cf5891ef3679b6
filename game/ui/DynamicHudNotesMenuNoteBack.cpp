/*
 * Undoes an opened note on the CloseNote message: it resets the two labels, brings both list
 * objects back and then deactivates its own object.
 */
#include "game/ui/DynamicHudNotesMenuNoteBack.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIWidget.h"

namespace game {

REGISTER_COMPONENT(DynamicHudNotesMenuNoteBack,
                   .Field("listObject", &DynamicHudNotesMenuNoteBack::listObject)
                       .Field("listObject2", &DynamicHudNotesMenuNoteBack::listObject2)
                       .Field("noteTitleLabel", &DynamicHudNotesMenuNoteBack::noteTitleLabel)
                       .Field("noteTextLabel", &DynamicHudNotesMenuNoteBack::noteTextLabel)
                       .Message("CloseNote", &DynamicHudNotesMenuNoteBack::CloseNote));

// DynamicHudOptionsButton::CloseOptions calls this too, whether or not a note is open; each step
// sets a fixed state, so a repeat does no harm.
void DynamicHudNotesMenuNoteBack::CloseNote() {
    if (noteTitleLabel) noteTitleLabel->text = "NOTES";
    if (noteTextLabel) noteTextLabel->text.clear();
    if (listObject) listObject->SetActive(true);
    if (listObject2) listObject2->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace game
