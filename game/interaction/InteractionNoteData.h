#pragma once
#include "engine/core/Fields.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// A note an interactive object adds to the notebook.
struct InteractionNoteData {
    LocalizedTextObject noteTitleLocalized;
    LocalizedTextObject noteDescriptionLocalized;

    static void Reflect(engine::FieldList<InteractionNoteData>& f) {
        f.Field("noteTitleLocalized", &InteractionNoteData::noteTitleLocalized)
            .Field("noteDescriptionLocalized", &InteractionNoteData::noteDescriptionLocalized);
    }
};

}  // namespace game
