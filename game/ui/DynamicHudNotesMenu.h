#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UIGrid;
}

namespace game {

// The notes page of the pause panel: each time it is shown it lists the collected notes, newest first, one
// entry made from the template each.
class DynamicHudNotesMenu : public engine::Component {
  public:
    // An object carrying a DynamicHudNotesMenuNote.
    engine::Ref<engine::SceneObject> noteEntryTemplate;
    engine::Ref<engine::UIGrid> notesGrid;
    // Given the gamepad focus when the inventory button or Tab goes down.
    engine::Ref<engine::SceneObject> notesFocusObject;

    const std::vector<engine::Ref<engine::SceneObject>>& entries() const { return entries_; }

    void OnEnable() override;
    void Update() override;

  private:
    engine::Routine BuildList();

    std::vector<engine::Ref<engine::SceneObject>> entries_;
};

}  // namespace game
