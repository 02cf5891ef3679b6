/*
 * Labels a list entry with its note's title when the entry is enabled and, on the OpenNote
 * message, switches the listed objects on and off and writes the note into the title and text
 * labels.
 */
#include "game/ui/DynamicHudNotesMenuNote.h"

#include "engine/core/Registry.h"
#include "engine/ui/UIWidget.h"
#include "game/core/InteractionTexts.h"
#include "game/util/ObjectList.h"

namespace game {

REGISTER_COMPONENT(DynamicHudNotesMenuNote,
                   .Field("entryLabel", &DynamicHudNotesMenuNote::entryLabel)
                       .Field("noteTitleLabel", &DynamicHudNotesMenuNote::noteTitleLabel)
                       .Field("noteTextLabel", &DynamicHudNotesMenuNote::noteTextLabel)
                       .Field("showOnOpen", &DynamicHudNotesMenuNote::showOnOpen)
                       .Field("hideOnOpen", &DynamicHudNotesMenuNote::hideOnOpen)
                       .Field("noteTitle", &DynamicHudNotesMenuNote::noteTitle)
                       .Field("noteText", &DynamicHudNotesMenuNote::noteText)
                       .Message("OpenNote", &DynamicHudNotesMenuNote::OpenNote));

// The title is copied to the label only here, so a noteTitle changed while the entry is enabled
// shows at its next enabling.
void DynamicHudNotesMenuNote::OnEnable() {
    if (entryLabel) entryLabel->text = noteTitle;
}

void DynamicHudNotesMenuNote::OpenNote() {
    // Showing comes before hiding, so an object in both lists ends up hidden.
    SetObjectsActive(showOnOpen, true);
    SetObjectsActive(hideOnOpen, false);
    if (noteTitleLabel) noteTitleLabel->text = noteTitle;
    if (noteTextLabel) noteTextLabel->text = ExpandLineBreaks(noteText);
}

}  // namespace game
