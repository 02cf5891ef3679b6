#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UILabel;
}

namespace game {

// The back button of an open note: returns the notes page to its list.
class DynamicHudNotesMenuNoteBack : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> listObject;
    engine::Ref<engine::SceneObject> listObject2;
    engine::Ref<engine::UILabel> noteTitleLabel;
    engine::Ref<engine::UILabel> noteTextLabel;

    // The page's title goes back to "NOTES", the text is emptied, the list shown and this button hidden.
    void CloseNote();
};

}  // namespace game
